// zel::I_Field (601): one field of a table or cursor, as the application sees it. The field
// proxies answer it from their client-side state or with one request each. Access modes are
// the runtime's small enumeration values sent as i16 (2 keeps the old value on a change).
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/strings/String.h"

namespace zel {

class I_IndexStyle;
class I_Location;
class I_OStream;
class I_PropertyContainer;
class I_Set;
class I_Table;
class I_Value;
class Range;

class I_Field : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 601;
  using Values = ArrayOfSmartPtrs<I_Value>;
  using Ranges = ArrayOfSmartPtrs<Range>;

  virtual void TableAction4(smart_ptr<I_Table> inTable, uint32_t inFirst, uint16_t inSecond,
                            smart_ptr<I_PropertyContainer> inProperties) = 0;           // 4
  virtual void TableAction5(smart_ptr<I_Table> inTable, uint32_t inFirst, uint16_t inSecond,
                            smart_ptr<I_PropertyContainer> inProperties) = 0;           // 5
  virtual void LocalAction6(smart_ptr<I_Unknown> inFirst, smart_ptr<I_Unknown> inSecond) = 0;  // 6
  virtual bool get_Property7() = 0;                                                     // 7
  virtual void put_Property7(bool inValue) = 0;                                         // 8
  virtual smart_ptr<I_Value> get_DefaultValue() = 0;                                    // 9
  virtual void put_DefaultValue(smart_ptr<I_Value> inValue) = 0;                        // 10
  virtual const String& get_DefaultExpression() = 0;                                    // 11
  virtual void put_DefaultExpression(const String& inText) = 0;                         // 12
  virtual uint16_t get_ID() = 0;                                                        // 13
  virtual void put_ID(uint16_t inID) = 0;                                               // 14
  virtual smart_ptr<I_IndexStyle> get_IndexStyle() = 0;                                 // 15
  virtual void put_IndexStyle(smart_ptr<I_IndexStyle> inStyle) = 0;                     // 16
  virtual bool get_IsMethod() = 0;                                                      // 17
  virtual bool get_IsReadOnly() = 0;                                                    // 18
  virtual uint32_t get_MaxLength() = 0;                                                 // 19
  virtual bool put_MaxLength(uint32_t inLength) = 0;                                    // 20
  virtual const String& get_MethodText() = 0;                                           // 21
  virtual void put_MethodText(const String& inText) = 0;                                // 22
  virtual const String& get_Name() = 0;                                                 // 23
  virtual void put_Name(const String& inName) = 0;                                      // 24
  virtual uint32_t get_RowIndex() = 0;                                                  // 25
  virtual uint64_t get_StorageSize() = 0;                                               // 26
  virtual smart_ptr<I_Table> get_Table() = 0;                                           // 27
  virtual uint32_t get_Type() = 0;                                                      // 28
  virtual String get_TypeString(const char* inStyle) = 0;                               // 29
  virtual smart_ptr<I_PropertyContainer> get_Properties() = 0;                          // 30
  virtual bool get_Nullable() = 0;                                                      // 31
  virtual void put_Nullable(bool inValue) = 0;                                          // 32
  virtual bool get_Indexed() = 0;                                                       // 33
  virtual void put_Indexed(bool inValue) = 0;                                           // 34
  virtual bool get_Unique() = 0;                                                        // 35
  virtual void put_Unique(bool inValue) = 0;                                            // 36
  virtual bool get_Property37() = 0;                                                    // 37
  virtual uint16_t get_Property38() = 0;                                                // 38
  virtual uint16_t get_Property39() = 0;                                                // 39
  virtual bool get_IsNull() = 0;                                                        // 40
  virtual void put_IsNull(bool inNull, int16_t inAccess) = 0;                           // 41
  virtual smart_ptr<I_Value> get_Value(int16_t inAccess) = 0;                           // 42
  virtual smart_ptr<I_Value> get_Value() = 0;                                           // 43
  virtual void put_Value(smart_ptr<I_Value> inValue) = 0;                               // 44
  virtual bool get_IsChanged() = 0;                                                     // 45
  virtual void put_IsChanged(bool inChanged) = 0;                                       // 46
  virtual uint16_t get_Property47() = 0;                                                // 47
  virtual int32_t get_Property48() = 0;                                                 // 48
  virtual bool get_Property49() = 0;                                                    // 49
  virtual void LocalAction50() = 0;                                                     // 50
  virtual void Action51() = 0;                                                          // 51
  virtual void SetBlank(int16_t inAccess) = 0;                                          // 52

