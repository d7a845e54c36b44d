// Frame receive: the input's wire bytes arrive as plain or compressed frames, perhaps after a
// reply still owed and with a time-out placed among them; a received frame is then read by
// every typed read the input picks.
//
// Input: u8 flags (bit 0 64-bit handles, bit 1 one reply owed, bit 2 a time-out, bits 3-4 the
// compressor's piece size), u8 time-out position, u8 read count n, n read choices, then the
// bytes the server sends.
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor).
// - Receive either succeeds or raises a reply error (IsReplyError). A failure leaves the stream
//   broken, except a time-out before the magic, which leaves the reply owed and the stream good.
// - A received frame: its length is at least the header and trailer, and the bytes left to read
//   are the length less both.
// - A typed read that succeeds moves the cursor by exactly the size of what it read (a String by
//   its form: 4 bytes when empty, else 5 and its characters at 1 or 2 bytes each); one that
//   fails raises 0x82515 and leaves the cursor where it was.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "platform/compress/ZipCompressor.h"
#include "platform/strings/String.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/FrameLayout.h"
#include "runtime/packets/PacketRcv.h"
#include "tests/support/memory_stream.h"

namespace zel::fuzz {
namespace {

// The size of the String form at the cursor, peeked with the reads themselves; 0 when there
// is no whole length and form byte there (the read must then fail).
uint64_t StringFormSize(PacketRcv& ioReply) {
  const uint32_t left = ioReply.get_BytesLeft();
  if (left < 4) return 0;
  ioReply.SavePosition();
  const uint32_t length = ioReply.ReadU32();
  uint64_t size = 4;
  if (length != 0) {
    if (left < 5) {
      size = 0;
    } else {
      size = 5 + (ioReply.ReadU8() != 0 ? uint64_t{length} : 2 * uint64_t{length});
    }
  }
  ioReply.RestorePosition();
  return size;
}

// One typed read, checked against the bytes it should take.
void ReadOne(PacketRcv& ioReply, uint8_t inChoice, bool inWide) {
  const uint32_t before = ioReply.get_BytesLeft();
  uint64_t size = 0;
  auto read = [&]() {
    switch (inChoice % 24) {
      case 0: size = 1; ioReply.ReadBool(); break;
      case 1: size = 1; ioReply.ReadI8(); break;
      case 2: size = 1; ioReply.ReadU8(); break;
      case 3: size = 2; ioReply.ReadChar16(); break;
      case 4: size = 2; ioReply.ReadI16(); break;
      case 5: size = 2; ioReply.ReadU16(); break;
      case 6: size = 4; ioReply.ReadI32(); break;
      case 7: size = 4; ioReply.ReadU32(); break;
      case 8: size = 4; ioReply.ReadFloat(); break;
      case 9: size = 8; ioReply.ReadDouble(); break;
      case 10: size = 8; ioReply.ReadI64(); break;
      case 11: size = 8; ioReply.ReadU64(); break;
      case 12: size = inWide ? 8 : 4; ioReply.ReadId(); break;
      case 13: size = inChoice / 24; ioReply.ReadBytes(nullptr, inChoice / 24); break;
      case 14: {
        std::vector<uint8_t> bytes(inChoice / 24);
        size = bytes.size();
        ioReply.ReadBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
      } break;
      case 15: case 16: {
        String text;
        const uint64_t form = StringFormSize(ioReply);
        if (inChoice % 24 == 15) {
          ioReply.ReadString(text);
        } else {
          ioReply.ReadSingleByteString(text);
        }
        size = form;
        Check(form != 0, "a String read without a whole form");
      } break;
      case 17: case 18: {
        const uint64_t form = StringFormSize(ioReply);
        const uint32_t capacity = inChoice / 24 + 1;
        if (inChoice % 24 == 17) {
          std::vector<char> text(capacity, 'x');
          ioReply.ReadStringA(text.data(), capacity);
        } else {
          std::vector<char16_t> text(capacity, u'x');
          ioReply.ReadStringW(text.data(), capacity);
        }
        size = form;
        Check(form != 0, "a String read without a whole form");
      } break;
      case 19: {
        const uint64_t form = StringFormSize(ioReply);
        delete[] ioReply.ReadNewStringW();
        size = form;
        Check(form != 0, "a String read without a whole form");
      } break;
      case 20: {
        const uint64_t form = StringFormSize(ioReply);
        delete[] ioReply.ReadNewStringA();
        size = form;
        Check(form != 0, "a String read without a whole form");
      } break;
      case 21: {
        // The String as it arrived: its length and form give its size.
        String text;
        ioReply.ReadString(text);
        size = text.length() == 0 ? 4 : 5 + uint64_t{text.length()} * (text.isSingleByte() ? 1 : 2);
      } break;
      case 22: {
        ioReply.SavePosition();
        ioReply.ReadU32();
        ioReply.RestorePosition();
        size = 0;
      } break;
      default: size = 0; Check(ioReply.get_TempString() != nullptr, "the packet's own String"); break;
    }
  };
  if (Sound(read, {err::kMalformedFrame})) {
    Check(before - ioReply.get_BytesLeft() == size, "a read moves the cursor by exactly its size");
  } else {
    Check(ioReply.get_BytesLeft() == before, "a failed read leaves the cursor where it was");
  }
}

}  // namespace
}  // namespace zel::fuzz

static int TestOne(const uint8_t* inData, size_t inSize) {
  using namespace zel;
  fuzz::Input input(inData, inSize);
  const uint8_t flags = input.U8();
  const uint8_t timeoutAt = input.U8();
  const uint8_t readCount = input.U8();
  const std::span<const uint8_t> choices = input.Take(readCount % 64);
  const std::span<const uint8_t> wire = input.Rest();
  const bool wide = (flags & 1) != 0;

  smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
  if ((flags & 4) != 0 && timeoutAt < wire.size()) {
    stream->Feed(wire.subspan(0, timeoutAt));
    stream->FeedTimeout();
    stream->Feed(wire.subspan(timeoutAt));
  } else {
    stream->Feed(wire);
  }
  if ((flags & 2) != 0) stream->SetPendingReplies(1);
  static constexpr uint32_t kPieces[] = {1, 7, 64, 1u << 16};
  auto* zip = new ZipCompressor;
  zip->put_BufferSize(kPieces[(flags >> 3) & 3]);
  PacketRcv reply(stream.get(), nullptr, smart_ptr<I_Compressor>(zip), wide);

  // A time-out before the magic leaves the reply owed: the receive is tried once more, as the
  // next call on the connection would.
  bool received = false;
  for (int attempt = 0; attempt < 2 && !received; ++attempt) {
    received = fuzz::Sound([&] { reply.Receive(); });
    if (received) break;
    if (stream->IsBroken()) break;
    fuzz::Check(fuzz::LastCode() == err::kReceive, "only a time-out leaves the stream good");
    fuzz::Check(stream->TakePendingReply() != 0, "a reply timed out before its magic stays owed");
    stream->AddPendingReply();
  }
  if (!received) return 0;

  const uint32_t length = reply.get_Length();
  fuzz::Check(length >= frame::MinFrameBytes(wide), "a frame holds its header and trailer");
  fuzz::Check(reply.get_BytesLeft() == length - frame::MinFrameBytes(wide),
              "the parameters are the frame less its header and trailer");
  for (const uint8_t choice : choices) fuzz::ReadOne(reply, choice, wide);
  return 0;
}

// Every input: the largest allocation it caused is held to the bytes it sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::RunBounded(TestOne, inData, inSize);
}
