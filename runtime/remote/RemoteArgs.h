// The wire forms of a remote call's arguments: each argument is one parameter of the request,
// and stands for one or more parameters of the slot, in order. The call helper checks at
// compile time that the arguments, taken in order, stand for exactly the slot's parameters
// (RemoteCall.h), so a wire form of another width or sign than the slot's parameter does not
// compile.
//
// A plain argument travels by its C++ type, which must be the slot parameter's type exactly:
//   bool -> 1 byte | int8_t, uint8_t | char16_t, int16_t, uint16_t -> 2 bytes |
//   int32_t, uint32_t, float -> 4 bytes | int64_t, uint64_t, double -> 8 bytes |
//   zel::String -> u32 length, then (length > 0) the form byte and the text
// Anything else names its form with a wrapper from zel::arg (the parameters it stands for):
//   arg::Id(h)                   a remote handle, 32 or 64 bits by the connection's handle
//                                width (a u64 parameter)
//   arg::As<int16_t>(x)          x converted to the slot parameter's own type, which must be
//                                int16_t exactly (an enum, or a variable of another width, for
//                                an i16 parameter); it never changes the parameter's width
//   arg::TextA(p), TextA(p, n)   single-byte text as a String, up to its 0 byte or n characters
//                                (a const char* parameter, and the length's)
//   arg::TextW(p), TextW(p, n)   UTF-16 text as a String, likewise (const char16_t*)
//   arg::Bytes(p, n)             n raw bytes, no length before them (the pointer and the count)
//   arg::CountedBytes(p, n)      the count as a u32, then the n raw bytes (likewise)
//   arg::Proxy(inField, "inField")  another proxy of this library on the same session, as its
//                                remote handle (a smart_ptr<I> parameter). A null object, an
//                                object that is no proxy of this library, a proxy of another
//                                connection or of an earlier session of this one raise
//                                xFeatureError 0xA000 naming the argument, before anything is sent
//   arg::ProxyOrZero(inReport)   likewise, but such an object travels as handle 0
//   arg::Write<WriteValue>(v)    a compound value, by its writer: Writer(request, v...) (a
//                                parameter of each value's type)
// A type without a form (a pointer is no text) is a compile error; a literal 0 is an int, which
// is an i32 parameter's form and no other's.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/strings/String.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/RemoteSlots.h"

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

// A remote handle.
struct Id {
  explicit Id(uint64_t inHandle) noexcept : mHandle(inHandle) {}
  using Params = remote::Types<uint64_t>;
  void Put(I_PacketSnd& ioPacket) const { ioPacket.PutId(mHandle); }
  uint64_t mHandle;
};

template <class WireType, class From>
struct AsWire {
  static_assert(wire::kIsScalar<WireType>, "As<> names a number's wire form");
  static_assert(std::is_arithmetic_v<From> || std::is_enum_v<From>, "As<> converts a number");
  // Stands for a parameter of the wire type itself: the slot fixes the width, As<> only
  // converts the caller's value to it.
  using Params = remote::Types<WireType>;
  void Put(I_PacketSnd& ioPacket) const { wire::PutScalar(ioPacket, mValue); }
  WireType mValue;
};
template <class WireType, class From>
constexpr AsWire<WireType, From> As(From inValue) noexcept {
  return {static_cast<WireType>(inValue)};
}

// A parameter that its operation sends in another wire form than its own type (a u16 argument
// that travels as u32, a u8 as i8). It stands for a parameter of exactly the caller's type, so
// the slot still fixes what is passed; only the bytes written differ, as the operation says.
template <class WireType, class Param>
struct SentAsWire {
  static_assert(wire::kIsScalar<WireType>, "SentAs<> names a number's wire form");
  static_assert(std::is_arithmetic_v<Param>, "SentAs<> sends a number");
  using Params = remote::Types<Param>;
  void Put(I_PacketSnd& ioPacket) const { wire::PutScalar(ioPacket, mValue); }
  WireType mValue;
};
template <class WireType, class Param>
constexpr SentAsWire<WireType, Param> SentAs(Param inValue) noexcept {
  return {static_cast<WireType>(inValue)};
}

// Text up to its terminator (Length void) or of a given length.
template <class Char, class Length>
struct Text {
  using Params = remote::Types<const Char*, Length>;
  Text(const Char* inText, Length inLength) noexcept
      : mText(inText), mLength(static_cast<uint32_t>(inLength)) {}
  const Char* mText;
  uint32_t mLength;
};
template <class Char>
struct Text<Char, void> {
  using Params = remote::Types<const Char*>;
  explicit Text(const Char* inText) noexcept : mText(inText) {}
  const Char* mText;
  static constexpr uint32_t mLength = String::kAll;
};

template <class Length = void>
struct TextA : Text<char, Length> {
  using Text<char, Length>::Text;
  void Put(I_PacketSnd& ioPacket) const { ioPacket.PutStringA(this->mText, this->mLength); }
};
TextA(const char*) -> TextA<void>;
template <class Length>
TextA(const char*, Length) -> TextA<Length>;

template <class Length = void>
struct TextW : Text<char16_t, Length> {
  using Text<char16_t, Length>::Text;
  void Put(I_PacketSnd& ioPacket) const { ioPacket.PutStringW(this->mText, this->mLength); }
};
TextW(const char16_t*) -> TextW<void>;
template <class Length>
TextW(const char16_t*, Length) -> TextW<Length>;

