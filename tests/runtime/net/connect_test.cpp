// SOCK_Connect against the test peer over loopback: the cases of the connect routine.
#include <gtest/gtest.h>

#include <ostream>

#include <memory>

#include "platform/os/ErrorCodes.h"
#include "runtime/net/SOCK_Connect.h"
#include "tests/peer/peer_server.h"
#include "tests/peer/raw_client.h"
#include "tests/runtime/net/net_test_support.h"

namespace zel {
namespace {

enum class Target {
  kListening,  // a peer that accepts
  kRefusing,   // a port bound without listening
  kQueueFull,  // a peer that never accepts, its listen queue full
};

// A socket error from the connect itself: anything but "no such host" (which a name lookup gives).
constexpr int kSocketErrorNotLookup = -2;

struct ConnectCase {
  const char* name;
  Target target;
  const char* host;
  uint32_t timeoutSeconds;
  int result;
  int lastError;  // when result is -1
  friend void PrintTo(const ConnectCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};

const ConnectCase kConnectCases[] = {
    {"refused port", Target::kRefusing, "127.0.0.1", 5, -1, os::kWSAECONNREFUSED},
    // Names with an empty label are refused by the resolver itself: no query leaves the machine.
    {"unresolvable name", Target::kListening, "no..such..host", 5, -1, os::kWSAEINVAL},
    {"time-out of 0", Target::kQueueFull, "127.0.0.1", 0, -1, os::kWSAETIMEDOUT},
    {"time-out passes", Target::kQueueFull, "127.0.0.1", 1, -1, os::kWSAETIMEDOUT},
    {"null host is 127.0.0.1", Target::kListening, nullptr, 5, 0, 0},
    {"localhost is looked up", Target::kListening, "localhost", 5, 0, 0},
    {"dotted address", Target::kListening, "127.0.0.1", 5, 0, 0},
    // Taken as an address, so the connect itself fails (no route), not a lookup.
    {"255.255.255.255 without lookup", Target::kListening, "255.255.255.255", 5, -1, kSocketErrorNotLookup},
};

class ConnectCases : public ::testing::TestWithParam<ConnectCase> {};

TEST_P(ConnectCases, ResultAndLastError) {
  const ConnectCase& c = GetParam();
  std::unique_ptr<peer::PeerServer> server;
  std::unique_ptr<peer::RefusingPort> refusing;
  uint16_t port = 0;
  if (c.target == Target::kRefusing) {
    refusing = std::make_unique<peer::RefusingPort>();
    port = refusing->port();
  } else {
    peer::PeerOptions options;
    options.behaviour = c.target == Target::kQueueFull ? peer::Behaviour::kNeverAccept : peer::Behaviour::kRunScript;
    server = std::make_unique<peer::PeerServer>([](peer::Conversation& conversation) { conversation.ReadUntilClosed(); },
                                                options);
    port = server->port();
  }

  SOCK_Stream endpoint(0, nullptr);
  const Time_Value timeout(c.timeoutSeconds, 0);
  os::WSASetLastError(0);
  const int result = SOCK_Connect(false, endpoint, INET_Addr(c.host, port), &timeout);
  const int lastError = os::WSAGetLastError();
  endpoint.close(false);

  EXPECT_EQ(result, c.result);
  if (c.result == 0) {
    ASSERT_TRUE(server);
    EXPECT_EQ(server->Finish(), "");
    EXPECT_EQ(server->accepted(), 1u);
  } else if (c.lastError == kSocketErrorNotLookup) {
    EXPECT_NE(lastError, 0);
    EXPECT_NE(lastError, os::kWSAEINVAL);
  } else {
    EXPECT_EQ(lastError, c.lastError);
  }
}

INSTANTIATE_TEST_SUITE_P(Connect, ConnectCases, ::testing::ValuesIn(kConnectCases), nettest::CaseName());

// The socket made before a failing step stays in the endpoint until the endpoint closes it.
TEST(Connect, FailedConnectLeavesItsSocketToClose) {
  peer::RefusingPort refusing;
  SOCK_Stream endpoint(0, nullptr);
  const Time_Value timeout(5, 0);
  ASSERT_EQ(SOCK_Connect(false, endpoint, INET_Addr("127.0.0.1", refusing.port()), &timeout), -1);
  EXPECT_TRUE(os::IsSocketHandle(endpoint.socket_handle()));
  endpoint.close(false);
  EXPECT_EQ(endpoint.get_handle(), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace zel
