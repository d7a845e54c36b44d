// zel::ConvertNumber<To>(from): the conversion between number kinds that values use. Integers
// narrow by keeping their low bits (two's complement, as a cast does); a floating number
// becomes an integer by truncation, clamped to the target's range, NaN giving 0; a double too
// large for a float becomes the float's infinity. Anything becomes a bool by being non-zero.
#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace zel {

template <class To, class From>
constexpr To ConvertNumber(From inValue) noexcept {
  if constexpr (std::is_same_v<To, bool>) {
    return inValue != From{};
  } else if constexpr (std::is_floating_point_v<From> && std::is_integral_v<To>) {
    if (std::isnan(inValue)) return To{};
    if (inValue <= static_cast<From>(std::numeric_limits<To>::min())) {
      return std::numeric_limits<To>::min();
    }
    // max() of a 64-bit integer rounds up to 2^64 (or 2^63) as a double: >= catches it.
    if (inValue >= static_cast<From>(std::numeric_limits<To>::max())) {
      return std::numeric_limits<To>::max();
    }
    return static_cast<To>(inValue);
  } else if constexpr (std::is_same_v<To, float> && std::is_same_v<From, double>) {
    if (inValue > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (inValue < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(inValue);
  } else {
    return static_cast<To>(inValue);
  }
}

}  // namespace zel
