// Receiving reply frames: constructors, owed replies, reading and checking one whole frame.
#include "runtime/packets/PacketRcv.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

#include "platform/compress/ZipCompressor.h"
#include "platform/connection/I_Connection.h"
#include "platform/streams/Stream.h"
#include "runtime/errors/Errors.h"
#include "runtime/net/SSL_SOCK_Stream.h"
#include "runtime/packets/ByteOrder.h"
#include "runtime/packets/FrameCompression.h"
#include "runtime/packets/FrameLayout.h"

namespace zel {

namespace {

[[noreturn]] void ThrowMalformed() { throw xConnectionError(err::kMalformedFrame); }

// Marks the stream broken when an exception leaves the scope, unless disarmed first: a stream
// whose frame was only partly read can carry no further frame.
class BreakStreamOnFailure {
 public:
  explicit BreakStreamOnFailure(I_IStream& inStream)
      : mStream(inStream), mExceptions(std::uncaught_exceptions()) {}
  ~BreakStreamOnFailure() {
    if (mArmed && std::uncaught_exceptions() > mExceptions) mStream.MarkBroken();
  }
  BreakStreamOnFailure(const BreakStreamOnFailure&) = delete;
  BreakStreamOnFailure& operator=(const BreakStreamOnFailure&) = delete;
  void Disarm() { mArmed = false; }

