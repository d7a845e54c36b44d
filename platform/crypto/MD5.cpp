// MD5 through OpenSSL's EVP interface; wiping through OPENSSL_cleanse.
#include "platform/crypto/MD5.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "platform/strings/I_String.h"

#include <new>
#include <string>

namespace zel {

// Turns bytes or text into lowercase MD5 digits and overwrites buffers that held secrets. GetMD5
// converts the text to UTF-8 and passes it to MD5Hex, and each wipes its own temporary before
// returning.
MD5Digest MD5Hex(const void* inBytes, size_t inCount) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  // An empty input may come with a null pointer, so a valid one stands in for it. The length check
  // guards the loop below, which reads exactly 16 bytes.
  if (EVP_Digest(inCount ? inBytes : "", inCount, digest, &digestLength, EVP_md5(), nullptr) != 1 ||
      digestLength != 16) {
    throw std::bad_alloc();  // EVP_Digest fails only when it cannot make its context
  }
  static constexpr char kHex[] = "0123456789abcdef";
  MD5Digest hex{};
  for (unsigned int i = 0; i < 16; ++i) {
    // High half first: a byte 0xA7 at i = 1 puts 'a' at 2 and '7' at 3.
    hex[2 * i] = kHex[digest[i] >> 4];
    hex[2 * i + 1] = kHex[digest[i] & 0x0F];
  }
  SecureWipe(digest, sizeof digest);
  return hex;
}

MD5Digest GetMD5(const String& inText) {
  std::string utf8 = inText.toUtf8();
  const MD5Digest hex = MD5Hex(utf8.data(), utf8.size());
  SecureWipe(utf8.data(), utf8.size());
  return hex;
}

void SecureWipe(void* inBytes, size_t inCount) noexcept {
  if (inBytes != nullptr && inCount != 0) OPENSSL_cleanse(inBytes, inCount);
}

void ZeroText(String& ioText) noexcept {
  if (I_String* text = ioText.impl()) {
    const int32_t length = static_cast<int32_t>(text->length());
    const bool singleByte = text->isSingleByte();
    for (int32_t i = 0; i < length; ++i) {
      if (singleByte) {
        text->setCharA(i, '\0');
      } else {
        text->setChar(i, u'\0');
      }
    }
  }
}

void WipeSecret(String& ioText) noexcept {
  // Zeroing comes first, since clear() would leave no characters to overwrite.
  ZeroText(ioText);
  ioText.clear();
}

}  // namespace zel
