// One row of an animator's state table, read from a line of content such as
//   "Idle -> Walk when Walk"            a flag is set
//   "Walk -> Idle when !Walk"           a flag is clear
//   "Any -> Panic when trigger panic_trig"
//   "Idle -> Aim when level >= 2 and Armed"
//   "Shoot -> Idle after 0.5"           half a second in the state (the exit time)
// Names may contain spaces ("Firing Rifle"); " -> ", " when ", " and ", " after " separate the parts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AnimatorCondition {
  enum class Kind { Flag, Trigger, Compare };
  enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
  Kind kind = Kind::Flag;
  std::string parameter;
  bool flag = true;  // Flag: the value the flag must have
  Op op = Op::Equal;
  float value = 0;  // Compare: the number the parameter is compared with
};

struct AnimatorTransition {
  static constexpr std::string_view kAnyState = "Any";

  std::string from;  // "Any" for a transition from every state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  float exit_time = -1;  // seconds in the state before it may be left; negative: none
  std::string text;      // the line it was read from

  bool from_any() const { return from == kAnyState; }
  // Throws std::invalid_argument naming what is wrong with `line`.
  static AnimatorTransition parse(std::string_view line);
};

}  // namespace eng