 private:
  I_IStream& mStream;
  int mExceptions;
  bool mArmed = true;
};

}  // namespace

PacketRcv::PacketRcv(I_IStream* inStream, const smart_ptr<I_Connection>& inConnection)
    : PacketRcv(inStream, inConnection.get()) {}

PacketRcv::PacketRcv(I_IStream* inStream, I_Connection* inConnection)
    : PacketRcv(inStream, nullptr, inConnection->get_Compressor(), inConnection->get_WideIDs()) {}

PacketRcv::PacketRcv(I_IStream* inStream, I_PacketContext* inContext,
                     smart_ptr<I_Compressor> inCompressor, bool inWideIds)
    : Packet(inContext, std::move(inCompressor), 0, inWideIds), mStream(inStream) {}

PacketRcv::~PacketRcv() = default;

void PacketRcv::SavePosition() {
  if (mBuffer) mSavedOffset = mBuffer->offset();
}

void PacketRcv::RestorePosition() {
  if (mBuffer) mBuffer->put_Cursor(mBuffer->data() + mSavedOffset);
}

uint32_t PacketRcv::get_BytesLeft() const {
  return mParamEnd != nullptr ? static_cast<uint32_t>(mParamEnd - mBuffer->cursor()) : 0;
}

void PacketRcv::Receive() {
  DropOwedReplies();
  ReadFrame();
}

// One whole frame is read and thrown away for each reply still owed. When that fails with a
// stream error or a TLS time-out, this call's own reply is owed as well.
void PacketRcv::DropOwedReplies() {
  while (mStream->TakePendingReply() != 0) {
    PacketRcv owed(mStream, mContext, mCompressor, mWideIds);
    try {
      owed.ReadFrame();
    } catch (const xException& inError) {
      if (dynamic_cast<const xStreamError*>(&inError) != nullptr || IsTlsTimeOut(inError)) {
        mStream->AddPendingReply();
      }
      throw;
    }
  }
}

// A stream error on the magic with 0x6050A, or a TLS time-out there, means the reply has not
// begun to arrive (a magic that arrived in part has broken the stream below): it stays owed.
// Every other failure leaves the stream broken.
void PacketRcv::ReadFrame() {
  mParamEnd = nullptr;  // nothing is readable until the whole frame has been checked
  BreakStreamOnFailure breaker(*mStream);
  uint32_t magic = 0;
  try {
    mStream->get(magic);
  } catch (const xException& inError) {
    const auto* streamError = dynamic_cast<const xStreamError*>(&inError);
    if ((streamError != nullptr && streamError->get_ErrorCode() == err::kReceive) || IsTlsTimeOut(inError)) {
      breaker.Disarm();
      mStream->AddPendingReply();
    }
    throw;
  }
  if (magic == frame::kPlainMagic) {
    ReadPlainFrame();
  } else if (magic == frame::kCompressedMagic && mCompressor) {
    ReadCompressedFrame();
  } else {
    ThrowMalformed();
  }
  ParseHeader();
}

// After the magic: u32 total length, u16 version, then the rest of the frame, read into a
// buffer that grows as the bytes arrive (ReadGrowing).
void PacketRcv::ReadPlainFrame() {
  uint8_t head[6];
  mStream->get(static_cast<void*>(head), sizeof head);
  const uint32_t total = wire::LoadU32(head);
  mVersion = wire::LoadU16(head + 4);
  if (mVersion > frame::kMaxVersion) throw xConnectionError(err::kVersionTooHigh);
  if (total < frame::MinFrameBytes(mWideIds) || total > frame::kMaxReceivedFrameBytes) {
    ThrowMalformed();
  }
  auto buffer = std::make_unique<ONETW_Buffer>(std::min(total, kFirstPiece));
  uint8_t start[10];
  wire::StoreU32(start, frame::kPlainMagic);
  std::memcpy(start + 4, head, sizeof head);
  buffer->Append(start, sizeof start);
  ReadGrowing(*buffer, total);
  mBuffer = std::move(buffer);
  mFrameLength = total;
}

// After the magic: u32 total, plain and compressed lengths, the compressed bytes, the end
// marker. The compressed bytes are read into a block that grows as they arrive; the plain
// buffer is made only once they are all in, and only for as much as they can stand for.
void PacketRcv::ReadCompressedFrame() {
  uint8_t head[12];
  mStream->get(static_cast<void*>(head), sizeof head);
  const uint32_t total = wire::LoadU32(head);
  const uint32_t plain = wire::LoadU32(head + 4);
  const uint32_t compressed = wire::LoadU32(head + 8);
  if (plain < frame::MinFrameBytes(mWideIds) || plain > frame::kMaxReceivedFrameBytes ||
      compressed > frame::kMaxReceivedFrameBytes ||
      total != uint64_t{frame::kCompressedOverhead} + compressed ||
      plain > frame::MostPlainBytesFor(compressed)) {
    ThrowMalformed();
  }
  ONETW_Buffer packed(std::min(compressed, kFirstPiece));
  ReadGrowing(packed, compressed);
  uint32_t endMarker = 0;
  mStream->get(endMarker);
  if (endMarker != frame::kEndMarker) ThrowMalformed();

  auto buffer = std::make_unique<ONETW_Buffer>(plain);
  const bool whole = frame::UncompressBlock(*mCompressor, packed.data(), compressed,
                                            buffer->data(), plain);
  buffer->put_Full();
  mBuffer = std::move(buffer);
  mFrameLength = plain;

  const uint8_t* const data = mBuffer->data();
  if (!whole || wire::LoadU32(data) != frame::kPlainMagic ||
      wire::LoadU32(data + frame::kOffsetTotal) != plain) {
    ThrowMalformed();
  }
  mVersion = wire::LoadU16(data + frame::kOffsetVersion);
  if (mVersion > frame::kMaxVersion) throw xConnectionError(err::kVersionTooHigh);
}

// Reads from the stream until the buffer holds inEnd bytes. Each read asks for at most as many
// bytes as have arrived so far (kFirstPiece at first), and the buffer grows just before it, so
// a frame that states a large length and then stalls or ends holds little more than arrived.
void PacketRcv::ReadGrowing(ONETW_Buffer& ioBuffer, uint32_t inEnd) {
  while (ioBuffer.size() < inEnd) {
    const uint32_t have = ioBuffer.size();
    const uint32_t piece = std::min(inEnd - have, std::max(kFirstPiece, have));
    ioBuffer.GrowTo(have + piece);
    mStream->get(static_cast<void*>(ioBuffer.Extend(piece)), piece);
  }
}

// The buffer holds the whole plain frame: check the trailer, take the header's fields and
// leave the cursor at the first parameter.
void PacketRcv::ParseHeader() {
  uint8_t* const data = mBuffer->data();
  if (wire::LoadU32(data + mFrameLength - frame::kTrailerBytes) != frame::kTrailer) {
    ThrowMalformed();
  }
  const uint8_t* at = data + frame::kOffsetTarget;
  if (mWideIds) {
    mTargetId = wire::LoadU64(at);
    at += 8;
  } else {
    mTargetId = wire::LoadU32(at);
    at += 4;
  }
  mCommand = wire::LoadU32(at);
  mReserved = wire::LoadU16(at + 4);
  mParamCount = wire::LoadU16(at + 6);
  mPayloadLength = wire::LoadU32(at + 8);
  mBuffer->put_Cursor(data + frame::HeaderBytes(mWideIds));
  mParamEnd = data + mFrameLength - frame::kTrailerBytes;
}

}  // namespace zel
