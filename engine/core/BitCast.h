// std::bit_cast, or the compiler's builtin it is made of where the standard library lacks it (the
// browser build's).
#pragma once

#include <bit>
#include <type_traits>

namespace eng {

template <typename To, typename From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace eng
