// Building and sending request frames: constructors, the header, Send.
#include "runtime/packets/PacketSnd.h"

#include <utility>

#include "platform/compress/ZipCompressor.h"
#include "platform/connection/I_Connection.h"
#include "platform/streams/Stream.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/ByteOrder.h"
#include "runtime/packets/FrameCompression.h"
#include "runtime/packets/FrameLayout.h"

namespace zel {

PacketSnd::PacketSnd(I_OStream* inStream, uint64_t inTargetId, uint32_t inCommand,
                     const smart_ptr<I_Connection>& inConnection)
    : PacketSnd(inStream, inTargetId, inCommand, nullptr, inConnection->get_Compressor(),
                inConnection->get_ProtocolVersion(), inConnection->get_WideIDs()) {}

PacketSnd::PacketSnd(I_OStream* inStream, uint64_t inTargetId, uint32_t inCommand,
                     I_PacketContext* inContext, smart_ptr<I_Compressor> inCompressor,
                     uint16_t inVersion, bool inWideIds)
    : Packet(inContext, std::move(inCompressor), inVersion, inWideIds),
      mStream(inStream),
      mNoHeader(false) {
  mTargetId = inTargetId;
  mCommand = inCommand;
  WriteHeader();
}

PacketSnd::PacketSnd(I_OStream* inStream, I_PacketContext* inContext,
                     smart_ptr<I_Compressor> inCompressor, uint16_t inVersion, bool inWideIds)
    : Packet(inContext, std::move(inCompressor), inVersion, inWideIds),
      mStream(inStream),
      mNoHeader(true) {}

PacketSnd::~PacketSnd() = default;

void PacketSnd::Restart(uint64_t inTargetId, uint32_t inCommand, uint16_t inVersion) {
  mTargetId = inTargetId;
  mCommand = inCommand;
  mVersion = inVersion;
  WriteHeader();
  mNoHeader = false;
}

// A fresh buffer holding the header; the lengths and counts stay 0 until Send patches them.
void PacketSnd::WriteHeader() {
  auto buffer = std::make_unique<ONETW_Buffer>(ONETW_Buffer::kInitialCapacity);
  uint8_t* at = buffer->Extend(frame::HeaderBytes(mWideIds));
  wire::StoreU32(at, frame::kPlainMagic);
  wire::StoreU32(at + 4, 0);
  wire::StoreU16(at + 8, mVersion);
  at += frame::kOffsetTarget;
  if (mWideIds) {
    wire::StoreU64(at, mTargetId);
    at += 8;
  } else {
    wire::StoreU32(at, static_cast<uint32_t>(mTargetId));
    at += 4;
  }
  wire::StoreU32(at, mCommand);
  wire::StoreU16(at + 4, 0);  // reserved
  wire::StoreU16(at + 6, 0);  // parameter count
  wire::StoreU32(at + 8, 0);  // payload length
  mBuffer = std::move(buffer);
}

uint8_t* PacketSnd::AddParameter(uint64_t inBytes) {
  if (mNoHeader) throw xFeatureError(err::kFeature, "the request has no header yet");
  uint8_t* at = mBuffer->Extend(inBytes);
  mPayloadLength += static_cast<uint32_t>(inBytes);
  ++mParamCount;
  return at;
}

void PacketSnd::Send() {
  if (mNoHeader) throw xFeatureError(err::kFeature, "the request has no header yet");
  wire::StoreU32(mBuffer->Extend(frame::kTrailerBytes), frame::kTrailer);
  uint8_t* const data = mBuffer->data();
  const uint32_t size = mBuffer->size();
  wire::StoreU32(data + frame::kOffsetTotal, size);
  uint8_t* const counts = data + frame::OffsetReserved(mWideIds);
  wire::StoreU16(counts, static_cast<uint16_t>(mReserved));
  wire::StoreU16(counts + 2, mParamCount);
  wire::StoreU32(counts + 4, mPayloadLength);

  if (!mCompressor || size <= frame::kLargestPlainSend) {
    mStream->put(static_cast<const void*>(data), size);
  } else {
    const frame::CompressedFrame compressed = frame::CompressFrame(*mCompressor, data, size);
    mStream->put(static_cast<const void*>(compressed.mBytes.get()), compressed.mSize);
  }
  mStream->Flush();
}

}  // namespace zel
