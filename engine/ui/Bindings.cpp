/*
 * Turns call strings written in content into calls of reflected operations. parse_binding_call
 * splits the text into class, operation and optional argument. check_bindings parses each entry
 * and looks up its class and operation without calling anything, so mistakes show up in the log
 * early. fire_bindings parses the text again, finds the component on the paired target and calls
 * the operation with the argument that argument_for picks. No parsed result is kept between the
 * two, and a bad entry is logged and skipped while the rest go on.
 */
#include "engine/ui/Bindings.h"

#include <cctype>
#include <charconv>

#include "engine/core/App.h"
#include "engine/core/FloatChars.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

// Accepts letters, digits and underscores, with a digit allowed in first place. The cast is needed
// because std::isalnum is undefined for negative char values.
bool is_name(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// The order decides the type: "3" becomes an int, while "3.5" stops the int parse at the dot and
// becomes a float. Each number parse must use up the whole text, so "3x" gives nullopt. An integer
// too large for int falls through to the float parse.
std::optional<Value> parse_argument(std::string_view a) {
  if (a == "true") return Value(true);
  if (a == "false") return Value(false);
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  // Backslashes inside the quotes are kept as they are.
  if (a.size() >= 2 && a.front() == '"' && a.back() == '"')
    return Value(std::string(a.substr(1, a.size() - 2)));
  int i = 0;
  auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), i);
  if (ec == std::errc() && p == a.data() + a.size()) return Value(i);
  float f = 0;
  auto [pf, ecf] = float_from_chars(a.data(), a.data() + a.size(), f);
  if (ecf == std::errc() && pf == a.data() + a.size()) return Value(f);
  return std::nullopt;
}

std::string where(const Component& owner, const char* list, size_t index) {
  return owner.game_object().path() + ": " + std::string(owner.class_name()) + " " + std::string(list) + "[" +
         std::to_string(index) + "]";
}

// The value handed to the operation: the written argument, else the widget's value when the
// operation takes that kind, else nothing (the operation's argument reads as zero).
Value argument_for(const OpInfo& op, const BindingCall& call, const Value& value) {
  if (!call.argument.empty()) return call.argument;
  // An int value may go to a Float operation, but a float value is not handed to an Int one.
  bool fits = (op.arg == ArgKind::Float && (value.is<float>() || value.is<int>())) ||
              (op.arg == ArgKind::Int && value.is<int>()) || (op.arg == ArgKind::Bool && value.is<bool>()) ||
              (op.arg == ArgKind::String && value.is<std::string>());
  return fits ? value : Value{};
}

}  // namespace

std::optional<BindingCall> parse_binding_call(std::string_view text, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<BindingCall> {
    if (error) *error = why;
    return std::nullopt;
  };
  text = trim(text);
  BindingCall call;
  std::string_view head = text;
  size_t open = text.find('(');
  if (open != std::string_view::npos) {
    // The first '(' is paired with the last character, so a quoted argument may itself contain
    // parentheses.
    if (text.back() != ')') return fail("expected \"Class.Operation(argument)\" with a closing ')'");
    head = text.substr(0, open);
    // The 2 takes off both parentheses: "A.B(5)" has 6 characters with '(' at 3, which leaves one
    // character from position 4. An empty "()" leaves the argument unset, as if no parentheses
    // were written.
    std::string_view arg = trim(text.substr(open + 1, text.size() - open - 2));
    if (!arg.empty()) {
      auto v = parse_argument(arg);
      if (!v) return fail("the argument must be an int, a number, true, false or a \"quoted string\"");
      call.argument = *v;
    }
  }
  // Only the part before '(' is searched, so the dot in an argument such as 1.5 is not taken for
  // the separator. A second dot ends up in the operation's name, where is_name refuses it.
  size_t dot = head.find('.');
  if (dot == std::string_view::npos) return fail("expected \"Class.Operation\"");
  std::string_view cls = trim(head.substr(0, dot));
  std::string_view op = trim(head.substr(dot + 1));
  if (!is_name(cls) || !is_name(op)) return fail("expected \"Class.Operation\" with plain names");
  call.component = std::string(cls);
  call.operation = std::string(op);
  return call;
}

bool check_bindings(const Component& owner, const char* list, const std::vector<Ref<GameObject>>& targets,
                    const std::vector<std::string>& calls) {
  bool ok = true;
  const Log& log = owner.app().log();
  // A length mismatch is logged, but the loop below still checks each call, so one pass reports
  // all the problems it can find.
  if (targets.size() != calls.size()) {
    log.error(owner.game_object().path() + ": " + std::string(owner.class_name()) + " " + std::string(list) +
              ": " + std::to_string(targets.size()) + " targets but " + std::to_string(calls.size()) +
              " calls");
    ok = false;
  }
  for (size_t i = 0; i < calls.size(); ++i) {
    std::string why;
    auto call = parse_binding_call(calls[i], &why);
    if (!call) {
      log.error(where(owner, list, i) + " \"" + calls[i] + "\": " + why);
      ok = false;
      continue;
    }
    const ClassInfo* cls = owner.app().classes().find(call->component);
    if (!cls) {
      log.error(where(owner, list, i) + " \"" + calls[i] + "\": no component class " + call->component);
      ok = false;
    } else if (!cls->op(call->operation)) {
      log.error(where(owner, list, i) + " \"" + calls[i] + "\": " + call->component + " has no operation " +
                call->operation);
      ok = false;
    }
  }
  return ok;
}

void fire_bindings(Component& owner, const char* list, const std::vector<Ref<GameObject>>& targets,
                   const std::vector<std::string>& calls, const Value& value) {
  App& app = owner.app();
  // A call may rewire the widget; run the wiring as it was when the event happened.
  std::vector<Ref<GameObject>> t = targets;
  std::vector<std::string> c = calls;
  for (size_t i = 0; i < c.size(); ++i) {
    std::string why;
    auto call = parse_binding_call(c[i], &why);
    if (!call) {
      app.log().error(where(owner, list, i) + " \"" + c[i] + "\": " + why);
      continue;
    }
    // Resolved just before its own call, so a target destroyed by an earlier call in the list is
    // reported as gone. A call without a partner in the target list gets null, and surplus targets
    // are ignored.
    GameObject* target = i < t.size() ? t[i].get() : nullptr;
    if (!target) {
      app.log().error(where(owner, list, i) + " \"" + c[i] + "\": " +
                      (i < t.size() && t[i].was_set() ? "the target object is gone" : "no target object"));
      continue;
    }
    const ClassInfo* cls = app.classes().find(call->component);
    const OpInfo* op = cls ? cls->op(call->operation) : nullptr;
    Component* comp = cls ? target->get_component(*cls) : nullptr;
    // The message names the first thing missing, in the order class, operation, component on the
    // target.
    if (!comp || !op) {
      app.log().error(where(owner, list, i) + " \"" + c[i] + "\": " +
                      (!cls  ? "no component class " + call->component
                       : !op ? call->component + " has no operation " + call->operation
                             : "no " + call->component + " on " + target->path()));
      continue;
    }
    Value arg = argument_for(*op, *call, value);
    app.guarded(*comp, list, [&] { op->call(*comp, arg); });
  }
}

}  // namespace eng
