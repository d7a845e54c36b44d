// zel::FixParamCount: makes a compound value count as exactly one parameter of its request,
// however many typed puts write it and also when an exception leaves the writer half-way.
//
//   void WriteRange(I_PacketSnd* inPacket, ...) {
//     FixParamCount one(inPacket);
//     inPacket->PutU8(kind); inPacket->PutU32(from); ...
//   }
#pragma once

#include <cstdint>

#include "platform/core/Noncopyable.h"
#include "platform/packets/I_PacketSnd.h"

namespace zel {

class FixParamCount : noncopyable {
 public:
  explicit FixParamCount(I_PacketSnd* inPacket)
      : mPacket(inPacket), mCount(static_cast<uint16_t>(inPacket->get_ParamCount() + 1)) {}
  virtual ~FixParamCount() { mPacket->put_ParamCount(mCount); }

 private:
  I_PacketSnd* mPacket;  // not counted
  uint16_t mCount;       // the count before the value, and the value itself
};

}  // namespace zel
