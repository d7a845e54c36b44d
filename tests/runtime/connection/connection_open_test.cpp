// Opening a session against the peer: the conversation for each greeting form and server
// level, the login's fields by level, the older version query, reopening, and the connect
// errors with the 15432 -> 15433 retry.
#include "tests/runtime/connection/connection_fixture.h"

#include <chrono>

#include "platform/os/Locale.h"
#include "runtime/connection/Connection.h"
#include "runtime/net/Socket_Stream_T.h"
#include "tests/peer/peer_server.h"

namespace zel::test {
namespace {

using Greeting = peer::SessionSettings::Greeting;
using LevelAnswer = peer::SessionSettings::LevelAnswer;
using Lines = std::vector<std::string>;

class ConnectionOpen : public ConnectionTest {};

struct GreetingCase {
  const char* name;
  Greeting greeting;
  uint64_t id;
  bool wide;
};

const GreetingCase kGreetings[] = {
    {"32-bit id", Greeting::kId32, 0x1234, false},
    {"64-bit id", Greeting::kWideId64, 0x0000000500000007, true},
};

TEST_F(ConnectionOpen, EachGreetingFormOpensWithTheSameConversation) {
  for (const GreetingCase& c : kGreetings) {
    SCOPED_TRACE(c.name);
    peer::SessionSettings settings;
    settings.greeting = c.greeting;
    settings.connectionId = c.id;
    smart_ptr<I_Connection> connection = Connect(settings);
    EXPECT_EQ(connection->Open(), c.id);
    EXPECT_EQ(connection->get_WideIDs(), c.wide);
    EXPECT_EQ(connection->get_ConnectionID64(), c.id);
    EXPECT_EQ(connection->get_ConnectionID(), static_cast<uint32_t>(c.id));
    EXPECT_EQ(connection->get_ServerVersion(), 0x378);
    EXPECT_NE(connection->get_StubRegistry(), nullptr);
    EXPECT_EQ(mPeer->Trace(3), (Lines{"connect", "level 0x300", "login 0x378"}));
    for (const peer::Request& request : mPeer->Requests()) EXPECT_EQ(request.target, c.id);
  }
}

struct LevelCase {
  uint16_t server;
  uint16_t loginLevel;
  bool digest;       // else the password in clear and the short form
  bool duration;     // the i64 from login level 0x363
  bool tlsField;     // the i16 from login level 0x375
};

const LevelCase kLevels[] = {
    {0x300, 0x300, false, false, false}, {0x352, 0x352, true, false, false},
    {0x362, 0x352, true, false, false},  {0x363, 0x363, true, true, false},
    {0x364, 0x364, true, true, false},   {0x372, 0x368, true, true, false},
    {0x375, 0x375, true, true, true},    {0x378, 0x378, true, true, true},
    {0x256, 0x310, true, false, false},
};

TEST_F(ConnectionOpen, TheLoginCarriesEveryFieldOfItsLevel) {
  for (const LevelCase& c : kLevels) {
    SCOPED_TRACE(testing::Message() << std::hex << "server 0x" << c.server);
    peer::SessionSettings settings;
    settings.serverVersion = c.server;
    settings.levelAnswer = LevelAnswer::kHeaderOnly;  // the level in the reply's header
    smart_ptr<I_Connection> connection = Connect(settings);
    connection->Open();
    EXPECT_EQ(connection->get_ServerVersion(), c.server);
    const std::optional<peer::LoginFields> login = mPeer->LastLogin();
    ASSERT_TRUE(login.has_value());
    EXPECT_TRUE(login->problems.empty()) << login->problems.front();
    EXPECT_EQ(login->level, c.loginLevel);
    EXPECT_EQ(login->encoding, std::string("windows-") + os::AnsiCodePage());
    EXPECT_EQ(login->user.narrow, "demo");
    if (c.digest) {
      EXPECT_EQ(login->digest, "fe01ce2a7fbac8fafaed7c982a04e229");  // MD5 of "demo"
    } else {
      EXPECT_EQ(login->password.narrow, "demo");
    }
    EXPECT_EQ(login->queryMilliseconds.has_value(), c.duration);
    EXPECT_EQ(login->tlsTimeout.has_value(), c.tlsField);
    if (c.tlsField) {
      EXPECT_EQ(*login->tlsTimeout, 0);  // no TLS
    }
    connection->Close(true);
  }
}

TEST_F(ConnectionOpen, AServerWithoutTheLevelQueryIsAskedForItsVersionText) {
  struct Case {
    const char* text;
    uint16_t level;
    const char* login;
  };
  const Case kTexts[] = {{"3.0", 0x300, "login 0x300"},
                         {"3.5.2", 0x352, "login 0x352"},
                         {"3.6.0", 0x360, "login 0x352"},
                         {"3.6.0b", 0x310, "login 0x310"}};
  for (const Case& c : kTexts) {
    SCOPED_TRACE(c.text);
    peer::SessionSettings settings;
    settings.levelAnswer = LevelAnswer::kError;
    settings.versionText = c.text;
    settings.serverVersion = c.level;  // what the peer expects the login to follow
    smart_ptr<I_Connection> connection = Connect(settings);
    connection->Open();
    EXPECT_EQ(connection->get_ServerVersion(), c.level);
    EXPECT_EQ(mPeer->Trace(4), (Lines{"connect", "level 0x300", "version text 0x300", c.login}));
    ASSERT_TRUE(mPeer->LastLogin().has_value());
    EXPECT_FALSE(mPeer->LastLogin()->queryMilliseconds.has_value());
  }
}

TEST_F(ConnectionOpen, TheLevelQueryFailingGivesADurationOfZero) {
  peer::SessionSettings settings;
  settings.levelAnswer = LevelAnswer::kError;
  settings.versionText = "3.6.0";
  settings.serverVersion = 0x360;
  smart_ptr<I_Connection> connection = Connect(settings);
  connection->Open();
  EXPECT_EQ(mPeer->LastLogin()->level, 0x352);
}

TEST_F(ConnectionOpen, OpeningAnOpenSessionKeepsTheSocketWithANewRegistryAndLogsInAgain) {
  smart_ptr<I_Connection> connection = Connect({});
  connection->Open();
  ProxyRegistry* first = connection->get_StubRegistry();
  const smart_ptr<I_IStream> stream = connection->get_InputStream();
  connection->Open();
  EXPECT_NE(connection->get_StubRegistry(), first);
  EXPECT_EQ(connection->get_InputStream(), stream);
  EXPECT_EQ(mPeer->Trace(5),
            (Lines{"connect", "level 0x300", "login 0x378", "level 0x300", "login 0x378"}));
}

TEST_F(ConnectionOpen, TheEncodingGivenIsAnnouncedAndDecidesTheTextForm) {
  smart_ptr<I_Connection> connection = Connect({}, {}, "utf-16");
  EXPECT_STREQ(connection->get_Encoding(), "utf-16");
  EXPECT_FALSE(connection->get_IsSingleByte());
  connection->Open();
  EXPECT_EQ(mPeer->LastLogin()->encoding, "utf-16");

  smart_ptr<I_Connection> latin = Connect({}, {}, "ISO-8859-1");
  EXPECT_TRUE(latin->get_IsSingleByte());
  smart_ptr<I_Connection> none = Connect({});
  EXPECT_EQ(none->get_Encoding(), nullptr);
  EXPECT_TRUE(none->get_IsSingleByte());
}

TEST_F(ConnectionOpen, ARefusingGreetingAndAnIdOfZeroBothFailToConnect) {
  struct Case {
    const char* name;
    Greeting greeting;
    uint64_t id;
  };
  const Case kRefusals[] = {{"0xDDDDDDDD", Greeting::kRefuse, 7},
                            {"32-bit id 0", Greeting::kId32, 0},
                            {"64-bit id 0", Greeting::kWideId64, 0}};
  for (const Case& c : kRefusals) {
    SCOPED_TRACE(c.name);
    peer::SessionSettings settings;
    settings.greeting = c.greeting;
    settings.connectionId = c.id;
    smart_ptr<I_Connection> connection = Connect(settings);
    const xException error = Raised([&] { connection->Open(); });
    EXPECT_EQ(error.get_ErrorCode(), err::kNotConnected);
    EXPECT_EQ(error.get_ErrorString().toUtf8(),
              "Cannot establish OC_Connection with remote server. \n"
              "Make sure the server address and port number are correct.");
    EXPECT_EQ(error.get_Connection(), connection.get());
    EXPECT_EQ(connection->get_ConnectionID64(), 0u);
    EXPECT_EQ(connection->get_InputStream(), nullptr);
    EXPECT_EQ(connection->get_LastErrorString().toUtf8(), error.get_ErrorString().toUtf8());
  }
}

TEST_F(ConnectionOpen, AClosedPortOtherThan15432FailsWithoutARetry) {
  smart_ptr<I_Connection> connection = ConnectNowhere(ClosedPort());
  const uint16_t port = connection->get_Port();
  EXPECT_EQ(Raised([&] { connection->Open(); }).get_ErrorCode(), err::kNotConnected);
  EXPECT_EQ(connection->get_Port(), port);
}

TEST_F(ConnectionOpen, ARefusedConnectOn15432IsTriedOnceMoreOn15433WhichIsKept) {
  if (peer::LoopbackPortInUse(15432)) GTEST_SKIP() << "port 15432 is taken on this machine";
  mPeer = peer::SessionPeer::Start({}, {.tls = false, .port = 15433});
  if (!mPeer) GTEST_SKIP() << "port 15433 is taken on this machine";
  smart_ptr<I_Connection> connection = ConnectNowhere(15432);
  connection->Open();
  EXPECT_EQ(connection->get_Port(), 15433);
  connection->Close(true);
  connection->Open();  // the retry port is the connection's port now
  EXPECT_EQ(connection->get_Port(), 15433);
  EXPECT_EQ(mPeer->Trace(8), (Lines{"connect", "level 0x300", "login 0x378", "disconnect 0x378",
                                    "closed", "connect", "level 0x300", "login 0x378"}));
}

TEST_F(ConnectionOpen, ATlsSessionOpensAndTheLoginCarriesAThirdOfTheTimeout) {
  mPeer = peer::SessionPeer::Start({}, {.tls = true, .port = 0});
  smart_ptr<I_Connection> connection = oclient::CreateConnection(
      String("localhost"), String("demo"), String("demo"), nullptr, mPeer->port(), 7);
  connection->UseSSL();
  EXPECT_EQ(connection->Open(), 0x1234u);
  EXPECT_TRUE(connection->get_IsAlive());
  ASSERT_TRUE(mPeer->LastLogin().has_value());
  EXPECT_EQ(mPeer->LastLogin()->tlsTimeout, 2);  // 7 / 3
  connection->Close(true);
  EXPECT_EQ(mPeer->Trace(6), (Lines{"connect", "level 0x300", "login 0x378", "ping 0x300",
                                    "disconnect 0x378", "closed"}));
}

// The opening's reads end within the connection's time-out as a whole, on a plain socket as on a
// TLS one: a server that never greets, greets a byte a second (each byte well within a per-wait
// bound), or never answers the level query fails Open instead of holding it and its lock.
struct SlowOpeningCase {
  const char* name;
  bool tls;
  Greeting greeting;
  std::chrono::milliseconds gap;  // between the greeting's bytes
  bool levelUnanswered;
  uint32_t code;  // plain: the stream's failed read; TLS: the TLS time-out
  Lines trace;    // the peer's, once the client has gone
};

const SlowOpeningCase kSlowOpenings[] = {
    {"plain, never greets", false, Greeting::kSilent, std::chrono::milliseconds(0), false,
     err::kReceive, {"connect", "closed"}},
    {"plain, a byte a second", false, Greeting::kId32, std::chrono::milliseconds(1000), false,
     err::kReceive, {"connect", "closed"}},
    // The level query times out; the older query that follows finds no time left.
    {"plain, level query unanswered", false, Greeting::kId32, std::chrono::milliseconds(0), true,
     err::kReceive, {"connect", "level 0x300", "version text 0x300", "closed"}},
    {"TLS, a byte a second", true, Greeting::kId32, std::chrono::milliseconds(1000), false,
     err::kTls, {"connect", "closed"}},
};

TEST_F(ConnectionOpen, ASlowServerFailsOpenWithinTheTimeout) {
  for (const SlowOpeningCase& c : kSlowOpenings) {
    SCOPED_TRACE(c.name);
    peer::SessionSettings settings;
    settings.greeting = c.greeting;
    settings.greetingGap = c.gap;
    peer::RequestHandler stallLevel = [&c](peer::Conversation& ioConversation, const peer::Decoded& inRequest, bool) {
      if (!c.levelUnanswered || inRequest.frame.command != peer::kProtocolLevel) return false;
      ioConversation.Stall();
      return true;
    };
    mPeer = peer::SessionPeer::Start(settings, {.tls = c.tls, .port = 0}, stallLevel);
    // 4 greeting bytes a second apart take 3 s: longer than the 2-second time-out as a whole,
    // while each byte comes well within it.
    smart_ptr<I_Connection> connection = oclient::CreateConnection(
        String("localhost"), String("demo"), String("demo"), nullptr, mPeer->port(), 2);
    if (c.tls) connection->UseSSL();
    EXPECT_EQ(Raised([&] { connection->Open(); }).get_ErrorCode(), c.code);
    connection->Close(false);
    EXPECT_EQ(mPeer->Trace(c.trace.size()), c.trace);
    for (const peer::Request& request : mPeer->Requests()) EXPECT_NE(request.command, peer::kLogin);
    mPeer.reset();
  }
}

// Once Open has returned, replies are bounded per wait again, not by what was left of the
// opening's deadline.
TEST_F(ConnectionOpen, AfterOpenTheOpeningDeadlineNoLongerBoundsReplies) {
  smart_ptr<I_Connection> connection = Connect({});
  connection->Open();
  EXPECT_FALSE(SocketEndpointOf(connection->get_InputStream().get())->deadline().IsSet());
  EXPECT_TRUE(connection->get_IsAlive());
}

// ConnectSocket called on its own bounds the greeting by the time-out and leaves no deadline
// behind on the stream.
TEST_F(ConnectionOpen, ConnectSocketOnItsOwnBoundsTheGreetingOnly) {
  struct Case {
    const char* name;
    Greeting greeting;
    uint32_t code;
  };
  const Case kCases[] = {{"greets", Greeting::kId32, 0}, {"never greets", Greeting::kSilent, err::kReceive}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    peer::SessionSettings settings;
    settings.greeting = c.greeting;
    mPeer = peer::SessionPeer::Start(settings);
    smart_ptr<I_Connection> connection = oclient::CreateConnection(
        String("127.0.0.1"), String("demo"), String("demo"), nullptr, mPeer->port(), 1);
    EXPECT_EQ(Raised([&] { connection->ConnectSocket(); }).get_ErrorCode(), c.code);
    EXPECT_FALSE(SocketEndpointOf(connection->get_InputStream().get())->deadline().IsSet());
    connection->Close(false);
    mPeer.reset();
  }
}

// The older version query, asked only to know whether the server is exactly "3.0": the request
// goes at header level 0x300, the answer is compared as it stands, and nothing is stored.
TEST_F(ConnectionOpen, IsServerVersion30AsksTheVersionTextAndStoresNothing) {
  struct Case {
    const char* text;
    bool is30;
  };
  const Case kCases[] = {{"3.0", true}, {"3.6.0", false}, {"3.00", false}, {"", false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    peer::SessionSettings settings;
    settings.versionText = c.text;
    smart_ptr<I_Connection> connection = Connect(settings);
    connection->Open();
    EXPECT_EQ(IsServerVersion30(connection), c.is30);
    EXPECT_EQ(connection->get_ServerVersion(), 0x378);
    EXPECT_EQ(mPeer->Trace(4), (Lines{"connect", "level 0x300", "login 0x378", "version text 0x300"}));
    const std::vector<peer::Request> requests = mPeer->Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].target, 0x1234u);
    EXPECT_EQ(requests[2].paramCount, 0u);
  }
}

}  // namespace
}  // namespace zel::test
