// The interfaces of the field kinds beyond I_Field: zel::I_FldString (607), zel::I_FldBlob
// (603), zel::I_FldPicture (606), zel::I_FldObjectPtr (604), zel::I_FldApproximate (609),
// zel::I_FldVariant (610) and zel::I_FldArray (611). A text field is both a BLOB field and a
// string field; a picture field is a BLOB field.
//
// Declared so far: the ids, and the slots of the approximate, array, variant and object-pointer
// kinds. The slots of the string, BLOB and picture kinds land with their operations.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"

namespace zel {

class I_Field;
class I_Table;

class I_FldString : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 607;
};

class I_FldBlob : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 603;
};

class I_FldPicture : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 606;
};

class I_FldObjectPtr : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 604;

  virtual void ObjectPtrCall4(bool inValue) = 0;                                   // 4
  // The table whose records the field points to; counted, or null.
  virtual smart_ptr<I_Table> get_Target() = 0;                                     // 5
  virtual void put_Target(smart_ptr<I_Table> inTable) = 0;                         // 6
  virtual int16_t get_Property7() = 0;                                             // 7
  virtual void put_Property7(int16_t inValue) = 0;                                 // 8
  virtual uint32_t get_Property9() = 0;                                            // 9
  virtual void put_Property9(uint32_t inValue) = 0;                                // 10
  virtual void ObjectPtrCall11(smart_ptr<I_Field> inFirst, smart_ptr<I_Field> inSecond) = 0;  // 11
};

class I_FldApproximate : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 609;

  virtual uint16_t get_Precision() = 0;               // 4
  virtual void put_Precision(uint16_t inValue) = 0;   // 5
  virtual uint16_t get_Scale() = 0;                   // 6
  virtual void put_Scale(uint16_t inValue) = 0;       // 7
};

class I_FldArray : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 611;

  virtual bool get_Flag4() = 0;                        // 4
  virtual void put_Flag4(bool inValue) = 0;            // 5
  virtual uint32_t get_Property6() = 0;                // 6
  virtual void put_Property6(uint32_t inValue) = 0;    // 7
  virtual uint32_t get_Property8() = 0;                // 8
  virtual void put_Property8(uint32_t inValue) = 0;    // 9
};

class I_FldVariant : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 610;

  virtual bool get_Flag4() = 0;                        // 4
  virtual void put_Flag4(bool inValue) = 0;            // 5
};

}  // namespace zel
