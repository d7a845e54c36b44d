// zel::Packet: what a request and a reply have in common (the header's fields, the buffer,
// the compressor and the context). A packet is made, used and destroyed by one thread.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/compress/I_Compressor.h"
#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketContext.h"
#include "runtime/packets/ONETW_Buffer.h"

namespace zel {

class Packet {
 public:
  virtual ~Packet();
  Packet(const Packet&) = delete;
  Packet& operator=(const Packet&) = delete;

 protected:
  Packet(I_PacketContext* inContext, smart_ptr<I_Compressor> inCompressor, uint16_t inVersion,
         bool inWideIds) noexcept;

  bool ContextFlag() const { return mContext != nullptr && mContext->get_Flag(); }

  uint32_t mReserved = 0;       // the header's reserved u16; 0 unless a received header set it
  uint32_t mPayloadLength = 0;  // bytes of all parameters
  uint16_t mVersion;
  uint16_t mParamCount = 0;
  uint64_t mTargetId = 0;
  uint32_t mCommand = 0xFFFFFFFF;  // until a header sets it
  bool mWideIds;                   // 64-bit target ids and handles
  std::unique_ptr<ONETW_Buffer> mBuffer;  // null until a header is written or a frame read
  I_PacketContext* mContext;              // not owned
  smart_ptr<I_Compressor> mCompressor;    // null for none
};

}  // namespace zel
