// XML escaping of text in either form, as the string class's addXmlEncoding uses it.
//
// Escaped: '&' as "&amp;", '<' as "&lt;", '>' as "&gt;", '"' as "&quot;", and every control
// character as "&#xHH;" (uppercase hex): below 0x20 in both forms, and 0x7F to 0xFF in
// single-byte text or 0x7F to 0x9F in UTF-16 text. Everything else stays as it is.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"

namespace zel {

// The units the escaped forms of the escaped characters take (0 when nothing is escaped).
// The text with its escapes fits in inLength + this total units.
OSTRANA_EXPORT uint64_t XmlEncodingRoom(const char* inText, uint32_t inLength);
OSTRANA_EXPORT uint64_t XmlEncodingRoom(const char16_t* inText, uint32_t inLength);

// Writes the escaped text and a terminator into outText, which holds the room above plus one;
// returns the units written before the terminator.
OSTRANA_EXPORT uint32_t AddXmlEncoding_(const char* inText, uint32_t inLength, char* outText);
OSTRANA_EXPORT uint32_t AddXmlEncoding_(const char16_t* inText, uint32_t inLength, char16_t* outText);

}  // namespace zel
