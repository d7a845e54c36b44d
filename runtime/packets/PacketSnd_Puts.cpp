// The typed puts of a request: each appends one parameter's wire form in one buffer append.
#include <cstring>
#include <string>

#include "platform/strings/String.h"
#include "runtime/packets/ByteOrder.h"
#include "runtime/packets/PacketSnd.h"

namespace zel {

template <class T>
void PacketSnd::PutNumber(T inValue) {
  wire::Store(AddParameter(sizeof(T)), inValue);
}

void PacketSnd::PutBytes(const void* inData, uint32_t inCount) {
  uint8_t* at = AddParameter(inCount);
  if (inCount != 0) std::memcpy(at, inData, inCount);
}

void PacketSnd::PutBool(bool inValue) { PutNumber<uint8_t>(inValue ? 1 : 0); }
void PacketSnd::PutI8(int8_t inValue) { PutNumber(inValue); }
void PacketSnd::PutU8(uint8_t inValue) { PutNumber(inValue); }
void PacketSnd::PutChar16(char16_t inValue) { PutU16(inValue); }
void PacketSnd::PutI16(int16_t inValue) { PutNumber(inValue); }
void PacketSnd::PutU16(uint16_t inValue) { PutNumber(inValue); }
void PacketSnd::PutI32(int32_t inValue) { PutNumber(inValue); }
void PacketSnd::PutU32(uint32_t inValue) { PutNumber(inValue); }
void PacketSnd::PutFloat(float inValue) { PutNumber(inValue); }
void PacketSnd::PutDouble(double inValue) { PutNumber(inValue); }
void PacketSnd::PutI64(int64_t inValue) { PutNumber(inValue); }
void PacketSnd::PutU64(uint64_t inValue) { PutNumber(inValue); }

void PacketSnd::PutId(uint64_t inHandle) {
  if (mWideIds) {
    PutU64(inHandle);
  } else {
    PutU32(static_cast<uint32_t>(inHandle));
  }
}

void PacketSnd::PutString(const String& inText) {
  const uint32_t length = inText.length();
  if (inText.isSingleByte()) {
    PutStringA(inText.c_strA(), length);
  } else {
    PutStringW(inText.c_str(), length);
  }
}

// u32 length in characters; when not 0, the form byte (1 single-byte, 0 UTF-16) and the text,
// UTF-16 units low byte first. A length of 0xFFFFFFFF stands for the text up to its terminator.
template <class Char>
void PacketSnd::PutText(const Char* inText, uint32_t inLength) {
  if (inText != nullptr && inLength == String::kAll) {
    inLength = static_cast<uint32_t>(std::char_traits<Char>::length(inText));
  }
  if (inText == nullptr || inLength == 0) {
    PutNumber<uint32_t>(0);
    return;
  }
  uint8_t* at = AddParameter(5 + uint64_t{sizeof(Char)} * inLength);
  wire::StoreU32(at, inLength);
  if constexpr (sizeof(Char) == 1) {
    at[4] = 1;
    std::memcpy(at + 5, inText, inLength);
  } else {
    at[4] = 0;
    wire::StoreUnitsLE(at + 5, inText, inLength);
  }
}

void PacketSnd::PutStringA(const char* inText, uint32_t inLength) { PutText(inText, inLength); }
void PacketSnd::PutStringW(const char16_t* inText, uint32_t inLength) { PutText(inText, inLength); }

}  // namespace zel
