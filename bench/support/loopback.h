// What the benches on loopback share: a row-fetch peer started with the session's settings
// and one connection opened on it for the whole run, and the limit they are measured against,
// the bare round trip of that connection (a ping).
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "ostrana/Client.h"
#include "platform/connection/I_Connection.h"
#include "tests/peer/row_fetch_peer.h"
#include "tests/peer/session_peer.h"

namespace zel::bench {

struct LoopbackPeer {
  // Starts the peer (rows answered from `rows`, everything else from the settings) and opens
  // the connection on it.
  void Open(peer::SessionSettings inSettings) {
    server = peer::SessionPeer::Start(std::move(inSettings), {}, rows.Handler());
    connection = oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"),
                                           nullptr, server->port(), 5);
    connection->Open();
  }

  peer::RowFetchPeer rows;
  std::unique_ptr<peer::SessionPeer> server;
  smart_ptr<I_Connection> connection;
};

// The limit: one request and its reply on the connection, per iteration.
inline void RoundTrips(benchmark::State& state, I_Connection& inConnection) {
  for (auto _ : state) benchmark::DoNotOptimize(inConnection.get_IsAlive());
  state.SetItemsProcessed(state.iterations());
}

}  // namespace zel::bench
