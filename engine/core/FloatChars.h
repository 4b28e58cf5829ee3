// std::from_chars for a float, or the same behaviour built on strtof where a standard library has
// only the integer overloads (the browser build's). Both accept exactly what the standard's
// general format does: an optional '-', digits with an optional point and exponent, inf or nan;
// no leading space, '+' or hex prefix.
#pragma once

#include <charconv>
#include <system_error>

namespace eng {

// The strtof-based parse, compiled everywhere so it is tested against the standard one.
std::from_chars_result float_from_chars_fallback(const char* first, const char* last, float& out);

inline std::from_chars_result float_from_chars(const char* first, const char* last, float& out) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, out);
#else
  return float_from_chars_fallback(first, last, out);
#endif
}

}  // namespace eng
