// OC_String_Custom: making, copying, assigning, growing and editing the text.
#include "runtime/text/StringCustom.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "platform/core/SmartPtr.h"
#include "runtime/text/TextUnits.h"

namespace zel {

// Builds strings and edits their text, keeping one owning buffer per form, with mForm telling
// which is current. Whole-text assignments go through Replace, which takes on the form of the
// incoming units; appends and inserts go through Splice, which converts the units and keeps the
// string's form. Lengths passed with raw text are checked by TextLength first, while the editing
// methods clamp their positions and counts. A new buffer is filled before the old one is released,
// so a failed allocation leaves the old text intact.
const INTERFACE_ITEM OC_String_Custom::sInterfaces[] = {
    {I_String::kInterfaceId, &InterfaceCast<OC_String_Custom, I_String>},
    {0, nullptr},
};

namespace {

// A length argument: -1 (all ones) means up to the terminator; any other value that is
// negative as a signed number is no text at all.
template <class C>
bool TextLength(const C* inText, uint32_t inLength, uint32_t& outLength) {
  if (inText == nullptr) return false;
  if (inLength == 0xFFFFFFFF) {
    outLength = static_cast<uint32_t>(std::min<size_t>(text::Length(inText), OC_String_Custom::kMaxLength));
    return true;
  }
  // Rejects 0x80000000 to 0xFFFFFFFE. A length of 0 passes, so assigning zero units still goes
  // through Replace and can change the form, unlike a rejected text.
  if (inLength > OC_String_Custom::kMaxLength) return false;
  outLength = inLength;
  return true;
}

}  // namespace

template <class C>
OC_String_Custom* OC_String_Custom::MakeEmpty() {
  auto* made = new OC_String_Custom();
  made->mForm = FormOf<C>();
  return made;
}

template <class C>
OC_String_Custom* OC_String_Custom::MakeFilled(uint32_t inCapacity, C inFill, uint32_t inCount) {
  // Owns the string until release(), so a throw from Allocate does not leak it.
  std::unique_ptr<OC_String_Custom> made(MakeEmpty<C>());
  const uint32_t count = std::min(inCount, inCapacity);
  // The sum is made in 64 bits: a capacity of 0xFFFFFFFF would wrap to 0 units in 32 bits, whereas
  // here Allocate sees 2^32 and throws.
  auto buffer = Allocate<C>(uint64_t{inCapacity} + 1);
  std::fill_n(buffer.get(), count, inFill);
  // The terminator follows the fill, not the capacity: capacity 10 and count 3 give 11 units with
  // the terminator at index 3, and the units after it stay uninitialised.
  buffer[count] = 0;
  made->Buffer<C>() = std::move(buffer);
  made->mCapacity = inCapacity;
  made->mLength = count;
  return made.release();
}

template <class C>
OC_String_Custom* OC_String_Custom::MakeCopy(const C* inText, uint32_t inLength) {
  std::unique_ptr<OC_String_Custom> made(MakeEmpty<C>());
  uint32_t length = 0;
  if (TextLength(inText, inLength, length)) made->Replace(inText, length);
  return made.release();
}

// The template bodies are visible only in this source file, so the makers that other files call,
// such as the factory, must be instantiated here for both unit types.
template OC_String_Custom* OC_String_Custom::MakeEmpty<char>();
template OC_String_Custom* OC_String_Custom::MakeEmpty<char16_t>();
template OC_String_Custom* OC_String_Custom::MakeFilled<char>(uint32_t, char, uint32_t);
template OC_String_Custom* OC_String_Custom::MakeFilled<char16_t>(uint32_t, char16_t, uint32_t);
template OC_String_Custom* OC_String_Custom::MakeCopy<char>(const char*, uint32_t);
template OC_String_Custom* OC_String_Custom::MakeCopy<char16_t>(const char16_t*, uint32_t);

template <class C>
void OC_String_Custom::Replace(const C* inText, uint32_t inLength) {
  auto buffer = Allocate<C>(uint64_t{inLength} + 1);
  std::copy_n(inText, inLength, buffer.get());  // before anything is freed: the text may be ours
  buffer[inLength] = 0;
  Buffer<C>() = std::move(buffer);
  // Drops the buffer of the other form, which holds either a converted copy of the old text or,
  // when the form changes, the old text itself.
  if (FormOf<C>() == kSingleByte) {
    mWide.reset();
  } else {
    mSingle.reset();
  }
  mCapacity = inLength;
  mLength = inLength;
  mForm = FormOf<C>();
}

// Replace takes its form from the pointer type, so passing single-byte digits straight to it would
// turn a UTF-16 string into a single-byte one; they are widened first.
void OC_String_Custom::ReplaceKeepingForm(const char* inText, uint32_t inLength) {
  if (mForm == kSingleByte) {
    Replace(inText, inLength);
  } else {
    std::u16string wide(inLength, u'\0');
    text::CopyUnits(inText, inLength, wide.data());
    Replace(wide.data(), inLength);
  }
}

// Inserts units of the current form. Growth: a single-byte string grows when the room left is
// not more than the text, by max(text length, 16); a UTF-16 string when the text does not fit,
// by 16 for a text of up to 16 units, else by the text's length.
template <class C>
void OC_String_Custom::SpliceNative(uint32_t inPosition, const C* inText, uint32_t inLength) {
  if (inLength == 0) return;
  if (uint64_t{mLength} + inLength > kMaxLength) throw std::bad_alloc();
  auto& buffer = Buffer<C>();
  const uint32_t room = mCapacity - mLength;
  // Capacity leaves out the terminator, so a UTF-16 text that exactly fills the room still fits,
  // while a single-byte one grows already at equality.
  const bool grow = buffer == nullptr || (mForm == kSingleByte ? room <= inLength : room < inLength);
  if (grow) {
    const uint32_t growth = mForm == kSingleByte ? std::max<uint32_t>(inLength, 16)
                                                 : (inLength <= 16 ? 16 : inLength);
    // Growth is at least inLength, and the limit cannot cut it too short because the new length
    // was checked above. A single-byte string with length and capacity 5 that takes 3 units goes
    // to capacity 21.
    const uint64_t capacity = std::min<uint64_t>(uint64_t{mCapacity} + growth, kMaxLength);
    auto fresh = Allocate<C>(capacity + 1);
    if (buffer != nullptr) std::copy_n(buffer.get(), inPosition, fresh.get());
    // inText may point into the old buffer, which stays alive and unchanged until the move below.
    std::copy_n(inText, inLength, fresh.get() + inPosition);
    if (buffer != nullptr) {
      std::copy_n(buffer.get() + inPosition, mLength - inPosition, fresh.get() + inPosition + inLength);
    }
    buffer = std::move(fresh);
    mCapacity = static_cast<uint32_t>(capacity);
  } else {
    C* base = buffer.get();
    // Compared as integers, since ordering pointers into unrelated arrays has no specified result.
    const auto address = reinterpret_cast<uintptr_t>(inText);
    const auto begin = reinterpret_cast<uintptr_t>(base);
    std::basic_string<C> own;
    if (address >= begin && address < begin + (uint64_t{mCapacity} + 1) * sizeof(C)) {
      own.assign(inText, inLength);  // our own text: the move below would change it
      inText = own.data();
    }
    // The ranges can overlap, hence memmove. The old terminator is not moved; it is written again
    // at the new end.
    std::memmove(base + inPosition + inLength, base + inPosition, (mLength - inPosition) * sizeof(C));
    std::copy_n(inText, inLength, base + inPosition);
  }
  mLength += inLength;
  buffer[mLength] = 0;
}

// The string's form wins over that of the units: appending U+20AC to a single-byte string stores
// '?', because units above 0xFF cannot be narrowed.
template <class C>
void OC_String_Custom::Splice(uint32_t inPosition, const C* inText, uint32_t inLength) {
  if (FormOf<C>() == mForm) {
    SpliceNative(inPosition, inText, inLength);
  } else if (mForm == kSingleByte) {
    std::string narrow(inLength, '\0');
    text::CopyUnits(inText, inLength, narrow.data());
    SpliceNative(inPosition, narrow.data(), inLength);
  } else {
    std::u16string wide(inLength, u'\0');
    text::CopyUnits(inText, inLength, wide.data());
    SpliceNative(inPosition, wide.data(), inLength);
  }
}

// The copy has the same form, but its capacity equals the length, so spare room is not carried
// over.
I_String* OC_String_Custom::clone() const {
  return WithText([](const auto* inText, uint32_t inLength) -> I_String* {
    return MakeCopy(inText, inLength);
  });
}

uint32_t OC_String_Custom::assign(const char* inText, int32_t inLength) {
  uint32_t length = 0;
  // An unusable text empties the string here, whereas append leaves the string unchanged. The cast
  // turns -1 into the all-ones mark that TextLength expects.
  if (!TextLength(inText, static_cast<uint32_t>(inLength), length)) return clear();
  Replace(inText, length);
  return mLength;
}

uint32_t OC_String_Custom::assign(const char16_t* inText, uint32_t inLength) {
  uint32_t length = 0;
  if (!TextLength(inText, inLength, length)) return clear();
  Replace(inText, length);
  return mLength;
}

uint32_t OC_String_Custom::assign(const I_String& inOther) {
  if (&inOther == this) return mLength;
  // An empty source clears the text but leaves this string's form as it was; a non-empty one also
  // passes on its form.
  if (inOther.isEmpty()) return clear();
  auto& other = const_cast<I_String&>(inOther);  // the other's own form: no copy is made
  if (other.isSingleByte()) {
    Replace(other.getBufferA(), other.length());
  } else {
    Replace(other.getBuffer(), other.length());
  }
  return mLength;
}

void OC_String_Custom::append(char16_t inChar) { Splice(mLength, &inChar, 1); }

void OC_String_Custom::append(const char* inText, uint32_t inLength) {
  uint32_t length = 0;
  if (TextLength(inText, inLength, length)) Splice(mLength, inText, length);
}

void OC_String_Custom::append(const char16_t* inText, uint32_t inLength) {
  uint32_t length = 0;
  if (TextLength(inText, inLength, length)) Splice(mLength, inText, length);
}

void OC_String_Custom::append(const I_String& inOther) { insert(static_cast<int32_t>(mLength), inOther); }

void OC_String_Custom::insert(int32_t inPosition, const I_String& inOther) {
  if (inOther.isEmpty()) return;
  // A negative position inserts at the front, and one past the end appends.
  const uint32_t position = Clamp(inPosition, mLength);
  if (&inOther == this) {
    const smart_ptr<I_String> copy(clone());
    insert(static_cast<int32_t>(position), *copy);
    return;
  }
  auto& other = const_cast<I_String&>(inOther);  // the other's own form: no copy is made
  if (other.isSingleByte()) {
    Splice(position, other.getBufferA(), other.length());
  } else {
    Splice(position, other.getBuffer(), other.length());
  }
}

template <class C>
I_String* OC_String_Custom::Slice(uint32_t inStart, uint32_t inCount) const {
  const C* text = Buffer<C>().get();
  // The count was clamped to the length, so it can never be mistaken for the all-ones mark. A
  // missing buffer is passed on as null, which gives an empty string.
  return MakeCopy(text == nullptr ? nullptr : text + inStart, inCount);
}

I_String* OC_String_Custom::left(int32_t inCount) const {
  const uint32_t count = Clamp(inCount, mLength);
  return mForm == kSingleByte ? Slice<char>(0, count) : Slice<char16_t>(0, count);
}

I_String* OC_String_Custom::right(int32_t inCount) const {
  const uint32_t count = Clamp(inCount, mLength);
  // For "abcdef" and a count of 2 the slice starts at 6 - 2 = 4 and gives "ef".
  return mForm == kSingleByte ? Slice<char>(mLength - count, count) : Slice<char16_t>(mLength - count, count);
}

void OC_String_Custom::remove(int32_t inPosition, int32_t inCount) {
  const uint32_t position = Clamp(inPosition, mLength);
  const uint32_t count = Clamp(inCount, mLength - position);
  // Also keeps a string without a buffer away from the copy below.
  if (count == 0) return;
  auto take = [&](auto* inText) {
    // Removing 2 units at position 1 of "abcdef" moves "def" and its terminator down to index 1,
    // leaving "adef". Capacity stays the same.
    std::copy(inText + position + count, inText + mLength + 1, inText + position);  // with the terminator
  };
  if (mForm == kSingleByte) {
    take(mSingle.get());
  } else {
    take(mWide.get());
  }
  mLength -= count;
}

// mForm survives, so later appends are still converted to the old form. The 0 returned serves
// assign as the new length.
uint32_t OC_String_Custom::clear() {
  mSingle.reset();
  mWide.reset();
  mCapacity = 0;
  mLength = 0;
  return 0;
}

uint32_t OC_String_Custom::charAt(int32_t inIndex) const {
  if (inIndex < 0 || static_cast<uint32_t>(inIndex) >= mLength) return 0;
  if (mForm == kSingleByte) {
    // The byte's sign extends: 0xE9 gives 0xFFFFFFE9.
    return static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(mSingle[inIndex])));
  }
  // UTF-16 units are unsigned and do not extend: 0x00E9 gives 0x000000E9.
  return mWide[inIndex];
}

void OC_String_Custom::setCharA(int32_t inIndex, char inChar) {
  // The empty check also keeps mLength - 1 from wrapping. Unlike charAt, an index out of range is
  // clamped: index 9 in "abc" changes the 'c', never the terminator.
  if (mForm != kSingleByte || mLength == 0) return;
  mSingle[Clamp(inIndex, mLength - 1)] = inChar;
}

void OC_String_Custom::setChar(int32_t inIndex, char16_t inChar) {
  if (mForm != kUtf16 || mLength == 0) return;
  mWide[Clamp(inIndex, mLength - 1)] = inChar;
}

}  // namespace zel
