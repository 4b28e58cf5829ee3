// Each component class describes its fields and named operations once. That description serves the
// content loader, button bindings, invoke by name, the scenario runner and the inspector.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Value.h"

namespace eng {

class App;
class Component;
class GameObject;
class Sequence;
class ClassInfo;

enum class FieldKind { Bool, Int, Float, String, Vec2, Vec3, Quat, Color, Object, Component, Template, List };

struct TypeDesc {
  FieldKind kind = FieldKind::Int;
  // Component references: the class the target must be (or derive from).
  std::type_index target = typeid(void);
  bool (*accepts)(const Component*) = nullptr;
  std::shared_ptr<const TypeDesc> element;  // lists
};

std::string describe(const TypeDesc& type);

struct FieldInfo {
  std::string name;
  TypeDesc type;
  std::function<Value(const Component&)> get;
  // Throws std::invalid_argument when the value does not fit the field.
  std::function<void(Component&, const Value&)> set;
};

enum class ArgKind { None, Int, Float, Bool, String };

struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  // Calls the operation; an operation that returns a timed sequence starts it under its name.
  std::function<void(Component&, const Value&)> call;
};

// What the game calls a static field: kept in a per-App block, reached by class and field name.
struct StaticFieldInfo {
  std::string name;
  TypeDesc type;
  std::function<Value(App&)> get;
  std::function<void(App&, const Value&)> set;
};

enum Hook : uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookOverlay = 1u << 3,
  kHookFocus = 1u << 4,
};

// A problem a class's own check finds among the values its content gives it.
struct FieldProblem {
  std::string field;    // the field it is about
  int item = -1;        // the list item it is about; -1: the whole field
  std::string message;  // what was expected
};
// The value content gives a field, or null when it gives none.
using FieldLookup = std::function<const Value*(std::string_view field)>;

class ClassInfo {
 public:
  std::string name;
  std::type_index type = typeid(void);
  uint32_t hooks = 0;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  std::vector<StaticFieldInfo> statics;
  std::function<std::unique_ptr<Component>()> create;
  bool (*is_instance)(const Component*) = nullptr;
  // Rules across the values of one component's content that each field alone cannot hold.
  std::vector<FieldProblem> (*check)(const FieldLookup&) = nullptr;

  const FieldInfo* field(std::string_view n) const;
  const OpInfo* op(std::string_view n) const;
  const StaticFieldInfo* static_field(std::string_view n) const;
};

// ---- conversions between C++ field types and values ----

template <class T>
struct FieldTraits;

template <class T>
TypeDesc type_desc_of() {
  return FieldTraits<T>::desc();
}

[[noreturn]] void throw_type_mismatch(const TypeDesc& want, const Value& got);

#define ENG_PLAIN_TRAITS(CppType, Kind)                                                          \
  template <>                                                                                    \
  struct FieldTraits<CppType> {                                                                  \
    static TypeDesc desc() { return TypeDesc{FieldKind::Kind, typeid(void), nullptr, nullptr}; } \
    static Value to(const CppType& x) { return Value(x); }                                       \
    static void from(const Value& v, CppType& out);                                              \
  };
ENG_PLAIN_TRAITS(bool, Bool)
ENG_PLAIN_TRAITS(int, Int)
ENG_PLAIN_TRAITS(float, Float)
ENG_PLAIN_TRAITS(std::string, String)
ENG_PLAIN_TRAITS(Vec2, Vec2)
ENG_PLAIN_TRAITS(Vec3, Vec3)
ENG_PLAIN_TRAITS(Quat, Quat)
ENG_PLAIN_TRAITS(Color, Color)
ENG_PLAIN_TRAITS(TemplateRef, Template)
#undef ENG_PLAIN_TRAITS

template <>
struct FieldTraits<Ref<GameObject>> {
  static TypeDesc desc() { return TypeDesc{FieldKind::Object, typeid(void), nullptr, nullptr}; }
  static Value to(const Ref<GameObject>& x) { return Value(x); }
  static void from(const Value& v, Ref<GameObject>& out);
};

