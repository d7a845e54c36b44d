// The server probe: a greeting of any kind means a server; a closed port, or a server that
// accepts and never greets, means none, within the probe's bounds.
#include "tests/runtime/connection/connection_fixture.h"

#include <chrono>

namespace zel::test {
namespace {

using Greeting = peer::SessionSettings::Greeting;
using Lines = std::vector<std::string>;

class ServerProbe : public ConnectionTest {};

TEST_F(ServerProbe, AGreetingServerIsRunningAndHearsAGoodbye) {
  struct Case {
    const char* name;
    Greeting greeting;
    Lines trace;
  };
  const Case kCases[] = {
      {"32-bit id", Greeting::kId32, {"connect", "disconnect 0x300", "closed"}},
      {"64-bit id", Greeting::kWideId64, {"connect", "disconnect 0x300", "closed"}},
      {"refusing", Greeting::kRefuse, {"connect", "disconnect 0x300", "closed"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    peer::SessionSettings settings;
    settings.greeting = c.greeting;
    mPeer = peer::SessionPeer::Start(settings);
    EXPECT_TRUE(oclient::IsServerRunning(String("127.0.0.1"), mPeer->port(), false));
    EXPECT_EQ(mPeer->Trace(c.trace.size()), c.trace);
    const std::vector<peer::Request> requests = mPeer->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, c.greeting == Greeting::kRefuse ? 0xDDDDDDDDu : 0x1234u);
  }
}

TEST_F(ServerProbe, NothingListeningIsNoServer) {
  EXPECT_FALSE(oclient::IsServerRunning(String("127.0.0.1"), ClosedPort(), false));
}

TEST_F(ServerProbe, AServerThatNeverGreetsIsNoServerAndDoesNotHoldTheProbe) {
  peer::SessionSettings settings;
  settings.greeting = Greeting::kSilent;
  mPeer = peer::SessionPeer::Start(settings);
  EXPECT_FALSE(oclient::IsServerRunning(String("127.0.0.1"), mPeer->port(), false));
}

// The probe's 3 seconds bound it as a whole: a greeting of a byte every 1.4 s (each well within
// 3 s) is not finished in time, so the server is not taken as running and hears no goodbye.
TEST_F(ServerProbe, AServerThatGreetsAByteAtATimeIsNoServer) {
  for (const bool tls : {false, true}) {
    SCOPED_TRACE(tls ? "TLS" : "plain");
    peer::SessionSettings settings;
    settings.greetingGap = std::chrono::milliseconds(1400);
    mPeer = peer::SessionPeer::Start(settings, {.tls = tls, .port = 0});
    EXPECT_FALSE(oclient::IsServerRunning(String("localhost"), mPeer->port(), tls));
    EXPECT_EQ(mPeer->Trace(2), (Lines{"connect", "closed"}));
    mPeer.reset();
  }
}

TEST_F(ServerProbe, AServerIsFoundOverTls) {
  mPeer = peer::SessionPeer::Start({}, {.tls = true, .port = 0});
  EXPECT_TRUE(oclient::IsServerRunning(String("localhost"), mPeer->port(), true));
  EXPECT_EQ(mPeer->Trace(3), (Lines{"connect", "disconnect 0x300", "closed"}));
}

}  // namespace
}  // namespace zel::test
