// The one list form of compound values, for the readers and writers in this folder: a u32
// count, then the elements. A writer puts it as one parameter; a reader checks the count
// against the bytes left before it makes room, and replaces its result only at the end.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/values/OwnBytes.h"
#include "runtime/packets/FixParamCount.h"

namespace zel::compound {

// A null list counts 0.
template <class List, class WriteOne>
void WriteList(I_PacketSnd* inPacket, const smart_ptr<List>& inList, WriteOne inWriteOne) {
  FixParamCount one(inPacket);
  inPacket->PutU32(inList ? inList->get_Count() : 0);
  if (!inList) return;
  for (const auto& item : *inList) inWriteOne(item);
}

enum class OnZero { kKeep, kReplace };

// inMinBytes: the smallest wire form of one element. A count of 0 leaves ioList as it was
// unless inOnZero says to replace it with an empty list.
template <class List, class ReadOne>
void ReadList(I_PacketRcv* inPacket, smart_ptr<List>& ioList, uint64_t inMinBytes, OnZero inOnZero,
              ReadOne inReadOne) {
  const uint32_t count = ReadCount(*inPacket, inMinBytes);
  if (count == 0 && inOnZero == OnZero::kKeep) return;
  smart_ptr<List> list(new List(count));
  for (uint32_t i = 0; i < count; ++i) list->Append(inReadOne());
  ioList = std::move(list);
}

}  // namespace zel::compound
