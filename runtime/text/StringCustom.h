// zel::OC_String_Custom: the I_String behind every String of the process once the library's
// factory is installed. It holds single-byte (Latin-1) or UTF-16 text and, on request, a
// converted copy of the text in the other form.
//
// The buffer of the current form holds the text and a terminator in capacity + 1 units (null
// while the string has never held text). A converted copy lives until the next one is made
// or the form changes. Allocation failures throw std::bad_alloc; the factory turns them into
// a null result.
#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include "platform/core/RefCount.h"
#include "platform/strings/I_String.h"

namespace zel {

class OC_String_Custom final : public I_String {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  enum Form : uint8_t { kSingleByte = 0, kUtf16 = 1 };

  // The longest text: lengths and capacities stay below 2^31, so that every position also
  // fits the signed arguments of the interface.
  static constexpr uint32_t kMaxLength = 0x7FFFFFFF;

  // An empty string of the form of C, without a buffer.
  template <class C>
  static OC_String_Custom* MakeEmpty();
  // min(count, capacity) fill characters in a buffer of capacity + 1.
  template <class C>
  static OC_String_Custom* MakeFilled(uint32_t inCapacity, C inFill, uint32_t inCount);
  // A copy of inLength characters (-1: up to the terminator); capacity = length. A null text,
  // or a length that is negative as a signed number, gives an empty string without a buffer.
  template <class C>
  static OC_String_Custom* MakeCopy(const C* inText, uint32_t inLength);

  ~OC_String_Custom() override = default;

  I_String* clone() const override;
  uint32_t assign(const char* inText, int32_t inLength) override;
  uint32_t assign(const char16_t* inText, uint32_t inLength) override;
  uint32_t assign(const I_String& inOther) override;
  int compare(const char* inText, uint32_t inLength) const override;
  int compare(const char16_t* inText, uint32_t inLength) const override;
  int compare(const I_String& inOther) const override;
  int caseCompare(const char* inText, uint32_t inLength) const override;
  int caseCompare(const char16_t* inText, int32_t inLength) const override;
  int caseCompare(const I_String& inOther, uint32_t inUnused) const override;
  bool get_Property14() const override { return false; }
  bool get_Property15() const override { return false; }
  uint32_t capacity() const override { return mCapacity; }
  uint32_t length() const override { return mLength; }
  bool isEmpty() const override { return mLength == 0; }
  char16_t* getBuffer() override;
  char16_t* getBuffer(int32_t inSize) override;
  char16_t* releaseBuffer(int32_t inLength) override;
  char16_t* getBufferOwnership() override;
  char* getBufferA() override;
  char* getBufferA(int32_t inSize) override;
  uint32_t releaseBufferA(int32_t inLength) override;
  char* getBufferOwnershipA() override;
  void Reserved27() override {}
  uint32_t setULong(uint32_t inValue) override;
  void Reserved29() override {}
  void Reserved30() override {}
  uint32_t setHex(uint32_t inValue) override;
  uint32_t setHex(uint64_t inValue) override;
  void Reserved33() override {}
  void addLong(int32_t inValue) override;
  void addULong(uint32_t inValue) override;
  void addLLong(int64_t inValue) override;
  void addULLong(uint64_t inValue) override;
  void addDouble(double inValue) override;
  int32_t parseInt() const override;
  uint32_t parseUInt() const override;
  int64_t parseLLong() const override;
  uint64_t parseULLong() const override;
  double parseDouble() const override;
  void append(char16_t inChar) override;
  void append(const char* inText, uint32_t inLength) override;
  void append(const char16_t* inText, uint32_t inLength) override;
  void append(const I_String& inOther) override;
  void* get_Property48() const override { return nullptr; }
  I_String* left(int32_t inCount) const override;
  I_String* right(int32_t inCount) const override;
  void insert(int32_t inPosition, const I_String& inOther) override;
  void remove(int32_t inPosition, int32_t inCount) override;
  uint32_t clear() override;
  void Reserved54() override {}
  bool get_Property55() const override { return false; }
  void Reserved56() override {}
  void Reserved57() override {}
  void Reserved58() override {}
  void Reserved59() override {}
  int32_t find(char16_t inChar, int32_t inStart) const override;
  int32_t find(const char* inText, int32_t inStart) const override;
  int32_t find(const char16_t* inText, int32_t inStart) const override;
  int32_t reverseFind(char16_t inChar, int32_t inStart) const override;
  int32_t reverseFind(const char* inText, int32_t inStart) const override;
  int32_t reverseFind(const char16_t* inText, int32_t inStart) const override;
  uint32_t charAt(int32_t inIndex) const override;
  void setCharA(int32_t inIndex, char inChar) override;
  void setChar(int32_t inIndex, char16_t inChar) override;
  void addXmlEncoding() override;
  void Reserved70() override {}
  void Reserved71() override {}
  void Reserved72() override {}
  bool isSingleByte() const override { return mForm == kSingleByte; }

