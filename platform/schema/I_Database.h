// zel::I_Database (401): a database on the server, in its slot order. Parameters named by a
// slot number pass between caller and server unchanged.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSimples.h"
#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/fields/I_Type.h"
#include "platform/files/I_Location.h"
#include "platform/records/DTFormat.h"
#include "platform/records/OperationResults.h"
#include "platform/records/PropertyContainer.h"
#include "platform/schema/I_IndexStyle.h"
#include "platform/schema/I_KeyValue.h"
#include "platform/schema/I_Link.h"
#include "platform/streams/Stream.h"
#include "platform/strings/String.h"
#include "platform/values/I_Value.h"

namespace zel {

class I_Table;

class I_Database : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 401;

  virtual uint32_t get_Property4() = 0;                                            // 4
  virtual uint16_t get_Property5() = 0;                                            // 5
  virtual void put_Property5(uint16_t inValue) = 0;                                // 6
  virtual uint32_t get_Property7() = 0;                                            // 7
  virtual uint32_t get_IndexStyleCount() = 0;                                      // 8
  virtual uint32_t get_KeyValueCount() = 0;                                        // 9
  virtual uint32_t get_LinkCount() = 0;                                            // 10
  virtual uint32_t get_TableCount() = 0;                                           // 11
  virtual uint32_t get_TypeCount() = 0;                                            // 12
  virtual char16_t get_Property13() = 0;                                           // 13
  virtual void put_Property13(char16_t inValue) = 0;                               // 14
  virtual int16_t get_DateFormat() = 0;                                            // 15
  virtual void put_DateFormat(int16_t inFormat) = 0;                               // 16
  virtual char16_t get_DateSeparator() = 0;                                        // 17
  virtual void put_DateSeparator(char16_t inSeparator) = 0;                        // 18
  virtual char16_t get_TimeSeparator() = 0;                                        // 19
  virtual void put_TimeSeparator(char16_t inSeparator) = 0;                        // 20
  virtual uint16_t get_CenturyBound() = 0;                                         // 21
  virtual void put_CenturyBound(uint16_t inBound) = 0;                             // 22
  virtual uint32_t get_CenturyAboveBound() = 0;                                    // 23
  virtual void put_CenturyAboveBound(uint32_t inCentury) = 0;                      // 24
  virtual uint32_t get_CenturyBelowBound() = 0;                                    // 25
  virtual void put_CenturyBelowBound(uint32_t inCentury) = 0;                      // 26
  virtual DTFormat* get_DTFormat() = 0;                                            // 27: not counted
  virtual bool get_Property28() = 0;                                               // 28
  virtual void put_Property28(bool inValue) = 0;                                   // 29
  virtual bool get_Exists() = 0;                                                   // 30
  virtual bool get_IsOpen() = 0;                                                   // 31
  virtual bool get_IsReadOnly() = 0;                                               // 32
  virtual void put_IsReadOnly(bool inReadOnly) = 0;                                // 33
  virtual bool get_IsRemote() = 0;                                                 // 34
  virtual smart_ptr<I_Location> get_Location() = 0;                                // 35
  virtual void put_Location(smart_ptr<I_Location> inLocation) = 0;                 // 36
  virtual int16_t get_Property37() = 0;                                            // 37
  virtual void put_Property37(int16_t inValue) = 0;                                // 38
  virtual const String& get_Property39() = 0;                                      // 39
  virtual smart_ptr<I_Unknown> Method40() = 0;                                     // 40
  virtual void Method41(smart_ptr<I_Unknown> inObject) = 0;                        // 41
  virtual uint32_t get_Property42() = 0;                                           // 42
  virtual void put_Property42(uint32_t inValue) = 0;                               // 43
  virtual uint64_t get_Size() = 0;                                                 // 44
  virtual bool get_Property45() = 0;                                               // 45
  virtual void put_Property45(bool inValue) = 0;                                   // 46
  virtual bool get_Property47() = 0;                                               // 47
  virtual void put_Property47(bool inValue) = 0;                                   // 48
  virtual bool Method49() = 0;                                                     // 49
  virtual void Create() = 0;                                                       // 50
  virtual void Open() = 0;                                                         // 51
  virtual void Close() = 0;                                                        // 52
  virtual void Flush() = 0;                                                        // 53
  virtual void ThrowOut() = 0;                                                     // 54
  virtual void Method55(smart_ptr<I_Location> inLocation, bool inFlag) = 0;        // 55
  virtual void Method56(smart_ptr<I_Database> inDatabase, bool inFlag) = 0;        // 56
  virtual uint32_t Method57(bool inFlag) = 0;                                      // 57
  virtual smart_ptr<I_IndexStyle> get_Property58(uint32_t inValue) = 0;            // 58
  virtual smart_ptr<I_IndexStyle> get_IndexStyle(const String& inName) = 0;        // 59
  virtual smart_ptr<I_IndexStyle> get_IndexStyle(uint32_t inIndex) = 0;            // 60
  virtual smart_ptr<ArrayOfSmartPtrs<I_IndexStyle>> get_IndexStyles() = 0;         // 61
  virtual smart_ptr<I_KeyValue> get_KeyValue(const String& inName) = 0;            // 62
  virtual smart_ptr<I_KeyValue> get_KeyValue(uint32_t inIndex) = 0;                // 63
  virtual smart_ptr<I_KeyValue> GetKeyValueByID(int32_t inID) = 0;                 // 64
  virtual smart_ptr<ArrayOfSmartPtrs<I_KeyValue>> get_KeyValues() = 0;             // 65
  virtual smart_ptr<I_Link> get_Link(const String& inName) = 0;                    // 66
  virtual smart_ptr<I_Link> get_Link(uint32_t inIndex) = 0;                        // 67
  virtual smart_ptr<I_Link> GetLinkByID(int32_t inID) = 0;                         // 68
  virtual smart_ptr<ArrayOfSmartPtrs<I_Link>> get_Links() = 0;                     // 69
  virtual smart_ptr<I_Table> get_Table(const String& inName) = 0;                  // 70
  virtual smart_ptr<I_Table> get_Table(uint32_t inIndex) = 0;                      // 71
  virtual smart_ptr<I_Table> GetTableByID(int32_t inID) = 0;                       // 72
  virtual smart_ptr<ArrayOfSmartPtrs<I_Table>> get_Tables() = 0;                   // 73
  // The type of that name in the database, or null.
  virtual smart_ptr<I_Type> get_Type(const String& inName) = 0;                    // 74
  virtual smart_ptr<I_Type> get_Type(uint32_t inIndex) = 0;                        // 75
  virtual smart_ptr<I_Type> GetTypeByID(int32_t inID) = 0;                         // 76
  virtual smart_ptr<ArrayOfSmartPtrs<I_Type>> get_Types() = 0;                     // 77
  virtual smart_ptr<I_IndexStyle> CreateIndexStyle(const String& inName, bool inFlag) = 0;  // 78
  virtual void DropIndexStyle(smart_ptr<I_IndexStyle> inStyle) = 0;                // 79
  virtual smart_ptr<I_KeyValue> CreateKeyValue(const String& inName, uint64_t inValue) = 0;  // 80
  virtual smart_ptr<I_KeyValue> CreateKeyValue(const String& inName, const String& inText,
                                               uint64_t inValue) = 0;              // 81
  virtual smart_ptr<I_KeyValue> CreateKeyValue(const String& inName,
                                               smart_ptr<ArrayOfSimples<uint32_t>> inNumbers,
                                               uint64_t inValue) = 0;              // 82
  virtual void DropKeyValue(smart_ptr<I_KeyValue> inKeyValue) = 0;                 // 83
  virtual smart_ptr<I_Link> CreateLink(const String& inName, int16_t inKind,
                                       smart_ptr<I_PropertyContainer> inProperties,
                                       bool inFirst, bool inSecond) = 0;           // 84
  virtual void DropLink(smart_ptr<I_Link> inLink) = 0;                             // 85
  virtual smart_ptr<I_Table> CreateTable(const String& inName, int16_t inKind,
                                         int16_t inStorage, uint32_t inValue) = 0;  // 86
  virtual void DropTable(smart_ptr<I_Table> inTable) = 0;                          // 87
  virtual smart_ptr<I_Type> CreateType(const String& inName, uint32_t inKind) = 0;  // 88
  virtual void DropType(smart_ptr<I_Type> inType) = 0;                             // 89
  virtual smart_ptr<I_Value> CreateValue(uint32_t inType, uint16_t inParameter,
                                         void* inPointer) = 0;                     // 90
  virtual void Method91() = 0;                                                     // 91
  virtual void Method92() = 0;                                                     // 92
  virtual bool Diagnose(smart_ptr<I_Location> inLocation, uint16_t inLevel) = 0;   // 93
  virtual bool Diagnose(smart_ptr<I_OStream> inStream, uint16_t inLevel) = 0;      // 94
  virtual void Method95() = 0;                                                     // 95
  virtual void Method96() = 0;                                                     // 96
  virtual void Method97(uint32_t inFirst, uint32_t inSecond, uint32_t inThird,
                        uint32_t inFourth) = 0;                                    // 97
  virtual void Dump(smart_ptr<I_Location> inLocation, int8_t inKind, uint16_t inFirst,
                    bool inFlag, uint16_t inSecond, const char* inText) = 0;       // 98
  virtual smart_ptr<DumpResult> LoadDump(uint16_t inValue, smart_ptr<I_Location> inDumpFile,
                                         smart_ptr<I_Location> inSecond, int8_t inKind,
                                         const char* inText) = 0;                  // 99
  virtual void LoadDump(smart_ptr<I_Location> inDumpFile, smart_ptr<I_Location> inSecond,
                        uint8_t inKind, const char* inText) = 0;                   // 100
  virtual uint32_t get_Property101() = 0;                                          // 101
};

}  // namespace zel
