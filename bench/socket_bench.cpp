// Round trip of a 30-byte request and its 30-byte reply through a plain socket stream, against
// the same exchange over a raw socket (the floor), both with the test peer on loopback. Prints
// the ratio stream / raw of the same run (medians); the goal is at most 1.10.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/core/SmartPtr.h"
#include "runtime/net/SOCK_Connect.h"
#include "runtime/net/Socket_Stream_T.h"
#include "tests/peer/peer_server.h"
#include "tests/peer/raw_client.h"

namespace {

constexpr size_t kMessage = 30;  // a frame without parameters

// Answers every 30 bytes with 30 bytes until the client closes.
peer::PeerServer MakeEchoPeer() {
  return peer::PeerServer([](peer::Conversation& c) {
    const peer::Bytes reply(kMessage, 0x4F);
    try {
      for (;;) {
        c.Read(kMessage);
        c.Send(reply);
      }
    } catch (const peer::ScriptFailure&) {
      // The client closed: the run is over.
    }
  });
}

const uint8_t kRequest[kMessage] = {0xF2, 0xF2, 0xF2, 0xF2, 0x00, 0x00, 0x00, 0x1E, 0x03, 0x00,
                                    0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00,
                                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF4, 0xF4, 0xF4, 0xF4};

void BM_RawSocketRoundTrip(benchmark::State& state) {
  peer::PeerServer server = MakeEchoPeer();
  peer::RawClient client(server.port());
  uint8_t reply[kMessage];
  for (auto _ : state) {
    if (!client.SendAll(kRequest, kMessage) || !client.ReceiveAll(reply, kMessage)) {
      state.SkipWithError("the raw exchange failed");
      break;
    }
    benchmark::DoNotOptimize(reply);
  }
}

void BM_SocketStreamRoundTrip(benchmark::State& state) {
  peer::PeerServer server = MakeEchoPeer();
  zel::smart_ptr<zel::I_IStream> input(zel::CreateSocketStream(0, zel::kSocketWriteBuffer, false));
  zel::I_OStream* output = zel::QueryAs<zel::I_OStream>(input.get());
  const zel::Time_Value timeout(5, 0);
  if (zel::SOCK_Connect(false, *zel::SocketEndpointOf(input.get()), zel::INET_Addr("127.0.0.1", server.port()),
                        &timeout) != 0) {
    state.SkipWithError("connect failed");
    return;
  }
  uint8_t reply[kMessage];
  for (auto _ : state) {
    output->put(kRequest, static_cast<uint32_t>(kMessage));
    output->Flush();
    input->get(reply, static_cast<uint32_t>(kMessage));
    benchmark::DoNotOptimize(reply);
  }
  input->Close();
}

// Loopback round trips are noisy on a shared machine: both run ten times, interleaved at
// random (see main), and the ratio compares their medians.
BENCHMARK(BM_RawSocketRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_SocketStreamRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(10)->ReportAggregatesOnly(true);

// Keeps each benchmark's median time per round trip for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& inRuns) override {
    for (const Run& run : inRuns) {
      if (!run.error_occurred && run.aggregate_name == "median") {
        mTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(inRuns);
  }
  double Time(const std::string& inName) const {
    const auto found = mTimes.find(inName);
    return found == mTimes.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> mTimes;
};

}  // namespace

int main(int argc, char** argv) {
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args;
  args.push_back(argv[0]);
  args.push_back(interleave);  // a flag given on the command line still wins
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double raw = reporter.Time("BM_RawSocketRoundTrip");
  const double stream = reporter.Time("BM_SocketStreamRoundTrip");
  if (raw > 0 && stream > 0) std::printf("socket stream / raw socket round trip: %.3f (goal <= 1.10)\n", stream / raw);
  benchmark::Shutdown();
  return 0;
}
