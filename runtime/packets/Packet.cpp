// The common part of request and reply packets.
#include "runtime/packets/Packet.h"

#include <utility>

namespace zel {

Packet::Packet(I_PacketContext* inContext, smart_ptr<I_Compressor> inCompressor,
               uint16_t inVersion, bool inWideIds) noexcept
    : mVersion(inVersion),
      mWideIds(inWideIds),
      mContext(inContext),
      mCompressor(std::move(inCompressor)) {}

Packet::~Packet() = default;

}  // namespace zel
