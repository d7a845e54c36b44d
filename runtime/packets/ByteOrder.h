// Numbers to and from wire bytes: big-endian, written and read byte by byte so that neither
// the host's order nor alignment matters. UTF-16 units inside a String travel low byte first.
#pragma once

#include <bit>
#include <cstdint>

namespace zel::wire {

inline void StoreU16(uint8_t* outAt, uint16_t inValue) {
  outAt[0] = static_cast<uint8_t>(inValue >> 8);
  outAt[1] = static_cast<uint8_t>(inValue);
}

inline void StoreU32(uint8_t* outAt, uint32_t inValue) {
  outAt[0] = static_cast<uint8_t>(inValue >> 24);
  outAt[1] = static_cast<uint8_t>(inValue >> 16);
  outAt[2] = static_cast<uint8_t>(inValue >> 8);
  outAt[3] = static_cast<uint8_t>(inValue);
}

inline void StoreU64(uint8_t* outAt, uint64_t inValue) {
  StoreU32(outAt, static_cast<uint32_t>(inValue >> 32));
  StoreU32(outAt + 4, static_cast<uint32_t>(inValue));
}

inline uint16_t LoadU16(const uint8_t* inAt) {
  return static_cast<uint16_t>((inAt[0] << 8) | inAt[1]);
}

inline uint32_t LoadU32(const uint8_t* inAt) {
  return (uint32_t{inAt[0]} << 24) | (uint32_t{inAt[1]} << 16) | (uint32_t{inAt[2]} << 8) |
         uint32_t{inAt[3]};
}

inline uint64_t LoadU64(const uint8_t* inAt) {
  return (uint64_t{LoadU32(inAt)} << 32) | LoadU32(inAt + 4);
}

// Any fixed-width number or IEEE float, by its size: the bit pattern big-endian.
template <class T>
inline void Store(uint8_t* outAt, T inValue) {
  if constexpr (sizeof(T) == 1) {
    outAt[0] = static_cast<uint8_t>(inValue);
  } else if constexpr (sizeof(T) == 2) {
    StoreU16(outAt, std::bit_cast<uint16_t>(inValue));
  } else if constexpr (sizeof(T) == 4) {
    StoreU32(outAt, std::bit_cast<uint32_t>(inValue));
  } else {
    static_assert(sizeof(T) == 8);
    StoreU64(outAt, std::bit_cast<uint64_t>(inValue));
  }
}

template <class T>
inline T Load(const uint8_t* inAt) {
  if constexpr (sizeof(T) == 1) {
    return std::bit_cast<T>(inAt[0]);
  } else if constexpr (sizeof(T) == 2) {
    return std::bit_cast<T>(LoadU16(inAt));
  } else if constexpr (sizeof(T) == 4) {
    return std::bit_cast<T>(LoadU32(inAt));
  } else {
    static_assert(sizeof(T) == 8);
    return std::bit_cast<T>(LoadU64(inAt));
  }
}

// UTF-16 text of a String: each unit low byte first.
inline void StoreUnitsLE(uint8_t* outAt, const char16_t* inText, uint32_t inCount) {
  for (uint32_t i = 0; i < inCount; ++i) {
    outAt[2 * i] = static_cast<uint8_t>(inText[i]);
    outAt[2 * i + 1] = static_cast<uint8_t>(inText[i] >> 8);
  }
}

inline char16_t LoadUnitLE(const uint8_t* inAt) {
  return static_cast<char16_t>(inAt[0] | (inAt[1] << 8));
}

}  // namespace zel::wire
