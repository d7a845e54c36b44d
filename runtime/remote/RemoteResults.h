// The result shapes of a remote call: what Call<&I_X::Slot, Shape> reads from a checked reply
// and returns. The type a shape returns must be the slot's return type, exactly; a slot that
// returns void, a number or `const String&` has its shape by default (NaturalShape).
//
//   void                  nothing is read
//   bool, int8_t ... double, char16_t   one read of that width and signedness
//   String                read into the String this object keeps for the operation; returns
//                         a const reference to it, valid until the same operation is called
//                         again on the same object or the object goes
//   RemoteId              a bare handle (u64), 32 or 64 bits by the connection's handle width
//   Compound<Reader>      a compound value by its reader, void Reader(I_PacketRcv*, Out&) or
//                         Out Reader(I_PacketRcv*); returns the Out it read. A reader that
//                         takes more (ReadValueArray's localizable) is given it by a named
//                         one-line adaptor in the stub's file
//   Object<Maker>         an object by handle resolution: handle 0 gives null and nothing
//                         more is read; a live registered proxy of the handle gives its
//                         interface (QueryInterface, counted) after its Refresh, and a kind
//                         that would follow is not read; otherwise (also when the registered
//                         proxy does not answer that interface) the maker makes the proxy,
//                         after the kind is read when the maker takes one
//   NewObject<Maker>      an object by creation: the maker always makes the proxy; handle 0
//                         gives null; the kind is read only when the handle is not 0
// The maker's interface must be the one of the slot's smart_ptr. Object shapes are read with
// the lock held: the registry lookup, the maker and the new proxy's first step all run before
// another thread can close or reopen the connection.
// A maker is smart_ptr<I> Maker(uint64_t handle, smart_ptr<I_Connection>) or, with the kind
// that follows the handle, (uint64_t, smart_ptr<I_Connection>, Kind): Kind's type is its wire
// form (int16_t for links and key-values, uint32_t for types).
// Any other type with `using Type` and `static Type Read(const ReplyOf&)` is a shape too.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/connection/I_Connection.h"
#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/strings/String.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/RemoteArgs.h"

