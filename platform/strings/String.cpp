// zel::String over the I_String object of the installed factory.
#include "platform/strings/String.h"

#include <new>

#include "platform/strings/I_String.h"

namespace zel {

I_StringFactory* String::sFactory = nullptr;
int String::sFactoryConsumersCount = 0;
I_StringFactory* (*String::sFallbackFactory)() = nullptr;
constinit const String String::sEmpty;

I_StringFactory* String::Factory() {
  if (sFactory != nullptr) return sFactory;
  if (sFallbackFactory != nullptr) return sFallbackFactory();
  return nullptr;
}

namespace {

// Takes the first reference of a freshly made object; a null one means the factory had no
// memory (or there is no factory at all).
I_String* Own(I_String* inMade) {
  if (inMade == nullptr) throw std::bad_alloc();
  inMade->AddRef();
  return inMade;
}

I_StringFactory& TheFactory() {
  I_StringFactory* factory = String::Factory();
  if (factory == nullptr) throw std::bad_alloc();
  return *factory;
}

}  // namespace

String::String(const char* inText, uint32_t inLength) {
  if (inText != nullptr && inLength != 0 && !(inLength == kAll && *inText == 0)) {
    mImpl = Own(TheFactory().CreateString(inText, inLength));
  }
}

String::String(const char16_t* inText, uint32_t inLength) {
  if (inText != nullptr && inLength != 0 && !(inLength == kAll && *inText == 0)) {
    mImpl = Own(TheFactory().CreateString(inText, inLength));
  }
}

String::String(const char* inText, uint32_t inLength, const char* inEncoding) {
  if (inText != nullptr && inLength != 0) {
    mImpl = Own(TheFactory().CreateString(inText, inLength, inEncoding));
  }
}

String::String(const String& inOther) {
  if (inOther.mImpl != nullptr) mImpl = Own(inOther.mImpl->clone());
}

String::String(String&& inOther) noexcept : mImpl(inOther.mImpl) { inOther.mImpl = nullptr; }

String& String::operator=(const String& inOther) {
  if (this != &inOther) {
    String copy(inOther);
    *this = std::move(copy);
  }
  return *this;
}

String& String::operator=(String&& inOther) noexcept {
  if (this != &inOther) {
    if (mImpl != nullptr) mImpl->Release();
    mImpl = inOther.mImpl;
    inOther.mImpl = nullptr;
  }
  return *this;
}

String::~String() {
  if (mImpl != nullptr) mImpl->Release();
}

String String::Adopt(I_String* inImpl) noexcept {
  String result;
  result.mImpl = inImpl;
  return result;
}

I_String& String::Mutable() {
  if (mImpl == nullptr) mImpl = Own(TheFactory().CreateString(static_cast<const char16_t*>(nullptr), uint32_t{0}));
  return *mImpl;
}

String String::FromU16(std::u16string_view inText) {
  return String(inText.data(), static_cast<uint32_t>(inText.size()));
}

// Decodes UTF-8 leniently (a malformed byte becomes U+FFFD); strict decoding is the UTF-8
// converter's job.
String String::FromUtf8(std::string_view inText) {
  std::u16string out;
  out.reserve(inText.size());
  size_t i = 0;
  while (i < inText.size()) {
    const auto b0 = static_cast<uint8_t>(inText[i]);
    uint32_t cp = 0xFFFD;
    size_t need = 0;
    if (b0 < 0x80) {
      cp = b0;
    } else if (b0 >= 0xC2 && b0 < 0xE0) {
      cp = b0 & 0x1F, need = 1;
    } else if (b0 >= 0xE0 && b0 < 0xF0) {
      cp = b0 & 0x0F, need = 2;
    } else if (b0 >= 0xF0 && b0 < 0xF5) {
      cp = b0 & 0x07, need = 3;
    }
    size_t used = 1;
    if (need > 0) {
      bool ok = true;
      for (size_t k = 1; ok && k <= need; ++k) {
        if (i + k >= inText.size() || (static_cast<uint8_t>(inText[i + k]) & 0xC0) != 0x80) {
          ok = false;
        } else {
          cp = (cp << 6) | (static_cast<uint8_t>(inText[i + k]) & 0x3F);
        }
      }
      const uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
      if (ok && (cp < minimum[need] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
      if (ok) {
        used = need + 1;
      } else {
        cp = 0xFFFD;
      }
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += used;
  }
  return FromU16(out);
}

uint32_t String::length() const noexcept { return mImpl ? mImpl->length() : 0; }
bool String::isEmpty() const noexcept { return mImpl == nullptr || mImpl->isEmpty(); }
bool String::isSingleByte() const noexcept { return mImpl == nullptr || mImpl->isSingleByte(); }

const char16_t* String::c_str() const {
  const char16_t* text = mImpl ? mImpl->getBuffer() : nullptr;
  return text ? text : u"";
}

const char* String::c_strA() const {
  const char* text = mImpl ? mImpl->getBufferA() : nullptr;
  return text ? text : "";
}

std::u16string String::toU16() const { return std::u16string(c_str(), length()); }

std::string String::toUtf8() const {
  std::string out;
  if (isEmpty()) return out;
  if (isSingleByte()) {
    const auto* text = reinterpret_cast<const uint8_t*>(c_strA());
    for (uint32_t i = 0; i < length(); ++i) {
      if (text[i] < 0x80) {
        out.push_back(static_cast<char>(text[i]));
      } else {
        out.push_back(static_cast<char>(0xC0 | (text[i] >> 6)));
        out.push_back(static_cast<char>(0x80 | (text[i] & 0x3F)));
      }
    }
    return out;
  }
  const char16_t* text = c_str();
  const uint32_t n = length();
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t cp = text[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

int String::compare(const String& inOther) const {
  if (isEmpty() || inOther.isEmpty()) return (isEmpty() ? 0 : 1) - (inOther.isEmpty() ? 0 : 1);
  return mImpl->compare(*inOther.mImpl);
}

int String::caseCompare(const String& inOther) const {
  if (isEmpty() || inOther.isEmpty()) return (isEmpty() ? 0 : 1) - (inOther.isEmpty() ? 0 : 1);
  return mImpl->caseCompare(*inOther.mImpl, 0);
}

String& String::append(const String& inOther) {
  if (inOther.isEmpty()) return *this;
  if (&inOther == this) {
    const String copy(inOther);
    Mutable().append(*copy.mImpl);
  } else {
    Mutable().append(*inOther.mImpl);
  }
  return *this;
}

String& String::append(const char* inText, uint32_t inLength) {
  if (inText != nullptr && inLength != 0) Mutable().append(inText, inLength);
  return *this;
}

String& String::append(const char16_t* inText, uint32_t inLength) {
  if (inText != nullptr && inLength != 0) Mutable().append(inText, inLength);
  return *this;
}

String& String::append(char16_t inChar) {
  Mutable().append(inChar);
  return *this;
}

String String::left(int32_t inCount) const { return mImpl ? Adopt(Own(mImpl->left(inCount))) : String(); }
String String::right(int32_t inCount) const { return mImpl ? Adopt(Own(mImpl->right(inCount))) : String(); }

String& String::insert(int32_t inPosition, const String& inOther) {
  if (inOther.isEmpty()) return *this;
  const String copy(inOther);  // the other may be this string
  Mutable().insert(inPosition, *copy.mImpl);
  return *this;
}

String& String::remove(int32_t inPosition, int32_t inCount) {
  if (mImpl) mImpl->remove(inPosition, inCount);
  return *this;
}

void String::clear() {
  if (mImpl) mImpl->clear();
}

int32_t String::find(char16_t inChar, int32_t inStart) const { return mImpl ? mImpl->find(inChar, inStart) : -1; }
int32_t String::find(const String& inText, int32_t inStart) const {
  return mImpl ? mImpl->find(inText.c_str(), inStart) : -1;
}
int32_t String::reverseFind(char16_t inChar) const { return mImpl ? mImpl->reverseFind(inChar, -1) : -1; }
int32_t String::reverseFind(const String& inText) const {
  return mImpl ? mImpl->reverseFind(inText.c_str(), -1) : -1;
}

uint32_t String::charAt(int32_t inIndex) const { return mImpl ? mImpl->charAt(inIndex) : 0; }

int32_t String::parseInt() const { return mImpl ? mImpl->parseInt() : 0; }
uint32_t String::parseUInt() const { return mImpl ? mImpl->parseUInt() : 0; }
int64_t String::parseLLong() const { return mImpl ? mImpl->parseLLong() : 0; }
uint64_t String::parseULLong() const { return mImpl ? mImpl->parseULLong() : 0; }
double String::parseDouble() const { return mImpl ? mImpl->parseDouble() : 0.0; }

String& String::setULong(uint32_t inValue) { Mutable().setULong(inValue); return *this; }
String& String::setHex(uint32_t inValue) { Mutable().setHex(inValue); return *this; }
String& String::setHex(uint64_t inValue) { Mutable().setHex(inValue); return *this; }
String& String::addLong(int32_t inValue) { Mutable().addLong(inValue); return *this; }
String& String::addULong(uint32_t inValue) { Mutable().addULong(inValue); return *this; }
String& String::addLLong(int64_t inValue) { Mutable().addLLong(inValue); return *this; }
String& String::addULLong(uint64_t inValue) { Mutable().addULLong(inValue); return *this; }
String& String::addDouble(double inValue) { Mutable().addDouble(inValue); return *this; }
String& String::addXmlEncoding() {
  if (mImpl) mImpl->addXmlEncoding();
  return *this;
}

char16_t* String::getBuffer(int32_t inSize) { return Mutable().getBuffer(inSize); }
char16_t* String::releaseBuffer(int32_t inLength) { return Mutable().releaseBuffer(inLength); }
char* String::getBufferA(int32_t inSize) { return Mutable().getBufferA(inSize); }
uint32_t String::releaseBufferA(int32_t inLength) { return Mutable().releaseBufferA(inLength); }

}  // namespace zel
