// XML escaping: one table of escapes serves both the room count and the writer.
#include "platform/strings/XmlEncoding.h"

#include <type_traits>

namespace zel {

namespace {

struct Escape {
  char mText[7];
  uint32_t mLength;  // 0: the character stays as it is
};

constexpr char kHex[] = "0123456789ABCDEF";

// The escape of one unit; inSingleByte tells which control range applies above 0x7E.
Escape EscapeOf(uint32_t inUnit, bool inSingleByte) {
  switch (inUnit) {
    case '&': return {"&amp;", 5};
    case '<': return {"&lt;", 4};
    case '>': return {"&gt;", 4};
    case '"': return {"&quot;", 6};
    default: break;
  }
  const bool control = inUnit < 0x20 || (inUnit >= 0x7F && inUnit <= (inSingleByte ? 0xFFu : 0x9Fu));
  if (!control) return {"", 0};
  return {{'&', '#', 'x', kHex[inUnit >> 4], kHex[inUnit & 0xF], ';', 0}, 6};
}

template <class C>
Escape EscapeOf(C inChar) {
  return EscapeOf(static_cast<std::make_unsigned_t<C>>(inChar), sizeof(C) == 1);
}

template <class C>
uint64_t Room(const C* inText, uint32_t inLength) {
  uint64_t room = 0;
  for (uint32_t i = 0; i < inLength; ++i) room += EscapeOf(inText[i]).mLength;
  return room;
}

template <class C>
uint32_t Write(const C* inText, uint32_t inLength, C* outText) {
  uint32_t n = 0;
  for (uint32_t i = 0; i < inLength; ++i) {
    const Escape escape = EscapeOf(inText[i]);
    if (escape.mLength == 0) {
      outText[n++] = inText[i];
    } else {
      for (uint32_t k = 0; k < escape.mLength; ++k) outText[n++] = static_cast<C>(escape.mText[k]);
    }
  }
  outText[n] = 0;
  return n;
}

}  // namespace

uint64_t XmlEncodingRoom(const char* inText, uint32_t inLength) { return Room(inText, inLength); }
uint64_t XmlEncodingRoom(const char16_t* inText, uint32_t inLength) { return Room(inText, inLength); }

uint32_t AddXmlEncoding_(const char* inText, uint32_t inLength, char* outText) {
  return Write(inText, inLength, outText);
}
uint32_t AddXmlEncoding_(const char16_t* inText, uint32_t inLength, char16_t* outText) {
  return Write(inText, inLength, outText);
}

}  // namespace zel