namespace zel {

// The checked reply of one call, as a shape reads it.
struct ReplyOf {
  I_PacketRcv& mPacket;
  const OC_Connectable_Imp& mPart;  // the part the call went through
  uint32_t mMethod;
};

// The live proxy registered under the handle in the part's connection's registry, with one
// reference; null when there is none.
OSTRANA_EXPORT smart_ptr<I_Connectable> FindLiveProxy(const OC_Connectable_Imp& inPart,
                                                      uint64_t inHandle);

struct RemoteId {
  using Type = uint64_t;
  static Type Read(const ReplyOf& inReply) { return inReply.mPacket.ReadId(); }
};

template <auto Reader>
struct ReaderTraits;
template <class Out, void (*Reader)(I_PacketRcv*, Out&)>
struct ReaderTraits<Reader> {
  using Type = Out;
  static Type Read(I_PacketRcv& ioPacket) {
    Out result{};
    Reader(&ioPacket, result);
    return result;
  }
};
template <class Out, Out (*Reader)(I_PacketRcv*)>
struct ReaderTraits<Reader> {
  using Type = Out;
  static Type Read(I_PacketRcv& ioPacket) { return Reader(&ioPacket); }
};

// What a reader reads; void for none (nullptr).
template <auto Reader>
struct ReaderResultOf {
  using type = typename ReaderTraits<Reader>::Type;
};
template <>
struct ReaderResultOf<nullptr> {
  using type = void;
};

template <auto Reader>
struct Compound {
  using Type = typename ReaderTraits<Reader>::Type;
  static Type Read(const ReplyOf& inReply) { return ReaderTraits<Reader>::Read(inReply.mPacket); }
};

template <auto Maker>
struct MakerTraits;
template <class Interface, smart_ptr<Interface> (*Maker)(uint64_t, smart_ptr<I_Connection>)>
struct MakerTraits<Maker> {
  using Type = smart_ptr<Interface>;
  static Type Make(uint64_t inHandle, const ReplyOf& inReply) {
    return Maker(inHandle, inReply.mPart.Connection());
  }
};
template <class Interface, class Kind,
          smart_ptr<Interface> (*Maker)(uint64_t, smart_ptr<I_Connection>, Kind)>
struct MakerTraits<Maker> {
  using Type = smart_ptr<Interface>;
  // The kind follows the handle in the reply.
  static Type Make(uint64_t inHandle, const ReplyOf& inReply) {
    const Kind kind = wire::ReadScalar<Kind>(inReply.mPacket);
    return Maker(inHandle, inReply.mPart.Connection(), kind);
  }
};

template <auto Maker>
struct Object {
  using Type = typename MakerTraits<Maker>::Type;
  static Type Read(const ReplyOf& inReply) {
    using Interface = std::remove_pointer_t<decltype(Type().get())>;
    const uint64_t handle = inReply.mPacket.ReadId();
    if (handle == 0) return nullptr;
    // A registered proxy that does not answer the interface is a miss.
    if (smart_ptr<I_Connectable> found = FindLiveProxy(inReply.mPart, handle)) {
      if (auto* answer = static_cast<Interface*>(found->QueryInterface(Interface::kInterfaceId))) {
        Type result(answer);
        found->Refresh();
        return result;
      }
    }
    return MakerTraits<Maker>::Make(handle, inReply);
  }
};

template <auto Maker>
struct NewObject {
  using Type = typename MakerTraits<Maker>::Type;
  static Type Read(const ReplyOf& inReply) {
    const uint64_t handle = inReply.mPacket.ReadId();
    if (handle == 0) return nullptr;
    return MakerTraits<Maker>::Make(handle, inReply);
  }
};

// Object shapes, which the releasing call form refuses.
template <class Shape>
inline constexpr bool kMakesObjects = false;
template <auto Maker>
inline constexpr bool kMakesObjects<Object<Maker>> = true;
template <auto Maker>
inline constexpr bool kMakesObjects<NewObject<Maker>> = true;

// The shape a slot's return type has by default; any other return type names its shape.
template <class Result>
struct NaturalShapeOf {
  using type = NaturalShapeOf;  // not a shape: the call names one
};
template <>
struct NaturalShapeOf<void> {
  using type = void;
};
template <class T>
  requires wire::kIsScalar<T>
struct NaturalShapeOf<T> {
  using type = T;
};
template <>
struct NaturalShapeOf<const String&> {
  using type = String;
};
template <auto Slot>
using NaturalShape = typename NaturalShapeOf<typename remote::SlotTraits<Slot>::Result>::type;

// The shape a type names in Call<>: itself when it reads itself, else a built-in one.
template <class Shape>
struct ResultShape {
  static_assert(requires { typename Shape::Type; },
                "this slot's return type has no shape of its own: name it "
                "(Call<&I_X::Slot, Object<MakeXProxy>>, Compound<Reader>, RemoteId...)");
  using Type = typename Shape::Type;
  static Type Read(const ReplyOf& inReply) { return Shape::Read(inReply); }
};
template <>
struct ResultShape<void> {
  using Type = void;
  static void Read(const ReplyOf&) {}
};
template <class T>
  requires wire::kIsScalar<T>
struct ResultShape<T> {
  using Type = T;
  static Type Read(const ReplyOf& inReply) { return wire::ReadScalar<T>(inReply.mPacket); }
};
template <>
struct ResultShape<String> {
  using Type = const String&;
  static Type Read(const ReplyOf& inReply) {
    String& kept = inReply.mPart.StringResult(inReply.mMethod);
    inReply.mPacket.ReadString(kept);
    return kept;
  }
};

}  // namespace zel
