// Packet frames against their limits: building and parsing a 64 KiB frame against memcpy of
// the same bytes, compressing and decompressing a 4 KiB frame against zlib's compress2 and
// uncompress at level 9, and the short request every remote call makes.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstring>
#include <vector>

#include "platform/compress/ZipCompressor.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"
#include "tests/support/memory_stream.h"

namespace zel {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kBigParams = 64 * 1024;
constexpr uint32_t kChunk = 4096;  // the 64 KiB go in as 16 raw parameters
constexpr uint32_t kSmallFrame = 4096;

// Deterministic bytes, so each benchmark built on them copies the same data. The i >> 7 term
// shifts the pattern by one every 128 bytes: byte 0 is 0, byte 256 is 7936 + 2 = 7938, stored as
// 2, so neighbouring 256-byte blocks differ.
Bytes Fill(size_t inSize) {
  Bytes out(inSize);
  for (size_t i = 0; i < inSize; ++i) out[i] = static_cast<uint8_t>(i * 31 + (i >> 7));
  return out;
}

// Parameters that look like rows of a reply (numbers, names, flags), then filler, so that the
// frame is exactly kSmallFrame bytes.
void PutRows(PacketSnd& ioPacket) {
  static const char* const kNames[] = {"Customer", "Invoice", "Amount", "Created", "Note"};
  // A frame without parameters takes 30 bytes, which leaves 4066 of the 4096 for rows and filler.
  constexpr uint32_t kParams = kSmallFrame - 30;
  uint32_t written = 0;
  for (uint32_t row = 0;; ++row) {
    const char* name = kNames[row % 5];
    // Must match what the four Put calls below write: 4 for the number, 5 plus the characters for
    // the string, 8 for the double, 1 for the flag. A "Customer" row takes 26 bytes. If the two
    // drift apart, the frame is no longer kSmallFrame bytes.
    const uint32_t rowBytes = 4 + 5 + static_cast<uint32_t>(std::strlen(name)) + 8 + 1;
    // Five rows, one per name, take 122 bytes. 33 such groups make 4026, one more "Customer" row
    // makes 4052, and the next row of 25 would pass 4066, so the loop stops after 166 rows with 14
    // bytes left for filler.
    if (written + rowBytes > kParams) break;
    ioPacket.PutU32(row);
    ioPacket.PutStringA(name, 0xFFFFFFFF);
    ioPacket.PutDouble(row * 1.25);
    ioPacket.PutBool(row % 3 == 0);
    written += rowBytes;
  }
  // Sized for the largest filler possible, so the length passed below stays within it whatever the
  // rows take up.
  static const Bytes kFiller(kParams, 0);
  ioPacket.PutBytes(kFiller.data(), kParams - written);
}

// The plain frame that the compression benchmarks use.
Bytes SmallFrame() {
  smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
  // The fifth argument is the compressor; null here leaves the frame plain, as input for zlib.
  PacketSnd request(stream.get(), 5, 79, nullptr, nullptr, 0x378, false);
  PutRows(request);
  request.Send();
  return stream->TakeSent();
}

// The limit: one copy of the bytes into a buffer that is already there. The target is offset
// by a cache line so that source and target do not alias on 4 KiB boundaries.
void BM_Memcpy64K(benchmark::State& state) {
  const Bytes source = Fill(kBigParams);
  Bytes target(kBigParams + 64);
  for (auto _ : state) {
    std::memcpy(target.data() + 64, source.data(), kBigParams);
    benchmark::DoNotOptimize(target.data());
    // Makes the written bytes count as observed, so the compiler can't drop the copy.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBigParams);
}
BENCHMARK(BM_Memcpy64K);

void BM_Build64K(benchmark::State& state) {
  const Bytes source = Fill(kBigParams);
  for (auto _ : state) {
    // There is no stream because the packet isn't sent: the figure covers constructing it, adding
    // the 16 chunks and destroying it.
    PacketSnd request(nullptr, 5, 0x24DE7490, nullptr, nullptr, 0x378, false);
    for (uint32_t at = 0; at < kBigParams; at += kChunk) request.PutBytes(source.data() + at, kChunk);
    benchmark::DoNotOptimize(&request);
  }
  state.SetBytesProcessed(state.iterations() * kBigParams);
}
BENCHMARK(BM_Build64K);

void BM_Parse64K(benchmark::State& state) {
  smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
  {
    // Building, sending and receiving happen once, before the timed loop, which leaves the reads
    // as the work measured.
    PacketSnd request(stream.get(), 5, 79, nullptr, nullptr, 0x378, false);
    const Bytes source = Fill(kBigParams);
    for (uint32_t at = 0; at < kBigParams; at += kChunk) request.PutBytes(source.data() + at, kChunk);
    request.Send();
  }
  stream->Feed(stream->TakeSent());
  PacketRcv reply(stream.get(), nullptr, nullptr, false);
  reply.Receive();
  reply.SavePosition();
  // The same 64-byte offset as in BM_Memcpy64K, so that the two figures compare.
  Bytes target(kBigParams + 64);
  for (auto _ : state) {
    reply.RestorePosition();
    for (uint32_t at = 0; at < kBigParams; at += kChunk) {
      reply.ReadBytes(target.data() + 64 + at, kChunk);
    }
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kBigParams);
}
BENCHMARK(BM_Parse64K);

// The whole trip through the in-memory stream: build, send, receive, read.
void BM_RoundTrip64K(benchmark::State& state) {
  smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
  const Bytes source = Fill(kBigParams);
  Bytes target(kBigParams);
  for (auto _ : state) {
    // Resetting and feeding the stream are timed too, so this figure holds the in-memory stream's
    // own work besides that of the packets.
    stream->Clear();
    {
      PacketSnd request(stream.get(), 5, 79, nullptr, nullptr, 0x378, false);
      for (uint32_t at = 0; at < kBigParams; at += kChunk) request.PutBytes(source.data() + at, kChunk);
      request.Send();
    }
    stream->Feed(stream->Sent());
    PacketRcv reply(stream.get(), nullptr, nullptr, false);
    reply.Receive();
    for (uint32_t at = 0; at < kBigParams; at += kChunk) reply.ReadBytes(target.data() + at, kChunk);
    benchmark::DoNotOptimize(target.data());
  }
  state.SetBytesProcessed(state.iterations() * kBigParams);
}
BENCHMARK(BM_RoundTrip64K);

void BM_Request30Send(benchmark::State& state) {
  smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
  for (auto _ : state) {
    stream->Clear();
    // With no parameters added, the frame is the bare 30 bytes.
    PacketSnd request(stream.get(), 5, 0x24DE7490, nullptr, nullptr, 0x378, false);
    request.Send();
  }
}
BENCHMARK(BM_Request30Send);

void BM_Request30Receive(benchmark::State& state) {
  smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
  {
    PacketSnd request(stream.get(), 5, 0x24DE7490, nullptr, nullptr, 0x378, false);
    request.Send();
  }
  stream->Feed(stream->TakeSent());
  for (auto _ : state) {
    // Puts the same frame up for reading again, so one sent request serves all iterations.
    stream->Rewind();
    PacketRcv reply(stream.get(), nullptr, nullptr, false);
    reply.Receive();
    benchmark::DoNotOptimize(reply.get_Command());
  }
}
BENCHMARK(BM_Request30Receive);

void BM_Compress2Level9_4K(benchmark::State& state) {
  const Bytes frame = SmallFrame();
  // compressBound gives zlib's worst case, so the output fits even if the frame doesn't shrink.
  Bytes packed(compressBound(frame.size()));
  for (auto _ : state) {
    // compress2 takes the room available in size and returns the packed length in it. Without the
    // reset, the next pass would be offered just the previous result's length as room.
    uLongf size = packed.size();
    compress2(packed.data(), &size, frame.data(), frame.size(), 9);
    benchmark::DoNotOptimize(packed.data());
  }
  state.SetBytesProcessed(state.iterations() * frame.size());
  state.counters["frame"] = static_cast<double>(frame.size());
}
BENCHMARK(BM_Compress2Level9_4K);

void BM_SendCompressed4K(benchmark::State& state) {
  smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
  // One compressor serves all iterations, so creating it stays out of the figure.
  smart_ptr<I_Compressor> zip(new ZipCompressor);
  for (auto _ : state) {
    stream->Clear();
    PacketSnd request(stream.get(), 5, 79, nullptr, zip, 0x378, false);
    // Filling in the rows is timed along with compressing and sending, while BM_Compress2Level9_4K
    // starts from a finished frame.
    PutRows(request);
    request.Send();
  }
  // Counts the 4096 plain bytes, not the packed ones, so the rate compares with zlib's.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(SmallFrame().size()));
}
BENCHMARK(BM_SendCompressed4K);

void BM_UncompressZlib4K(benchmark::State& state) {
  const Bytes frame = SmallFrame();
  uLongf size = compressBound(frame.size());
  Bytes packed(size);
  compress2(packed.data(), &size, frame.data(), frame.size(), 9);
  // Cuts the buffer from its worst-case size to the packed length, so that uncompress gets just
  // the compressed data.
  packed.resize(size);
  Bytes plain(frame.size());
  for (auto _ : state) {
    // Reset for the same reason as in the compress loop: uncompress overwrites it with the length
    // it produced.
    uLongf produced = plain.size();
    uncompress(plain.data(), &produced, packed.data(), packed.size());
    benchmark::DoNotOptimize(plain.data());
  }
  state.SetBytesProcessed(state.iterations() * frame.size());
}
BENCHMARK(BM_UncompressZlib4K);

void BM_ReceiveCompressed4K(benchmark::State& state) {
  smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
  smart_ptr<I_Compressor> zip(new ZipCompressor);
  {
    PacketSnd request(stream.get(), 5, 79, nullptr, zip, 0x378, false);
    PutRows(request);
    request.Send();
  }
  stream->Feed(stream->TakeSent());
  for (auto _ : state) {
    stream->Rewind();
    // Takes the compressor the frame was sent with. No parameters are read back, so the figure
    // covers receiving alone.
    PacketRcv reply(stream.get(), nullptr, zip, false);
    reply.Receive();
    benchmark::DoNotOptimize(reply.get_Length());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(SmallFrame().size()));
}
BENCHMARK(BM_ReceiveCompressed4K);

}  // namespace
}  // namespace zel
