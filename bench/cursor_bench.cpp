// Cursors. A client-side cursor of 10,000 rows of (Long, Double, String 20) read from one reply,
// against the limit of a plain decode loop over the same bytes (typed reads into plain
// vectors): the cursor's own cost is the ratio of the two. And a server-side cursor walked with
// Next (one row per fetch), against the limit of the bare round trip of the same connection (a
// ping): a row per round trip is the most a one-row window can give.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ostrana/Client.h"
#include "platform/connection/I_Connection.h"
#include "sql/CursorMaker.h"
#include "bench/support/loopback.h"
#include "tests/peer/field_description.h"
#include "tests/peer/method_table.h"
#include "tests/peer/row_fetch_peer.h"
#include "tests/peer/session_peer.h"
#include "tests/support/fake_connection.h"
#include "tests/support/packet_pair.h"

namespace zel {
namespace {

constexpr uint32_t kClientRows = 10000;
constexpr uint64_t kCursor = 0x61;
constexpr uint32_t kServerRows = 4096;

peer::FieldDescription Field(const char* inName, uint32_t inType, uint64_t inSize,
                             uint64_t inHandle = 0) {
  peer::FieldDescription field;
  field.handle = inHandle;
  field.name = inName;
  field.type = inType;
  field.maxLength = static_cast<uint32_t>(inSize);
  field.storageSize = inSize;
  return field;
}

// The cursor's part of one select reply at level 888.
const std::vector<uint8_t>& ClientReplyBytes() {
  static const std::vector<uint8_t> bytes = [] {
    peer::ParamWriter out;
    out.U16(3).U32(kClientRows);
    peer::WriteFieldDescription(out, Field("n", 8, 4), 0x378, false);
    peer::WriteFieldDescription(out, Field("x", 13, 8), 0x378, false);
    peer::WriteFieldDescription(out, Field("s", 19, 20), 0x378, false);
    for (uint32_t r = 0; r < kClientRows; ++r) {
      std::string text = "customer " + std::to_string(r);
      text.resize(20, ' ');
      out.Bool(true).Bool(false).I32(static_cast<int32_t>(r));
      out.Bool(true).Bool(false).F64(r * 0.5);
      out.Bool(true).Bool(false).StrA(text);
    }
    out.StrA("SELECT n, x, s FROM t");
    return out.bytes();
  }();
  return bytes;
}

// The limit: the same bytes by typed reads into plain vectors.
void BM_PlainDecodeLoop(benchmark::State& state) {
  const std::vector<uint8_t>& bytes = ClientReplyBytes();
  smart_ptr<test::FakeConnection> connection(new test::FakeConnection);
  for (auto _ : state) {
    state.PauseTiming();
    test::ReplyOf reply(bytes, 0x378);
    state.ResumeTiming();
    I_PacketRcv& in = *reply.get();
    const uint16_t fields = in.ReadU16();
    const uint32_t rows = in.ReadU32();
    for (uint16_t f = 0; f < fields; ++f) {
      String name;
      in.ReadString(name);
      in.ReadU32();
      in.ReadBool();
      in.ReadU32();
      in.ReadBool();
      in.ReadBool();
      in.ReadBool();
      in.ReadU16();
      in.ReadU64();
      in.ReadBool();
      in.ReadBool();  // no type name
      in.ReadBool();  // no array parameters
      in.ReadU8();    // no default value
      in.ReadString(name);
      in.ReadU16();
    }
    std::vector<int32_t> numbers(rows);
    std::vector<double> reals(rows);
    std::vector<String> texts(rows);
    for (uint32_t r = 0; r < rows; ++r) {
      in.ReadBool(), in.ReadBool(), numbers[r] = in.ReadI32();
      in.ReadBool(), in.ReadBool(), reals[r] = in.ReadDouble();
      in.ReadBool(), in.ReadBool(), in.ReadString(texts[r]);
    }
    benchmark::DoNotOptimize(texts.data());
  }
  state.SetItemsProcessed(state.iterations() * kClientRows);
}
BENCHMARK(BM_PlainDecodeLoop)->Unit(benchmark::kMillisecond);

void BM_ClientCursorFromOneReply(benchmark::State& state) {
  const std::vector<uint8_t>& bytes = ClientReplyBytes();
  smart_ptr<test::FakeConnection> connection(new test::FakeConnection);
  for (auto _ : state) {
    state.PauseTiming();
    test::ReplyOf reply(bytes, 0x378);
    state.ResumeTiming();
    smart_ptr<osql::I_Cursor> cursor = osql::MakeCursorProxy(
        0, smart_ptr<I_Connection>(connection.get()), nullptr, 1, 1, reply.get());
    benchmark::DoNotOptimize(cursor.get());
    state.PauseTiming();
    cursor.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kClientRows);
}
BENCHMARK(BM_ClientCursorFromOneReply)->Unit(benchmark::kMillisecond);

// One peer serving a server-side cursor of (Long, Long) and one open connection.
struct Served : bench::LoopbackPeer {
  Served() {
    peer::RecordSetScript set;
    for (uint32_t r = 1; r <= kServerRows; ++r) {
      peer::ParamWriter values;
      values.Bool(true).Bool(false).I32(static_cast<int32_t>(r));
      values.Bool(true).Bool(false).I32(static_cast<int32_t>(r * 10));
      set.records.push_back(peer::RecordOf(values));
    }
    rows.Add(kCursor, std::move(set));
    methods.OnCoded(kCursor, 7, [](peer::ParamReader&, peer::ParamWriter& out) {
      out.U16(2).U16(0).U32(kServerRows);
      peer::WriteFieldDescription(out, Field("a", 8, 4, 0x301), 0x378, true);
      peer::WriteFieldDescription(out, Field("b", 8, 4, 0x302), 0x378, true);
      return uint32_t{9};
    });
    methods.OnEmpty(kCursor, 12);
    peer::SessionSettings settings;
    methods.Serve(settings);
    Open(std::move(settings));
  }
  peer::MethodTable methods;
};

Served& Shared() {
  static Served served;
  return served;
}

void BM_RoundTrip(benchmark::State& state) { bench::RoundTrips(state, *Shared().connection); }
BENCHMARK(BM_RoundTrip)->UseRealTime();

void BM_ServerCursorNext(benchmark::State& state) {
  Served& served = Shared();
  smart_ptr<osql::I_Cursor> cursor =
      osql::MakeCursorProxy(kCursor, served.connection, nullptr, 2, 1, nullptr);
  const size_t fetchesBefore = served.rows.Count(kCursor);
  for (auto _ : state) {
    if (!cursor->Next()) cursor->First();
  }
  const size_t fetches = served.rows.Count(kCursor) - fetchesBefore;
  state.SetItemsProcessed(state.iterations());
  state.counters["round_trips"] = static_cast<double>(fetches);
}
BENCHMARK(BM_ServerCursorNext)->UseRealTime();

}  // namespace
}  // namespace zel