// Implemented where Component is complete.
bool component_ref_from(const Value& v, Ref<Component>& out);

template <class C>
struct FieldTraits<Ref<C>> {
  static_assert(!std::is_same_v<C, GameObject>);
  static bool accepts(const Component* c);
  static TypeDesc desc() { return TypeDesc{FieldKind::Component, typeid(C), &accepts, nullptr}; }
  static Value to(const Ref<C>& x) { return Value(Ref<Component>(x)); }
  static void from(const Value& v, Ref<C>& out) {
    Ref<Component> any;
    if (!component_ref_from(v, any)) throw_type_mismatch(desc(), v);
    Component* c = any.get();
    if (c && !accepts(c)) throw_type_mismatch(desc(), v);
    out = Ref<C>(static_cast<C*>(c));
  }
};

template <class E>
struct EnumTraits {
  static TypeDesc desc() { return TypeDesc{FieldKind::Int, typeid(void), nullptr, nullptr}; }
  static Value to(const E& x) { return Value(static_cast<int>(x)); }
  static void from(const Value& v, E& out) {
    int i = 0;
    FieldTraits<int>::from(v, i);
    out = static_cast<E>(i);
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static TypeDesc desc() {
    TypeDesc d{FieldKind::List, typeid(void), nullptr, nullptr};
    d.element = std::make_shared<TypeDesc>(type_desc_of<T>());
    return d;
  }
  static Value to(const std::vector<T>& xs) {
    ValueList out;
    out.reserve(xs.size());
    for (const auto& x : xs) out.push_back(FieldTraits<T>::to(x));
    return Value(std::move(out));
  }
  static void from(const Value& v, std::vector<T>& out) {
    if (!v.is<ValueList>()) throw_type_mismatch(desc(), v);
    const auto& list = v.as<ValueList>();
    std::vector<T> tmp(list.size());
    for (size_t i = 0; i < list.size(); ++i) FieldTraits<T>::from(list[i], tmp[i]);
    out = std::move(tmp);
  }
};

template <class T>
using TraitsFor = std::conditional_t<std::is_enum_v<T>, EnumTraits<T>, FieldTraits<T>>;

// What happens to an operation's result when it is called by name: a timed sequence is started
// under the operation's name, anything else is dropped. Defined with the component model.
template <class R>
void op_result(Component& c, const std::string& name, R&& result);

// The per-App block of what class S calls its static fields (the one App::statics<S>() returns).
void* app_statics(App& app, const std::type_info& type, std::shared_ptr<void> (*make)());
template <class S>
S& statics_of(App& app) {
  return *static_cast<S*>(
      app_statics(app, typeid(S), [] { return std::shared_ptr<void>(std::make_shared<S>()); }));
}

// ---- the builder each component class fills in its static `describe` ----

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class F>
  ClassBuilder& field(std::string name, F T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = TraitsFor<F>::desc();
    f.get = [member](const Component& c) { return TraitsFor<F>::to(static_cast<const T&>(c).*member); };
    f.set = [member](Component& c, const Value& v) { TraitsFor<F>::from(v, static_cast<T&>(c).*member); };
    replace_or_add(info_.fields, std::move(f));
    return *this;
  }

  // A field read and written through accessors (the setter may react to the change).
  template <class G, class S>
  ClassBuilder& property(std::string name, G (T::*getter)() const, void (T::*setter)(S)) {
    using F = std::decay_t<G>;
    FieldInfo f;
    f.name = std::move(name);
    f.type = TraitsFor<F>::desc();
    f.get = [getter](const Component& c) { return TraitsFor<F>::to((static_cast<const T&>(c).*getter)()); };
    f.set = [setter](Component& c, const Value& v) {
      F x{};
      TraitsFor<F>::from(v, x);
      (static_cast<T&>(c).*setter)(x);
    };
    replace_or_add(info_.fields, std::move(f));
    return *this;
  }

