// The password requests of the server administration proxy, as exact bytes: the user name,
// then the password as text to a server of version 3.0 or else exactly the 32 raw bytes of
// its digest (no length before them), then Method24's flag; and the version question that the
// UTF-16 form of Method24 asks before its own request.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/sql/server_fixture.h"
#include "tests/support/error_code.h"

namespace zel::test {
namespace {

constexpr uint32_t kMethod24 = 0x51d95ff8;
constexpr uint32_t kMethod24W = 0xc1bc438d;
constexpr uint32_t kMethod28 = 0xea1702aa;
constexpr uint32_t kMethod28W = 0x787f9b0c;

// Lowercase hexadecimal MD5 of "secret".
const std::string kDigest = "5ebe2294ecd0e0f08eab7690d2a6ee69";

peer::Bytes Cat(std::initializer_list<peer::Bytes> inParts) {
  peer::Bytes all;
  for (const peer::Bytes& part : inParts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
const peer::Bytes kUserA = {0, 0, 0, 5, 1, 'a', 'd', 'm', 'i', 'n'};
const peer::Bytes kUserW = {0, 0, 0, 5, 0, 'a', 0, 'd', 0, 'm', 0, 'i', 0, 'n', 0};
const peer::Bytes kSecretA = {0, 0, 0, 6, 1, 's', 'e', 'c', 'r', 'e', 't'};
const peer::Bytes kSecretW = {0, 0, 0, 6, 0, 's', 0, 'e', 0, 'c', 0, 'r', 0, 'e', 0, 't', 0};
const peer::Bytes kDigestBytes(kDigest.begin(), kDigest.end());
const peer::Bytes kTrue = {1};
const peer::Bytes kFalse = {0};

struct PasswordCase {
  const char* name;
  uint16_t serverVersion;
  std::string versionText;  // what the version question is answered with
  uint32_t method;
  std::function<void(osql::I_Server&)> call;
  peer::Bytes params;
  uint16_t paramCount;
};

class ServerPasswordTest : public ServerTest, public ::testing::WithParamInterface<PasswordCase> {
 protected:
  void SetUp() override {
    peer::SessionSettings settings;
    settings.serverVersion = GetParam().serverVersion;
    settings.versionText = GetParam().versionText;
    Start(settings);
  }
};

TEST_P(ServerPasswordTest, SendsTheUserThenThePasswordInTheServersForm) {
  const PasswordCase& c = GetParam();
  mTable.OnEmpty(kSessionId, c.method);
  c.call(*mServer);
  ExpectOneRequest(c.method, c.params, c.paramCount);
}

INSTANTIATE_TEST_SUITE_P(
    BothForms, ServerPasswordTest,
    ::testing::Values(
        PasswordCase{"Method28_digest", 0x378, "3.6.0", kMethod28,
                     [](osql::I_Server& s) { s.Method28(String("admin"), String("secret")); },
                     Cat({kUserA, kDigestBytes}), 2},
        PasswordCase{"Method28W_digest", 0x378, "3.6.0", kMethod28W,
                     [](osql::I_Server& s) { s.Method28(u"admin", u"secret"); },
                     Cat({kUserW, kDigestBytes}), 2},
        PasswordCase{"Method24_digest", 0x378, "3.6.0", kMethod24,
                     [](osql::I_Server& s) { s.Method24(String("admin"), String("secret"), true); },
                     Cat({kUserA, kDigestBytes, kTrue}), 3},
        PasswordCase{"Method24W_digest", 0x378, "3.6.0", kMethod24W,
                     [](osql::I_Server& s) { s.Method24(u"admin", u"secret", false); },
                     Cat({kUserW, kDigestBytes, kFalse}), 3},
        PasswordCase{"Method28_text", 0x300, "3.0", kMethod28,
                     [](osql::I_Server& s) { s.Method28(String("admin"), String("secret")); },
                     Cat({kUserA, kSecretA}), 2},
        PasswordCase{"Method28W_text", 0x300, "3.0", kMethod28W,
                     [](osql::I_Server& s) { s.Method28(u"admin", u"secret"); },
                     Cat({kUserW, kSecretW}), 2},
        PasswordCase{"Method24_text", 0x300, "3.0", kMethod24,
                     [](osql::I_Server& s) { s.Method24(String("admin"), String("secret"), true); },
                     Cat({kUserA, kSecretA, kTrue}), 3},
        // The UTF-16 form asks the server, not the connection's level: a level-0x378 session
        // whose server calls itself "3.0" gets the text.
        PasswordCase{"Method24W_text_by_asking", 0x378, "3.0", kMethod24W,
                     [](osql::I_Server& s) { s.Method24(u"admin", u"secret", true); },
                     Cat({kUserW, kSecretW, kTrue}), 3},
        PasswordCase{"Method24W_digest_by_asking", 0x300, "3.6.0", kMethod24W,
                     [](osql::I_Server& s) { s.Method24(u"admin", u"secret", true); },
                     Cat({kUserW, kDigestBytes, kTrue}), 3}),
    [](const ::testing::TestParamInfo<PasswordCase>& inInfo) { return inInfo.param.name; });

using ServerPasswordOrderTest = ServerTest;

TEST_F(ServerPasswordOrderTest, OnlyTheUtf16FormOfMethod24AsksTheVersionFirst) {
  mTable.OnEmpty(kSessionId, kMethod24);
  mTable.OnEmpty(kSessionId, kMethod24W);
  mTable.OnEmpty(kSessionId, kMethod28W);
  mServer->Method24(String("admin"), String("secret"), true);
  mServer->Method28(u"admin", u"secret");
  mServer->Method24(u"admin", u"secret", true);
  const std::vector<std::string> lines = RequestLines(8);
  const std::vector<std::string> expected = {
      "request 0x51D95FF8 0x378", "request 0x787F9B0C 0x378", "version text 0x300",
      "request 0xC1BC438D 0x378"};
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(expected.size()),
                                     lines.end()),
            expected);
}

TEST_F(ServerPasswordOrderTest, TheServersRefusalIsRaised) {
  mTable.OnError(kSessionId, kMethod28, 0x4711, "Not allowed.");
  EXPECT_EQ(ErrorCodeOf([&] { mServer->Method28(String("admin"), String("secret")); }),
            0x4711u);
}

}  // namespace
}  // namespace zel::test
