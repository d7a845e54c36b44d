// OC_StringFactory and its process-wide instance.
#include "runtime/text/StringFactory.h"

#include <algorithm>
#include <new>

#include "platform/strings/StToUTF16.h"
#include "platform/strings/String.h"
#include "runtime/text/StringCustom.h"

namespace zel {

// Turns each kind of text argument into a call of an OC_String_Custom maker, with the character
// type choosing the string's form. The overloads for a pointer range and for a bare pointer only
// work out a length and pass it on, and the makers run inside MakeOrNull.
const INTERFACE_ITEM OC_StringFactory::sInterfaces[] = {
    {I_StringFactory::kInterfaceId, &InterfaceCast<OC_StringFactory, I_StringFactory>},
    {0, nullptr},
};

namespace {

// Runs a maker; running out of memory gives null instead of a string.
template <class Make>
I_String* MakeOrNull(Make&& inMake) noexcept {
  // Only std::bad_alloc becomes null; any other exception would leave a noexcept function and end
  // the process.
  try {
    return inMake();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

I_String* OC_StringFactory::CreateString(uint32_t inCapacity, char inFill, uint32_t inCount) {
  return MakeOrNull([&] { return OC_String_Custom::MakeFilled(inCapacity, inFill, inCount); });
}

I_String* OC_StringFactory::CreateString(uint32_t inCapacity, char16_t inFill, uint32_t inCount) {
  return MakeOrNull([&] { return OC_String_Custom::MakeFilled(inCapacity, inFill, inCount); });
}

I_String* OC_StringFactory::CreateString(const char* inText, uint32_t inLength, const char* inEncoding) {
  if (inEncoding == nullptr || *inEncoding == 0) return CreateString(inText, inLength);
  return MakeOrNull([&] {
    // With an encoding name the result is UTF-16 even when there is no text to convert.
    if (inText == nullptr || (inLength != String::kAll && inLength > OC_String_Custom::kMaxLength)) {
      return OC_String_Custom::MakeEmpty<char16_t>();
    }
    const String wide = StToUTF16(inText, inLength, inEncoding);
    if (wide.isEmpty()) return OC_String_Custom::MakeEmpty<char16_t>();
    // Copies the units, since wide is destroyed on return.
    return OC_String_Custom::MakeCopy(wide.c_str(), wide.length());
  });
}

I_String* OC_StringFactory::CreateString(const char* inText, uint32_t inLength) {
  return MakeOrNull([&] { return OC_String_Custom::MakeCopy(inText, inLength); });
}

I_String* OC_StringFactory::CreateString(const char16_t* inText, uint32_t inLength) {
  return MakeOrNull([&] { return OC_String_Custom::MakeCopy(inText, inLength); });
}

I_String* OC_StringFactory::CreateString(const char16_t* inBegin, const char16_t* inEnd) {
  const auto begin = reinterpret_cast<uintptr_t>(inBegin);
  const auto end = reinterpret_cast<uintptr_t>(inEnd);
  uint32_t length = 0;  // an end before begin (other than just before it) is no text
  // With begin at 0x1000, an end of 0x0FFE selects the whole terminated text, and 0x100A gives 10
  // / 2 = 5 units.
  if (end + sizeof(char16_t) == begin) {
    length = String::kAll;
  } else if (end > begin) {
    // An oversized range is capped at 0x80000000, which MakeCopy treats as no text; a plain cast
    // could wrap it to a small, wrong length.
    length = static_cast<uint32_t>(std::min<uintptr_t>((end - begin) / sizeof(char16_t), uintptr_t{OC_String_Custom::kMaxLength} + 1));
  }
  return CreateString(inBegin, length);
}

I_String* OC_StringFactory::CreateString(const char16_t* inText) { return CreateString(inText, String::kAll); }

I_StringFactory* GetStringFactory() {
  // Initialisation of a local static is thread-safe, so concurrent first calls get the same
  // instance.
  static OC_StringFactory sTheFactory;
  return &sTheFactory;
}

}  // namespace zel
