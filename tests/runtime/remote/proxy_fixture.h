// A connection open to the session peer, whose method table answers the test proxies' calls,
// for the remote-call and identity tests. A request the table does not know fails the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "ostrana/Client.h"
#include "runtime/errors/Errors.h"
#include "tests/peer/method_table.h"
#include "tests/peer/session_peer.h"
#include "tests/support/peer_session.h"
#include "tests/support/raised.h"
#include "tests/runtime/remote/probe_proxies.h"

namespace zel::test {

class ProxyTest : public PeerSessionTest {
 protected:
  static constexpr uint64_t kRoot = 0x51;  // the handle of the proxy most tests call

  void SetUp() override { Start(peer::SessionSettings::Greeting::kId32); }

  // A new peer and an open connection to it (the previous ones, if any, closed first).
  void Start(peer::SessionSettings::Greeting inGreeting) {
    peer::SessionSettings settings;
    settings.greeting = inGreeting;
    PeerSessionTest::Start(std::move(settings));
  }
  bool WideIds() const { return mConnection->get_WideIDs(); }

  // A probe proxy of the handle, made by its maker on the connection.
  smart_ptr<I_Probe> Probe(uint64_t inHandle = kRoot) {
    return MakeProbeProxy(inHandle, mConnection);
  }
  // Reply parameters written by the peer's codec at this connection's handle width.
  peer::ParamWriter Params() const { return peer::ParamWriter(WideIds()); }
  // Answers the method on kRoot with these reply parameters on every call.
  void Answer(uint32_t inMethod, const peer::ParamWriter& inParams, uint64_t inTarget = kRoot);
};

// The remote handle a proxy's connectable part carries; 0 for null.
inline uint64_t HandleOf(I_Unknown* inProxy) {
  I_Connectable* part = QueryAs<I_Connectable>(inProxy);
  return part != nullptr ? part->get_RemoteID() : 0;
}

}  // namespace zel::test
