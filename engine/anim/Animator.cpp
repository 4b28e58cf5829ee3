/*
 * Holds named parameters and walks a table of transitions with them. The game sets flags, numbers
 * and triggers, and evaluate, run by the AnimSystem while the component is enabled, adds the
 * scaled time and takes at most one transition. The start state is entered lazily, so code that
 * reads or changes current_ has to go through enter_default first; reset undoes that entry.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/anim/AnimSystem.h"
#include "engine/core/App.h"

namespace eng {

namespace {
// Exit times are compared with a small allowance so 30 steps of 1/60 s reach 0.5 s.
constexpr double kTimeSlack = 1e-5;
}  // namespace

void Animator::set_bool(std::string_view name, bool value) {
  auto it = bools_.find(name);
  if (it == bools_.end())
    bools_.emplace(std::string(name), value);
  else
    it->second = value;
}

bool Animator::get_bool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::set_integer(std::string_view name, int value) {
  auto it = ints_.find(name);
  if (it == ints_.end())
    ints_.emplace(std::string(name), value);
  else
    it->second = value;
}

int Animator::get_integer(std::string_view name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

void Animator::set_float(std::string_view name, float value) {
  auto it = floats_.find(name);
  if (it == floats_.end())
    floats_.emplace(std::string(name), value);
  else
    it->second = value;
}

float Animator::get_float(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Animator::set_trigger(std::string_view name) {
  if (!triggers_.contains(name)) triggers_.emplace(name);
}

void Animator::reset_trigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it != triggers_.end()) triggers_.erase(it);
}

bool Animator::get_trigger(std::string_view name) const { return triggers_.contains(name); }

// Const because a mere read can trigger it; only mutable members change. A later change of
// default_state or of the table leaves the current state alone until reset clears entered_. With
// no default and no transition from a named state, the state stays empty.
void Animator::enter_default() const {
  if (entered_) return;
  entered_ = true;
  current_ = default_state;
  if (current_.empty())
    for (const auto& t : table_)
      if (!t.from_any()) {
        current_ = t.from;
        break;
      }
}

const std::string& Animator::current_state() const {
  enter_default();
  return current_;
}

void Animator::play(std::string_view state) {
  // Entering first matters: otherwise the next read would enter the default state and overwrite
  // the one set here.
  enter_default();
  // Replaying the current state restarts its clock but keeps previous_.
  if (current_ != state) previous_ = current_;
  current_ = std::string(state);
  time_in_state_ = 0;
}

// current_ can stay as it is: clearing entered_ makes the next read or evaluate pick it again.
void Animator::reset() {
  bools_.clear();
  ints_.clear();
  floats_.clear();
  triggers_.clear();
  entered_ = false;
  previous_.clear();
  time_in_state_ = 0;
}

void Animator::set_transitions(const std::vector<std::string>& lines) {
  std::vector<AnimatorTransition> parsed;
  parsed.reserve(lines.size());
  for (const auto& line : lines) parsed.push_back(AnimatorTransition::parse(line));
  table_ = std::move(parsed);
}

std::vector<std::string> Animator::transitions() const {
  std::vector<std::string> out;
  out.reserve(table_.size());
  for (const auto& t : table_) out.push_back(t.text);
  return out;
}

bool Animator::holds(const AnimatorCondition& c) const {
  switch (c.kind) {
    case AnimatorCondition::Kind::Flag:
      // A flag never set reads as false, so a condition that wants false already holds.
      return get_bool(c.parameter) == c.flag;
    case AnimatorCondition::Kind::Trigger:
      return get_trigger(c.parameter);
    case AnimatorCondition::Kind::Compare: {
      // A name set as an integer wins over a float of the same name; a name set as neither
      // compares as 0.
      float v =
          ints_.contains(c.parameter) ? static_cast<float>(get_integer(c.parameter)) : get_float(c.parameter);
      switch (c.op) {
        case AnimatorCondition::Op::Equal:
          return v == c.value;
        case AnimatorCondition::Op::NotEqual:
          return v != c.value;
        case AnimatorCondition::Op::Less:
          return v < c.value;
        case AnimatorCondition::Op::LessEqual:
          return v <= c.value;
        case AnimatorCondition::Op::Greater:
          return v > c.value;
        case AnimatorCondition::Op::GreaterEqual:
          return v >= c.value;
      }
    }
  }
  return false;
}

bool Animator::ready(const AnimatorTransition& t) const {
  // A negative exit time means there is none to wait for. Otherwise it is a minimum, not a single
  // moment: once it is reached, the conditions may come true later.
  if (t.exit_time >= 0 && time_in_state_ + kTimeSlack < t.exit_time) return false;
  for (const auto& c : t.conditions)
    if (!holds(c)) return false;
  return true;
}

// Uses up only the triggers this transition tests; others stay set. Time past the exit point is
// not carried over: leaving at 0.51 s on an exit time of 0.5 starts the next state at 0.
void Animator::take(const AnimatorTransition& t) {
  for (const auto& c : t.conditions)
    if (c.kind == AnimatorCondition::Kind::Trigger) reset_trigger(c.parameter);
  previous_ = current_;
  current_ = t.to;
  time_in_state_ = 0;
}

void Animator::evaluate(float dt) {
  // A speed that is not a number would leave the state's clock meaningless for good.
  if (!std::isfinite(speed))
    throw std::invalid_argument("speed " + std::to_string(speed) + " is not a finite number");
  enter_default();
  // Time is added before the tests, so this frame counts towards exit times.
  time_in_state_ += static_cast<double>(dt) * speed;
  // An "Any" transition never re-enters the state it leads to, or it would fire every frame.
  for (const auto& t : table_)
    if (t.from_any() && t.to != current_ && ready(t)) return take(t);
  // The first ready line in the table wins. A chain of two ready transitions takes two calls, as
  // each call returns after one.
  for (const auto& t : table_)
    if (!t.from_any() && t.from == current_ && ready(t)) return take(t);
}

void Animator::on_enable() { app().system<AnimSystem>().add(*this); }

void Animator::on_disable() {
  if (AnimSystem* sys = app().find_system<AnimSystem>()) sys->remove(*this);
  if (!keep_state_on_disable) reset();
}

std::vector<FieldProblem> Animator::check_content(const FieldLookup& field) {
  std::vector<FieldProblem> problems;
  const Value* lines = field("transitions");
  if (!lines || !lines->is<ValueList>()) return problems;
  std::vector<std::string> states;
  bool all_read = true;
  const auto& list = lines->as<ValueList>();
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is<std::string>()) continue;
    try {
      AnimatorTransition t = AnimatorTransition::parse(list[i].as<std::string>());
      if (!t.from_any()) states.push_back(t.from);
      states.push_back(t.to);
    } catch (const std::invalid_argument& e) {
      problems.push_back({"transitions", static_cast<int>(i), e.what()});
      all_read = false;
    }
  }
  const Value* start = field("default_state");
  // The state list is complete only when every string line parsed; otherwise a valid default could
  // be reported merely because its line was bad. An empty default is allowed.
  if (all_read && start && start->is<std::string>() && !start->as<std::string>().empty() &&
      std::find(states.begin(), states.end(), start->as<std::string>()) == states.end())
    problems.push_back(
        {"default_state", -1,
         "expected a state a transition enters or leaves, got \"" + start->as<std::string>() + "\""});
  return problems;
}

void Animator::describe(ClassBuilder<Animator>& c) {
  c.field("default_state", &Animator::default_state)
      .field("speed", &Animator::speed)
      .field("keep_state_on_disable", &Animator::keep_state_on_disable)
      .property("transitions", &Animator::transitions, &Animator::set_transitions)
      .check(&Animator::check_content)
      .op("set_trigger", &Animator::set_trigger_op)
      .op("reset_trigger", &Animator::reset_trigger_op)
      .op("play", &Animator::play_op);
}

}  // namespace eng
