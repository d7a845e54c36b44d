// zel::OC_StringFactory, the factory that makes every String's OC_String_Custom, and
// GetStringFactory, its one process-wide instance.
#pragma once

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "platform/strings/I_String.h"

namespace zel {

// Every CreateString returns a new string with reference count 0, or null when memory runs out.
class OC_StringFactory final : public I_StringFactory {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  I_String* CreateString(uint32_t inCapacity, char inFill, uint32_t inCount) override;
  I_String* CreateString(uint32_t inCapacity, char16_t inFill, uint32_t inCount) override;
  // With an encoding name the text is converted to UTF-16 (StToUTF16); without, as below.
  I_String* CreateString(const char* inText, uint32_t inLength, const char* inEncoding) override;
  // A single-byte copy; -1 means up to the terminator; a null text, or a length that is
  // negative as a signed number, gives an empty string.
  I_String* CreateString(const char* inText, uint32_t inLength) override;
  I_String* CreateString(const char16_t* inText, uint32_t inLength) override;
  // The units from begin to end; an end one unit before begin means up to the terminator.
  I_String* CreateString(const char16_t* inBegin, const char16_t* inEnd) override;
  I_String* CreateString(const char16_t* inText) override;

  // The one instance lives as long as the library: its count is kept, and reaching 0
  // deletes nothing.
  uint32_t AddRef() noexcept override { return mRefCount.Add(); }
  uint32_t Release() noexcept override { return mRefCount.Sub(); }
  void* QueryInterface(uint32_t inId) noexcept override {
    return InterfaceTableQueryInterface(this, sInterfaces, inId);
  }
  uint32_t RefCountValue() const noexcept { return mRefCount.Get(); }

 private:
  RefCount mRefCount;
};

// The factory of the process: made on first use, destroyed when the library is unloaded.
I_StringFactory* GetStringFactory();

}  // namespace zel