  ZEL_COUNTED_OBJECT(OC_String_Custom)

 private:
  OC_String_Custom() noexcept = default;

  template <class C>
  static std::unique_ptr<C[]> Allocate(uint64_t inUnits) {
    if (inUnits > uint64_t{kMaxLength} + 2) throw std::bad_alloc();
    return std::unique_ptr<C[]>(new C[inUnits]);
  }
  static uint32_t Clamp(int64_t inValue, uint32_t inHigh) {
    return static_cast<uint32_t>(inValue < 0 ? 0 : inValue > inHigh ? inHigh : inValue);
  }

  template <class C>
  std::unique_ptr<C[]>& Buffer() noexcept {
    if constexpr (sizeof(C) == 1) {
      return mSingle;
    } else {
      return mWide;
    }
  }
  template <class C>
  const std::unique_ptr<C[]>& Buffer() const noexcept {
    return const_cast<OC_String_Custom*>(this)->Buffer<C>();
  }
  template <class C>
  static constexpr Form FormOf() noexcept {
    return sizeof(C) == 1 ? kSingleByte : kUtf16;
  }

  // Calls inFunction with the text of the current form and its length.
  template <class F>
  decltype(auto) WithText(F&& inFunction) const {
    return mForm == kSingleByte ? inFunction(mSingle.get(), mLength) : inFunction(mWide.get(), mLength);
  }

  // The text becomes a copy of inLength units, in the form of C (capacity = length).
  template <class C>
  void Replace(const C* inText, uint32_t inLength);
  // The text becomes the single-byte text given, in the current form (capacity = length).
  void ReplaceKeepingForm(const char* inText, uint32_t inLength);
  // Appends or inserts units of either form, converted into the current form.
  template <class C>
  void Splice(uint32_t inPosition, const C* inText, uint32_t inLength);
  template <class C>
  void SpliceNative(uint32_t inPosition, const C* inText, uint32_t inLength);
  // Appends the text that a number formatter makes of the value, in the current form.
  template <class T>
  void AppendNumber(uint32_t (*inFormat)(T, char*), T inValue);
  // The order of the text against another, whole, with or without case.
  template <class C>
  int Order(const C* inText, size_t inLength, bool inCaseless) const;
  // The forward or backward search of one needle in the text.
  template <class N>
  int32_t Search(const N* inNeedle, size_t inNeedleLength, int32_t inStart, bool inForward) const;
  // The converted copy that getBuffer()/getBufferA() hand out for the other form.
  template <class C>
  C* ConvertedCopy();
  template <class C>
  C* SizedBuffer(int32_t inSize);
  template <class C>
  uint32_t SetLength(int32_t inLength);
  template <class C>
  C* TakeBuffer();
  template <class C>
  I_String* Slice(uint32_t inStart, uint32_t inCount) const;

  std::unique_ptr<char[]> mSingle;
  std::unique_ptr<char16_t[]> mWide;
  uint32_t mCapacity = 0;
  uint32_t mLength = 0;
  Form mForm = kSingleByte;
};

}  // namespace zel
