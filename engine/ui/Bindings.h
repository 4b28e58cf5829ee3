// Calls wired in content: a widget (or a tween) lists target objects and, one for one, the
// operation to call on each, written "Class.Operation" or "Class.Operation(argument)" with an int,
// a number, true/false or a "quoted string" as the argument. The call goes through the class's
// reflected operation, so anything `invoke` can call by name can be bound.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace eng {

class Component;
class GameObject;

struct BindingCall {
  std::string component;  // class name
  std::string operation;
  Value argument;  // empty: none written
};

// Null with `error` set (what is wrong, in a few words) when the text is not a call.
std::optional<BindingCall> parse_binding_call(std::string_view text, std::string* error = nullptr);

// Checks the wiring once (matching list lengths, known classes and operations) and logs one line
// per problem, naming `owner` and the list. Returns true when all is well.
bool check_bindings(const Component& owner, const char* list, const std::vector<Ref<GameObject>>& targets,
                    const std::vector<std::string>& calls);

// Calls every binding in order. `value` is the widget's new value: it is passed to an operation
// that takes an argument of its kind when the binding writes none. Problems are logged, naming
// `owner` and the list; the other bindings still run.
void fire_bindings(Component& owner, const char* list, const std::vector<Ref<GameObject>>& targets,
                   const std::vector<std::string>& calls, const Value& value = {});

}  // namespace eng