  template <class R>
  ClassBuilder& op(std::string name, R (T::*fn)()) {
    OpInfo o{name, ArgKind::None, nullptr};
    o.call = [fn, name](Component& c, const Value&) {
      if constexpr (std::is_void_v<R>) {
        (static_cast<T&>(c).*fn)();
      } else {
        op_result(c, name, (static_cast<T&>(c).*fn)());
      }
    };
    replace_or_add(info_.ops, std::move(o));
    return *this;
  }
  template <class R, class A>
  ClassBuilder& op(std::string name, R (T::*fn)(A)) {
    using Arg = std::decay_t<A>;
    OpInfo o{name, arg_kind<Arg>(), nullptr};
    o.call = [fn, name](Component& c, const Value& v) {
      Arg a{};
      if (!v.empty()) TraitsFor<Arg>::from(v, a);
      if constexpr (std::is_void_v<R>) {
        (static_cast<T&>(c).*fn)(a);
      } else {
        op_result(c, name, (static_cast<T&>(c).*fn)(a));
      }
    };
    replace_or_add(info_.ops, std::move(o));
    return *this;
  }

  // A static field kept in the per-App block S (see App::statics).
  template <class S, class F>
  ClassBuilder& static_field(std::string name, F S::*member) {
    StaticFieldInfo f;
    f.name = std::move(name);
    f.type = TraitsFor<F>::desc();
    f.get = [member](App& app) { return TraitsFor<F>::to(statics_of<S>(app).*member); };
    f.set = [member](App& app, const Value& v) { TraitsFor<F>::from(v, statics_of<S>(app).*member); };
    info_.statics.push_back(std::move(f));
    return *this;
  }

  // Checks the values content gives one component, before anything is built (lint and loading).
  ClassBuilder& check(std::vector<FieldProblem> (*fn)(const FieldLookup&)) {
    info_.check = fn;
    return *this;
  }

  // Fields and operations of a described base class.
  template <class B>
  ClassBuilder& base() {
    static_assert(std::is_base_of_v<B, T>);
    ClassInfo tmp;
    ClassBuilder<B> b(tmp);
    B::describe(b);
    for (auto& f : tmp.fields) replace_or_add(info_.fields, std::move(f));
    for (auto& o : tmp.ops) replace_or_add(info_.ops, std::move(o));
    for (auto& s : tmp.statics) replace_or_add(info_.statics, std::move(s));
    if (!info_.check) info_.check = tmp.check;
    return *this;
  }

 private:
  template <class A>
  static constexpr ArgKind arg_kind() {
    if constexpr (std::is_same_v<A, bool>)
      return ArgKind::Bool;
    else if constexpr (std::is_same_v<A, int> || std::is_enum_v<A>)
      return ArgKind::Int;
    else if constexpr (std::is_same_v<A, float>)
      return ArgKind::Float;
    else if constexpr (std::is_same_v<A, std::string>)
      return ArgKind::String;
    else
      static_assert(sizeof(A) == 0, "operations take no argument or one int, float, bool or string");
  }
  template <class V>
  static void replace_or_add(std::vector<V>& list, V item) {
    for (auto& x : list)
      if (x.name == item.name) {
        x = std::move(item);
        return;
      }
    list.push_back(std::move(item));
  }
  ClassInfo& info_;
};

class ClassRegistry {
 public:
  ClassRegistry();
  // Registers T under `name`; T provides `static void describe(ClassBuilder<T>&)`.
  template <class T>
  ClassInfo& add(std::string name);
  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* find(std::type_index type) const;
  const std::vector<std::unique_ptr<ClassInfo>>& all() const { return classes_; }

 private:
  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::string, ClassInfo*> by_name_;
  std::unordered_map<std::type_index, ClassInfo*> by_type_;
};

}  // namespace eng
