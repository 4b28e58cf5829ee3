#include "engine/core/FloatChars.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace eng {

std::from_chars_result float_from_chars_fallback(const char* first, const char* last, float& out) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  // What strtof takes and the general format does not: a sign '+', leading space, a hex number
  // (of which the general format reads only the leading 0).
  if (p == last || *p == '+' || *p == ' ' || (*p >= '\t' && *p <= '\r'))
    return {first, std::errc::invalid_argument};
  std::string text(first, last);
  if (last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
    text.resize(static_cast<size_t>(p - first) + 1);
  errno = 0;
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  out = v;
  return {stop, std::errc()};
}

}  // namespace eng
