/*
 * Turns one line of text into a state transition, or throws with the line and the reason. parse
 * cuts the line at the arrow and then looks for " when " and " after ", which may come in either
 * order. The exit time goes through parse_number, and each piece between " and " separators goes
 * to parse_condition. Refusals go through fail, which quotes the trimmed line in the message.
 */
#include "engine/anim/AnimatorTransition.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/FloatChars.h"
#include "engine/core/Strings.h"

namespace eng {

namespace {

// The whole trimmed text must be a finite number: "2x" fails because parsing ends before the x,
// and "inf" fails the isfinite test.
bool parse_number(std::string_view s, float& out) {
  s = trim(s);
  if (s.empty()) return false;
  // from_chars-style parsing takes a leading minus but no plus, so the plus is dropped by hand.
  if (s.front() == '+') s.remove_prefix(1);
  auto [end, ec] = float_from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

[[noreturn]] void fail(std::string_view line, const std::string& what) {
  throw std::invalid_argument("transition \"" + std::string(line) + "\": " + what);
}

AnimatorCondition parse_condition(std::string_view line, std::string_view text) {
  AnimatorCondition c;
  text = trim(text);
  if (text.empty()) fail(line, "empty condition");
  if (text == "trigger") fail(line, "\"trigger\" needs a parameter name");
  if (text.starts_with("trigger ")) {
    c.kind = AnimatorCondition::Kind::Trigger;
    c.parameter = std::string(trim(text.substr(8)));
    if (c.parameter.empty()) fail(line, "\"trigger\" needs a parameter name");
    return c;
  }
  // Two-character operators first so "<=" is not read as "<".
  static constexpr std::pair<std::string_view, AnimatorCondition::Op> kOps[] = {
      {"==", AnimatorCondition::Op::Equal},     {"!=", AnimatorCondition::Op::NotEqual},
      {"<=", AnimatorCondition::Op::LessEqual}, {">=", AnimatorCondition::Op::GreaterEqual},
      {"<", AnimatorCondition::Op::Less},       {">", AnimatorCondition::Op::Greater}};
  // The table order decides, not the position in the text. For "level >= 2" the first three
  // symbols are not found, ">=" is found at 6, and the two sides are "level" and "2".
  for (const auto& [sym, op] : kOps) {
    size_t at = text.find(sym);
    if (at == std::string_view::npos) continue;
    std::string_view name = trim(text.substr(0, at));
    std::string_view rhs = trim(text.substr(at + sym.size()));
    if (name.empty()) fail(line, "condition \"" + std::string(text) + "\" has no parameter name");
    c.parameter = std::string(name);
    if ((op == AnimatorCondition::Op::Equal || op == AnimatorCondition::Op::NotEqual) &&
        (rhs == "true" || rhs == "false")) {
      c.kind = AnimatorCondition::Kind::Flag;
      // Folds operator and literal into the one value the flag must have. "Armed != false" gives
      // (false == false), so flag becomes true, the same as "Armed == true".
      c.flag = (rhs == "true") == (op == AnimatorCondition::Op::Equal);
      return c;
    }
    c.kind = AnimatorCondition::Kind::Compare;
    c.op = op;
    if (!parse_number(rhs, c.value))
      fail(line, "condition \"" + std::string(text) + "\" compares with \"" + std::string(rhs) +
                     "\", expected a number, true or false");
    return c;
  }
  // Reached when no comparison was found, so a leading "!" here negates a bare flag name.
  if (text.front() == '!') {
    c.flag = false;
    text = trim(text.substr(1));
  }
  if (text.empty()) fail(line, "\"!\" needs a parameter name");
  // The line was trimmed, so a closing "after" has no space behind it, is not seen as a keyword by
  // parse, and arrives here inside the last condition.
  if (text.ends_with(" after")) fail(line, "nothing follows \"after\"");
  c.kind = AnimatorCondition::Kind::Flag;
  c.parameter = std::string(text);
  return c;
}

}  // namespace

AnimatorTransition AnimatorTransition::parse(std::string_view line) {
  AnimatorTransition t;
  line = trim(line);
  t.text = std::string(line);
  size_t arrow = line.find("->");
  if (arrow == std::string_view::npos) fail(line, "expected \"From -> To\"");
  t.from = std::string(trim(line.substr(0, arrow)));
  std::string_view rest = line.substr(arrow + 2);
  if (t.from.empty()) fail(line, "no state before \"->\"");

  size_t when = rest.find(" when ");
  size_t after = rest.find(" after ");
  // npos is the largest size_t, so min picks the keyword that comes first, or the whole rest when
  // there is neither.
  size_t to_end = std::min(when, after);
  t.to = std::string(trim(rest.substr(0, to_end)));
  if (t.to.empty()) fail(line, "no state after \"->\"");
  if (t.to == kAnyState) fail(line, "\"Any\" can only be the state a transition comes from");
  if (t.to.find("->") != std::string::npos) fail(line, "more than one \"->\"");
  if (t.to.ends_with(" when") || t.to.ends_with(" after"))
    fail(line, "nothing follows \"when\" or \"after\"");

  // Gives the text behind one keyword, up to the other keyword if that comes later. In " Aim after
  // 0.5 when Armed" the keywords are at 4 and 14, so the "after" part is characters 11 to 13,
  // "0.5", and the "when" part runs to the end.
  auto part = [&](size_t start, size_t keyword_len, size_t other) {
    size_t begin = start + keyword_len;
    size_t end = other > start ? other : std::string_view::npos;
    return trim(rest.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
  };
  if (after != std::string_view::npos) {
    std::string_view secs = part(after, 7, when);
    // A negative time is refused because a negative exit_time means that there is none.
    if (!parse_number(secs, t.exit_time) || t.exit_time < 0)
      fail(line, "\"after\" needs a number of seconds, not \"" + std::string(secs) + "\"");
  }
  if (when != std::string_view::npos) {
    std::string_view conds = part(when, 6, after);
    // conds is trimmed, so an "and" at either edge lacks the outer space that the search below
    // needs and would pass as part of a name.
    if (conds == "and" || conds.starts_with("and ") || conds.ends_with(" and")) fail(line, "empty condition");
    size_t pos = 0;
    while (true) {
      size_t next = conds.find(" and ", pos);
      t.conditions.push_back(
          parse_condition(line, conds.substr(pos, next == std::string_view::npos ? next : next - pos)));
      if (next == std::string_view::npos) break;
      // Steps over the five characters of " and ".
      pos = next + 5;
    }
  }
  if (t.conditions.empty() && t.exit_time < 0)
    fail(line, "needs a condition (\"when ...\") or an exit time (\"after N\")");
  return t;
}

}  // namespace eng
