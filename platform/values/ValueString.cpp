// zel::Value_string: text in a block of UTF-16 units, read as bytes for single-byte text.
#include "platform/values/ValueString.h"

#include <algorithm>
#include <cstring>

#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"

namespace zel {

namespace {

// Stores a text in one block, together with its length in bytes and a flag for its width. The
// put_String forms and From all end in SetBytes, which makes room, copies, terminates and clears
// the null mark. A direct writer instead calls put_Allocated, fills the block through begin and
// then reports the size with put_ByteLength. Lengths are kept in bytes throughout and halved for
// UTF-16 whenever characters are asked for.
uint32_t LengthOf(const char* inText) { return static_cast<uint32_t>(std::strlen(inText)); }

// Counts units, so a surrogate pair counts as two.
uint32_t LengthOf(const char16_t* inText) {
  uint32_t length = 0;
  while (inText[length] != 0) ++length;
  return length;
}

}  // namespace

const INTERFACE_ITEM Value_string::sInterfaces[] = {
    {I_Value::kInterfaceId, &InterfaceCast<Value_string, I_Value>},
    {I_Serializable::kInterfaceId, &InterfaceCast<Value_string, I_Serializable>},
    {0, nullptr},
};

smart_ptr<I_Value> Value_string::Clone(bool inCopyData) const {
  auto* copy = new Value_string(get_Type(), get_IsNullable(), mMaxChars);
  copy->CopySettingsFrom(*this);
  copy->mSingleByte = mSingleByte;
  copy->Reserve(mCapacity);
  if (inCopyData) {
    copy->SetBytes(mUnits.data(), mByteLength, mSingleByte);
    // Must follow SetBytes, which marks the copy as not null.
    copy->put_IsNull(get_IsNull());
  }
  return smart_ptr<I_Value>(copy);
}

void Value_string::Assign(const I_Value& inOther) {
  if (inOther.get_IsNull()) {
    put_IsNull(true);
  } else {
    put_String(inOther.get_String(-1));
  }
}

uint32_t Value_string::get_Length() const { return mSingleByte ? mByteLength : mByteLength / 2; }

// Only ever grows the block, and leaves the text length alone.
void Value_string::Reserve(uint32_t inBytes) {
  mCapacity = std::max(mCapacity, inBytes);
  // Capacity 5 gives 4 units, or 8 bytes: enough for 5 bytes of text and 2 of terminator.
  const size_t units = size_t{mCapacity} / 2 + 2;  // an odd byte and the terminator
  if (mUnits.size() < units) mUnits.resize(units, 0);
}

// Sets the capacity exactly and so, unlike Reserve, can shrink it and cut the text. The null mark
// is not touched.
void Value_string::put_Allocated(uint32_t inBytes) {
  mUnits.resize(inBytes / 2 + 2, 0);
  mCapacity = inBytes;
  mByteLength = std::min(mByteLength, inBytes);
  // UTF-16 text must end on a whole unit: 10 bytes cut to a capacity of 7 become 6, or 3
  // characters.
  if (!mSingleByte) mByteLength &= ~1u;
  Terminate();
}

char* Value_string::begin() {
  // Even at capacity 0 this creates room for the terminator, so the pointer is not null. It holds
  // only until the block is next resized or replaced.
  Reserve(mCapacity);
  return reinterpret_cast<char*>(mUnits.data());
}

// Completes a direct write through begin. The size is limited to the capacity, so the terminator
// stays inside the block.
void Value_string::put_ByteLength(uint32_t inBytes) {
  Reserve(mCapacity);
  mByteLength = std::min(inBytes, mCapacity);
  if (!mSingleByte) mByteLength &= ~1u;
  Terminate();
  MarkNotNull();
}

void Value_string::Terminate() noexcept {
  char* bytes = reinterpret_cast<char*>(mUnits.data());
  bytes[mByteLength] = 0;
  bytes[mByteLength + 1] = 0;
}

void Value_string::SetBytes(const void* inText, uint32_t inBytes, bool inSingleByte) {
  Reserve(inBytes);
  // memmove allows the source to lie in this same block; the test allows a null source for empty
  // text.
  if (inBytes != 0) std::memmove(mUnits.data(), inText, inBytes);
  mByteLength = inBytes;
  mSingleByte = inSingleByte;
  Terminate();
  MarkNotNull();
}

void Value_string::put_IsSingleByte(bool inSingleByte) {
  if (inSingleByte == mSingleByte) return;
  // With no text there is nothing to convert, and only the width changes.
  if (mByteLength == 0) {
    mSingleByte = inSingleByte;
    return;
  }
  // Single-byte text is Latin-1, as in zel::String: widening is zero extension, and a unit
  // above 0xFF narrows to '?'.
  const uint32_t chars = get_Length();
  // Sized for the narrow result; the widening branch enlarges it to one unit per character and a
  // terminator.
  std::vector<char16_t> converted(chars / 2 + 2, 0);
  if (inSingleByte) {
    char* to = reinterpret_cast<char*>(converted.data());
    for (uint32_t i = 0; i < chars; ++i) to[i] = Units()[i] > 0xFF ? '?' : static_cast<char>(Units()[i]);
    mByteLength = chars;
  } else {
    converted.resize(size_t{chars} + 1, 0);
    for (uint32_t i = 0; i < chars; ++i) converted[i] = static_cast<unsigned char>(Bytes()[i]);
    mByteLength = chars * 2;
  }
  mUnits = std::move(converted);
  mCapacity = std::max(mCapacity, mByteLength);
  // The converted block may be smaller than the capacity already reported, so it is grown back to
  // match.
  Reserve(mCapacity);
  mSingleByte = inSingleByte;
  Terminate();
}

String Value_string::get_String(int32_t inMaxChars) const {
  uint32_t chars = get_Length();
  if (inMaxChars >= 0) chars = std::min(chars, static_cast<uint32_t>(inMaxChars));
  // A value never filled has no block, so its null pointer is not handed to String.
  if (chars == 0) return String();
  return mSingleByte ? String(Bytes(), chars) : String(Units(), chars);
}

void Value_string::put_String(const String& inText) {
  if (inText.isEmpty()) {
    // Empty text says nothing about width, so the current one is kept.
    SetBytes(nullptr, 0, mSingleByte);
  } else if (inText.isSingleByte()) {
    SetBytes(inText.c_strA(), inText.length(), true);
  } else {
    SetBytes(inText.c_str(), inText.length() * 2, false);
  }
}

void Value_string::put_String(const char* inBegin, const char* inEnd) {
  // A null begin gives empty text, not a null value; a null end means the text runs to its
  // terminator.
  const uint32_t length = !inBegin ? 0 : inEnd ? static_cast<uint32_t>(inEnd - inBegin) : LengthOf(inBegin);
  SetBytes(inBegin, length, true);
}

void Value_string::put_String(const char16_t* inBegin, const char16_t* inEnd) {
  const uint32_t length = !inBegin ? 0 : inEnd ? static_cast<uint32_t>(inEnd - inBegin) : LengthOf(inBegin);
  SetBytes(inBegin, length * 2, false);
}

// The text passes through the packet's own String, whose buffer is kept from one read to the
// next, so that a page of rows does not make a String for each value.
void Value_string::From(I_PacketRcv* inPacket, bool /*inOwnBytes*/) {
  String local;
  String* scratch = inPacket->get_TempString();
  String& text = scratch != nullptr ? *scratch : local;
  inPacket->ReadString(text);
  // Copies the characters into the block, so the packet may reuse its String at once.
  put_String(text);
}

void Value_string::To(I_PacketSnd* inPacket, bool /*inOwnBytes*/) const {
  if (mSingleByte) {
    inPacket->PutStringA(Bytes(), mByteLength);
  } else {
    // The count is in units here, in bytes above: 10 bytes are sent as 5 units.
    inPacket->PutStringW(Units(), mByteLength / 2);
  }
}

}  // namespace zel
