// Opening and closing the notification channel: a port that gives no channel fails Open with
// the error naming it and closes the session, also when its answer trickles in past the
// time-out; Close ends the channel first, returns while the server keeps its socket open or
// stops taking acknowledgements, and neither deadlocks nor joins twice when it is called with
// the connection lock held or by two threads at once; a Close racing an Open ends the channel
// that Open started; a reopened session opens a new channel.
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "platform/core/Mutex.h"
#include "runtime/connection/Connection.h"
#include "tests/runtime/notify/notification_fixture.h"

namespace zel::test {
namespace {

using Lines = std::vector<std::string>;
using Answer = peer::NotificationSettings::Answer;
using peer::Bytes;

std::string PortMessage(uint16_t inPort) {
  return "Cannot connect to the notification port " + std::to_string(inPort) + ". \n";
}

class NotificationClose : public NotificationTest {
 protected:
  // Open fails within the bound with the error naming the port and leaves no session; the
  // port saw the channel request, then the line inEnd.
  void ExpectOpenFailsInTime(I_Connection& ioConnection, const char* inEnd) {
    std::optional<xException> error;
    EXPECT_TRUE(ReturnsWithinBound([&] { error = Raised([&] { ioConnection.Open(); }); }));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->get_ErrorCode(), err::kNotConnected);
    EXPECT_EQ(error->get_ErrorString().toUtf8(), PortMessage(mChannel->port()));
    EXPECT_EQ(ioConnection.get_ConnectionID64(), 0u);
    EXPECT_EQ(mChannel->Log(2), (Lines{"channel 0x378 0x1234", inEnd}));
  }
};

struct RefusalCase {
  const char* name;
  Answer answer;
  Lines log;  // what the notification port saw
};

const RefusalCase kRefusals[] = {
    {"the request answered with an error", Answer::kRefuse, {"channel 0x378 0x1234", "closed"}},
    {"the socket closed without an answer", Answer::kClose, {"channel 0x378 0x1234", "dropped"}},
};

TEST_F(NotificationClose, APortThatGivesNoChannelFailsOpenAndClosesTheSession) {
  for (const RefusalCase& c : kRefusals) {
    SCOPED_TRACE(c.name);
    smart_ptr<I_Connection> connection = Connect({.answer = c.answer});
    const xException error = Raised([&] { connection->Open(); });
    EXPECT_EQ(error.get_ErrorCode(), err::kNotConnected);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), PortMessage(mChannel->port()));
    EXPECT_EQ(connection->get_ConnectionID64(), 0u);
    EXPECT_EQ(mChannel->Log(c.log.size()), c.log);
    EXPECT_EQ(mSession->Trace(4), (Lines{"connect", "level 0x300", "login 0x378", "closed"}));
  }
}

// The channel request's answer is awaited no longer than the session's time-out: a port that
// takes the request and never answers fails Open instead of holding the locks for ever.
TEST_F(NotificationClose, APortThatNeverAnswersFailsOpenWithinTheTimeout) {
  smart_ptr<I_Connection> connection = Connect({.answer = Answer::kSilent});
  ExpectOpenFailsInTime(*connection, "silence ended");
}

// One deadline for the whole answer: a port that sends its answer a byte at a time, each well
// within the time-out, fails Open once the time-out has passed since the request.
TEST_F(NotificationClose, AnAnswerThatTricklesInFailsOpenWithinTheTimeout) {
  smart_ptr<I_Connection> connection = Connect({.answer = Answer::kTrickle}, {}, 1);
  ExpectOpenFailsInTime(*connection, "trickle ended");
}

