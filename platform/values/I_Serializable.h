// zel::I_Serializable (1901): the interface through which values, sets, notifications and
// properties write and read their own bytes inside a packet (the table in OwnBytes.h).
#pragma once

#include <cstdint>

#include "platform/core/Unknown.h"

namespace zel {

class I_PacketRcv;
class I_PacketSnd;

class I_Serializable : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1901;

  // Reads the own bytes at the packet's cursor and leaves it after them. The library always
  // passes true. A count beyond what the frame holds raises 0x82515 before anything changes.
  virtual void From(I_PacketRcv* inPacket, bool inOwnBytes) = 0;       // 4
  // Appends the own bytes; the caller brackets them into one parameter.
  virtual void To(I_PacketSnd* inPacket, bool inOwnBytes) const = 0;   // 5
};

}  // namespace zel
