// zel::I_Table (2001): a table (or a cursor, which is a table too) of a database, in its slot
// order. Parameters named by a slot number pass between caller and server unchanged.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfClasses.h"
#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/fields/I_Field.h"
#include "platform/files/I_Location.h"
#include "platform/records/OperationResults.h"
#include "platform/records/PropertyContainer.h"
#include "platform/records/SortItem.h"
#include "platform/schema/I_Database.h"
#include "platform/schema/I_KeyValue.h"
#include "platform/schema/I_Link.h"
#include "platform/sets/I_Set.h"
#include "platform/streams/Stream.h"
#include "platform/strings/String.h"

namespace zel {

class I_Table : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 2001;

  virtual int32_t get_Property4() = 0;                                             // 4
  virtual const String& get_Name() = 0;                                            // 5
  virtual void put_Name(const String& inName) = 0;                                 // 6
  virtual smart_ptr<I_Database> get_Database() = 0;                                // 7: counted, or null
  virtual bool get_Property8() = 0;                                                // 8
  virtual bool get_Property9() = 0;                                                // 9
  virtual bool get_Property10(uint32_t inValue) = 0;                               // 10
  virtual uint64_t get_RecordSize() = 0;                                           // 11
  virtual uint16_t get_FieldCount() = 0;                                           // 12
  virtual smart_ptr<I_Field> get_Field(const String& inName) = 0;                  // 13
  virtual smart_ptr<I_Field> get_Field(uint16_t inIndex) = 0;                      // 14
  virtual smart_ptr<I_Field> get_FieldByID(uint16_t inID) = 0;                     // 15
  virtual smart_ptr<ArrayOfSmartPtrs<I_Field>> get_Fields() = 0;                   // 16
  virtual uint32_t get_RecordCount() = 0;                                          // 17
  virtual uint32_t get_PhysicalRecordCount() = 0;                                  // 18
  virtual bool get_EOF() = 0;                                                      // 19
  virtual bool get_BOF() = 0;                                                      // 20
  virtual uint32_t get_RecID() = 0;                                                // 21
  virtual bool put_RecID(uint32_t inRecID) = 0;                                    // 22
  virtual int64_t get_OID() = 0;                                                   // 23
  virtual bool put_OID(int64_t inOID) = 0;                                         // 24
  virtual bool get_Property25() = 0;                                               // 25
  virtual void put_Property25(bool inValue) = 0;                                   // 26
  virtual uint32_t get_Property27() = 0;                                           // 27
  virtual void put_Property27(uint32_t inValue) = 0;                               // 28
  virtual bool get_Property29() = 0;                                               // 29
  virtual void put_Property29(bool inValue) = 0;                                   // 30
  virtual uint16_t get_LinkCount() = 0;                                            // 31
  virtual smart_ptr<I_Link> get_Link(const String& inName) = 0;                    // 32
  virtual smart_ptr<I_Link> get_Link(uint16_t inIndex) = 0;                        // 33
  virtual smart_ptr<ArrayOfSmartPtrs<I_Link>> get_Links() = 0;                     // 34
  virtual uint32_t get_KeyValueCount() = 0;                                        // 35
  virtual smart_ptr<I_KeyValue> get_KeyValue(const String& inName) = 0;            // 36
  virtual smart_ptr<I_KeyValue> get_KeyValue(uint32_t inIndex) = 0;                // 37
  virtual smart_ptr<I_KeyValue> GetKeyValueByID(int32_t inID) = 0;                 // 38
  virtual smart_ptr<I_Field> CreateField(const String& inName, uint32_t inType,
                                         uint16_t inParameter,
                                         smart_ptr<I_PropertyContainer> inProperties) = 0;  // 39
  virtual void DropField(smart_ptr<I_Field> inField) = 0;                          // 40
  virtual smart_ptr<I_Field> ChangeType(smart_ptr<I_Field> inField, uint32_t inType,
                                        uint16_t inParameter,
                                        smart_ptr<I_PropertyContainer> inProperties) = 0;   // 41
  virtual smart_ptr<I_KeyValue> CreateKeyValue(const String& inName, uint64_t inValue) = 0;  // 42
  virtual void DropKeyValue(smart_ptr<I_KeyValue> inKeyValue) = 0;                 // 43
  virtual void SetBlank(uint16_t inMode) = 0;                                      // 44
  virtual uint32_t AddRecord() = 0;                                                // 45
  virtual void DeleteRecord(uint32_t inRecID) = 0;                                 // 46
  virtual void UpdateRecord(uint32_t inRecID) = 0;                                 // 47
  virtual void DeleteAllRecords(smart_ptr<I_Set> inSet) = 0;                       // 48
  virtual void UpdateAllRecords(smart_ptr<I_Set> inSet) = 0;                       // 49
  virtual void Truncate() = 0;                                                     // 50
  virtual void Flush() = 0;                                                        // 51
  virtual bool FirstRecord() = 0;                                                  // 52
  virtual bool LastRecord() = 0;                                                   // 53
  virtual bool NextRecord() = 0;                                                   // 54
  virtual bool PrevRecord() = 0;                                                   // 55
  virtual void put_Property57(uint32_t inValue) = 0;                               // 56
  virtual uint32_t get_Property57() = 0;                                           // 57
  virtual smart_ptr<I_Set> SelectAllRecords() = 0;                                 // 58
  virtual smart_ptr<I_Set> SelectNoneRecords() = 0;                                // 59
  virtual smart_ptr<I_Set> InvertSelection(smart_ptr<I_Set> inSet) = 0;            // 60
  virtual smart_ptr<I_Set> Sort(smart_ptr<I_Set> inSet,
                                smart_ptr<ArrayOfClasses<SortItem>> inItems) = 0;  // 61
  virtual smart_ptr<I_Set> Sort(smart_ptr<I_Set> inSet, smart_ptr<I_Field> inField,
                                bool inAscending) = 0;                             // 62
  virtual void Method63() = 0;                                                     // 63
  virtual bool Diagnose(smart_ptr<I_Location> inLocation, uint16_t inLevel) = 0;   // 64
  virtual bool Diagnose(smart_ptr<I_OStream> inStream, uint16_t inLevel) = 0;      // 65
  virtual void Method66() = 0;                                                     // 66
  virtual void Method67() = 0;                                                     // 67
  virtual void Method68() = 0;                                                     // 68
  virtual void Method69() = 0;                                                     // 69
  virtual void Dump(smart_ptr<I_Location> inLocation, int8_t inKind, uint16_t inFirst,
                    bool inFlag, uint16_t inSecond, const char* inText) = 0;       // 70
  virtual void LoadDump(smart_ptr<I_Location> inLocation, int8_t inKind,
                        const char* inText) = 0;                                   // 71
  virtual uint32_t Export(uint32_t inKind, smart_ptr<I_Location> inLocation,
                          smart_ptr<I_PropertyContainer> inProperties) = 0;        // 72
  virtual smart_ptr<ImportResult> Import(uint16_t inFirst, uint32_t inKind,
                                         smart_ptr<I_Location> inLocation,
                                         smart_ptr<I_PropertyContainer> inProperties,
                                         uint32_t inLast) = 0;                     // 73
  virtual uint32_t Import(uint32_t inKind, smart_ptr<I_Location> inLocation,
                          smart_ptr<I_PropertyContainer> inProperties,
                          uint32_t inLast) = 0;                                    // 74
};

}  // namespace zel
