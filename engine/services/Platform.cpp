/*
 * Text helpers shared by the platform implementations: they parse and print times of day, decide
 * whether a link may be opened, and build mailto links. url_problem returns a reason instead of a
 * flag so that callers can log it. percent_encode is the base of mailto_url, and printable makes
 * rejected text fit for a log line.
 */
#include "engine/services/Platform.h"

#include <cstdio>

#include "engine/core/Strings.h"  // starts_with_nocase

namespace eng {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// C0 controls, DEL, and C1 controls in their UTF-8 form (C2 80 .. C2 9F).
bool has_control(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    // Plain char may be signed, and a byte above 0x7F would then be negative and pass for a
    // control character in the test below.
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x20 || b == 0x7F) return true;
    if (b == 0xC2 && i + 1 < s.size()) {
      auto n = static_cast<unsigned char>(s[i + 1]);
      if (n >= 0x80 && n <= 0x9F) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<TimeOfDay> TimeOfDay::parse(std::string_view t) {
  // With the length fixed at 8, the indexes used below are all in range.
  if (t.size() != 8 || t[2] != ':' || t[5] != ':') return std::nullopt;
  for (size_t i : {0, 1, 3, 4, 6, 7})
    if (!is_digit(t[i])) return std::nullopt;
  // For "07:45:09", two(3) reads '4' and '5' and gives 45.
  auto two = [&](size_t i) { return (t[i] - '0') * 10 + (t[i + 1] - '0'); };
  TimeOfDay d{two(0), two(3), two(6)};
  if (d.hour > 23 || d.minute > 59 || d.second > 59) return std::nullopt;
  return d;
}

TimeOfDay TimeOfDay::from_seconds(long long s) {
  s %= 86400;
  // The remainder keeps the sign of s in C++, so -1 stays -1 and becomes 86399 here, which is
  // 23:59:59.
  if (s < 0) s += 86400;
  return TimeOfDay{static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60)};
}

std::string TimeOfDay::text() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, minute, second);
  return buf;
}

std::optional<std::string> Platform::url_problem(std::string_view url) {
  if (url.empty()) return "the link is empty";
  if (has_control(url)) return "the link contains control characters";
  for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
    if (starts_with_nocase(url, scheme)) {
      if (url.size() == scheme.size()) return "the link has nothing after " + std::string(scheme);
      return std::nullopt;
    }
  }
  return "only http://, https:// and mailto: links are opened";
}

std::string Platform::percent_encode(std::string_view text, std::string_view keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    auto b = static_cast<unsigned char>(ch);
    bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9');
    if (unreserved || ch == '-' || ch == '.' || ch == '_' || ch == '~' ||
        keep.find(ch) != std::string_view::npos) {
      out += ch;
    } else {
      out += '%';
      // The high four bits give the first digit and the low four the second: '?' is 0x3F and
      // becomes %3F.
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

std::string Platform::mailto_url(std::string_view address, std::string_view subject, std::string_view body) {
  // '@' and '+' stay readable in the address; '?', '&', '%' and the rest could split the link.
  std::string url = "mailto:" + percent_encode(address, "@+");
  url += "?subject=" + percent_encode(subject);
  url += "&body=" + percent_encode(body);
  return url;
}

std::string Platform::printable(std::string_view text) {
  std::string out;
  for (char ch : text) {
    auto b = static_cast<unsigned char>(ch);
    if (b < 0x20 || b == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", b);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace eng
