// zel::test::PeerSessionTest: a connection open to the session peer, whose method table answers
// the calls a test expects. A request the table does not know fails the test when it ends.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "ostrana/Client.h"
#include "tests/peer/method_table.h"
#include "tests/peer/session_peer.h"

namespace zel::test {

// A connection with the demo login to the peer on loopback, opened; null when none was made.
inline smart_ptr<I_Connection> OpenConnectionTo(const peer::SessionPeer& inPeer) {
  smart_ptr<I_Connection> connection = oclient::CreateConnection(
      String("127.0.0.1"), String("demo"), String("demo"), nullptr, inPeer.port(), 5);
  if (connection) connection->Open();
  return connection;
}

class PeerSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(peer::SessionSettings()); }
  void TearDown() override { Stop(); }

  // A new peer serving mTable on these settings and an open connection to it (the previous
  // ones, if any, closed first).
  void Start(peer::SessionSettings inSettings) {
    Stop();
    mConnection.reset();
    mPeer.reset();
    mTable.Serve(inSettings);
    mPeer = peer::SessionPeer::Start(std::move(inSettings));
    ASSERT_NE(mPeer, nullptr);
    mConnection = OpenConnectionTo(*mPeer);
    ASSERT_NE(mConnection, nullptr);
  }
  // Closes the connection; a request the table was not set to answer fails the test.
  void Stop() {
    if (mConnection) mConnection->Close(true);
    EXPECT_EQ(mTable.Unexpected(), "") << "the peer was sent requests no test expected";
  }

  // The requests the method table saw, in order.
  std::vector<peer::Request> Requests() const { return mTable.Requests(); }

  peer::MethodTable mTable;
  std::unique_ptr<peer::SessionPeer> mPeer;
  smart_ptr<I_Connection> mConnection;
};

}  // namespace zel::test
