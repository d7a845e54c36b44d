// The elements of a field's column of rows: the plain value for the scalar kinds,
// zel::BinaryRecord for the binary kinds and zel::StringValue for the text kinds, with what
// each owns. A zero-filled element is an empty one ({0, none}).
//
// A record's bytes or text belong to its element: StoreRow replaces them (in the element's
// own block when they fit in it) and FreeRows frees them. A text keeps its length in units
// (bytes for single-byte text, UTF-16 units otherwise) beside its terminating zero, so an
// embedded zero does not cut it short.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

namespace zel {

struct BinaryRecord {
  uint32_t mLength;  // bytes
  uint8_t* mBytes;   // mLength bytes of the field's own, or none
};

struct StringValue {
  uint8_t mSingleByte;  // 1: single-byte text; 0: UTF-16 text
  uint32_t mLength;     // units of text, without the terminating zero
  void* mText;          // the field's own copy (char[] or char16_t[] by the form), ended by
                        // a zero unit; or none
};

namespace rows {

// What an element owns, freed; the element is left empty.
template <class T>
void FreePayload(T& /*ioElement*/) noexcept {}

inline void FreePayload(BinaryRecord& ioElement) noexcept {
  delete[] ioElement.mBytes;
  ioElement = BinaryRecord{0, nullptr};
}

inline void FreePayload(StringValue& ioElement) noexcept {
  if (ioElement.mSingleByte != 0) {
    delete[] static_cast<char*>(ioElement.mText);
  } else {
    delete[] static_cast<char16_t*>(ioElement.mText);
  }
  ioElement = StringValue{0, 0, nullptr};
}

// The block for inLength (not 0) bytes of the element: its own block when that holds at least
// as many (a block is never smaller than the element's length), else a new one, the old one
// freed first. The element's length is the caller's to set once the bytes are in.
inline uint8_t* RoomFor(BinaryRecord& ioElement, uint32_t inLength) {
  if (ioElement.mBytes != nullptr && inLength <= ioElement.mLength) return ioElement.mBytes;
  FreePayload(ioElement);
  ioElement.mBytes = new uint8_t[inLength];
  return ioElement.mBytes;
}

// The element becomes a copy of inCount units of text of the form (and a terminating zero),
// in its own block when that is of the same form and holds them, else in a new one, the old
// one freed first.
template <class C>
void StoreText(StringValue& ioElement, const C* inUnits, uint32_t inCount) {
  constexpr uint8_t kSingleByte = sizeof(C) == 1 ? 1 : 0;
  C* block = static_cast<C*>(ioElement.mText);
  if (block == nullptr || ioElement.mSingleByte != kSingleByte || inCount > ioElement.mLength) {
    FreePayload(ioElement);
    block = new C[size_t{inCount} + 1];
    ioElement = StringValue{kSingleByte, 0, block};
  }
  std::memcpy(block, inUnits, sizeof(C) * inCount);
  block[inCount] = 0;
  ioElement.mLength = inCount;
}

// A block of n zero-filled elements.
template <class T>
std::unique_ptr<T[]> AllocateColumn(uint32_t inCount) {
  auto column = std::make_unique<T[]>(inCount);
  std::memset(static_cast<void*>(column.get()), 0, sizeof(T) * inCount);
  return column;
}

}  // namespace rows

}  // namespace zel
