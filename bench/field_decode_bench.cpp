// Rows per second decoded into field buffers: a 256-row reply of (Long, Double, VarChar of 20
// characters, Blob of 100 bytes) read by the fields' ReadValue into their columns, against the
// limit, a plain loop that copies the same items out of the same frame with the packet's typed
// reads into columns that keep their room. The aim: the decode within 2x of the copy loop.
// Both read the frame through the same typed reads, so what is left between them is the
// fields' own work: the value objects (a text passes through the packet's String and the
// value's block on its way to the row), the virtual steps of ReadValue and StoreRow, and
// the NULL state of each row.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fields/FieldFactory.h"
#include "platform/values/ValueTypes.h"
#include "tests/peer/wire_codec.h"
#include "tests/support/packet_pair.h"

namespace zel {
namespace {

constexpr uint32_t kRows = 256;

test::Bytes Reply() {
  peer::ParamWriter out;
  const std::string text(20, 't');
  const std::vector<uint8_t> blob(100, 0xB1);
  for (uint32_t r = 0; r < kRows; ++r) {
    out.Bool(true).Bool(false).I32(static_cast<int32_t>(r));  // Long
    out.Bool(true).Bool(false).F64(r * 0.5);                  // Double
    out.Bool(true).Bool(false).StrA(text);                    // VarChar
    out.Bool(false).U32(100).Raw(blob);                       // Blob
  }
  return out.bytes();
}

smart_ptr<I_Buffered_Field> Field(uint32_t inCode) {
  smart_ptr<I_Buffered_Field> field = MakeFieldProxy(true, 0, nullptr, nullptr, inCode, String());
  field->put_CachedMaxLength(20);
  field->AllocateRows(kRows);
  return field;
}

void BM_FieldsDecodeRows(benchmark::State& state) {
  test::ReplyOf reply(Reply());
  std::vector<smart_ptr<I_Buffered_Field>> fields = {Field(kTypeLong), Field(kTypeDouble),
                                                     Field(kTypeVarChar), Field(kTypeBlob)};
  reply.get()->SavePosition();
  for (auto _ : state) {
    reply.get()->RestorePosition();
    reply.get()->SavePosition();
    for (auto& field : fields) field->GoToRow(0);
    for (uint32_t r = 0; r < kRows; ++r) {
      for (auto& field : fields) field->ReadValue(reply.get(), true);
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FieldsDecodeRows);

// The same items copied out of the same frame into plain columns.
void BM_PlainCopyLoop(benchmark::State& state) {
  test::ReplyOf reply(Reply());
  std::vector<int32_t> longs(kRows);
  std::vector<double> doubles(kRows);
  std::vector<std::vector<uint8_t>> texts(kRows), blobs(kRows);
  reply.get()->SavePosition();
  for (auto _ : state) {
    reply.get()->RestorePosition();
    reply.get()->SavePosition();
    I_PacketRcv& p = *reply.get();
    for (uint32_t r = 0; r < kRows; ++r) {
      p.ReadBool(), p.ReadBool();
      longs[r] = p.ReadI32();
      p.ReadBool(), p.ReadBool();
      doubles[r] = p.ReadDouble();
      p.ReadBool(), p.ReadBool();
      const uint32_t n = p.ReadU32();
      p.ReadU8();
      texts[r].resize(n);
      p.ReadBytes(texts[r].data(), n);
      p.ReadBool();
      const uint32_t m = p.ReadU32();
      blobs[r].resize(m);
      p.ReadBytes(blobs[r].data(), m);
    }
    benchmark::DoNotOptimize(blobs.data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PlainCopyLoop);

}  // namespace
}  // namespace zel
