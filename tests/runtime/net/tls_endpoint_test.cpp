// The TLS endpoint against the TLS test peer with certificates made at test time: which
// servers it accepts, keep-alive markers, time-outs, closing, and that one stalled server
// holds up no other connection.
#include <gtest/gtest.h>

#include <ostream>

#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>

#include "platform/os/ErrorCodes.h"
#include "runtime/errors/Errors.h"
#include "runtime/net/SSL_SOCK_Stream.h"
#include "tests/peer/peer_server.h"
#include "tests/peer/tls_certs.h"
#include "tests/runtime/net/net_test_support.h"

namespace zel {
namespace {

using peer::Bytes;
using peer::Conversation;
using peer::PeerServer;
using nettest::Raised;
using nettest::RaisedBy;

peer::PeerOptions ServingTls(const peer::TlsIdentity& inIdentity) {
  peer::PeerOptions options;
  options.tls = &inIdentity;
  return options;
}

const Bytes kRequest = {0x00, 0x00, 0x00, 0x2A};
const Bytes kReply = {0x00, 0x00, 0x00, 0x07};

void AnswerOneRequest(Conversation& ioConversation) {
  ioConversation.Expect(kRequest);
  ioConversation.Send(kReply);
}

// The client's half of AnswerOneRequest, within the endpoint's time-out.
void ExpectRoundTrip(SSL_SOCK_Stream& ioEndpoint) {
  EXPECT_EQ(ioEndpoint.send_n(kRequest.data(), 4, 0, ioEndpoint.timeout(), nullptr), 4);
  uint8_t reply[4] = {};
  EXPECT_EQ(ioEndpoint.recv_n(reply, 4, 0, ioEndpoint.timeout()), 4);
  EXPECT_EQ(Bytes(reply, reply + 4), kReply);
}

// A timed TLS step that ran out of time: "timeout error", the last error WSAETIMEDOUT, and the
// socket blocking again.
template <class Action>
void ExpectTimedOut(SSL_SOCK_Stream& inEndpoint, Action inStep) {
  EXPECT_EQ(RaisedBy<xSSLError>(inStep), (Raised{err::kTls, "timeout error"}));
  EXPECT_EQ(os::WSAGetLastError(), os::kWSAETIMEDOUT);
  EXPECT_FALSE(os::IsNonBlocking(inEndpoint.socket_handle()));
}

class TlsEndpoint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { peer::TestPki::Get(); }
  static const peer::TestPki& Pki() { return peer::TestPki::Get(); }
};

// --- which servers are accepted ---

struct AcceptCase {
  const char* name;
  const char* host;
  friend void PrintTo(const AcceptCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};
const AcceptCase kAccepted[] = {{"host name", "localhost"}, {"IP address", "127.0.0.1"}};

class TlsAccepts : public TlsEndpoint, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(TlsAccepts, VerifiedServerCarriesTheConversation) {
  PeerServer server(&AnswerOneRequest, ServingTls(Pki().server()));
  SSL_SOCK_Stream endpoint(5, nullptr);
  ASSERT_TRUE(nettest::Connect(endpoint, server.port(), GetParam().host));
  ASSERT_NE(endpoint.get_peer_certificate(), nullptr);
  char name[64] = {};
  X509_NAME_get_text_by_NID(X509_get_subject_name(endpoint.get_peer_certificate()), NID_commonName, name, sizeof name);
  EXPECT_STREQ(name, "localhost");
  ExpectRoundTrip(endpoint);
  endpoint.close(true);
  EXPECT_EQ(server.Finish(), "");
}

INSTANTIATE_TEST_SUITE_P(Tls, TlsAccepts, ::testing::ValuesIn(kAccepted), nettest::CaseName());

struct RefusalCase {
  const char* name;
  const peer::TlsIdentity& (peer::TestPki::*identity)() const;
  const char* host;
  friend void PrintTo(const RefusalCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};
const RefusalCase kRefused[] = {
    {"WrongName", &peer::TestPki::wrong_name, "localhost"},
    {"AddressNotInCertificate", &peer::TestPki::wrong_name, "127.0.0.1"},
    {"Expired", &peer::TestPki::expired, "localhost"},
    {"UnknownCa", &peer::TestPki::unknown_ca, "localhost"},
};

class TlsRefuses : public TlsEndpoint, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TlsRefuses, HandshakeFailsAndNoRequestByteLeaves) {
  const RefusalCase& c = GetParam();
  PeerServer server([](Conversation& conversation) { conversation.Read(1); }, ServingTls((Pki().*c.identity)()));
  SSL_SOCK_Stream endpoint(5, nullptr);
  // SSL_ERROR_SSL (1): the server's certificate failed verification.
  EXPECT_EQ(RaisedBy<xSSLError>([&] { nettest::Connect(endpoint, server.port(), c.host); }), (Raised{err::kTls, "1"}));
  EXPECT_EQ(endpoint.get_peer_certificate(), nullptr);
  EXPECT_EQ(endpoint.send_n(kRequest.data(), 4, 0, endpoint.timeout(), nullptr), -1);
  endpoint.close(true);
  EXPECT_NE(server.Finish().find("handshake"), std::string::npos);
  EXPECT_TRUE(server.received(0).empty());
  EXPECT_TRUE(server.raw_after_failed_handshake(0).empty());
}

INSTANTIATE_TEST_SUITE_P(Tls, TlsRefuses, ::testing::ValuesIn(kRefused), nettest::CaseName());

TEST_F(TlsEndpoint, ServerThatNeverAnswersTheHelloTimesOut) {
  PeerServer server([](Conversation& c) { c.Stall(); });  // plain: reads the hello, says nothing
  SSL_SOCK_Stream endpoint(0, nullptr);
  const Time_Value timeout(1, 0);
  ExpectTimedOut(endpoint, [&] { SOCK_Connect(true, endpoint, INET_Addr("localhost", server.port()), &timeout); });
  endpoint.close(false);
  EXPECT_EQ(server.Finish(), "");
}

// The handshake's time-out bounds it as a whole: a server that answers the hello with a fatal
// alert a byte every 0.6 s (each byte well within the 2-second time-out, 3.6 s in all) ends the
// handshake by "timeout error", not by the alert it would read last.
TEST_F(TlsEndpoint, TricklingServerDoesNotOutlastTheHandshakeTimeOut) {
  PeerServer server([](Conversation& c) {
    const Bytes alert = {0x15,        // record: alert
                         0x03, 0x03,  // TLS 1.2
                         0x00, 0x02,  // 2 bytes follow
                         0x02,        // fatal
                         0x28};       // handshake_failure
    for (size_t i = 0; i < alert.size(); ++i) {
      if (i > 0 && c.Stall(std::chrono::milliseconds(600)) == peer::StallEnd::kClientClosed) return;
      c.Send({alert[i]});
    }
    c.Stall();
  });
  SSL_SOCK_Stream endpoint(0, nullptr);
  const Time_Value timeout(2, 0);
  ExpectTimedOut(endpoint, [&] { SOCK_Connect(true, endpoint, INET_Addr("localhost", server.port()), &timeout); });
  EXPECT_FALSE(endpoint.deadline().IsSet());  // the handshake's own deadline ends with it
  endpoint.close(false);
  server.Finish();
}

TEST_F(TlsEndpoint, ServerClosingMidHandshakeFailsWithTheTlsErrorNumber) {
  peer::PeerOptions options;
  options.behaviour = peer::Behaviour::kCloseMidHandshake;
  PeerServer server(nullptr, options);
  SSL_SOCK_Stream endpoint(0, nullptr);
  const Raised raised = RaisedBy<xSSLError>([&] { nettest::Connect(endpoint, server.port(), "localhost"); });
  EXPECT_EQ(raised.code, err::kTls);
  EXPECT_TRUE(raised.message == "5" || raised.message == "1") << raised.message;  // SSL_ERROR_SYSCALL or _SSL
  EXPECT_FALSE(os::IsNonBlocking(endpoint.socket_handle()));
  endpoint.close(false);
  EXPECT_EQ(server.Finish(), "");
}

// --- receiving ---

struct KeepAliveCase {
  const char* name;
  bool timed;
  int length;
  Bytes expected;
  friend void PrintTo(const KeepAliveCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};
const KeepAliveCase kKeepAlive[] = {
    {"Timed4", true, 4, {0x00, 0x00, 0x00, 0x07}},
    {"Blocking4", false, 4, {0x00, 0x00, 0x00, 0x07}},
    {"Timed8", true, 8, {0xF1, 0xF2, 0xF3, 0xF4, 0x00, 0x00, 0x00, 0x07}},
    {"Blocking8", false, 8, {0xF1, 0xF2, 0xF3, 0xF4, 0x00, 0x00, 0x00, 0x07}},
};

class TlsKeepAlive : public TlsEndpoint, public ::testing::WithParamInterface<KeepAliveCase> {};

TEST_P(TlsKeepAlive, MarkerIsDroppedFromAFourByteReadOnly) {
  const KeepAliveCase& c = GetParam();
  PeerServer server(
      [](Conversation& conversation) {
        conversation.SendKeepAlive();
        conversation.Send(kReply);
        conversation.ReadUntilClosed();
      },
      ServingTls(Pki().server()));
  SSL_SOCK_Stream endpoint(c.timed ? 5 : 0, nullptr);
  ASSERT_TRUE(nettest::Connect(endpoint, server.port(), "localhost"));
  Bytes buffer(static_cast<size_t>(c.length));
  EXPECT_EQ(endpoint.recv_n(buffer.data(), c.length, 0, endpoint.timeout()), c.length);
  EXPECT_EQ(buffer, c.expected);
  endpoint.close(true);
  EXPECT_EQ(server.Finish(), "");
}

INSTANTIATE_TEST_SUITE_P(Tls, TlsKeepAlive, ::testing::ValuesIn(kKeepAlive), nettest::CaseName());

TEST_F(TlsEndpoint, TimedReceiveTimesOutAndLeavesTheSocketBlocking) {
  PeerServer server([](Conversation& c) { c.Stall(); }, ServingTls(Pki().server()));
  SSL_SOCK_Stream endpoint(1, nullptr);
  ASSERT_TRUE(nettest::Connect(endpoint, server.port(), "localhost"));
  uint8_t buffer[4];
  ExpectTimedOut(endpoint, [&] { endpoint.recv_n(buffer, 4, 0, endpoint.timeout()); });
  endpoint.close(true);
  EXPECT_EQ(server.Finish(), "");
}

TEST_F(TlsEndpoint, ReceiveAfterTheServerEndsTheSessionFails) {
  PeerServer server([](Conversation& c) { c.Send({0x01, 0x02}); }, ServingTls(Pki().server()));
  SSL_SOCK_Stream endpoint(5, nullptr);
  ASSERT_TRUE(nettest::Connect(endpoint, server.port(), "localhost"));
  uint8_t buffer[4];
  EXPECT_EQ(endpoint.recv_n(buffer, 4, 0, endpoint.timeout()), -1);  // 2 bytes, then close_notify
  endpoint.close(true);
  EXPECT_EQ(server.Finish(), "");
}

// --- closing ---

// close(false) frees the TLS session at once: when the descriptor number is given to a new
// socket, destroying the old endpoint writes nothing into it.
TEST_F(TlsEndpoint, CloseWithoutShutdownLeavesNothingToWriteLater) {
  PeerServer first([](Conversation& c) { c.ReadUntilClosed(); }, ServingTls(Pki().server()));
  PeerServer second([](Conversation& c) { c.ReadUntilClosed(); });
  auto secure = std::make_unique<SSL_SOCK_Stream>(5, nullptr);
  ASSERT_TRUE(nettest::Connect(*secure, first.port(), "localhost"));
  const uint32_t number = secure->get_handle();
  secure->close(false);
  SOCK_Stream plain(0, nullptr);
  ASSERT_TRUE(nettest::Connect(plain, second.port()));
  ASSERT_EQ(plain.get_handle(), number) << "the system did not reuse the descriptor number";
  secure.reset();
  plain.close(false);
  EXPECT_EQ(second.Finish(), "");
  EXPECT_TRUE(second.received(0).empty());
  EXPECT_EQ(first.Finish(), "");
}

// A copy gets its own context and descriptor but no session: it cannot speak for the original,
// and going away it leaves the original's session alone.
TEST_F(TlsEndpoint, CopyHasNoSessionAndLeavesTheOriginalWorking) {
  PeerServer server(&AnswerOneRequest, ServingTls(Pki().server()));
  SSL_SOCK_Stream original(5, nullptr);
  ASSERT_TRUE(nettest::Connect(original, server.port(), "localhost"));
  {
    SSL_SOCK_Stream copy(original);
    EXPECT_EQ(copy.get_peer_certificate(), nullptr);
    EXPECT_EQ(copy.send_n(kRequest.data(), 4, 0, copy.timeout(), nullptr), -1);
  }
  ExpectRoundTrip(original);
  original.close(true);
  EXPECT_EQ(server.Finish(), "");
}

// --- concurrency ---

// A server that stalls holds up its own connection only: the TLS lock is not held across reads.
TEST_F(TlsEndpoint, StalledServerHoldsUpNoOtherConnection) {
  std::promise<void> requestSeen;
  PeerServer stalled(
      [&requestSeen](Conversation& c) {
        c.Expect(kRequest);
        requestSeen.set_value();
        c.Stall();
        c.Send(kReply);
      },
      ServingTls(Pki().server()));
  PeerServer lively(&AnswerOneRequest, ServingTls(Pki().server()));

  SSL_SOCK_Stream waiting(0, nullptr);  // no time-out: the read waits as long as it takes
  ASSERT_TRUE(nettest::Connect(waiting, stalled.port(), "localhost"));
  std::atomic<bool> waitingDone{false};
  auto reader = std::async(std::launch::async, [&] {
    uint8_t reply[4];
    waiting.send_n(kRequest.data(), 4, 0, nullptr, nullptr);
    const int count = waiting.recv_n(reply, 4, 0, nullptr);
    waitingDone = true;
    return count;
  });

  // The waiting connection has sent its request and is about to wait for the reply.
  ASSERT_EQ(requestSeen.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);

  SSL_SOCK_Stream other(5, nullptr);
  ASSERT_TRUE(nettest::Connect(other, lively.port(), "localhost"));
  ExpectRoundTrip(other);
  EXPECT_FALSE(waitingDone) << "the other connection had to wait for the stalled one";
  other.close(true);

  stalled.Release();
  ASSERT_EQ(reader.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(reader.get(), 4);
  waiting.close(true);
  EXPECT_EQ(stalled.Finish(), "");
  EXPECT_EQ(lively.Finish(), "");
}

}  // namespace
}  // namespace zel
