// zel::I_Localizable (1004): the text settings a server object carries (its text encoding,
// attribute codes and the other localization values the server keeps). Databases, tables and
// string, varchar and text fields answer it; so does the process-wide system localizable.
//
// The text getters (slots 6, 11, 14) return text the object keeps: it stays valid until the
// same getter is called again on the same object, and the caller never frees it.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/strings/String.h"

namespace zel {

class I_Collator;
class I_Converter;

class I_Localizable : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1004;

  virtual smart_ptr<I_Localizable> get_ParentLocalizable() = 0;                       // 4
  virtual void put_ParentLocalizable(smart_ptr<I_Localizable> inParent, bool inFlag) = 0;  // 5
  virtual const char* get_Property6() = 0;                                             // 6
  virtual void put_Property6(const String& inText) = 0;                                // 7
  virtual void put_Property6(const char* inText) = 0;                                  // 8
  virtual int16_t get_Attribute(int16_t inCode) = 0;                                   // 9
  virtual void put_Attribute(int16_t inCode, int16_t inValue) = 0;                     // 10
  virtual const String& get_Property11() = 0;                                          // 11
  virtual void put_Property11(const String& inText) = 0;                               // 12
  virtual void put_Property11(const char* inText) = 0;                                 // 13
  virtual const String& get_TextEncoding() = 0;                                        // 14
  virtual void put_TextEncoding(const String& inName) = 0;                             // 15
  virtual void put_TextEncoding(const char* inName) = 0;                               // 16
  virtual void Method17(int16_t inValue) = 0;                                          // 17
  virtual bool get_Property18() = 0;                                                   // 18
  virtual bool get_Property19() = 0;                                                   // 19
  virtual bool get_Property20() = 0;                                                   // 20
  virtual bool get_Property21(int16_t inValue) = 0;                                    // 21
  virtual bool get_Property22() = 0;                                                   // 22
  virtual bool get_Property23() = 0;                                                   // 23
  virtual bool get_Property24() = 0;                                                   // 24
  virtual uint32_t get_Property25() = 0;                                               // 25
  virtual I_Collator* get_Collator() = 0;                                              // 26
  virtual uint32_t get_Property27() = 0;                                               // 27
  virtual I_Converter* get_Converter() = 0;                                            // 28
  virtual uint32_t get_Property29() = 0;                                               // 29
  virtual uint32_t get_Property30() = 0;                                               // 30
  virtual void Method31() = 0;                                                         // 31
  virtual void Method32() = 0;                                                         // 32
};

}  // namespace zel
