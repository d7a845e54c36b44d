// zel::GetMD5: the password digest of the login, 32 lowercase hexadecimal digits of the MD5 of
// a text's UTF-8 bytes; and the wiping of buffers and Strings that held a secret.
#pragma once

#include <array>
#include <cstddef>

#include "platform/core/Export.h"
#include "platform/strings/String.h"

namespace zel {

// 32 lowercase hexadecimal digits, no terminator.
using MD5Digest = std::array<char, 32>;

// The digest of some bytes.
OSTRANA_EXPORT MD5Digest MD5Hex(const void* inBytes, size_t inCount);

// The digest of the UTF-8 bytes of a text.
OSTRANA_EXPORT MD5Digest GetMD5(const String& inText);

// Overwrites a buffer with zeros in a way the compiler keeps.
OSTRANA_EXPORT void SecureWipe(void* inBytes, size_t inCount) noexcept;

// Overwrites every character of a String's text with 0 in place (the length stays).
OSTRANA_EXPORT void ZeroText(String& ioText) noexcept;
// ZeroText, then empties the String.
OSTRANA_EXPORT void WipeSecret(String& ioText) noexcept;

}  // namespace zel
