// What the compound readers and writers of this folder share: the one list form (a u32 count,
// then the elements; a writer puts it as one parameter, a reader checks the count against the
// bytes left before it makes room and replaces its result only at the end), and the lookup of
// an object's own bytes.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/values/I_Serializable.h"
#include "platform/values/OwnBytes.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/FixParamCount.h"

namespace zel::compound {

// The object's I_Serializable; an object without one raises xFeatureError 0xA000 "<inWhat>
// without own bytes".
template <class T>
I_Serializable& OwnBytesOf(T* inObject, const char* inWhat) {
  auto* bytes = QueryAs<I_Serializable>(inObject);
  if (bytes == nullptr) {
    String message(inWhat);
    message += " without own bytes";
    throw xFeatureError(err::kFeature, message, nullptr);
  }
  return *bytes;
}

// A null list counts 0.
template <class List, class WriteOne>
void WriteList(I_PacketSnd* inPacket, const smart_ptr<List>& inList, WriteOne inWriteOne) {
  FixParamCount one(inPacket);
  inPacket->PutU32(inList ? inList->get_Count() : 0);
  if (!inList) return;
  for (const auto& item : *inList) inWriteOne(item);
}

enum class OnZero { kKeep, kReplace };

// The elements a list makes room for before any has arrived; past this it grows as they come.
inline constexpr uint32_t kListRoomAtOnce = 1024;

// inMinBytes: the smallest wire form of one element; the count must fit the bytes left at that
// size. The room made up front is the count, at most kListRoomAtOnce: a count can be honest
// about the bytes left and still claim elements that never parse (a compressed reply of a few
// kilobytes holds millions of such bytes), so the list grows only as elements are read. A count
// of 0 leaves ioList as it was unless inOnZero says to replace it with an empty list.
template <class List, class ReadOne>
void ReadList(I_PacketRcv* inPacket, smart_ptr<List>& ioList, uint64_t inMinBytes, OnZero inOnZero,
              ReadOne inReadOne) {
  const uint32_t count = ReadCount(*inPacket, inMinBytes);
  if (count == 0 && inOnZero == OnZero::kKeep) return;
  smart_ptr<List> list(new List(count < kListRoomAtOnce ? count : kListRoomAtOnce));
  for (uint32_t i = 0; i < count; ++i) list->Append(inReadOne());
  ioList = std::move(list);
}

}  // namespace zel::compound