  // Searches on the server; a record set answer is null when the reply carries none.
  virtual smart_ptr<I_Set> FindWithChar53(smart_ptr<I_Value> inValue, char16_t inChar,
                                          smart_ptr<I_Set> inSelection, int16_t inMode) = 0;  // 53
  virtual smart_ptr<I_Set> FindWithChar54(smart_ptr<I_Value> inValue, char16_t inChar,
                                          smart_ptr<I_Set> inSelection, int16_t inMode) = 0;  // 54
  virtual smart_ptr<I_Set> FindByValue55(smart_ptr<I_Value> inValue, smart_ptr<I_Set> inSelection,
                                         int16_t inMode) = 0;                                 // 55
  virtual bool ValueExists(smart_ptr<I_Value> inValue, smart_ptr<I_Set> inSelection,
                           uint32_t* outNumber, int16_t inMode) = 0;                         // 56
  virtual smart_ptr<I_Set> FindValue(smart_ptr<I_Value> inValue, smart_ptr<I_Set> inSelection,
                                     int16_t inMode) = 0;                                     // 57
  virtual smart_ptr<I_Set> FindByValue58(smart_ptr<I_Value> inValue, smart_ptr<I_Set> inSelection,
                                         int16_t inMode) = 0;                                 // 58
  virtual smart_ptr<I_Set> FindValueLimited(smart_ptr<I_Value> inValue,
                                            smart_ptr<I_Set> inSelection, uint32_t inLimit,
                                            int16_t inMode) = 0;                              // 59
  virtual uint32_t FindSingle(smart_ptr<I_Value> inValue, smart_ptr<I_Set> inSelection,
                              int16_t inMode) = 0;                                            // 60
  virtual smart_ptr<I_Set> FindRange(smart_ptr<Range> inRange, smart_ptr<I_Set> inSelection,
                                     int16_t inMode) = 0;                                     // 61
  virtual smart_ptr<I_Set> FindRangeLimited(smart_ptr<Range> inRange,
                                            smart_ptr<I_Set> inSelection, uint32_t inLimit,
                                            int16_t inMode) = 0;                              // 62
  virtual smart_ptr<I_Set> FindValues(smart_ptr<Values> inValues, smart_ptr<I_Set> inSelection,
                                      int16_t inMode) = 0;                                    // 63
  virtual smart_ptr<I_Set> FindRanges(smart_ptr<Ranges> inRanges, smart_ptr<I_Set> inSelection,
                                      int16_t inMode) = 0;                                    // 64
  virtual smart_ptr<I_Set> FindValuesAndRanges(smart_ptr<Values> inValues,
                                               smart_ptr<Ranges> inRanges,
                                               smart_ptr<I_Set> inSelection,
                                               int16_t inMode) = 0;                           // 65
  virtual smart_ptr<I_Set> FindInSelection66(smart_ptr<I_Set> inSelection, int16_t inMode) = 0;  // 66
  virtual smart_ptr<I_Set> FindInSelection67(smart_ptr<I_Set> inSelection, int16_t inMode) = 0;  // 67
  virtual smart_ptr<I_Set> SelectionCall68(smart_ptr<I_Set> inSelection) = 0;               // 68
  virtual smart_ptr<I_Set> FindInSelection69(smart_ptr<I_Set> inSelection, int16_t inMode) = 0;  // 69

  virtual void Action70() = 0;                                                          // 70
  virtual bool Diagnose(smart_ptr<I_Location> inReport, int16_t inLevel) = 0;           // 71
  virtual bool Diagnose(smart_ptr<I_OStream> inReport, int16_t inLevel) = 0;            // 72
  virtual void Action73() = 0;                                                          // 73
  virtual void Action74() = 0;                                                          // 74
  virtual void Action75() = 0;                                                          // 75
  virtual void Action76() = 0;                                                          // 76
};

}  // namespace zel