template <class Pointer, class Count, bool Counted>
struct RawBytes {
  static_assert(std::is_pointer_v<Pointer> && std::is_integral_v<Count>,
                "raw bytes are a pointer and a count");
  using Params = remote::Types<Pointer, Count>;
  void Put(I_PacketSnd& ioPacket) const {
    const auto count = static_cast<uint32_t>(mCount);
    if constexpr (Counted) ioPacket.PutU32(count);
    ioPacket.PutBytes(mData, count);
  }
  Pointer mData;
  Count mCount;
};
template <class Pointer, class Count>
RawBytes<Pointer, Count, false> Bytes(Pointer inData, Count inCount) noexcept {
  return {inData, inCount};
}
template <class Pointer, class Count>
RawBytes<Pointer, Count, true> CountedBytes(Pointer inData, Count inCount) noexcept {
  return {inData, inCount};
}

// The part of another proxy of this library, as the argument found it; null for a null
// object or one that is no proxy of this library.
const OC_Connectable_Imp* PartOfArgument(I_Unknown* inObject) noexcept;
// The handle that travels for an argument's part: its handle when it is a proxy of the
// caller's connection and session, else 0 with the reason in outRefusal.
uint64_t HandleForCaller(const OC_Connectable_Imp* inArgument,
                         const OC_Connectable_Imp& inCaller,
                         const char*& outRefusal);

// A proxy argument that must be one of this session's proxies (see the top of this file). The
// counted reference stays the caller's, who releases it.
template <class Interface>
class Proxy {
 public:
  using Params = remote::Types<smart_ptr<Interface>>;
  Proxy(const smart_ptr<Interface>& inObject, const char* inName)
      : mObject(inObject.get()), mName(inName) {}
  // Raises xFeatureError 0xA000 for anything but a proxy of the caller's session; the call
  // helper checks every argument so before it puts the first.
  uint64_t Check(const OC_Connectable_Imp& inCaller) const;
  void Put(I_PacketSnd& ioPacket, const OC_Connectable_Imp& inCaller) const {
    ioPacket.PutId(Check(inCaller));
  }

 private:
  I_Unknown* mObject;
  const char* mName;
};
template <class Interface>
Proxy(const smart_ptr<Interface>&, const char*) -> Proxy<Interface>;

// A proxy argument where a null or foreign object travels as handle 0.
template <class Interface>
class ProxyOrZero {
 public:
  using Params = remote::Types<smart_ptr<Interface>>;
  explicit ProxyOrZero(const smart_ptr<Interface>& inObject) : mObject(inObject.get()) {}
  void Put(I_PacketSnd& ioPacket, const OC_Connectable_Imp& inCaller) const {
    const char* refusal = nullptr;
    ioPacket.PutId(HandleForCaller(PartOfArgument(mObject), inCaller, refusal));
  }

 private:
  I_Unknown* mObject;
};
template <class Interface>
ProxyOrZero(const smart_ptr<Interface>&) -> ProxyOrZero<Interface>;

[[noreturn]] void RefuseProxy(const char* inName, const char* inRefusal);

template <class Interface>
uint64_t Proxy<Interface>::Check(const OC_Connectable_Imp& inCaller) const {
  if (mObject == nullptr) RefuseProxy(mName, " == null");
  const char* refusal = nullptr;
  const uint64_t handle = HandleForCaller(PartOfArgument(mObject), inCaller, refusal);
  if (refusal != nullptr) RefuseProxy(mName, refusal);
  return handle;
}

// A compound value written by one of its writers (CompoundValues.h), given the request and
// the values in order: arg::Write<WriteStringArray>(inNames).
template <auto Writer, class... Values>
class Written {
 public:
  using Params = remote::Types<Values...>;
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

// The slot parameters an argument stands for: a wrapper's own list, a plain value its type.
template <class T>
struct Wire {
  static_assert(wire::kIsScalar<T> || requires { typename T::Params; },
                "this argument type has no wire form of its own: name it with a zel::arg "
                "wrapper (arg::TextA, arg::Id, arg::As<>, arg::Proxy, arg::Write<>...)");
  using Params = remote::Types<T>;
};
template <class T>
  requires requires { typename T::Params; }
struct Wire<T> {
  using Params = typename T::Params;
};
template <>
struct Wire<String> {
  using Params = remote::Types<String>;
};

// The slot parameters a list of arguments stands for, in order.
template <class... Args>
using ParamsOf = typename remote::Concat<typename Wire<Args>::Params...>::type;

// One argument into the request: a wrapper puts itself, a plain value by its type. A wrapper
// that needs the calling part (a proxy's session) is given it.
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
// Refuses an argument that cannot travel for this caller (a proxy of another session).
template <class T>
void CheckArg(const T& inValue, const OC_Connectable_Imp& inCaller) {
  if constexpr (requires { inValue.Check(inCaller); }) inValue.Check(inCaller);
}
template <class T>
void PutArg(I_PacketSnd& ioPacket, const T& inValue, const OC_Connectable_Imp& inCaller) {
  if constexpr (requires { inValue.Put(ioPacket, inCaller); }) {
    inValue.Put(ioPacket, inCaller);
  } else {
    PutArg(ioPacket, inValue);
  }
}

}  // namespace arg

}  // namespace zel
