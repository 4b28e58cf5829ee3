// A character's animation controller: flags, numbers and triggers set by the game, and a state
// table in content that decides the current state of layer 0 (what the front end poses and what
// the game asks with is_name). The AnimSystem evaluates it once per frame, after the updates.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorTransition.h"
#include "engine/scene/Component.h"

namespace eng {

class Animator : public Component {
 public:
  // The state the table starts in; empty: the first state a transition leaves.
  std::string default_state;
  float speed = 1;  // scales the time spent in a state (exit times)
  // When false, switching the controller off forgets its parameters and returns it to the default state.
  bool keep_state_on_disable = true;

  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;
  void set_integer(std::string_view name, int value);
  int get_integer(std::string_view name) const;
  void set_float(std::string_view name, float value);
  float get_float(std::string_view name) const;
  // A trigger stays set until a transition that tests it is taken, or it is reset.
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  bool get_trigger(std::string_view name) const;

  const std::string& current_state() const;
  bool is_name(std::string_view state) const { return current_state() == state; }
  // The state left by the last transition taken; empty before the first.
  const std::string& previous_state() const { return previous_; }
  // Seconds in the current state, scaled by `speed`.
  float time_in_state() const { return static_cast<float>(time_in_state_); }
  // Jumps to `state` at once.
  void play(std::string_view state);
  // Forgets the parameters and returns to the default state.
  void reset();

  // The state table, one line per transition (see AnimatorTransition). Throws std::invalid_argument
  // naming the first bad line; the table in use stays as it was.
  void set_transitions(const std::vector<std::string>& lines);
  std::vector<std::string> transitions() const;
  const std::vector<AnimatorTransition>& table() const { return table_; }

  // Advances the state time by `dt` and takes at most one transition: from "Any" first, then from
  // the current state, each in table order.
  void evaluate(float dt);

  void on_enable() override;
  void on_disable() override;

  static void describe(ClassBuilder<Animator>& c);
  // Content rules: every transition line parses, and a default state is one the table mentions.
  static std::vector<FieldProblem> check_content(const FieldLookup& field);

 private:
  void enter_default() const;
  bool holds(const AnimatorCondition& c) const;
  bool ready(const AnimatorTransition& t) const;
  void take(const AnimatorTransition& t);
  void set_trigger_op(std::string name) { set_trigger(name); }
  void reset_trigger_op(std::string name) { reset_trigger(name); }
  void play_op(std::string state) { play(state); }

  std::vector<AnimatorTransition> table_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::set<std::string, std::less<>> triggers_;
  // The table starts in its default state when first read or evaluated, after content has set it.
  mutable bool entered_ = false;
  mutable std::string current_;
  std::string previous_;
  double time_in_state_ = 0;
};

}  // namespace eng
