// The typed reads of a reply: each takes its bytes at the cursor after checking that they lie
// inside the frame's parameters.
#include <cstdio>
#include <cstring>

#include "runtime/errors/Errors.h"
#include "runtime/packets/ByteOrder.h"
#include "runtime/packets/PacketRcv.h"

namespace zel {

namespace {

// A String's text into a buffer of the other or the same form, without terminator. UTF-16
// units above 0xFF have no single-byte form and become '?'.
void CopyText(const uint8_t* inAt, uint32_t inLength, bool inSingleByte, char* outText) {
  if (inSingleByte) {
    std::memcpy(outText, inAt, inLength);
    return;
  }
  for (uint32_t i = 0; i < inLength; ++i) {
    const char16_t unit = wire::LoadUnitLE(inAt + 2 * i);
    outText[i] = unit <= 0xFF ? static_cast<char>(unit) : '?';
  }
}

void CopyText(const uint8_t* inAt, uint32_t inLength, bool inSingleByte, char16_t* outText) {
  if (inSingleByte) {
    for (uint32_t i = 0; i < inLength; ++i) outText[i] = inAt[i];
    return;
  }
  for (uint32_t i = 0; i < inLength; ++i) outText[i] = wire::LoadUnitLE(inAt + 2 * i);
}

template <class Char>
Char* NewText(const uint8_t* inAt, uint32_t inLength, bool inSingleByte) {
  if (inLength == 0) return nullptr;
  auto* text = new Char[uint64_t{inLength} + 1];
  CopyText(inAt, inLength, inSingleByte, text);
  text[inLength] = 0;
  return text;
}

}  // namespace

void PacketRcv::ThrowBeyondFrame(uint64_t inBytes) const {
  char message[128];
  const uint32_t at = mBuffer ? mBuffer->offset() : 0;
  std::snprintf(message, sizeof message,
                "a read of %llu bytes at offset %u passes the end of the frame (%u bytes left)",
                static_cast<unsigned long long>(inBytes), at, get_BytesLeft());
  throw xConnectionError(err::kMalformedFrame, message);
}

inline const uint8_t* PacketRcv::Take(uint64_t inBytes) {
  if (inBytes > get_BytesLeft()) ThrowBeyondFrame(inBytes);
  uint8_t* const at = mBuffer->cursor();
  mBuffer->put_Cursor(at + inBytes);
  return at;
}

// u32 length in characters; when not 0, a form byte (not 0: single-byte) and the text. The
// whole form is checked before the cursor moves.
PacketRcv::Text PacketRcv::TakeText(uint64_t inRoom) {
  const uint32_t left = get_BytesLeft();
  if (left < 4) ThrowBeyondFrame(4);
  const uint8_t* const at = mBuffer->cursor();
  const uint32_t length = wire::LoadU32(at);
  if (length == 0) {
    Take(4);
    return {0, true, nullptr};
  }
  if (left < 5) ThrowBeyondFrame(5);
  const bool singleByte = at[4] != 0;
  const uint64_t bytes = 5 + (singleByte ? uint64_t{length} : 2 * uint64_t{length});
  if (bytes > left) ThrowBeyondFrame(bytes);
  if (length >= inRoom) {
    char message[96];
    std::snprintf(message, sizeof message,
                  "a text of %u characters does not fit a buffer of %llu", length,
                  static_cast<unsigned long long>(inRoom));
    throw xConnectionError(err::kMalformedFrame, message);
  }
  Take(bytes);
  return {length, singleByte, at + 5};
}

template <class T>
T PacketRcv::ReadNumber() {
  return wire::Load<T>(Take(sizeof(T)));
}

void PacketRcv::ReadBytes(void* outData, uint32_t inCount) {
  const uint8_t* at = Take(inCount);
  if (outData != nullptr && inCount != 0) std::memcpy(outData, at, inCount);
}

bool PacketRcv::ReadBool() { return ReadNumber<uint8_t>() != 0; }
int8_t PacketRcv::ReadI8() { return ReadNumber<int8_t>(); }
uint8_t PacketRcv::ReadU8() { return ReadNumber<uint8_t>(); }
char16_t PacketRcv::ReadChar16() { return ReadU16(); }
int16_t PacketRcv::ReadI16() { return ReadNumber<int16_t>(); }
uint16_t PacketRcv::ReadU16() { return ReadNumber<uint16_t>(); }
int32_t PacketRcv::ReadI32() { return ReadNumber<int32_t>(); }
uint32_t PacketRcv::ReadU32() { return ReadNumber<uint32_t>(); }
uint64_t PacketRcv::ReadId() { return mWideIds ? ReadU64() : ReadU32(); }
float PacketRcv::ReadFloat() { return ReadNumber<float>(); }
double PacketRcv::ReadDouble() { return ReadNumber<double>(); }
int64_t PacketRcv::ReadI64() { return ReadNumber<int64_t>(); }
uint64_t PacketRcv::ReadU64() { return ReadNumber<uint64_t>(); }

void PacketRcv::ReadString(String& outText) {
  const Text text = TakeText(UINT64_MAX);
  if (text.mLength == 0) {
    outText = String();
  } else if (text.mSingleByte) {
    if (char* buffer = outText.getBufferA(static_cast<int32_t>(text.mLength))) {
      CopyText(text.mAt, text.mLength, true, buffer);
      outText.releaseBufferA(static_cast<int32_t>(text.mLength));
    }
  } else if (char16_t* buffer = outText.getBuffer(static_cast<int32_t>(text.mLength))) {
    CopyText(text.mAt, text.mLength, false, buffer);
    outText.releaseBuffer(static_cast<int32_t>(text.mLength));
  }
}

void PacketRcv::ReadSingleByteString(String& outText) {
  const Text text = TakeText(UINT64_MAX);
  if (text.mLength == 0 || !text.mSingleByte) {
    outText = String();
  } else if (char* buffer = outText.getBufferA(static_cast<int32_t>(text.mLength))) {
    CopyText(text.mAt, text.mLength, true, buffer);
    outText.releaseBufferA(static_cast<int32_t>(text.mLength));
  }
}

void PacketRcv::ReadStringA(char* outText, uint32_t inCapacity) {
  const Text text = TakeText(inCapacity);
  if (text.mLength == 0) return;
  CopyText(text.mAt, text.mLength, text.mSingleByte, outText);
  outText[text.mLength] = 0;
}

void PacketRcv::ReadStringW(char16_t* outText, uint32_t inCapacity) {
  const Text text = TakeText(inCapacity);
  if (text.mLength == 0) return;
  CopyText(text.mAt, text.mLength, text.mSingleByte, outText);
  outText[text.mLength] = 0;
}

char16_t* PacketRcv::ReadNewStringW() {
  const Text text = TakeText(UINT64_MAX);
  return NewText<char16_t>(text.mAt, text.mLength, text.mSingleByte);
}

char* PacketRcv::ReadNewStringA() {
  const Text text = TakeText(UINT64_MAX);
  return NewText<char>(text.mAt, text.mLength, text.mSingleByte);
}

}  // namespace zel
