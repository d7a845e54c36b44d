// The password on the wire, as the login and the server administration send it: the text to
// a server of version 3.0, else the 32 raw bytes of its digest; and the request that carried
// either keeps no copy once wiped.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "runtime/connection/PasswordForm.h"
#include "tests/support/memory_stream.h"

namespace zel::test {
namespace {

// A request whose frame bytes the test can look at.
class InspectedRequest final : public PacketSnd {
 public:
  explicit InspectedRequest(I_OStream* inStream)
      : PacketSnd(inStream, 0x1234, 0xea1702aa, nullptr, nullptr, 0x378, false) {}
  std::vector<uint8_t> Frame() const {
    return mBuffer ? std::vector<uint8_t>(mBuffer->data(), mBuffer->data() + mBuffer->size())
                   : std::vector<uint8_t>();
  }
};

bool Holds(const std::vector<uint8_t>& inBytes, const std::string& inText) {
  return std::search(inBytes.begin(), inBytes.end(), inText.begin(), inText.end()) !=
         inBytes.end();
}

const std::string kDigest = "5ebe2294ecd0e0f08eab7690d2a6ee69";  // MD5 of "secret"

TEST(PasswordForm, TheDigestIsThirtyTwoRawBytesWithNoLength) {
  MemoryStream stream;
  InspectedRequest request(&stream);
  PutPassword(request, String("secret"), false);
  request.Send();
  stream.Flush();
  const std::vector<uint8_t> sent = stream.Sent();
  ASSERT_GE(sent.size(), 36u);
  EXPECT_EQ(std::string(sent.end() - 36, sent.end() - 4), kDigest);  // before the end marker
  EXPECT_EQ(request.get_ParamCount(), 1u);
}

TEST(PasswordForm, TheTextFormIsTheString) {
  MemoryStream stream;
  InspectedRequest request(&stream);
  PutPassword(request, String("secret"), true);
  request.Send();
  stream.Flush();
  const std::vector<uint8_t> sent = stream.Sent();
  const std::vector<uint8_t> expected = {0, 0, 0, 6, 1, 's', 'e', 'c', 'r', 'e', 't'};
  const auto size = static_cast<std::ptrdiff_t>(expected.size());
  ASSERT_GE(sent.size(), expected.size() + 4);
  EXPECT_EQ(std::vector<uint8_t>(sent.end() - 4 - size, sent.end() - 4), expected);
}

TEST(PasswordForm, AWipedRequestKeepsNeitherTheDigestNorTheText) {
  for (const bool asText : {false, true}) {
    SCOPED_TRACE(asText ? "text" : "digest");
    MemoryStream stream;
    InspectedRequest request(&stream);
    PutPassword(request, String("secret"), asText);
    request.Send();
    const std::string secret = asText ? "secret" : kDigest;
    ASSERT_TRUE(Holds(request.Frame(), secret));  // the frame held it until the wipe
    WipeSentSecret(request, &stream);
    EXPECT_FALSE(Holds(request.Frame(), secret));
    const std::vector<uint8_t> frame = request.Frame();
    EXPECT_TRUE(std::all_of(frame.begin(), frame.end(), [](uint8_t b) { return b == 0; }));
  }
}

}  // namespace
}  // namespace zel::test
