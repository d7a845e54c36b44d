// The interfaces of the field kinds beyond I_Field: zel::I_FldString (607), zel::I_FldBlob
// (603), zel::I_FldPicture (606), zel::I_FldObjectPtr (604), zel::I_FldApproximate (609),
// zel::I_FldVariant (610) and zel::I_FldArray (611). A text field is both a BLOB field and a
// string field; a picture field is a BLOB field.
//
// Declared so far: the ids, and the slots of the approximate, array and variant kinds. The
// slots of the string, BLOB, picture and object-pointer kinds land with their operations.
#pragma once

#include <cstdint>

#include "platform/core/Unknown.h"

namespace zel {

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
