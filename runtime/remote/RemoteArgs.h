// The wire forms of a remote call's arguments: each argument is one parameter of the request.
//
// A plain argument travels by its C++ type, which must name its wire form exactly:
//   bool -> 1 byte | int8_t, uint8_t | char16_t, int16_t, uint16_t -> 2 bytes |
//   int32_t, uint32_t, float -> 4 bytes | int64_t, uint64_t, double -> 8 bytes |
//   zel::String -> u32 length, then (length > 0) the form byte and the text
// Anything else names its form with a wrapper from zel::arg:
//   arg::Id(h)                   a remote handle, 32 or 64 bits by the connection's handle width
//   arg::As<int16_t>(x)          a number sent in another width or sign than its C++ type
//   arg::TextA(p), TextA(p, n)   single-byte text as a String, up to its 0 byte or n characters
//   arg::TextW(p), TextW(p, n)   UTF-16 text as a String, likewise
//   arg::Bytes(p, n)             n raw bytes, no length before them
//   arg::Proxy(inField, "inField")  another proxy of this library, as its remote handle
//   arg::Write<WriteValue>(v)    a compound value, by its writer: Writer(request, v...)
// A type without a form (a literal 0 is an int, a pointer is no text) is a compile error.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/strings/String.h"

namespace zel {

namespace wire {

template <class T>
inline constexpr bool kIsScalar =
    std::is_same_v<T, bool> || std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
    std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double>;

template <class T>
void PutScalar(I_PacketSnd& ioPacket, T inValue) {
  static_assert(kIsScalar<T>, "no wire form for this type");
  if constexpr (std::is_same_v<T, bool>) ioPacket.PutBool(inValue);
  else if constexpr (std::is_same_v<T, int8_t>) ioPacket.PutI8(inValue);
  else if constexpr (std::is_same_v<T, uint8_t>) ioPacket.PutU8(inValue);
  else if constexpr (std::is_same_v<T, char16_t>) ioPacket.PutChar16(inValue);
  else if constexpr (std::is_same_v<T, int16_t>) ioPacket.PutI16(inValue);
  else if constexpr (std::is_same_v<T, uint16_t>) ioPacket.PutU16(inValue);
  else if constexpr (std::is_same_v<T, int32_t>) ioPacket.PutI32(inValue);
  else if constexpr (std::is_same_v<T, uint32_t>) ioPacket.PutU32(inValue);
  else if constexpr (std::is_same_v<T, int64_t>) ioPacket.PutI64(inValue);
  else if constexpr (std::is_same_v<T, uint64_t>) ioPacket.PutU64(inValue);
  else if constexpr (std::is_same_v<T, float>) ioPacket.PutFloat(inValue);
  else ioPacket.PutDouble(inValue);
}

// One read of that width and signedness; 16-bit and narrower numbers come back as they are.
template <class T>
T ReadScalar(I_PacketRcv& ioPacket) {
  static_assert(kIsScalar<T>, "no wire form for this type");
  if constexpr (std::is_same_v<T, bool>) return ioPacket.ReadBool();
  else if constexpr (std::is_same_v<T, int8_t>) return ioPacket.ReadI8();
  else if constexpr (std::is_same_v<T, uint8_t>) return ioPacket.ReadU8();
  else if constexpr (std::is_same_v<T, char16_t>) return ioPacket.ReadChar16();
  else if constexpr (std::is_same_v<T, int16_t>) return ioPacket.ReadI16();
  else if constexpr (std::is_same_v<T, uint16_t>) return ioPacket.ReadU16();
  else if constexpr (std::is_same_v<T, int32_t>) return ioPacket.ReadI32();
  else if constexpr (std::is_same_v<T, uint32_t>) return ioPacket.ReadU32();
  else if constexpr (std::is_same_v<T, int64_t>) return ioPacket.ReadI64();
  else if constexpr (std::is_same_v<T, uint64_t>) return ioPacket.ReadU64();
  else if constexpr (std::is_same_v<T, float>) return ioPacket.ReadFloat();
  else return ioPacket.ReadDouble();
}

}  // namespace wire

namespace arg {

struct Id {
  uint64_t mHandle;
  void Put(I_PacketSnd& ioPacket) const { ioPacket.PutId(mHandle); }
};

template <class Wire>
struct As {
  static_assert(wire::kIsScalar<Wire>, "As<> names a number's wire form");
  template <class T>
  constexpr explicit As(T inValue) noexcept : mValue(static_cast<Wire>(inValue)) {}
  void Put(I_PacketSnd& ioPacket) const { wire::PutScalar(ioPacket, mValue); }
  Wire mValue;
};

struct TextA {
  const char* mText;
  uint32_t mLength = String::kAll;
  void Put(I_PacketSnd& ioPacket) const { ioPacket.PutStringA(mText, mLength); }
};

struct TextW {
  const char16_t* mText;
  uint32_t mLength = String::kAll;
  void Put(I_PacketSnd& ioPacket) const { ioPacket.PutStringW(mText, mLength); }
};

struct Bytes {
  const void* mData;
  uint32_t mCount;
  void Put(I_PacketSnd& ioPacket) const { ioPacket.PutBytes(mData, mCount); }
};

// The handle of another proxy of this library, taken from the part it answers for
// I_Connectable. A null object, or one that is not a proxy of this library, raises
// xFeatureError 0xA000 naming the argument ("inField == null") when the argument is made,
// before anything is sent. The counted reference stays the caller's, who releases it.
class Proxy {
 public:
  template <class Interface>
  Proxy(const smart_ptr<Interface>& inObject, const char* inName)
      : Proxy(static_cast<I_Unknown*>(inObject.get()), inName) {}
  Proxy(I_Unknown* inObject, const char* inName);
  void Put(I_PacketSnd& ioPacket) const { ioPacket.PutId(mHandle); }

 private:
  uint64_t mHandle;
};

// A compound value written by one of its writers (CompoundValues.h), given the request and
// the values in order: arg::Write<WriteStringArray>(inNames).
template <auto Writer, class... Values>
class Written {
 public:
  explicit Written(const Values&... inValues) : mValues(inValues...) {}
  void Put(I_PacketSnd& ioPacket) const {
    std::apply([&](const Values&... inValues) { Writer(&ioPacket, inValues...); }, mValues);
  }

 private:
  std::tuple<const Values&...> mValues;  // the call's own arguments, alive for the call
};

template <auto Writer, class... Values>
Written<Writer, Values...> Write(const Values&... inValues) {
  return Written<Writer, Values...>(inValues...);
}

// One argument into the request: a wrapper puts itself, a plain value by its type.
template <class T>
void PutArg(I_PacketSnd& ioPacket, const T& inValue) {
  if constexpr (requires { inValue.Put(ioPacket); }) {
    inValue.Put(ioPacket);
  } else if constexpr (std::is_same_v<T, String>) {
    ioPacket.PutString(inValue);
  } else {
    static_assert(wire::kIsScalar<T>,
                  "this argument type has no wire form of its own: name it with a zel::arg "
                  "wrapper (arg::TextA, arg::Id, arg::As<>, arg::Proxy, arg::Write<>...)");
    wire::PutScalar(ioPacket, inValue);
  }
}

}  // namespace arg

}  // namespace zel
