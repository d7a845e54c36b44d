// The password digest: lowercase hexadecimal MD5, checked against the published test vectors.
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/MD5.h"

namespace zel {
namespace {

struct Vector {
  const char* text;
  const char* hex;
};

// RFC 1321, appendix A.5.
const Vector kVectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

std::string Text(const MD5Digest& inDigest) { return std::string(inDigest.data(), inDigest.size()); }

TEST(MD5, PublishedVectorsInLowercaseHex) {
  for (const Vector& v : kVectors) {
    SCOPED_TRACE(v.text);
    EXPECT_EQ(Text(MD5Hex(v.text, std::char_traits<char>::length(v.text))), v.hex);
  }
}

TEST(MD5, AStringIsDigestedAsItsUtf8Bytes) {
  // "é" is C3 A9 in UTF-8; its digest differs from that of the Latin-1 byte E9.
  EXPECT_EQ(Text(GetMD5(String(u"\u00e9"))), Text(MD5Hex("\xC3\xA9", 2)));
  EXPECT_EQ(Text(GetMD5(String("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Text(GetMD5(String())), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(WipeSecret, ZeroesTheTextInPlaceInEitherForm) {
  for (String secret : {String("hunter2"), String(u"h\u00fcnter2")}) {
    const uint32_t length = secret.length();
    ZeroText(secret);
    ASSERT_EQ(secret.length(), length);
    for (uint32_t i = 0; i < length; ++i) EXPECT_EQ(secret.charAt(static_cast<int32_t>(i)), 0u);
    WipeSecret(secret);
    EXPECT_TRUE(secret.isEmpty());
  }
}

TEST(SecureWipe, ZeroesTheBytes) {
  char secret[] = "hunter2";
  SecureWipe(secret, sizeof secret);
  for (char c : secret) EXPECT_EQ(c, 0);
  SecureWipe(nullptr, 4);  // nothing to wipe: no crash
}

}  // namespace
}  // namespace zel
