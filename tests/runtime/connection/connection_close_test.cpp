// Liveness and closing against the peer: the ping, closing with and without the goodbye,
// reopening with a new registry, and the destructor's close.
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/sql/I_SqlConnection.h"
#include "tests/runtime/connection/connection_fixture.h"
#include "tests/support/error_code.h"

namespace zel::test {
namespace {

using Lines = std::vector<std::string>;

class ConnectionClose : public ConnectionTest {};

TEST_F(ConnectionClose, APingIsAnsweredWhileTheServerIsThere) {
  smart_ptr<I_Connection> connection = Connect({});
  connection->Open();
  EXPECT_TRUE(connection->get_IsAlive());
  EXPECT_TRUE(connection->get_IsAlive());
  EXPECT_EQ(mPeer->Trace(5),
            (Lines{"connect", "level 0x300", "login 0x378", "ping 0x300", "ping 0x300"}));
}

TEST_F(ConnectionClose, APingOfAConnectionNeverOpenedSendsNothing) {
  smart_ptr<I_Connection> connection = Connect({});
  EXPECT_FALSE(connection->get_IsAlive());
  EXPECT_EQ(mPeer->Trace(), Lines{});
}

TEST_F(ConnectionClose, APingThatFindsTheServerGoneClosesTheConnection) {
  peer::SessionSettings settings;
  settings.closeOnPing = true;
  smart_ptr<I_Connection> connection = Connect(settings);
  connection->Open();
  EXPECT_FALSE(connection->get_IsAlive());
  EXPECT_EQ(connection->get_ConnectionID64(), 0u);
  EXPECT_EQ(connection->get_InputStream(), nullptr);
  EXPECT_FALSE(connection->get_IsAlive());  // closed now: nothing is sent
  EXPECT_EQ(mPeer->Trace(5),
            (Lines{"connect", "level 0x300", "login 0x378", "ping 0x300", "closed"}));
}

TEST_F(ConnectionClose, CloseTellsTheServerOnlyWhenAsked) {
  struct Case {
    bool notify;
    Lines trace;
  };
  const Case kCases[] = {
      {true, {"connect", "level 0x300", "login 0x378", "disconnect 0x378", "closed"}},
      {false, {"connect", "level 0x300", "login 0x378", "closed"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.notify ? "Close(true)" : "Close(false)");
    smart_ptr<I_Connection> connection = Connect({});
    connection->Open();
    connection->Close(c.notify);
    EXPECT_EQ(connection->get_ConnectionID64(), 0u);
    EXPECT_EQ(connection->get_InputStream(), nullptr);
    EXPECT_NE(connection->get_OutputStream(), nullptr);  // kept until the next connect
    EXPECT_EQ(mPeer->Trace(c.trace.size()), c.trace);
    connection->Close(c.notify);  // closing a closed connection sends nothing more
    EXPECT_EQ(mPeer->Trace(), c.trace);
  }
}

TEST_F(ConnectionClose, ReopeningGreetsAndLogsInAgainWithANewEmptyRegistry) {
  smart_ptr<I_Connection> connection = Connect({});
  connection->Open();
  smart_ptr<ProxyRegistry> first(connection->get_StubRegistry());
  connection->Close(true);
  EXPECT_EQ(connection->get_StubRegistry(), first.get());  // emptied, not replaced
  EXPECT_EQ(first->get_Count(), 0u);
  EXPECT_EQ(connection->Open(), 0x1234u);
  EXPECT_NE(connection->get_StubRegistry(), first.get());
  EXPECT_EQ(connection->get_StubRegistry()->get_Count(), 0u);
  EXPECT_EQ(mPeer->Trace(8), (Lines{"connect", "level 0x300", "login 0x378", "disconnect 0x378",
                                    "closed", "connect", "level 0x300", "login 0x378"}));
}

TEST_F(ConnectionClose, ClosingAConnectionNeverOpenedIsHarmless) {
  smart_ptr<I_Connection> connection = Connect({});
  connection->Close(true);
  connection->Close(false);
  EXPECT_EQ(connection->get_StubRegistry(), nullptr);
  EXPECT_EQ(mPeer->Trace(), Lines{});
}

// Close deletes the SQL connection proxy while another thread's SQL slot may be handing its
// call to it: the slot must keep the proxy alive until its call has returned (run under ASan).
TEST_F(ConnectionClose, CloseRacingAnSqlSlotFreesNoProxyInUse) {
  smart_ptr<I_Connection> connection = Connect({});
  auto* sql = QueryAs<osql::I_SqlConnection>(connection.get());
  ASSERT_NE(sql, nullptr);
  constexpr int kRounds = 20000;
  std::atomic<bool> done{false};
  std::thread closer([&] {
    while (!done.load()) connection->Close(false);
  });
  int refusals = 0;
  for (int i = 0; i < kRounds; ++i) {
    if (ErrorCodeOf([&] { sql->get_Short11(); }) == err::kFeature) ++refusals;
  }
  done.store(true);
  closer.join();
  EXPECT_EQ(refusals, kRounds);
}

// Readers that run with the lock released (a cached buffer's fetch, a table's field-list load)
// take the streams and the registry while another thread may close and reopen the connection:
// the getters take the connection lock, so each read sees one session's value or none (run
// under ThreadSanitizer, which reports the race otherwise).
TEST_F(ConnectionClose, TheStreamAndRegistryGettersMayRaceACloseAndOpen) {
  smart_ptr<I_Connection> connection = Connect({});
  connection->Open();
  std::atomic<uint32_t> reads{0};
  std::jthread reader([&](std::stop_token inStop) {  // joined however the test ends
    while (!inStop.stop_requested()) {
      const smart_ptr<I_IStream> input = connection->get_InputStream();
      const smart_ptr<I_OStream> output = connection->get_OutputStream();
      const ProxyRegistry* registry = connection->get_StubRegistry();
      if (input && output && registry != nullptr) reads.fetch_add(1);
    }
  });
  // The reader runs before the sessions begin to come and go.
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (reads.load() == 0 && std::chrono::steady_clock::now() < bound) std::this_thread::yield();
  EXPECT_GT(reads.load(), 0u);
  constexpr int kReopens = 10;  // the peer takes 16 clients
  for (int i = 0; i < kReopens; ++i) {
    connection->Close(false);
    EXPECT_EQ(connection->Open(), 0x1234u);
  }
  reader.request_stop();
  reader.join();
  connection->Close(false);
}

TEST_F(ConnectionClose, TheLastReleaseClosesWithoutAGoodbye) {
  smart_ptr<I_Connection> connection = Connect({});
  connection->Open();
  connection.reset();
  EXPECT_EQ(mPeer->Trace(4), (Lines{"connect", "level 0x300", "login 0x378", "closed"}));
}

TEST_F(ConnectionClose, TheReceiveTimeoutIsTheSocketsAndZeroWithoutOne) {
  smart_ptr<I_Connection> connection = Connect({});
  EXPECT_EQ(connection->get_ReceiveTimeout(), 0u);
  connection->Open();
  EXPECT_EQ(connection->get_ReceiveTimeout(), 0u);  // the library sets no socket time-out
}

}  // namespace
}  // namespace zel::test
