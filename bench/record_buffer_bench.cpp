// Rows per second through a dynamic record buffer fetching from the peer on loopback, with
// windows of 1, 16 and 256 rows of three fields (two u32 and a String), and the round trips
// each needs. The limit is the bare round trip of the same connection (a ping): a window of
// n rows cannot come faster than n rows per round trip.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ostrana/Client.h"
#include "platform/connection/I_Connection.h"
#include "bench/support/loopback.h"
#include "runtime/rows/RecordBufferDynamic.h"
#include "tests/peer/row_fetch_peer.h"
#include "tests/peer/session_peer.h"
#include "tests/support/fake_field.h"

namespace zel {
namespace {

constexpr uint64_t kRecordSet = 0x51;
constexpr uint32_t kRecords = 4096;

// One peer and one open connection for the whole run.
struct Served : bench::LoopbackPeer {
  Served() {
    peer::RecordSetScript set;
    for (uint32_t r = 1; r <= kRecords; ++r) {
      peer::ParamWriter values;
      values.U32(r).U32(r * 10).StrA("customer " + std::to_string(r));
      set.records.push_back(peer::RecordOf(values));
    }
    rows.Add(kRecordSet, std::move(set));
    Open({});
  }
};

Served& Shared() {
  static Served served;
  return served;
}

void BM_RoundTrip(benchmark::State& state) { bench::RoundTrips(state, *Shared().connection); }
BENCHMARK(BM_RoundTrip)->UseRealTime();

void BM_DynamicBufferRows(benchmark::State& state) {
  Served& served = Shared();
  const auto window = static_cast<uint32_t>(state.range(0));
  smart_ptr<FieldList> fields(new FieldList());
  for (auto kind : {test::FakeField::Kind::kULong, test::FakeField::Kind::kULong,
                    test::FakeField::Kind::kText}) {
    fields->Append(smart_ptr<I_Buffered_Field>(new test::FakeField(kind)));
  }
  smart_ptr<DynamicBuffer> buffer(
      new DynamicBuffer(kRecords, window, fields, served.connection, kRecordSet, false));
  const size_t fetchesBefore = served.rows.Count(kRecordSet);
  buffer->First();
  for (auto _ : state) {
    if (!buffer->Next() || buffer->get_CurrentRecord() > kRecords) buffer->First();
  }
  const size_t fetches = served.rows.Count(kRecordSet) - fetchesBefore;
  state.SetItemsProcessed(state.iterations());
  state.counters["round_trips"] = static_cast<double>(fetches);
  state.counters["rows_per_round_trip"] =
      static_cast<double>(state.iterations()) / static_cast<double>(fetches ? fetches : 1);
}
BENCHMARK(BM_DynamicBufferRows)->Arg(1)->Arg(16)->Arg(256)->UseRealTime();

}  // namespace
}  // namespace zel
