// The demo session that the example and ostrana-test-peer serve: the login is checked against
// the password the demo states and refused as a server refuses it; the standalone form serves
// client after client.
#include <gtest/gtest.h>

#include <string>

#include "tests/peer/raw_client.h"
#include "tests/peer/session_peer.h"
#include "tests/peer/session_script.h"

namespace peer {
namespace {

// A login as a client of level 0x378 sends it (connection id 0x2A, 32-bit ids).
Decoded LoginRequest(const std::string& inUser, const std::string& inDigest) {
  ParamWriter params;
  params.StrA("UTF-8").I16(1).StrA(inUser);
  params.Raw({reinterpret_cast<const uint8_t*>(inDigest.data()), inDigest.size()});
  params.StrA("").I64(3).I16(0);
  Decoded request;
  request.frame = params.ToFrame(0x2A, kLogin, 0x378);
  return request;
}

const Bytes kAccepted = {
    0xF2, 0xF2, 0xF2, 0xF2,  // plain frame
    0x00, 0x00, 0x00, 0x20,  // 32 bytes in all
    0x03, 0x78,              // version 0x378
    0x00, 0x00, 0x00, 0x2A,  // target: the connection id
    0x00, 0x00, 0x00, 0x4F,  // reply code 79: accepted
    0x00, 0x00,              // reserved
    0x00, 0x01,              // one parameter
    0x00, 0x00, 0x00, 0x02,  // 2 payload bytes
    0x00, 0x00,              // u16 notification port: none
    0xF4, 0xF4, 0xF4, 0xF4,  // trailer
};

const Bytes kRefused = {
    0xF2, 0xF2, 0xF2, 0xF2,  // plain frame
    0x00, 0x00, 0x00, 0x3E,  // 62 bytes in all
    0x03, 0x78,              // version 0x378
    0x00, 0x00, 0x00, 0x2A,  // target: the connection id
    0x00, 0x00, 0x00, 0x45,  // reply code 0x45: not 79, so an error follows
    0x00, 0x00,              // reserved
    0x00, 0x02,              // two parameters
    0x00, 0x00, 0x00, 0x20,  // 32 payload bytes
    0x00, 0x08, 0x00, 0x04,  // u32 error code 0x80004
    0x00, 0x00, 0x00, 0x17,  // String of 23 characters
    0x01,                    // single-byte form
    'W', 'r', 'o', 'n', 'g', ' ', 'u', 's', 'e', 'r', ' ', 'o', 'r', ' ',
    'p', 'a', 's', 's', 'w', 'o', 'r', 'd', '.',
    0xF4, 0xF4, 0xF4, 0xF4,  // trailer
};

struct LoginCase {
  const char* name;
  std::string user;
  std::string digest;
  const Bytes& answer;
};

// fe01ce2a7fbac8fafaed7c982a04e229 is the lowercase hexadecimal MD5 of "demo".
const LoginCase kLogins[] = {
    {"user demo, password demo", "demo", "fe01ce2a7fbac8fafaed7c982a04e229", kAccepted},
    {"any user, password demo", "alice", "fe01ce2a7fbac8fafaed7c982a04e229", kAccepted},
    {"wrong password", "demo", Md5Hex("guess"), kRefused},
    {"empty password", "demo", Md5Hex(""), kRefused},
    {"the digest in capitals", "demo", "FE01CE2A7FBAC8FAFAED7C982A04E229", kRefused},
};

TEST(DemoSession, AcceptsOnlyThePasswordItStates) {
  for (const LoginCase& c : kLogins) {
    SCOPED_TRACE(c.name);
    SessionScript script(DemoSession());
    const SessionScript::Answer answer = script.Handle(LoginRequest(c.user, c.digest));
    EXPECT_EQ(answer.bytes, c.answer);
    EXPECT_FALSE(answer.close);  // a refused client may try again on the same session
    ASSERT_TRUE(script.login().has_value());
    EXPECT_TRUE(script.login()->problems.empty());
  }
}

// The standalone program serves more clients than the 16 of a test's peer, one after another.
TEST(DemoSession, UntilStoppedServesClientAfterClient) {
  const auto server = SessionPeer::StartDemo({.tls = false, .port = 0, .untilStopped = true});
  ASSERT_NE(server, nullptr);
  for (int client = 0; client < 20; ++client) {
    SCOPED_TRACE(client);
    RawClient raw(server->port());
    uint8_t greeting[4] = {};
    ASSERT_TRUE(raw.ReceiveAll(greeting, sizeof greeting));  // bounded by 10 seconds
    EXPECT_EQ(Bytes(greeting, greeting + 4), (Bytes{0x00, 0x00, 0x00, 0x2A}));  // id 0x2A
  }
}

}  // namespace
}  // namespace peer
