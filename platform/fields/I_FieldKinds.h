// The interfaces of the field kinds beyond I_Field: zel::I_FldString (607), zel::I_FldBlob
// (603), zel::I_FldPicture (606), zel::I_FldObjectPtr (604), zel::I_FldApproximate (609),
// zel::I_FldVariant (610) and zel::I_FldArray (611). A text field is both a BLOB field and a
// string field; a picture field is a BLOB field.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/files/I_Location.h"
#include "platform/pictures/MemoryBlock.h"
#include "platform/sets/I_Set.h"
#include "platform/strings/String.h"
#include "platform/values/I_Value.h"

namespace zel {

class I_Field;
class I_Table;

class I_FldString : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 607;

  virtual bool get_Flag4() = 0;                                                        // 4
  virtual void put_Flag4(bool inValue) = 0;                                            // 5
  virtual bool get_Flag6() = 0;                                                        // 6
  // The searches answer the records found, or null when the server found none.
  virtual smart_ptr<I_Set> FindString7(smart_ptr<I_Value> inValue, smart_ptr<I_Set> inSelection,
                                       int16_t inMode) = 0;                            // 7
  virtual smart_ptr<I_Set> FindString8(smart_ptr<I_Value> inValue, smart_ptr<I_Set> inSelection,
                                       int16_t inMode) = 0;                            // 8
  virtual smart_ptr<I_Set> FindString9(smart_ptr<I_Value> inValue, smart_ptr<I_Set> inSelection,
                                       int16_t inMode) = 0;                            // 9
  virtual String StringCall10(const String& inText) = 0;                               // 10
};

class I_FldBlob : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 603;

  virtual bool get_Flag4() = 0;                                                        // 4
  virtual void put_Flag4(bool inValue) = 0;                                            // 5
  // Bytes of the current row's data.
  virtual uint32_t get_DataSize() = 0;                                                 // 6
  virtual void put_DataSize(uint32_t inSize) = 0;                                      // 7
  virtual uint32_t get_Property8() = 0;                                                // 8
  virtual uint32_t get_Property9() = 0;                                                // 9
  virtual void put_Property9(uint32_t inValue) = 0;                                    // 10
  virtual void DeleteData() = 0;                                                       // 11
  // Copies up to inSize bytes of the data to outBuffer (none when it is null); answers the
  // count.
  virtual uint32_t ReadData(void* outBuffer, uint32_t inSize) = 0;                     // 12
  virtual void WriteData(const void* inBytes, uint32_t inLength) = 0;                  // 13
  virtual void FromFile(smart_ptr<I_Location> inLocation) = 0;                         // 14
  virtual void ToFile(smart_ptr<I_Location> inLocation) = 0;                           // 15
  virtual bool BlobCall16(uint32_t inValue) = 0;                                       // 16
  virtual void BlobAction17() = 0;                                                     // 17
};

// Picture format codes of I_FldPicture.
inline constexpr uint32_t kPictureFormat_PICT = 1;
inline constexpr uint32_t kPictureFormat_Raw = 10;  // a memory block stored byte for byte
inline constexpr uint32_t kPictureFormat_JPEG = 20;
inline constexpr uint32_t kPictureFormat_TIFF = 21;

class I_FldPicture : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 606;

  virtual uint16_t get_Property4() = 0;                                                // 4
  virtual void put_Property4(uint16_t inValue) = 0;                                    // 5
  virtual int16_t get_Property6() = 0;                                                 // 6
  // The current row's picture as a packed bitmap, or null; the field keeps no reference.
  virtual DIBHandle GetDIB() = 0;                                                      // 7
  // Format 20 hands out the current row's own bytes (valid until they change).
  virtual bool GetData(int32_t inFormat, uint32_t inUnused, const uint8_t** outBytes,
                       uint32_t* outLength) = 0;                                       // 8
  virtual bool PutDIB(DIBHandle inDIB, uint32_t inFormat, uint16_t inQuality) = 0;     // 9
  // Format 20 stores inLength bytes at inData as they are.
  virtual bool PutData(const void* inData, uint32_t inLength, uint32_t inUnused1,
                       uint32_t inUnused2, int32_t inFormat) = 0;                      // 10
  virtual bool LocalCheck11() = 0;                                                     // 11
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
