// zel::test::ServerSession (and ServerTest, a fixture of it alone): a connection to the session peer, the server administration proxy
// made on it, the peer's method table for the proxies' requests (all to the connection id),
// its file-transfer side for the downloads, and the two requests after which the client
// closes: the peer takes them and answers nothing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ostrana/Client.h"
#include "ostrana/Server.h"
#include "tests/peer/method_table.h"
#include "tests/peer/session_peer.h"
#include "tests/peer/transfer_peer.h"

namespace zel::test {

inline constexpr uint64_t kSessionId = 0x1234;  // the peer's connection id
inline constexpr uint32_t kSendAndCloseA = 0x73e9be07;
inline constexpr uint32_t kSendAndCloseB = 0x342c265f;

class ServerSession {
 protected:
  void Start(peer::SessionSettings inSettings) {
    Stop();
    mServer.reset();
    mConnection.reset();
    mPeer.reset();
    mTable.Serve(inSettings);
    peer::RequestHandler transfers = mTransfers.Handler();
    mPeer = peer::SessionPeer::Start(
        std::move(inSettings), peer::SessionPeer::Options{},
        [this, transfers](peer::Conversation& ioTalk, const peer::Decoded& inRequest,
                          bool inWide) {
          const uint32_t command = inRequest.frame.command;
          if (command == kSendAndCloseA || command == kSendAndCloseB) return true;  // no reply
          if (mOnRequest) mOnRequest(command);
          return transfers(ioTalk, inRequest, inWide);
        });
    ASSERT_NE(mPeer, nullptr);
    mConnection = oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"),
                                            nullptr, mPeer->port(), 5);
    ASSERT_NE(mConnection, nullptr);
    mConnection->Open();
    mServer = oclient::CreateServer(mConnection);
    ASSERT_NE(mServer, nullptr);
  }
  void Stop() {
    if (mConnection) mConnection->Close(true);
    EXPECT_EQ(mTable.Unexpected(), "") << "the peer was sent requests no test expected";
  }

  // The method table's requests with this method id, in order.
  std::vector<peer::Request> RequestsOf(uint32_t inMethod) const {
    std::vector<peer::Request> found;
    for (const peer::Request& request : mTable.Requests()) {
      if (request.command == inMethod) found.push_back(request);
    }
    return found;
  }
  // The peer's trace lines that name requests (the login and level lines left out).
  std::vector<std::string> RequestLines(size_t inAtLeast = 0) {
    std::vector<std::string> lines;
    for (const std::string& line : mPeer->Trace(inAtLeast)) {
      if (line.rfind("request ", 0) == 0 || line.rfind("version text", 0) == 0 ||
          line.rfind("disconnect", 0) == 0) {
        lines.push_back(line);
      }
    }
    return lines;
  }

  peer::MethodTable mTable;
  peer::TransferPeer mTransfers;
  // Run on the peer's side with each request's command before it is answered (set before the
  // call that sends it).
  std::function<void(uint32_t)> mOnRequest;
  std::unique_ptr<peer::SessionPeer> mPeer;
  smart_ptr<I_Connection> mConnection;
  smart_ptr<osql::I_Server> mServer;
};

class ServerTest : public ::testing::Test, public ServerSession {
 protected:
  void SetUp() override { Start(peer::SessionSettings()); }
  void TearDown() override { Stop(); }
};

}  // namespace zel::test
