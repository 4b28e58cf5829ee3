/*
 * Parses a page address's query into options, or refuses it with a reason. Pairs are cut at '&'
 * and the first '=' before the value is decoded, so an encoded %26 stays inside its value. Names
 * are compared undecoded, and a repeated parameter keeps its last value.
 */
#include "app/web/PageOptions.h"

#include <charconv>

#include "engine/core/Strings.h"  // hex_digit

namespace app {

using eng::hex_digit;

std::optional<std::string> percent_decode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%') {
      // Two characters must follow the '%': "%4" stops here, "%41" passes.
      if (i + 2 >= text.size()) return std::nullopt;
      int hi = hex_digit(text[i + 1]), lo = hex_digit(text[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      // "%41" gives 4 * 16 + 1 = 65, the letter A. The loop's own step then passes the third
      // character.
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<PageOptions> parse_page_query(std::string_view query, std::string& why) {
  if (!query.empty() && query[0] == '?') query.remove_prefix(1);
  PageOptions o;
  while (!query.empty()) {
    size_t amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    size_t eq = pair.find('=');
    std::string_view name = pair.substr(0, eq);
    // A name without '=' gets an empty value, which each known parameter refuses.
    auto value = percent_decode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
    if (!value) {
      why = "the page address's " + std::string(name) + " has a bad %-escape";
      return std::nullopt;
    }
    if (name == "mission") {
      int n = -1;
      auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), n);
      // The end check refuses "3x", the error code an empty or too large number, and the sign
      // check "-1".
      if (ec != std::errc() || end != value->data() + value->size() || n < 0) {
        why = "the page address's mission=" + *value + " is not a mission number (0 or more)";
        return std::nullopt;
      }
      o.mission = n;
    } else if (name == "bench") {
      if (*value != "0" && *value != "1") {
        why = "the page address's bench=" + *value + " is neither 0 nor 1";
        return std::nullopt;
      }
      o.bench = *value == "1";
    } else if (name == "scene") {
      if (value->empty()) {
        why = "the page address's scene= names no scene";
        return std::nullopt;
      }
      o.scene = *value;
    } else {
      why = "the page address has an unknown parameter \"" + std::string(name) +
            "\" (mission=N, scene=NAME or bench=1)";
      return std::nullopt;
    }
  }
  // Checked after the loop, so the order of the two does not matter.
  if (o.mission >= 0 && !o.scene.empty()) {
    why = "the page address gives both mission= and scene=; give one";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
