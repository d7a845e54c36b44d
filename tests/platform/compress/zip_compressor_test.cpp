// The zlib compressor: blocks that zlib itself reads back, one stream reused block after
// block, piecewise input, and every way a damaged stream is noticed.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/compress/ZipCompressor.h"
#include "platform/core/SmartPtr.h"

namespace zel {
namespace {

using Bytes = std::vector<uint8_t>;

// Runs the compressor through two loops that play its caller and holds the results against zlib's
// own one-call functions. CompressBlock prepares a block, empties the shared buffer after each
// piece and finalizes; UncompressBlock fills that same buffer piece by piece and gathers an
// Outcome. Most tests push several blocks through one object, so state left behind by one block
// would show up in the next. The inputs come from seeded generators and are the same on every run.
Bytes TextLike(size_t inSize, uint32_t inSeed) {
  std::mt19937 random(inSeed);
  static const char* const kWords[] = {"record ", "field ", "42 ", "Name", "\x01\x00", "table "};
  Bytes out;
  while (out.size() < inSize) {
    const char* word = kWords[random() % 6];
    // The fifth word is a 1 byte followed by a 0 byte. strlen stops at the 0 and gives 1, so 1 is
    // added to take both bytes; this puts zeros into the text.
    out.insert(out.end(), word, word + std::strlen(word) + (word[0] == 1 ? 1 : 0));
  }
  // The last word may run past the wanted size, so the surplus is cut off.
  out.resize(inSize);
  return out;
}

// Bytes with no pattern hardly shrink, so the packed form stays about as long as the input and
// fills the buffer many times.
Bytes Noise(size_t inSize, uint32_t inSeed) {
  std::mt19937 random(inSeed);
  Bytes out(inSize);
  for (auto& byte : out) byte = static_cast<uint8_t>(random());
  return out;
}

// Compresses through the interface the way a frame does.
Bytes CompressBlock(I_Compressor& ioZip, const Bytes& inPlain) {
  Bytes out;
  ioZip.PrepareCompress(inPlain.data(), static_cast<uint32_t>(inPlain.size()));
  // A return of 0 means nothing is left to hand out. Until then the n bytes must be copied away
  // before ResetBuffer, because the next call uses the same buffer.
  for (uint32_t n = ioZip.Compress(); n != 0; n = ioZip.Compress()) {
    const auto* piece = static_cast<const uint8_t*>(ioZip.get_Buffer());
    out.insert(out.end(), piece, piece + n);
    ioZip.ResetBuffer(true);
  }
  EXPECT_TRUE(ioZip.FinalizeCompress());
  EXPECT_LE(out.size(), ioZip.EstimateMaxCompressedBytesFor(static_cast<uint32_t>(inPlain.size())));
  return out;
}

// plain keeps the declared size even when the stream fails, so produced is what tells how many
// bytes really came out.
struct Outcome {
  Bytes plain;
  uint64_t produced = 0;
  bool whole = false;
};

// Decompresses through the interface in pieces of at most the buffer's size.
Outcome UncompressBlock(I_Compressor& ioZip, const Bytes& inPacked, size_t inPlainSize) {
  Outcome out;
  // Sized before PrepareUncompress takes its address: the output goes straight into this vector,
  // which must not reallocate until the block is finalized.
  out.plain.assign(inPlainSize, 0);
  ioZip.PrepareUncompress(out.plain.data(), static_cast<uint32_t>(inPlainSize));
  // With empty input the loop never runs, and FinalizeUncompress alone has to report that the
  // block is not whole.
  for (size_t at = 0; at < inPacked.size();) {
    // With a 7-byte buffer, 20 packed bytes go in as 7, 7 and 6.
    const size_t piece = std::min<size_t>(ioZip.get_BufferSize(), inPacked.size() - at);
    std::memcpy(ioZip.get_Buffer(), inPacked.data() + at, piece);
    out.produced += ioZip.Uncompress(static_cast<uint32_t>(piece));
    ioZip.ResetBuffer(false);
    at += piece;
  }
  out.whole = ioZip.FinalizeUncompress();
  return out;
}

Bytes ZlibUncompress(const Bytes& inPacked, size_t inPlainSize) {
  Bytes out(inPlainSize);
  // Goes in as the room available and comes back as the bytes written, hence the second check
  // below.
  uLongf size = inPlainSize;
  EXPECT_EQ(uncompress(out.data(), &size, inPacked.data(), inPacked.size()), Z_OK);
  EXPECT_EQ(size, inPlainSize);
  return out;
}

Bytes ZlibCompress(const Bytes& inPlain) {
  uLongf size = compressBound(inPlain.size());
  Bytes out(size);
  // Level 9 has to match the compressor's starting level, or the byte-for-byte comparisons in the
  // tests would fail.
  EXPECT_EQ(compress2(out.data(), &size, inPlain.data(), inPlain.size(), 9), Z_OK);
  out.resize(size);
  return out;
}

TEST(ZipCompressor, StartsAtLevelNineWithA32KiBBuffer) {
  smart_ptr<ZipCompressor> zip(new ZipCompressor);
  EXPECT_EQ(zip->get_Level(), 9);
  EXPECT_EQ(zip->get_BufferSize(), 32768u);
}

TEST(ZipCompressor, BlocksAreZlibStreamsAndTheStreamIsReused) {
  smart_ptr<ZipCompressor> zip(new ZipCompressor);
  // The sizes run from far below one 32768-byte buffer to several buffers of packed noise. The
  // last block repeats the second, after larger ones have gone through the stream.
  const Bytes blocks[] = {TextLike(40, 1), TextLike(4096, 2), Noise(100000, 3),
                          TextLike(300000, 4), TextLike(4096, 2)};
  for (const Bytes& plain : blocks) {
    SCOPED_TRACE(plain.size());
    const Bytes packed = CompressBlock(*zip, plain);
    EXPECT_EQ(ZlibUncompress(packed, plain.size()), plain);
    EXPECT_EQ(packed, ZlibCompress(plain));  // a reset stream compresses as a fresh one
    const Outcome back = UncompressBlock(*zip, packed, plain.size());
    EXPECT_TRUE(back.whole);
    EXPECT_EQ(back.produced, plain.size());
    EXPECT_EQ(back.plain, plain);
  }
}

TEST(ZipCompressor, SmallBufferHandsOutAndTakesInManyPieces) {
  // Level 9 with a buffer of 7 bytes: 5000 bytes of noise then cross it in more than 700 pieces
  // each way.
  smart_ptr<ZipCompressor> zip(new ZipCompressor(9, 7));
  const Bytes plain = Noise(5000, 5);
  const Bytes packed = CompressBlock(*zip, plain);
  EXPECT_EQ(ZlibUncompress(packed, plain.size()), plain);
  const Outcome back = UncompressBlock(*zip, ZlibCompress(plain), plain.size());
  EXPECT_TRUE(back.whole);
  EXPECT_EQ(back.plain, plain);
}

TEST(ZipCompressor, DamagedStreamsAreNotWhole) {
  const Bytes plain = TextLike(4096, 6);
  const Bytes good = ZlibCompress(plain);
  struct Case { const char* name; Bytes packed; size_t plainSize; };
  Bytes badCheck = good;
  badCheck.at(good.size() - 1) ^= 0x01;  // the last byte of the Adler-32 check
  Bytes badData = good;
  badData[good.size() / 2] ^= 0x55;
  Bytes trailing = good;
  trailing.push_back(0);
  // The short stream keeps all its data but only one of the four check bytes. The declared sizes
  // 4095 and 4097 miss the true 4096 by one either way, and the headerless stream lacks zlib's two
  // leading bytes.
  const Case cases[] = {
      {"check damaged", badCheck, plain.size()},
      {"data damaged", badData, plain.size()},
      {"bytes after the stream", trailing, plain.size()},
      {"stream cut short", Bytes(good.begin(), good.end() - 3), plain.size()},
      {"more output than declared", good, plain.size() - 1},
      {"less output than declared", good, plain.size() + 1},
      {"no zlib header", Bytes(good.begin() + 2, good.end()), plain.size()},
      {"nothing at all", Bytes(), plain.size()},
  };
  // One object takes all the cases, so each block also starts after a failed one.
  smart_ptr<ZipCompressor> zip(new ZipCompressor);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(UncompressBlock(*zip, c.packed, c.plainSize).whole);
  }
  EXPECT_TRUE(UncompressBlock(*zip, good, plain.size()).whole);  // and the stream recovers
}

TEST(ZipCompressor, LeftBlockDoesNotSpoilTheNext) {
  smart_ptr<ZipCompressor> zip(new ZipCompressor);
  const Bytes plain = TextLike(70000, 7);
  zip->PrepareCompress(plain.data(), static_cast<uint32_t>(plain.size()));
  ASSERT_NE(zip->Compress(), 0u);
  EXPECT_FALSE(zip->FinalizeCompress());  // given up half-way
  // The piece from the abandoned block was never taken out, so the buffer is emptied before the
  // next block starts.
  zip->ResetBuffer(true);
  EXPECT_EQ(CompressBlock(*zip, plain), ZlibCompress(plain));
}

TEST(ZipCompressor, OtherLevelsStillRoundTrip) {
  smart_ptr<ZipCompressor> zip(new ZipCompressor);
  const Bytes plain = TextLike(10000, 8);
  zip->put_Level(0);
  const Bytes stored = CompressBlock(*zip, plain);
  // The header takes 2 bytes, the check 4 and each stored block 5 more, so 10000 bytes become at
  // least 10011.
  EXPECT_GT(stored.size(), plain.size());  // level 0 stores
  EXPECT_EQ(ZlibUncompress(stored, plain.size()), plain);
  // 42 lies outside zlib's range. The level was 0 just before, so reading 9 shows that the value
  // was replaced and not merely ignored.
  zip->put_Level(42);
  EXPECT_EQ(zip->get_Level(), 9);
}

}  // namespace
}  // namespace zel