TEST_F(NotificationClose, APortWhereNothingListensFailsOpenNamingIt) {
  const uint16_t nowhere = peer::UnusedLoopbackPort();
  peer::SessionSettings session;
  session.notificationPort = nowhere;
  mSession = peer::SessionPeer::Start(session);
  smart_ptr<I_Connection> connection = oclient::CreateConnection(
      String("127.0.0.1"), String("demo"), String("demo"), nullptr, mSession->port(), 5);
  connection->UseNotifications();
  const xException error = Raised([&] { connection->Open(); });
  EXPECT_EQ(error.get_ErrorCode(), err::kNotConnected);
  EXPECT_EQ(error.get_ErrorString().toUtf8(), PortMessage(nowhere));
  EXPECT_EQ(connection->get_ConnectionID64(), 0u);
}

TEST_F(NotificationClose, CloseEndsTheChannelBeforeTheSession) {
  struct Case {
    bool notify;
    Lines log;
    Lines trace;
  };
  const Case kCases[] = {
      {true, {"channel 0x378 0x1234", "disconnect 0x378", "closed"},
       {"connect", "level 0x300", "login 0x378", "request 0x12 0x378", "disconnect 0x378", "closed"}},
      {false, {"channel 0x378 0x1234", "closed"},
       {"connect", "level 0x300", "login 0x378", "request 0x12 0x378", "closed"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.notify ? "Close(true)" : "Close(false)");
    smart_ptr<I_Connection> connection = Connect({});
    connection->Open();
    connection->Close(c.notify);
    // The channel's log is complete when Close returns: its goodbye went out first.
    EXPECT_EQ(mChannel->Log(c.log.size()), c.log);
    EXPECT_EQ(mSession->Trace(c.trace.size()), c.trace);
    connection->Close(c.notify);  // a closed channel sends nothing more
    EXPECT_EQ(mChannel->Log(), c.log);
  }
}

TEST_F(NotificationClose, CloseReturnsWhileTheServerKeepsItsSocketOpen) {
  smart_ptr<I_Connection> connection = Connect({.holdOpen = true});
  connection->Open();
  EXPECT_TRUE(ReturnsWithinBound([&] { connection->Close(true); }));
  EXPECT_EQ(mChannel->Log(3), (Lines{"channel 0x378 0x1234", "disconnect 0x378", "closed"}));
  mChannel->Release();
}

// A server that keeps the channel open and stops reading it: the thread's acknowledgement
// cannot go out and blocks in its send on the client's own socket, with nothing from the
// server to end it. Close gives the acknowledgement and the goodbye one write bound (the
// time-out, 1 s) between them, then wakes the thread, and returns soon after that bound (plus
// the socket's linger), with the session closed.
TEST_F(NotificationClose, CloseReturnsWhileTheServerTakesNoAcknowledgements) {
  const std::vector<Bytes> pushes(20000, One(1, "s", "t"));
  smart_ptr<I_Connection> connection =
      Connect({.pushes = pushes, .silentReader = true, .keepOpenWhenFull = true}, {}, 1);
  connection->Open();
  ASSERT_TRUE(peer::ShrinkChannelBuffers(mChannel->port()));
  mChannel->Release();  // the pushes start
  // The kernel decides when the client's send blocks; where it never does within the bound,
  // there is no stuck acknowledgement to test Close against.
  if (!peer::WaitUntilTheClientBlocksInSend(mChannel->port(), std::chrono::seconds(10))) {
    GTEST_SKIP() << "the client's acknowledgement never blocked within 10 s";
  }
  // Run on a thread of its own and awaited for the time-out, the socket's 5 s linger and a
  // margin: a Close that hangs fails here, and the peer's end goes when the fixture stops it.
  const auto started = std::chrono::steady_clock::now();
  std::packaged_task<void()> close([&] { connection->Close(true); });
  std::future<void> closed = close.get_future();
  std::thread closer(std::move(close));
  const bool inTime = closed.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  EXPECT_TRUE(inTime) << "Close still runs after 10 s";
  if (!inTime) mChannel.reset();  // the peer's close ends the stuck send, so the thread ends
  closer.join();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(connection->get_ConnectionID64(), 0u);
  EXPECT_FALSE(static_cast<const OC_Connection&>(*connection).get_NotificationsReading());
  EXPECT_EQ(mSession->Trace(6), (Lines{"connect", "level 0x300", "login 0x378", "request 0x12 0x378",
                                       "disconnect 0x378", "closed"}));
}

// Close on one thread while Open runs on another, Close coming once Open has connected and
// before it has started the channel: Close waits for Open and then ends everything it opened,
// so no thread is left reading for a closed session, and the channel saw its goodbye.
TEST_F(NotificationClose, ACloseRacingAnOpenEndsTheChannelTheOpenStarted) {
  constexpr int kRounds = 20;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    smart_ptr<I_Connection> connection = Connect({});
    ASSERT_TRUE(connection);
    uint32_t openError = 0;
    std::thread opener([&] { openError = ErrorCodeOf([&] { connection->Open(); }); });
    ASSERT_FALSE(mSession->Trace(1).empty());  // connected: Open holds the connection lock now
    connection->Close(true);
    opener.join();
    EXPECT_EQ(openError, 0u);
    EXPECT_EQ(connection->get_ConnectionID64(), 0u);
    EXPECT_FALSE(static_cast<const OC_Connection&>(*connection).get_NotificationsReading());
    EXPECT_EQ(mChannel->Log(3), (Lines{"channel 0x378 0x1234", "disconnect 0x378", "closed"}));
  }
}

