// zel::StToUTF16: single-byte or multi-byte text in a named encoding, as a UTF-16 String.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"
#include "platform/strings/String.h"

namespace zel {

class I_Converter;

// True for the names of UTF-8: "UTF-8" and "utf8" in any case, and every name that begins
// with "UTF8".
OSTRANA_EXPORT bool IsUtf8EncodingName(const char* inName) noexcept;

// Converts inLength bytes (-1: up to the terminator) with the converter given, else with one
// made by the installed converter hooks for the encoding named (the default code page's when
// no name is given). Before the hooks are installed UTF-8 names decode as UTF-8 and every
// other encoding as Latin-1. Text the converter rejects is decoded as UTF-8 leniently (the
// only converter that rejects anything is UTF-8's): malformed bytes become U+FFFD. A null
// text gives the empty String.
OSTRANA_EXPORT String StToUTF16(const char* inText, uint32_t inLength, const char* inEncoding = nullptr,
                                I_Converter* inConverter = nullptr);

}  // namespace zel
