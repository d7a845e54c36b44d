// Moving through a table of 10,000 rows of (Long, String 20) from the peer on loopback:
// FirstRecord, then NextRecord through every row, on a table proxy made by its maker. The
// table's record buffer fetches windows of one row (the rows per page the table gives it);
// windows of 16 and 256 rows, from a table that gives its buffer more, show what the window
// buys (256 leaves a last window of 16 rows, which ends the pass at its last row). The limit
// is the bare round trip of the same connection (a ping): each window costs at least one.
// Reported: rows per round trip (a pass also spends one round trip learning there is no row
// after the last), and the time of a window's round trip over the ping's (1 is the limit).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "ostrana/Client.h"
#include "platform/connection/I_Connection.h"
#include "bench/support/loopback.h"
#include "platform/values/ValueTypes.h"
#include "runtime/remote/ProxyMakers.h"
#include "schema/OC_Table.h"
#include "tests/peer/field_description.h"
#include "tests/peer/method_table.h"
#include "tests/peer/row_fetch_peer.h"
#include "tests/peer/session_peer.h"

namespace zel {
namespace {

constexpr uint64_t kTable = 0x51;
constexpr uint32_t kRows = 10000;
constexpr uint32_t kFieldListMethod = 7;
constexpr uint32_t kFieldListReply = 9;

peer::FieldDescription Field(uint64_t inHandle, const char* inName, uint32_t inType,
                             uint32_t inMaxLength, uint16_t inID) {
  peer::FieldDescription field;
  field.handle = inHandle;
  field.name = inName;
  field.type = inType;
  field.maxLength = inMaxLength;
  field.id = inID;
  return field;
}

// One peer and one open connection for the whole run: the table's field list (RecID, OID,
// "n" Long, "s" String 20) and its rows, keyed by RecID.
struct Served : bench::LoopbackPeer {
  Served() {
    peer::RecordSetScript set;
    for (uint32_t r = 1; r <= kRows; ++r) {
      peer::ParamWriter values;
      values.Bool(true).Bool(false).U32(r);                     // RecID
      values.Bool(true).Bool(false).U64(100000 + r);            // OID
      values.Bool(true).Bool(false).I32(static_cast<int32_t>(r * 7));  // n
      std::string text = "customer " + std::to_string(r);
      text.resize(20, ' ');
      values.Bool(true).Bool(false).StrA(text);                 // s
      set.records.push_back(values.bytes());
      set.keys.push_back(r);
    }
    rows.Add(kTable, std::move(set));
    const peer::FieldDescription fields[] = {
        Field(0x101, "RecID", kTypeRecID, 4, 1), Field(0x102, "OID", kTypeOID, 8, 2),
        Field(0x201, "n", kTypeLong, 4, 3), Field(0x202, "s", kTypeString, 20, 4)};
    peer::SessionSettings settings;
    const uint16_t level = settings.serverVersion;
    methods.OnCoded(kTable, kFieldListMethod, [=](peer::ParamReader&, peer::ParamWriter& out) {
      out.U16(2).U16(2).U32(kRows);
      for (const peer::FieldDescription& field : fields) {
        peer::WriteFieldDescription(out, field, level, true);
      }
      return kFieldListReply;
    });
    methods.Serve(settings);
    Open(settings);
  }
  peer::MethodTable methods;
};

Served& Shared() {
  static Served served;
  return served;
}

// A table that gives its record buffer windows of kWindow rows.
template <uint32_t kWindow>
class TableWithWindow final : public OC_Table {
 public:
  TableWithWindow() { mRowsPerPage = kWindow; }

 private:
  ~TableWithWindow() override = default;
};

template <uint32_t kWindow>
smart_ptr<I_Table> MakeTable(const smart_ptr<I_Connection>& inConnection) {
  if constexpr (kWindow == 1) {
    return MakeTableProxy(kTable, inConnection);  // the table as its maker builds it
  } else {
    return MakeProxy<TableWithWindow<kWindow>, I_Table>(
        kTable, inConnection, [](TableWithWindow<kWindow>& ioTable) { ioTable.LoadFields(); });
  }
}

using Clock = std::chrono::steady_clock;

// The ping's round trip on the connection, in seconds: the mean of many.
double PingSeconds(I_Connection& ioConnection) {
  constexpr int kPings = 500;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kPings; ++i) benchmark::DoNotOptimize(ioConnection.get_IsAlive());
  return std::chrono::duration<double>(Clock::now() - start).count() / kPings;
}

void BM_PingRoundTrip(benchmark::State& state) { bench::RoundTrips(state, *Shared().connection); }
BENCHMARK(BM_PingRoundTrip)->UseRealTime();

template <uint32_t kWindow>
void BM_TableNextRecord(benchmark::State& state) {
  Served& served = Shared();
  smart_ptr<I_Table> table = MakeTable<kWindow>(served.connection);
  smart_ptr<I_Field> text = table->get_Field(String("s"));
  const double ping = PingSeconds(*served.connection);
  const size_t fetchesBefore = served.rows.Count(kTable);
  double moving = 0;
  uint64_t rows = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    uint32_t seen = 0;
    // Bounded: a move that went on past the last row is reported, not followed for ever.
    for (bool more = table->FirstRecord(); more && seen <= kRows; more = table->NextRecord()) {
      ++seen;
    }
    moving += std::chrono::duration<double>(Clock::now() - start).count();
    if (seen != kRows) {
      state.SkipWithError(("NextRecord gave " + std::to_string(seen) + " rows").c_str());
      return;
    }
    rows += seen;
  }
  // The last row's text arrived whole.
  if (text->get_Value()->get_String(-1).toUtf8().rfind("customer 10000", 0) != 0) {
    state.SkipWithError("the rows' text did not arrive");
    return;
  }
  const auto fetches = static_cast<double>(served.rows.Count(kTable) - fetchesBefore);
  state.SetItemsProcessed(static_cast<int64_t>(rows));
  state.counters["round_trips_per_pass"] = fetches / static_cast<double>(state.iterations());
  state.counters["rows_per_round_trip"] = static_cast<double>(rows) / (fetches > 0 ? fetches : 1);
  state.counters["ping_us"] = ping * 1e6;
  state.counters["round_trip_over_ping"] = fetches > 0 ? moving / fetches / ping : 0;
}
BENCHMARK(BM_TableNextRecord<1>)
    ->Name("BM_TableNextRecord/window:1")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableNextRecord<16>)
    ->Name("BM_TableNextRecord/window:16")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableNextRecord<256>)
    ->Name("BM_TableNextRecord/window:256")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
