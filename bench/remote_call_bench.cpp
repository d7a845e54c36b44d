// One remote call of a trivial operation (no arguments, a u32 result) through a proxy against
// the peer on loopback, against the floor: a raw socket that sends the same request bytes to
// the same kind of peer and reads the same reply frame. BM_RemoteCallOverRaw alternates the
// two in one run and reports their ratio (limit: 1.1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ostrana/Client.h"
#include "runtime/remote/ProxyIdentity.h"
#include "runtime/remote/ProxyMakers.h"
#include "runtime/remote/RemoteCall.h"
#include "tests/peer/method_table.h"
#include "tests/peer/raw_client.h"
#include "tests/peer/session_peer.h"
#include "tests/peer/wire_codec.h"

namespace zel {
namespace {

constexpr uint64_t kHandle = 0x51;
constexpr uint32_t kGetCount = 0x7E000009;
constexpr double kLimit = 1.1;

class I_Counter : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 0x7F03;
  virtual uint32_t get_Count() = 0;
};

class OC_Gen_Counter : public I_Counter, public OC_Connectable_Imp {
 public:
  uint32_t get_Count() override { return Call<&I_Counter::get_Count>(this, kGetCount); }
};

class OC_Counter final : public OC_Gen_Counter, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(OC_Counter)
};
const INTERFACE_ITEM OC_Counter::sInterfaces[] = {
    InterfaceEntry<OC_Counter, OC_Gen_Counter, I_Connectable>(),
    InterfaceEntry<OC_Counter, OC_Gen_Counter, I_Counter>(),
    kInterfaceEnd,
};

// A session peer whose method table answers the operation with the u32 7.
struct Server {
  Server() {
    table.On(kHandle, kGetCount, [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(7); });
    peer::SessionSettings settings;
    table.Serve(settings);
    session = peer::SessionPeer::Start(std::move(settings));
    if (!session) throw std::runtime_error("no peer");
  }
  peer::MethodTable table;
  std::unique_ptr<peer::SessionPeer> session;
};

struct LibraryClient {
  explicit LibraryClient(uint16_t inPort)
      : connection(oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"),
                                             nullptr, inPort, 5)) {
    connection->Open();
    counter = MakeProxy<OC_Counter, I_Counter>(kHandle, connection);
  }
  ~LibraryClient() { connection->Close(true); }
  uint32_t Once() { return counter->get_Count(); }

  smart_ptr<I_Connection> connection;
  smart_ptr<I_Counter> counter;
};

// The same bytes over a plain socket: the request frame as the library sends it, and the reply
// frame read by its length, as any frame reader must.
struct RawExchange {
  explicit RawExchange(uint16_t inPort) : client(inPort) {
    uint8_t greeting[4];
    if (!client.ReceiveAll(greeting, sizeof greeting)) throw std::runtime_error("no greeting");
    peer::Frame frame;
    frame.target = kHandle;
    frame.command = kGetCount;
    request = peer::EncodePlain(frame, false);
    reply.resize(64);
  }
  uint32_t Once() {
    client.SendAll(request.data(), request.size());
    client.ReceiveAll(reply.data(), 8);
    const size_t length =
        (size_t{reply[4]} << 24) | (size_t{reply[5]} << 16) | (size_t{reply[6]} << 8) | reply[7];
    if (length < 8 || length > reply.size()) throw std::runtime_error("unexpected reply");
    client.ReceiveAll(reply.data() + 8, length - 8);
    return reply[length - 5];  // the u32's low byte, before the 4-byte trailer
  }

  peer::RawClient client;
  peer::Bytes request;
  peer::Bytes reply;
};

void BM_RemoteCall(benchmark::State& ioState) {
  Server server;
  LibraryClient library(server.session->port());
  for (auto _ : ioState) benchmark::DoNotOptimize(library.Once());
}
BENCHMARK(BM_RemoteCall);

void BM_RawExchange(benchmark::State& ioState) {
  Server server;
  RawExchange raw(server.session->port());
  for (auto _ : ioState) benchmark::DoNotOptimize(raw.Once());
}
BENCHMARK(BM_RawExchange);

// Blocks of calls and of raw exchanges, one after the other, so that both meet the same state
// of the machine; the ratio of their total times is the figure to hold against the limit.
void BM_RemoteCallOverRaw(benchmark::State& ioState) {
  using Clock = std::chrono::steady_clock;
  constexpr int kBlock = 16;
  Server forLibrary;
  Server forRaw;
  LibraryClient library(forLibrary.session->port());
  RawExchange raw(forRaw.session->port());
  Clock::duration libraryTime{};
  Clock::duration rawTime{};
  for (auto _ : ioState) {
    const auto start = Clock::now();
    for (int i = 0; i < kBlock; ++i) benchmark::DoNotOptimize(library.Once());
    const auto middle = Clock::now();
    for (int i = 0; i < kBlock; ++i) benchmark::DoNotOptimize(raw.Once());
    const auto end = Clock::now();
    libraryTime += middle - start;
    rawTime += end - middle;
    ioState.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  const double calls = static_cast<double>(ioState.iterations()) * kBlock;
  ioState.counters["call_ns"] =
      std::chrono::duration<double, std::nano>(libraryTime).count() / calls;
  ioState.counters["raw_ns"] = std::chrono::duration<double, std::nano>(rawTime).count() / calls;
  ioState.counters["ratio"] = std::chrono::duration<double>(libraryTime).count() /
                              std::chrono::duration<double>(rawTime).count();
  ioState.counters["limit"] = kLimit;
}
BENCHMARK(BM_RemoteCallOverRaw)->UseManualTime()->MinTime(2.0);

}  // namespace
}  // namespace zel
