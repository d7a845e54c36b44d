// zel::Value_Raw_imp and zel::Value_Array: bytes in a block, copied in and out.
#include "platform/values/ValueRaw.h"

#include <algorithm>
#include <cstring>

#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/values/OwnBytes.h"

namespace zel {

// Keeps a block of bytes with a length in use and a capacity, where the length exceeds neither the
// block nor the capacity. put_Data, put_String and Assign lead to SetBytes, which replaces the
// block and clears the NULL state. To write in place, a caller sets the room with put_Allocated,
// fills the bytes at begin() and then states their number with put_ByteLength.
void Value_Raw_imp::CopyRawFrom(const Value_Raw_imp& inOther, bool inCopyData) {
  CopySettingsFrom(inOther);
  mSingleByte = inOther.mSingleByte;
  if (inCopyData) {
    SetBytes(inOther.mBlock.data(), inOther.mLength);
    // This must follow SetBytes, which marks the value as not NULL.
    put_IsNull(inOther.get_IsNull());
  }
}

void Value_Raw_imp::SetBytes(const char* inBytes, uint32_t inCount) {
  // The new block is built before the old one is dropped, so inBytes may point into this value's
  // own block.
  std::vector<char> block(inBytes, inBytes + inCount);
  mBlock = std::move(block);
  mLength = inCount;
  // The capacity only grows here: with room for 16, 4 bytes leave it at 16 and 20 bytes raise it
  // to 20.
  mCapacity = std::max(mCapacity, inCount);
  MarkNotNull();
}

void Value_Raw_imp::Assign(const I_Value& inOther) {
  if (inOther.get_IsNull()) {
    put_IsNull(true);
    return;
  }
  const I_ValueBinary* binary = QueryAs<I_ValueBinary>(const_cast<I_Value*>(&inOther));
  if (binary == nullptr) {
    put_String(inOther.get_String(-1));
    return;
  }
  std::vector<char> bytes(inOther.get_Length());
  // get_Data returns the number of bytes it copied, and the buffer is cut to that.
  bytes.resize(binary->get_Data(bytes.data(), static_cast<uint32_t>(bytes.size())));
  SetBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

// Shrinking cuts the data: 10 bytes in use with inBytes 4 leave 4. Growing only notes the
// capacity; begin() widens the block.
void Value_Raw_imp::put_Allocated(uint32_t inBytes) {
  mCapacity = inBytes;
  mLength = std::min(mLength, inBytes);
  if (mBlock.size() > inBytes) mBlock.resize(inBytes);
}

char* Value_Raw_imp::begin() {
  // Added bytes are zero. The length and NULL state stay as they are until put_ByteLength, and the
  // pointer holds only until the block is next resized or replaced.
  if (mBlock.size() < mCapacity) mBlock.resize(mCapacity, 0);
  return mBlock.data();
}

void Value_Raw_imp::put_ByteLength(uint32_t inBytes) {
  // The length is capped at the capacity: with room for 8, asking for 12 gives 8.
  mLength = std::min(inBytes, mCapacity);
  if (mBlock.size() < mLength) mBlock.resize(mLength, 0);
  MarkNotNull();
}

uint32_t Value_Raw_imp::get_Data(void* outBytes, uint32_t inCount) const {
  const uint32_t count = std::min(inCount, mLength);
  // With a null outBytes nothing is copied, but the count is still returned.
  if (count != 0 && outBytes != nullptr) std::memcpy(outBytes, mBlock.data(), count);
  return count;
}

void Value_Raw_imp::put_Data(const void* inBytes, uint32_t inCount) {
  // A null pointer gives an empty value, not a NULL one.
  SetBytes(static_cast<const char*>(inBytes), inBytes != nullptr ? inCount : 0);
}

String Value_Raw_imp::get_String(int32_t inMaxChars) const {
  uint32_t count = mLength;
  if (inMaxChars >= 0) count = std::min(count, static_cast<uint32_t>(inMaxChars));
  return count == 0 ? String() : String(mBlock.data(), count);
}

void Value_Raw_imp::put_String(const String& inText) {
  if (inText.isSingleByte() || inText.isEmpty()) {
    put_Data(inText.c_strA(), inText.length());
    return;
  }
  const char16_t* units = inText.c_str();
  std::vector<char> bytes;
  bytes.reserve(size_t{inText.length()} * 2);
  for (uint32_t i = 0; i < inText.length(); ++i) {
    // U+20AC becomes the bytes AC 20, so the length in bytes is twice that in units.
    bytes.push_back(static_cast<char>(units[i] & 0xFF));
    bytes.push_back(static_cast<char>(units[i] >> 8));
  }
  put_Data(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

void Value_Raw_imp::put_String(const char* inBegin, const char* inEnd) {
  // Without inEnd the text stops at the first zero byte, so bytes that contain zeros need inEnd.
  const size_t length = !inBegin ? 0 : inEnd ? static_cast<size_t>(inEnd - inBegin) : std::strlen(inBegin);
  put_Data(inBegin, static_cast<uint32_t>(length));
}

void Value_Raw_imp::From(I_PacketRcv* inPacket, bool /*inOwnBytes*/) {
  // The length is checked against the bytes left before the buffer is allocated. Reading into a
  // local buffer leaves the old data in place if the read throws. The NULL state is not touched.
  const uint32_t length = ReadCount(*inPacket, 1);
  std::vector<char> bytes(length);
  if (length != 0) inPacket->ReadBytes(bytes.data(), length);
  mBlock = std::move(bytes);
  mLength = length;
  mCapacity = std::max(mCapacity, length);
}

void Value_Raw_imp::To(I_PacketSnd* inPacket, bool /*inOwnBytes*/) const {
  inPacket->PutU32(mLength);
  if (mLength != 0) inPacket->PutBytes(mBlock.data(), mLength);
}

const INTERFACE_ITEM Value_Array::sInterfaces[] = {
    {I_Value::kInterfaceId, &InterfaceCast<Value_Array, I_Value>},
    {I_Serializable::kInterfaceId, &InterfaceCast<Value_Array, I_Serializable>},
    {I_ValueBinary::kInterfaceId, &InterfaceCast<Value_Array, I_ValueBinary>},
    {I_ValueArray::kInterfaceId, &InterfaceCast<Value_Array, I_ValueArray>},
    {0, nullptr},
};

smart_ptr<I_Value> Value_Array::Clone(bool inCopyData) const {
  auto* copy = new Value_Array(get_IsNullable());
  // The constructor gives an array no room, so the capacity is carried over here, even for a copy
  // without data.
  copy->put_Allocated(get_Allocated());
  copy->CopyRawFrom(*this, inCopyData);
  copy->mProperty4 = mProperty4;
  copy->mProperty6 = mProperty6;
  return smart_ptr<I_Value>(static_cast<I_Value*>(copy));
}

}  // namespace zel
