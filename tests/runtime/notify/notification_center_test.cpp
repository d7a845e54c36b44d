// The notification center: made once per session by system method 18, bound to the handle the
// reply names, refused with the server's error without failing Open and asked for again, and
// detached by Close; its remote operations against the peer, one per argument form; a call
// racing the last release of its connection.
#include <atomic>
#include <functional>
#include <thread>

#include "platform/records/ForeignPlugin.h"
#include "runtime/notify/NotificationCenter.h"
#include "tests/peer/peer_server.h"

#include "tests/runtime/notify/notification_fixture.h"

namespace zel::test {
namespace {

using Lines = std::vector<std::string>;
using peer::Bytes;

class NotificationCenter : public NotificationTest {};

const Bytes kNoParams = {};

struct CallCase {
  const char* name;
  uint32_t method;
  std::function<void(I_NotificationCenter&)> call;
  Bytes params;   // what the request carries
  Lines result;   // the string list a getter returns
};

void ExpectList(const smart_ptr<I_NotificationCenter::StringList>& inList, const Lines& inExpected) {
  ASSERT_TRUE(inList);
  Lines got;
  for (const String& text : *inList) got.push_back(text.toUtf8());
  EXPECT_EQ(got, inExpected);
}

const std::vector<CallCase>& CallCases() {
  static const std::vector<CallCase> kCases = {
      {"GetStringList4", 0x422334D1,
       [](I_NotificationCenter& c) { ExpectList(c.GetStringList4(), {"x", "yz"}); }, kNoParams,
       {"x", "yz"}},
      {"GetStringList5", 0x79148C1A,
       [](I_NotificationCenter& c) { ExpectList(c.GetStringList5(), {}); }, kNoParams, {}},
      {"GetStringList6", 0x7F328548,
       [](I_NotificationCenter& c) { ExpectList(c.GetStringList6(), {"one"}); }, kNoParams, {"one"}},
      {"PutString7", 0x980C3353, [](I_NotificationCenter& c) { c.PutString7(String("ab")); },
       {0x00, 0x00, 0x00, 0x02, 0x01, 'a', 'b'}, {}},
      {"PutString8", 0xB315A491, [](I_NotificationCenter& c) { c.PutString8(String(u"\u00e9")); },
       {0x00, 0x00, 0x00, 0x01, 0x00, 0xE9, 0x00}, {}},  // UTF-16, low byte first
      {"Call9", 0x25BAAC4E, [](I_NotificationCenter& c) { c.Call9(); }, kNoParams, {}},
      {"PutStrings10", 0xA6842312,
       [](I_NotificationCenter& c) { c.PutStrings10(String("ab"), String("c"), -2); },
       {0x00, 0x00, 0x00, 0x02, 0x01, 'a', 'b',  // first String
        0x00, 0x00, 0x00, 0x01, 0x01, 'c',       // second String
        0xFF, 0xFE},                             // i16 -2
       {}},
  };
  return kCases;
}

TEST_F(NotificationCenter, OpenMakesOneCenterOnTheHandleTheReplyNames) {
  smart_ptr<I_Connection> connection = Connect({});
  connection->Open();
  smart_ptr<I_NotificationCenter> center = connection->GetNotificationCenter();
  ASSERT_TRUE(center);
  EXPECT_EQ(connection->GetNotificationCenter(), center);
  EXPECT_EQ(center->QueryInterface(I_NotificationCenter::kInterfaceId), center.get());
  EXPECT_NE(center->QueryInterface(I_ForeignPlugin::kInterfaceId), nullptr);
  EXPECT_EQ(center->QueryInterface(I_Connection::kInterfaceId), nullptr);
  EXPECT_EQ(mSession->Trace(4), (Lines{"connect", "level 0x300", "login 0x378", "request 0x12 0x378"}));
  const std::vector<peer::Request> requests = mSession->Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2].target, kConnectionId);
  EXPECT_EQ(requests[2].paramCount, 0u);
}

