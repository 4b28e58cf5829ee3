// Small helpers for the engine's text formats (clip tables, transition conditions, button bindings).
#pragma once

#include <cctype>
#include <string_view>

namespace eng {

// `s` without the white space at either end.
inline std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace eng
