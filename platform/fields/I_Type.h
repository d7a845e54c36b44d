// zel::I_Type (2004), a named type of a database, and zel::I_Type_Enumerated (2006), a type
// whose values have names (numbered from 1). Implemented by the type proxies.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfClasses.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/strings/String.h"

namespace zel {

class I_Database;

class I_Type : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 2004;

  virtual int32_t get_ID() = 0;                                    // 4
  virtual uint32_t get_Property5() = 0;                            // 5
  virtual smart_ptr<I_Database> get_Database() = 0;                // 6
  virtual bool get_Flag7() = 0;                                    // 7
  virtual void put_Flag7(bool inValue) = 0;                        // 8
  virtual uint32_t get_ItemCount() = 0;                            // 9
  virtual const String& get_Name() = 0;                            // 10
  virtual void put_Name(const String& inName) = 0;                 // 11
  virtual bool get_Flag12() = 0;                                   // 12
  virtual void put_Flag12(bool inValue) = 0;                       // 13
  virtual bool get_Flag14() = 0;                                   // 14
  virtual void put_Flag14(bool inValue) = 0;                       // 15
  virtual uint32_t get_ModificationCount() = 0;                    // 16
  virtual const String& get_Text17() = 0;                          // 17
  virtual void put_Text17(const String& inText) = 0;               // 18
  virtual void TypeAction19(smart_ptr<I_Type> inType) = 0;         // 19
  virtual smart_ptr<I_Type> get_RelatedType() = 0;                 // 20
  virtual void TypeAction21(smart_ptr<I_Type> inType) = 0;         // 21
  virtual void TypeAction22(smart_ptr<I_Type> inType) = 0;         // 22
  virtual uint16_t get_ElementCount() = 0;                         // 23
  virtual smart_ptr<I_Type> get_Element(uint16_t inIndex) = 0;     // 24
};

class I_Type_Enumerated : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 2006;
  using Names = ArrayOfClasses<String>;

  virtual smart_ptr<Names> get_StringList4() = 0;                                      // 4
  virtual uint16_t get_Number5() = 0;                                                  // 5
  virtual void put_Number5(uint16_t inValue) = 0;                                      // 6
  virtual uint16_t get_Number7() = 0;                                                  // 7
  virtual smart_ptr<Names> get_ValueNames() = 0;                                       // 8
  virtual smart_ptr<Names> get_StringList9(const String& inText) = 0;                  // 9
  virtual const String& GetValueName(uint16_t inValue) = 0;                            // 10
  virtual const String& get_Text11(const String& inText, uint16_t inValue) = 0;        // 11
  virtual uint16_t GetValueIndex(const String& inName) = 0;                            // 12
  virtual uint16_t get_Number13(const String& inFirst, const String& inSecond) = 0;    // 13
  virtual void EnumAction14(const String& inText) = 0;                                 // 14
  virtual void EnumAction15(smart_ptr<Names> inNames) = 0;                             // 15
  virtual void EnumAction16(const String& inText, smart_ptr<Names> inNames) = 0;       // 16
  virtual void EnumAction17(const String& inText) = 0;                                 // 17
  virtual void EnumAction18(const String& inFirst, const String& inSecond) = 0;        // 18
  virtual void EnumAction19(const String& inFirst, const String& inSecond,
                            const String& inThird) = 0;                                // 19
};

}  // namespace zel