TEST_F(NotificationCenter, EachOperationSendsItsMethodToTheCentersHandle) {
  for (const CallCase& c : CallCases()) {
    SCOPED_TRACE(c.name);
    peer::SessionSettings session;
    peer::ScriptedReply reply;
    reply.params.U32(static_cast<uint32_t>(c.result.size()));
    for (const std::string& text : c.result) reply.params.StrA(text);
    session.replies[c.method] = reply;
    smart_ptr<I_Connection> connection = Connect({}, session);
    connection->Open();
    c.call(*connection->GetNotificationCenter());
    const std::vector<peer::Request> requests = mSession->Requests();
    ASSERT_EQ(requests.size(), 4u);  // level, login, the center, the operation
    EXPECT_EQ(requests[3].command, c.method);
    EXPECT_EQ(requests[3].target, kCenterHandle);
    EXPECT_EQ(requests[3].params, c.params);
    connection->Close(true);
  }
}

TEST_F(NotificationCenter, AServerErrorOfAnOperationLeavesTheCenterUsable) {
  peer::SessionSettings session;
  session.replies[0x25BAAC4E] = {.errorCode = 0xBAD, .errorMessage = "No such center."};
  smart_ptr<I_Connection> connection = Connect({}, session);
  connection->Open();
  smart_ptr<I_NotificationCenter> center = connection->GetNotificationCenter();
  const xException error = Raised([&] { center->Call9(); });
  EXPECT_EQ(error.get_ErrorCode(), 0xBADu);
  EXPECT_EQ(error.get_ErrorString().toUtf8(), "No such center.");
  EXPECT_EQ(Raised([&] { center->Call9(); }).get_ErrorCode(), 0xBADu);
  EXPECT_TRUE(connection->get_IsAlive());
}

// A center the server refuses does not fail Open: the session opens without one, what the
// server pushes still reaches the queue, and GetNotificationCenter asks again, raising the
// server's error while it refuses and making the center once it agrees.
TEST_F(NotificationCenter, ACenterTheServerRefusesLeavesTheSessionOpenAndAskedForAgain) {
  peer::SessionSettings session;
  int asked = 0;
  session.methods = [&asked](const peer::Request& inRequest, bool) {
    peer::ScriptedReply reply;
    if (inRequest.command != peer::kCreateCenter) return reply;
    if (++asked <= 2) return peer::ScriptedReply{.errorCode = 0x4711, .errorMessage = "No center."};
    reply.target = kCenterHandle;
    return reply;
  };
  smart_ptr<I_Connection> connection = Connect({.pushes = {One(7, "s", "no center")}}, session);
  connection->Open();
  EXPECT_EQ(connection->get_ConnectionID64(), kConnectionId);
  const std::vector<smart_ptr<Notification>> taken = Take(*connection, 1);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(Describe(*taken[0]), "7 s: no center");

  const xException error = Raised([&] { connection->GetNotificationCenter(); });
  EXPECT_EQ(error.get_ErrorCode(), 0x4711u);
  EXPECT_EQ(error.get_ErrorString().toUtf8(), "No center.");
  smart_ptr<I_NotificationCenter> center = connection->GetNotificationCenter();
  ASSERT_TRUE(center);
  EXPECT_EQ(static_cast<OC_NotificationCenter&>(*center).get_RemoteID(), kCenterHandle);
  EXPECT_EQ(connection->GetNotificationCenter(), center);
  EXPECT_EQ(mSession->Trace(6), (Lines{"connect", "level 0x300", "login 0x378", "request 0x12 0x378",
                                       "request 0x12 0x378", "request 0x12 0x378"}));
  // The thread hands a notification over before it acknowledges it: the acknowledgement is
  // waited for, since a Close that came first would rightly begin none.
  EXPECT_EQ(mChannel->Log(2), (Lines{"channel 0x378 0x1234", "ack 0x300 0x1234"}));
  connection->Close(true);
  EXPECT_EQ(mChannel->Log(4), (Lines{"channel 0x378 0x1234", "ack 0x300 0x1234", "disconnect 0x378",
                                     "closed"}));
}

