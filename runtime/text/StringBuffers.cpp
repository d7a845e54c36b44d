// OC_String_Custom: the buffer operations, through which callers read either form and fill
// or take over the buffer of one form.
#include <algorithm>

#include "runtime/errors/Errors.h"
#include "runtime/text/StringCustom.h"
#include "runtime/text/TextUnits.h"

namespace zel {

namespace {

[[noreturn]] void ThrowWrongForm() {
  // The system throws this code bare, not as an exception object.
  throw static_cast<uint32_t>(err::kWrongBufferForm);
}

}  // namespace

template <class C>
C* OC_String_Custom::ConvertedCopy() {
  auto copy = Allocate<C>(uint64_t{mCapacity} + 1);
  WithText([&](const auto* inText, uint32_t inLength) { text::CopyUnits(inText, inLength, copy.get()); });
  copy[mLength] = 0;
  Buffer<C>() = std::move(copy);
  return Buffer<C>().get();
}

char16_t* OC_String_Custom::getBuffer() {
  return mForm == kUtf16 ? mWide.get() : ConvertedCopy<char16_t>();
}

char* OC_String_Custom::getBufferA() {
  return mForm == kSingleByte ? mSingle.get() : ConvertedCopy<char>();
}

// The capacity becomes size + 1 and the buffer holds one unit more than that, so that a
// caller who fills every unit and a later append's terminator both stay inside it.
template <class C>
C* OC_String_Custom::SizedBuffer(int32_t inSize) {
  const uint32_t size = Clamp(inSize, kMaxLength - 1);
  if (mForm == FormOf<C>() && uint64_t{size} + 1 <= mCapacity) return Buffer<C>().get();
  clear();
  auto buffer = Allocate<C>(uint64_t{size} + 2);
  std::fill_n(buffer.get(), size + 2, C{0});
  Buffer<C>() = std::move(buffer);
  mCapacity = size + 1;
  mLength = 0;
  mForm = FormOf<C>();
  return Buffer<C>().get();
}

char16_t* OC_String_Custom::getBuffer(int32_t inSize) { return SizedBuffer<char16_t>(inSize); }
char* OC_String_Custom::getBufferA(int32_t inSize) { return SizedBuffer<char>(inSize); }

// -1 (or any negative length): up to the terminator, looked for within the capacity only.
template <class C>
uint32_t OC_String_Custom::SetLength(int32_t inLength) {
  if (mForm != FormOf<C>()) ThrowWrongForm();
  C* buffer = Buffer<C>().get();
  if (buffer == nullptr) return mLength = 0;
  uint32_t length = 0;
  if (inLength < 0) {
    while (length < mCapacity && buffer[length] != 0) ++length;
  } else {
    length = std::min(static_cast<uint32_t>(inLength), mCapacity);
  }
  buffer[length] = 0;
  return mLength = length;
}

char16_t* OC_String_Custom::releaseBuffer(int32_t inLength) {
  SetLength<char16_t>(inLength);
  return mWide.get();
}

uint32_t OC_String_Custom::releaseBufferA(int32_t inLength) { return SetLength<char>(inLength); }

// The caller owns the buffer afterwards and frees it with delete[].
template <class C>
C* OC_String_Custom::TakeBuffer() {
  if (mForm != FormOf<C>()) ThrowWrongForm();
  mCapacity = 0;
  mLength = 0;
  return Buffer<C>().release();
}

char16_t* OC_String_Custom::getBufferOwnership() { return TakeBuffer<char16_t>(); }
char* OC_String_Custom::getBufferOwnershipA() { return TakeBuffer<char>(); }

}  // namespace zel
