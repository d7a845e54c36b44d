// The UTF-8 and single-byte converters, the locale, and their factories.
#include "runtime/text/Converters.h"

#include <algorithm>
#include <new>

#include "platform/strings/StToUTF16.h"
#include "platform/strings/String.h"
#include "runtime/text/TextUnits.h"

namespace zel {

namespace {

// Converts between UTF-16 and byte text, either as strict UTF-8 or one unit per byte, and makes
// the converter and locale objects. The UTF-8 pair works one code point at a time: decoding checks
// each sequence against what its lead byte allows, and encoding joins surrogate pairs first. Both
// single-byte directions go through one bounded copy. Before writing, each conversion makes sure
// that a terminator will still fit. A source length of all ones asks for the text up to its
// terminator.
constexpr uint32_t kAll = 0xFFFFFFFF;

// The error pointer is optional; every error goes through here so that null is accepted.
void SetError(uint32_t* outError, uint32_t inCode) {
  if (outError != nullptr) *outError = inCode;
}

template <class C>
size_t SourceLength(const C* inSrc, uint32_t inLength) {
  return inLength == kAll ? text::Length(inSrc) : inLength;
}

// The number of UTF-8 bytes of a code point (RFC 3629).
uint32_t Utf8Size(uint32_t inCodePoint) {
  return inCodePoint < 0x80 ? 1 : inCodePoint < 0x800 ? 2 : inCodePoint < 0x10000 ? 3 : 4;
}

// Fills the sequence from its last byte backwards, six bits at a time, and leaves the top bits for
// the lead. U+20AC with size 3 gives 0xAC, then 0x82, then 0xE0 | 2 = 0xE2.
void PutUtf8(uint32_t inCodePoint, uint32_t inSize, char* outDst) {
  static constexpr uint8_t kLead[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
  for (uint32_t i = inSize - 1; i > 0; --i) {
    outDst[i] = static_cast<char>(0x80 | (inCodePoint & 0x3F));
    inCodePoint >>= 6;
  }
  outDst[0] = static_cast<char>(kLead[inSize] | inCodePoint);
}

// The length of the sequence a lead byte starts and the range its second byte must lie in
// (which rules out overlong forms, surrogates and code points above 0x10FFFF); 0: no lead.
struct Utf8Lead {
  uint32_t mSize;
  uint8_t mLow;
  uint8_t mHigh;
};

Utf8Lead LeadOf(uint8_t inByte) {
  if (inByte < 0x80) return {1, 0, 0};
  // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong forms of
  // ASCII.
  if (inByte < 0xC2) return {0, 0, 0};
  if (inByte < 0xE0) return {2, 0x80, 0xBF};
  if (inByte == 0xE0) return {3, 0xA0, 0xBF};
  // After 0xED a second byte from 0xA0 up would encode the surrogates, U+D800 to U+DFFF.
  if (inByte == 0xED) return {3, 0x80, 0x9F};
  if (inByte < 0xF0) return {3, 0x80, 0xBF};
  if (inByte == 0xF0) return {4, 0x90, 0xBF};
  if (inByte < 0xF4) return {4, 0x80, 0xBF};
  if (inByte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

// The single-byte converter's two directions: n units copied with a terminator, cut to the
// destination when it is too small.
template <class From, class To>
uint32_t CopyWithRoom(To* outDst, uint32_t inDstSize, const From* inSrc, uint32_t inSrcLength,
                      uint32_t* outError) {
  if (outDst == nullptr || inSrc == nullptr) return 0;
  const size_t length = SourceLength(inSrc, inSrcLength);
  // Strictly less, because the terminator needs a place too: 4 units need a size of 5.
  if (length < inDstSize) {
    text::CopyUnits(inSrc, length, outDst);
    outDst[length] = 0;
    // The argument comes back as passed, so a caller who gave all ones gets all ones, not the
    // measured length.
    return inSrcLength;
  }
  SetError(outError, convert::kNoRoom);
  // Without this, inDstSize - 1 would wrap around to a huge count.
  if (inDstSize == 0) return 0;
  text::CopyUnits(inSrc, inDstSize - 1, outDst);
  outDst[inDstSize - 1] = 0;
  return inDstSize - 1;
}

}  // namespace

const String& ConverterAnswers::get_Name() const {
  // Returned by reference, so it must outlive the call; all converters share this one object.
  static const String sEmpty;
  return sEmpty;
}

uint32_t Converter_UTF8::FromUnicode(char* outDst, uint32_t inDstSize, const char16_t* inSrc,
                                     uint32_t inSrcLength, uint32_t* outError) {
  if (outDst == nullptr || inSrc == nullptr) return 0;
  const size_t length = SourceLength(inSrc, inSrcLength);
  uint32_t written = 0;
  for (size_t i = 0; i < length; ++i) {
    uint32_t codePoint = inSrc[i];
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
      // Only a high half directly followed by a low half counts; a lone half or a reversed pair is
      // malformed.
      const bool paired = codePoint <= 0xDBFF && i + 1 < length && inSrc[i + 1] >= 0xDC00 && inSrc[i + 1] <= 0xDFFF;
      if (!paired) {
        SetError(outError, convert::kMalformed);
        return 0;
      }
      // Steps over the low half as well. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (inSrc[++i] - 0xDC00);
    }
    const uint32_t size = Utf8Size(codePoint);
    // Summed in 64 bits so that it cannot wrap; the 1 keeps a byte for the terminator.
    if (uint64_t{written} + size + 1 > inDstSize) {
      if (written < inDstSize) outDst[written] = 0;
      SetError(outError, convert::kNoRoom);
      // A size to try next, not a count of bytes written: 10 gives 30, capped at the largest
      // 32-bit value.
      return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{inDstSize} * 3, kAll));
    }
    PutUtf8(codePoint, size, outDst + written);
    written += size;
  }
  if (written >= inDstSize) {  // an empty text and no room even for its terminator
    SetError(outError, convert::kNoRoom);
    return 0;
  }
  outDst[written] = 0;
  SetError(outError, 0);
  return written;
}

uint32_t Converter_UTF8::Convert(char*, uint32_t, const char*, uint32_t, const I_Converter*, uint32_t* outError) {
  SetError(outError, convert::kMalformed);
  return 0;
}

uint32_t Converter_UTF8::ToUnicode(char16_t* outDst, uint32_t inDstLength, const char* inSrc,
                                   uint32_t inSrcLength, uint32_t* outError) {
  if (outDst == nullptr || inSrc == nullptr) return 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(inSrc);
  const size_t length = SourceLength(inSrc, inSrcLength);
  // Failure empties the destination if it has any room, so units decoded earlier are not taken for
  // a result.
  auto fail = [&] {
    if (inDstLength > 0) outDst[0] = 0;
    SetError(outError, convert::kMalformed);
    return 0u;
  };
  uint32_t written = 0;
  for (size_t i = 0; i < length;) {
    const Utf8Lead lead = LeadOf(bytes[i]);
    // A sequence cut off by the end of the source fails here, before the loop below could read
    // past it.
    if (lead.mSize == 0 || lead.mSize > length - i) return fail();
    // The mask strips the length marker from the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four.
    uint32_t codePoint = lead.mSize == 1 ? bytes[i] : bytes[i] & (0x7F >> lead.mSize);
    for (uint32_t k = 1; k < lead.mSize; ++k) {
      const uint8_t next = bytes[i + k];
      // Only the second byte has a range that depends on the lead; later ones need just the top
      // bits 10.
      const bool fits = k == 1 ? next >= lead.mLow && next <= lead.mHigh : (next & 0xC0) == 0x80;
      if (!fits) return fail();
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const uint32_t units = codePoint >= 0x10000 ? 2 : 1;
    if (uint64_t{written} + units + 1 > inDstLength) return fail();  // the last unit is the terminator's
    if (units == 2) {
      // The reverse of the joining in FromUnicode: U+1F600 leaves 0xF600, which splits into 0x3D
      // and 0x200, giving D83D DE00.
      outDst[written++] = static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
      outDst[written++] = static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    } else {
      outDst[written++] = static_cast<char16_t>(codePoint);
    }
    i += lead.mSize;
  }
  // Reached only by an empty source with a zero-length destination; the check in the loop covers
  // every other case.
  if (written >= inDstLength) return fail();
  outDst[written] = 0;
  SetError(outError, 0);
  return written;
}

uint32_t Converter_wchar::FromUnicode(char* outDst, uint32_t inDstSize, const char16_t* inSrc,
                                      uint32_t inSrcLength, uint32_t* outError) {
  return CopyWithRoom(outDst, inDstSize, inSrc, inSrcLength, outError);
}

uint32_t Converter_wchar::ToUnicode(char16_t* outDst, uint32_t inDstLength, const char* inSrc,
                                    uint32_t inSrcLength, uint32_t* outError) {
  return CopyWithRoom(outDst, inDstLength, inSrc, inSrcLength, outError);
}

I_Converter* CreateConverter(const char* inName) {
  if (IsUtf8EncodingName(inName)) return new (std::nothrow) Converter_UTF8();
  return new (std::nothrow) Converter_wchar();
}

I_Converter* CreateDefaultConverter() { return new (std::nothrow) Converter_wchar(); }

// The name is ignored: every call makes the same kind of locale, or gives null when memory runs
// out.
I_Locale* CreateLocale(const char*) { return new (std::nothrow) Locale_wchar(); }

}  // namespace zel