// A reply to the creation that breaks the session's stream is no refusal: Open fails with it
// and closes the session, channel and all.
TEST_F(NotificationCenter, AMalformedReplyToTheCreationFailsOpenAndClosesTheSession) {
  peer::SessionSettings session;
  peer::RequestHandler broken = [](peer::Conversation& ioConversation, const peer::Decoded& inRequest, bool) {
    if (inRequest.frame.command != peer::kCreateCenter) return false;
    ioConversation.Send(peer::Bytes{0xF2, 0xF2, 0xF2, 0xF3, 0x00, 0x00, 0x00, 0x1E});  // bad magic
    return true;
  };
  mChannel = peer::NotificationPeer::Start({});
  ASSERT_TRUE(mChannel);
  session.notificationPort = mChannel->port();
  mSession = peer::SessionPeer::Start(session, {}, broken);
  ASSERT_TRUE(mSession);
  smart_ptr<I_Connection> connection = oclient::CreateConnection(
      String("127.0.0.1"), String("demo"), String("demo"), nullptr, mSession->port(), 5);
  connection->UseNotifications();
  EXPECT_EQ(Raised([&] { connection->Open(); }).get_ErrorCode(), err::kMalformedFrame);
  EXPECT_EQ(connection->get_ConnectionID64(), 0u);
  EXPECT_EQ(mChannel->Log(2), (Lines{"channel 0x378 0x1234", "closed"}));
}

TEST_F(NotificationCenter, WithoutNotificationsTheCenterIsMadeOnFirstUseAndARefusalKeepsNone) {
  peer::SessionSettings session;
  session.replies[peer::kCreateCenter] = {.errorCode = 0x4711, .errorMessage = "No center."};
  mSession = peer::SessionPeer::Start(session);
  smart_ptr<I_Connection> connection = oclient::CreateConnection(
      String("127.0.0.1"), String("demo"), String("demo"), nullptr, mSession->port(), 5);
  EXPECT_EQ(Raised([&] { connection->GetNotificationCenter(); }).get_ErrorCode(), err::kNotConnected);
  EXPECT_EQ(mSession->Trace(), Lines{});  // not open: nothing was sent

  connection->Open();
  EXPECT_EQ(Raised([&] { connection->GetNotificationCenter(); }).get_ErrorCode(), 0x4711u);
  EXPECT_EQ(Raised([&] { connection->GetNotificationCenter(); }).get_ErrorCode(), 0x4711u);
  EXPECT_TRUE(connection->get_IsAlive());  // a server error leaves the session open
  EXPECT_EQ(mSession->Trace(6), (Lines{"connect", "level 0x300", "login 0x378", "request 0x12 0x378",
                                       "request 0x12 0x378", "ping 0x300"}));
}

TEST_F(NotificationCenter, ACenterDetachedByCloseRefusesEveryOperationAndSendsNothing) {
  smart_ptr<I_Connection> connection = Connect({});
  connection->Open();
  smart_ptr<I_NotificationCenter> center = connection->GetNotificationCenter();
  connection->Close(true);
  const size_t sent = mSession->Requests().size();
  for (const CallCase& c : CallCases()) {
    SCOPED_TRACE(c.name);
    const xException error = Raised([&] { c.call(*center); });
    EXPECT_EQ(error.get_ErrorCode(), err::kCenterDetached);
  }
  center.reset();  // its destructor tells a detached center's server nothing either
  connection.reset();
  EXPECT_EQ(mSession->Requests().size(), sent);
}

// One thread calls the center over and over while another drops the last reference to the
// connection: each call either completes on a connection still counted, or finds the center
// detached; none touches a connection being destroyed (the sanitizer build sees that).
TEST_F(NotificationCenter, ACallRacingTheLastReleaseOfTheConnectionEndsDetached) {
  constexpr int kRounds = 100;
  constexpr int kCallBound = 100000;
  peer::SessionSettings session;
  session.replies[peer::kCreateCenter].target = kCenterHandle;
  session.replies[0x25BAAC4E] = {};
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    mSession = peer::SessionPeer::Start(session);  // a peer serves a few sessions only
    ASSERT_TRUE(mSession);
    smart_ptr<I_Connection> connection = oclient::CreateConnection(
        String("127.0.0.1"), String("demo"), String("demo"), nullptr, mSession->port(), 5);
    connection->Open();
    smart_ptr<I_NotificationCenter> center = connection->GetNotificationCenter();
    std::atomic<bool> calling{false};
    uint32_t code = 0;
    std::thread caller([&] {
      for (int i = 0; i < kCallBound && code == 0; ++i) {
        code = ErrorCodeOf([&] { center->Call9(); });
        calling.store(true);
      }
    });
    while (!calling.load()) std::this_thread::yield();  // the caller's first call ends
    connection.reset();
    caller.join();
    EXPECT_EQ(code, err::kCenterDetached);
  }
}

}  // namespace
}  // namespace zel::test
