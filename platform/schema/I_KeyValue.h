// zel::I_KeyValue (1101): a key-value store of a database, a table or a link, kept by the
// server, in its slot order; its slots 4 to 13 are its storage (I_Storage). A store of a table
// also answers zel::I_KeyValue_ForTable (1102), one of a link zel::I_KeyValue_ForLink (1103).
// Parameters named by a slot number pass between caller and server unchanged.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSimples.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/files/I_Location.h"
#include "platform/schema/I_Storage.h"
#include "platform/streams/Stream.h"
#include "platform/strings/String.h"
#include "platform/values/I_Value.h"

namespace zel {

class I_Database;
class I_Link;
class I_Table;

class I_KeyValue : public I_Storage {
 public:
  static constexpr uint32_t kInterfaceId = 1101;

  virtual smart_ptr<I_Database> get_Database() = 0;                                // 14
  virtual int32_t get_ID() = 0;                                                    // 15
  virtual bool get_Property16() = 0;                                               // 16
  virtual void put_Property16(bool inValue) = 0;                                   // 17
  virtual bool get_Property18() = 0;                                               // 18
  virtual smart_ptr<ArrayOfSimples<uint32_t>> get_Property19() = 0;                // 19
  virtual int16_t get_Property20() = 0;                                            // 20
  virtual const String& get_Name() = 0;                                            // 21
  virtual int64_t get_Property22() = 0;                                            // 22
  virtual smart_ptr<I_Value> Method23() = 0;                                       // 23
  virtual smart_ptr<I_Value> GetValue(const String& inKey) = 0;                    // 24
  virtual smart_ptr<I_Value> GetValue(smart_ptr<I_Value> inKey) = 0;               // 25
  virtual void PutValue26(const String& inKey, smart_ptr<I_Value> inValue) = 0;    // 26
  virtual void PutValue26(smart_ptr<I_Value> inKey, smart_ptr<I_Value> inValue) = 0;  // 27
  virtual void PutValue28(const String& inKey, smart_ptr<I_Value> inValue) = 0;    // 28
  virtual void PutValue28(smart_ptr<I_Value> inKey, smart_ptr<I_Value> inValue) = 0;  // 29
  virtual void PutValue30(const String& inKey, smart_ptr<I_Value> inValue) = 0;    // 30
  virtual void PutValue30(smart_ptr<I_Value> inKey, smart_ptr<I_Value> inValue) = 0;  // 31
  virtual bool Method32(const String& inKey) = 0;                                  // 32
  virtual bool Method32(smart_ptr<I_Value> inKey) = 0;                             // 33
  virtual bool Diagnose(smart_ptr<I_Location> inReport, int16_t inLevel) = 0;      // 34
  virtual bool Diagnose(smart_ptr<I_OStream> inStream, int16_t inLevel) = 0;       // 35
};

class I_KeyValue_ForTable : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1102;

  virtual smart_ptr<I_Table> get_Table() = 0;                                      // 4: the owner
};

class I_KeyValue_ForLink : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1103;

  virtual smart_ptr<I_Link> get_Link() = 0;                                        // 4: the owner
};

}  // namespace zel
