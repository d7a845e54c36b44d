// A connection to the session peer on loopback, and one request sent the way every remote call
// sends it, for the connection tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ostrana/Client.h"
#include "platform/compress/ZipCompressor.h"
#include "platform/streams/Stream.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/StubRegistry.h"
#include "tests/peer/session_peer.h"
#include "tests/support/raised.h"

namespace zel::test {

class ConnectionTest : public ::testing::Test {
 protected:
  // Starts a peer playing the settings and makes a connection to it (not yet open).
  smart_ptr<I_Connection> Connect(peer::SessionSettings inSettings,
                                  peer::SessionPeer::Options inOptions = {},
                                  const char* inEncoding = nullptr);
  // A connection to a port on loopback where nothing listens.
  smart_ptr<I_Connection> ConnectNowhere(uint16_t inPort);

  // Sends one request without parameters to the session and checks its reply with CheckReply
  // (79 expected); returns what CheckReply returned.
  static uint32_t Call(I_Connection& inConnection, uint32_t inCommand);

  // An ephemeral loopback port with nothing listening on it.
  static uint16_t ClosedPort();

  std::unique_ptr<peer::SessionPeer> mPeer;
};

}  // namespace zel::test