TEST_F(NotificationClose, CloseByAThreadThatHoldsTheConnectionLockReturns) {
  smart_ptr<I_Connection> connection = Connect({.pushes = {One(1, "s", "t")}});
  connection->Open();
  ASSERT_EQ(Take(*connection, 1).size(), 1u);
  EXPECT_TRUE(ReturnsWithinBound([&] {
    MutexLock hold(*connection->get_Mutex());
    connection->Close(true);
  }));
  EXPECT_EQ(connection->get_ConnectionID64(), 0u);
}

TEST_F(NotificationClose, TwoClosersAtOnceEndTheChannelOnce) {
  smart_ptr<I_Connection> connection = Connect({});
  connection->Open();
  EXPECT_TRUE(ReturnsWithinBound([&] {
    std::thread other([&] { connection->Close(true); });
    connection->Close(true);
    other.join();
  }));
  EXPECT_EQ(mChannel->Log(3), (Lines{"channel 0x378 0x1234", "disconnect 0x378", "closed"}));
  EXPECT_EQ(mSession->Trace(6), (Lines{"connect", "level 0x300", "login 0x378", "request 0x12 0x378",
                                       "disconnect 0x378", "closed"}));
}

TEST_F(NotificationClose, AReopenedSessionOpensANewChannelAndCenter) {
  smart_ptr<I_Connection> connection = Connect({.pushes = {One(1, "s", "first")}, .connections = 2});
  connection->Open();
  smart_ptr<I_NotificationCenter> first = connection->GetNotificationCenter();
  ASSERT_EQ(Take(*connection, 1).size(), 1u);
  ASSERT_EQ(mChannel->Log(2).size(), 2u);  // acknowledged
  connection->Close(true);
  EXPECT_EQ(Raised([&] { first->Call9(); }).get_ErrorCode(), err::kCenterDetached);

  connection->Open();
  smart_ptr<I_NotificationCenter> second = connection->GetNotificationCenter();
  EXPECT_NE(second.get(), first.get());
  const std::vector<smart_ptr<Notification>> taken = Take(*connection, 1);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(Describe(*taken[0]), "1 s: first");  // pushed again on the second channel
  ASSERT_EQ(mChannel->Log(6).size(), 6u);
  connection->Close(true);
  EXPECT_EQ(mChannel->Log(8), (Lines{"channel 0x378 0x1234", "ack 0x300 0x1234", "disconnect 0x378",
                                     "closed", "channel 0x378 0x1234", "ack 0x300 0x1234",
                                     "disconnect 0x378", "closed"}));
}

}  // namespace
}  // namespace zel::test
