// zel::OC_Gen_Field: the field-stub part of every field object, I_Buffered_Field (which
// extends I_Field) with a connectable part of its own. Every remote I_Field slot is one call
// to the field's handle; the slots with no method of their own (6, 50, 71, 72) pass the
// connection lock and give their default. The buffered policy (BufferedPolicy.h) answers most
// slots from the field's own state or guards them; I_Buffered_Field's slots are the policy's.
//
// The object results (slot 15, an index style; slot 27, a table) are resolved under the
// connection lock: handle 0 is null, a live proxy of the handle is reused after its Refresh,
// and any other handle is made by the kind's maker, which enters it in the registry.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/fields/I_Buffered_Field.h"
#include "platform/files/I_Location.h"
#include "platform/records/PropertyContainer.h"
#include "platform/schema/I_IndexStyle.h"
#include "platform/schema/I_Table.h"
#include "platform/sets/I_Set.h"
#include "platform/sets/Range.h"
#include "platform/streams/Stream.h"
#include "platform/values/I_Value.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"
#include "schema/OC_IndexStyle.h"
#include "schema/TableMaker.h"

namespace zel {

namespace field_wire {

// One value in the compound value format, made by its type (a field's own value is read by
// the field, BufferedPolicy.h).
inline void ReadOneValue(I_PacketRcv* inPacket, smart_ptr<I_Value>& ioValue) {
  ReadValue(inPacket, ioValue, nullptr);
}

// A String result returned by value (it lives in no member of the proxy).
struct StringCopy {
  using Type = String;
  static Type Read(const ReplyOf& inReply) {
    String text;
    inReply.mPacket.ReadString(text);
    return text;
  }
};

}  // namespace field_wire

class OC_Gen_Field : public I_Buffered_Field, public OC_Connectable_Imp {
 public:
  using Set = smart_ptr<I_Set>;
  using Value = smart_ptr<I_Value>;

  static constexpr uint32_t kTableAction4 = 0x6AC561BA;
  static constexpr uint32_t kTableAction5 = 0x9BF86044;
  static constexpr uint32_t kGetProperty7 = 0x1A778F1D;
  static constexpr uint32_t kPutProperty7 = 0x24F5666D;
  static constexpr uint32_t kGetDefaultValue = 0x7B3AAFA7;
  static constexpr uint32_t kPutDefaultValue = 0x064A9A20;
  static constexpr uint32_t kGetDefaultExpression = 0xEAE63CB7;
  static constexpr uint32_t kPutDefaultExpression = 0x06BD74BD;
  static constexpr uint32_t kGetID = 0x8051BAA2;
  static constexpr uint32_t kPutID = 0x7BDF9EA7;
  static constexpr uint32_t kGetIndexStyle = 0x4AAE2EBE;
  static constexpr uint32_t kPutIndexStyle = 0x3CB06565;
  static constexpr uint32_t kGetIsMethod = 0xEFDEFC91;
  static constexpr uint32_t kGetIsReadOnly = 0x81FB8134;
  static constexpr uint32_t kGetMaxLength = 0xE26C3105;
  static constexpr uint32_t kPutMaxLength = 0x715777EA;
  static constexpr uint32_t kGetMethodText = 0x72D04AB1;
  static constexpr uint32_t kPutMethodText = 0x99843CFA;
  static constexpr uint32_t kGetName = 0x5430B911;
  static constexpr uint32_t kPutName = 0xE78FDB79;
  static constexpr uint32_t kGetRowIndex = 0x7A93B7D4;
  static constexpr uint32_t kGetStorageSize = 0xAC4C0D46;
  static constexpr uint32_t kGetTable = 0x4B66D706;
  static constexpr uint32_t kGetType = 0x6C881E2F;
  static constexpr uint32_t kGetTypeString = 0xBC34BAE7;
  static constexpr uint32_t kGetProperties = 0x4F5366AA;
  static constexpr uint32_t kGetNullable = 0xA055C3AE;
  static constexpr uint32_t kPutNullable = 0xD5BB8F78;
  static constexpr uint32_t kGetIndexed = 0x0D6DE928;
  static constexpr uint32_t kPutIndexed = 0x2E133584;
  static constexpr uint32_t kGetUnique = 0xCBA7C3B1;
  static constexpr uint32_t kPutUnique = 0x6E4B2102;
  static constexpr uint32_t kGetProperty37 = 0xB02B73E5;
  static constexpr uint32_t kGetProperty38 = 0x5140A594;
  static constexpr uint32_t kGetProperty39 = 0x90169786;
  static constexpr uint32_t kGetIsNull = 0x027D509D;
  static constexpr uint32_t kPutIsNull = 0xBCF55D45;
  static constexpr uint32_t kGetValueWithMode = 0x8729A65C;
  static constexpr uint32_t kGetValue = 0xE1AAE7C3;
  static constexpr uint32_t kPutValue = 0xFDD31CE2;
  static constexpr uint32_t kGetIsChanged = 0x7A8B7521;
  static constexpr uint32_t kPutIsChanged = 0x641FB6DD;
  static constexpr uint32_t kGetProperty47 = 0x4D3091E5;
  static constexpr uint32_t kGetProperty48 = 0x54411049;
  static constexpr uint32_t kGetProperty49 = 0xE2EE4690;
  static constexpr uint32_t kAction51 = 0x338FFFFE;
  static constexpr uint32_t kSetBlank = 0xD44C3EFC;
  static constexpr uint32_t kFindWithChar53 = 0x5D35D289;
  static constexpr uint32_t kFindWithChar54 = 0x6E365FD8;
  static constexpr uint32_t kFindByValue55 = 0xD57F12B0;
  static constexpr uint32_t kValueExists = 0x06C385F0;
  static constexpr uint32_t kFindValue = 0xCF296571;
  static constexpr uint32_t kFindByValue58 = 0xDE3AE0E1;
  static constexpr uint32_t kFindValueLimited = 0x22442EEE;
  static constexpr uint32_t kFindSingle = 0x5B6000B6;
  static constexpr uint32_t kFindRange = 0xF8F04217;
  static constexpr uint32_t kFindRangeLimited = 0xBC64A9AF;
  static constexpr uint32_t kFindValues = 0x5C38A150;
  static constexpr uint32_t kFindRanges = 0x1894DF97;
  static constexpr uint32_t kFindValuesAndRanges = 0x9A2E37ED;
  static constexpr uint32_t kFindInSelection66 = 0x75C1096C;
  static constexpr uint32_t kFindInSelection67 = 0xFE39D8D0;
  static constexpr uint32_t kSelectionCall68 = 0x7A60776F;
  static constexpr uint32_t kFindInSelection69 = 0xF599A22F;
  static constexpr uint32_t kAction70 = 0x05D5E897;
  static constexpr uint32_t kDiagnose = 0x4DE7C27C;  // sent by the field object (OC_Field_imp.h)
  static constexpr uint32_t kAction73 = 0x615234C5;
  static constexpr uint32_t kAction74 = 0xD75634F9;
  static constexpr uint32_t kAction75 = 0x2D0C5B76;
  static constexpr uint32_t kAction76 = 0xE0F92142;

  static constexpr MethodSlot kMethods[] = {
      {4, kTableAction4}, {5, kTableAction5}, {6, kAnsweredLocally}, {7, kGetProperty7},
      {8, kPutProperty7}, {9, kGetDefaultValue}, {10, kPutDefaultValue},
      {11, kGetDefaultExpression}, {12, kPutDefaultExpression}, {13, kGetID}, {14, kPutID},
      {15, kGetIndexStyle}, {16, kPutIndexStyle}, {17, kGetIsMethod}, {18, kGetIsReadOnly},
      {19, kGetMaxLength}, {20, kPutMaxLength}, {21, kGetMethodText}, {22, kPutMethodText},
      {23, kGetName}, {24, kPutName}, {25, kGetRowIndex}, {26, kGetStorageSize},
      {27, kGetTable}, {28, kGetType}, {29, kGetTypeString}, {30, kGetProperties},
      {31, kGetNullable}, {32, kPutNullable}, {33, kGetIndexed}, {34, kPutIndexed},
      {35, kGetUnique}, {36, kPutUnique}, {37, kGetProperty37}, {38, kGetProperty38},
      {39, kGetProperty39}, {40, kGetIsNull}, {41, kPutIsNull}, {42, kGetValueWithMode},
      {43, kGetValue}, {44, kPutValue}, {45, kGetIsChanged}, {46, kPutIsChanged},
      {47, kGetProperty47}, {48, kGetProperty48}, {49, kGetProperty49}, {50, kAnsweredLocally},
      {51, kAction51}, {52, kSetBlank}, {53, kFindWithChar53}, {54, kFindWithChar54},
      {55, kFindByValue55}, {56, kValueExists}, {57, kFindValue}, {58, kFindByValue58},
      {59, kFindValueLimited}, {60, kFindSingle}, {61, kFindRange}, {62, kFindRangeLimited},
      {63, kFindValues}, {64, kFindRanges}, {65, kFindValuesAndRanges},
      {66, kFindInSelection66}, {67, kFindInSelection67}, {68, kSelectionCall68},
      {69, kFindInSelection69}, {70, kAction70}, {71, kDiagnose}, {72, kAnsweredLocally},
      {73, kAction73}, {74, kAction74}, {75, kAction75}, {76, kAction76},
  };

  void TableAction4(smart_ptr<I_Table> inTable, uint32_t inFirst, uint16_t inSecond,  // 4
                    smart_ptr<I_PropertyContainer> inProperties) override {
    Call<&I::TableAction4>(this, kTableAction4, arg::Proxy(inTable, "inTable"), inFirst, inSecond,
                           arg::Write<WriteObjectArray>(inProperties));
  }
  void TableAction5(smart_ptr<I_Table> inTable, uint32_t inFirst, uint16_t inSecond,  // 5
                    smart_ptr<I_PropertyContainer> inProperties) override {
    Call<&I::TableAction5>(this, kTableAction5, arg::Proxy(inTable, "inTable"), inFirst, inSecond,
                           arg::Write<WriteObjectArray>(inProperties));
  }
  void LocalAction6(smart_ptr<I_Unknown>, smart_ptr<I_Unknown>) override { Passed(); }     // 6
  bool get_Property7() override { return Call<&I::get_Property7>(this, kGetProperty7); }  // 7
  void put_Property7(bool inValue) override {                                              // 8
    Call<&I::put_Property7>(this, kPutProperty7, inValue);
  }
  Value get_DefaultValue() override {                                                      // 9
    return Call<&I::get_DefaultValue, Compound<field_wire::ReadOneValue>>(this, kGetDefaultValue);
  }
  void put_DefaultValue(Value inValue) override {                                          // 10
    Call<&I::put_DefaultValue>(this, kPutDefaultValue, arg::Write<&zel::WriteValue>(inValue));
  }
  const String& get_DefaultExpression() override {                                         // 11
    return Call<&I::get_DefaultExpression>(this, kGetDefaultExpression);
  }
  void put_DefaultExpression(const String& inText) override {                              // 12
    Call<&I::put_DefaultExpression>(this, kPutDefaultExpression, inText);
  }
  uint16_t get_ID() override { return Call<&I::get_ID>(this, kGetID); }                    // 13
  void put_ID(uint16_t inID) override { Call<&I::put_ID>(this, kPutID, inID); }            // 14
  smart_ptr<I_IndexStyle> get_IndexStyle() override {                                      // 15
    return Call<&I::get_IndexStyle, Object<MakeIndexStyleProxy>>(this, kGetIndexStyle);
  }
  void put_IndexStyle(smart_ptr<I_IndexStyle> inStyle) override {                          // 16
    Call<&I::put_IndexStyle>(this, kPutIndexStyle, arg::Proxy(inStyle, "inStyle"));
  }
  bool get_IsMethod() override { return Call<&I::get_IsMethod>(this, kGetIsMethod); }      // 17
  bool get_IsReadOnly() override { return Call<&I::get_IsReadOnly>(this, kGetIsReadOnly); }  // 18
  uint32_t get_MaxLength() override { return Call<&I::get_MaxLength>(this, kGetMaxLength); }  // 19
  bool put_MaxLength(uint32_t inLength) override {                                         // 20
    return Call<&I::put_MaxLength>(this, kPutMaxLength, inLength);
  }
  const String& get_MethodText() override {                                                // 21
    return Call<&I::get_MethodText>(this, kGetMethodText);
  }
  void put_MethodText(const String& inText) override {                                     // 22
    Call<&I::put_MethodText>(this, kPutMethodText, inText);
  }
  const String& get_Name() override { return Call<&I::get_Name>(this, kGetName); }         // 23
  void put_Name(const String& inName) override { Call<&I::put_Name>(this, kPutName, inName); }  // 24
  uint32_t get_RowIndex() override { return Call<&I::get_RowIndex>(this, kGetRowIndex); }  // 25
  uint64_t get_StorageSize() override {                                                    // 26
    return Call<&I::get_StorageSize>(this, kGetStorageSize);
  }
  smart_ptr<I_Table> get_Table() override {                                                // 27
    return Call<&I::get_Table, Object<MakeTableProxy>>(this, kGetTable);
  }
  uint32_t get_Type() override { return Call<&I::get_Type>(this, kGetType); }              // 28
  String get_TypeString(const char* inStyle) override {                                    // 29
    return Call<&I::get_TypeString, field_wire::StringCopy>(this, kGetTypeString,
                                                             arg::TextA(inStyle));
  }
  smart_ptr<I_PropertyContainer> get_Properties() override {                               // 30
    return Call<&I::get_Properties, Compound<ReadPropertyContainer>>(this, kGetProperties);
  }
  bool get_Nullable() override { return Call<&I::get_Nullable>(this, kGetNullable); }      // 31
  void put_Nullable(bool inValue) override { Call<&I::put_Nullable>(this, kPutNullable, inValue); }  // 32
  bool get_Indexed() override { return Call<&I::get_Indexed>(this, kGetIndexed); }         // 33
  void put_Indexed(bool inValue) override { Call<&I::put_Indexed>(this, kPutIndexed, inValue); }  // 34
  bool get_Unique() override { return Call<&I::get_Unique>(this, kGetUnique); }            // 35
  void put_Unique(bool inValue) override { Call<&I::put_Unique>(this, kPutUnique, inValue); }  // 36
  bool get_Property37() override { return Call<&I::get_Property37>(this, kGetProperty37); }  // 37
  uint16_t get_Property38() override { return Call<&I::get_Property38>(this, kGetProperty38); }  // 38
  uint16_t get_Property39() override { return Call<&I::get_Property39>(this, kGetProperty39); }  // 39
  bool get_IsNull() override { return Call<&I::get_IsNull>(this, kGetIsNull); }            // 40
  void put_IsNull(bool inNull, int16_t inMode) override {                                  // 41
    Call<&I::put_IsNull>(this, kPutIsNull, inNull, inMode);
  }
  Value get_Value(int16_t inMode) override {                                               // 42
    return Call<Overload<int16_t>(&I::get_Value), Compound<field_wire::ReadOneValue>>(
        this, kGetValueWithMode, inMode);
  }
  Value get_Value() override {                                                             // 43
    return Call<static_cast<Value (I::*)()>(&I::get_Value), Compound<field_wire::ReadOneValue>>(this, kGetValue);
  }
  void put_Value(Value inValue) override {                                                 // 44
    Call<&I::put_Value>(this, kPutValue, arg::Write<&zel::WriteValue>(inValue));
  }
  bool get_IsChanged() override { return Call<&I::get_IsChanged>(this, kGetIsChanged); }   // 45
  void put_IsChanged(bool inValue) override {                                              // 46
    Call<&I::put_IsChanged>(this, kPutIsChanged, inValue);
  }
  uint16_t get_Property47() override { return Call<&I::get_Property47>(this, kGetProperty47); }  // 47
  int32_t get_Property48() override { return Call<&I::get_Property48>(this, kGetProperty48); }  // 48
  bool get_Property49() override { return Call<&I::get_Property49>(this, kGetProperty49); }  // 49
  void LocalAction50() override { Passed(); }                                              // 50
  void Action51() override { Call<&I::Action51>(this, kAction51); }                        // 51
  void SetBlank(int16_t inMode) override { Call<&I::SetBlank>(this, kSetBlank, inMode); }  // 52
  Set FindWithChar53(Value inValue, char16_t inChar, Set inSelection, int16_t inMode) override {  // 53
    return Call<&I::FindWithChar53, Compound<ReadRowSet>>(
        this, kFindWithChar53, arg::Write<&zel::WriteValue>(inValue), inChar,
        arg::Write<WriteSet>(inSelection), inMode);
  }
  Set FindWithChar54(Value inValue, char16_t inChar, Set inSelection, int16_t inMode) override {  // 54
    return Call<&I::FindWithChar54, Compound<ReadRowSet>>(
        this, kFindWithChar54, arg::Write<&zel::WriteValue>(inValue), inChar,
        arg::Write<WriteSet>(inSelection), inMode);
  }
  Set FindByValue55(Value inValue, Set inSelection, int16_t inMode) override {             // 55
    return Call<&I::FindByValue55, Compound<ReadRowSet>>(
        this, kFindByValue55, arg::Write<&zel::WriteValue>(inValue), arg::Write<WriteSet>(inSelection),
        inMode);
  }
  // The reply carries the u32 before the bool; the u32 is read also when no out is given.
  bool ValueExists(Value inValue, Set inSelection, uint32_t* outCount, int16_t inMode) override {  // 56
    RemoteExchange exchange(*this, kValueExists);
    arg::PutArg(exchange.Request(), arg::Write<&zel::WriteValue>(inValue));
    arg::PutArg(exchange.Request(), arg::Write<WriteSet>(inSelection));
    arg::PutArg(exchange.Request(), inMode);
    exchange.Send();
    exchange.Receive();
    exchange.Check();
    const uint32_t count = exchange.Reply().mPacket.ReadU32();
    const bool exists = exchange.Reply().mPacket.ReadBool();
    if (outCount != nullptr) *outCount = count;
    return exists;
  }
  Set FindValue(Value inValue, Set inSelection, int16_t inMode) override {                 // 57
    return Call<&I::FindValue, Compound<ReadRowSet>>(
        this, kFindValue, arg::Write<&zel::WriteValue>(inValue), arg::Write<WriteSet>(inSelection),
        inMode);
  }
  Set FindByValue58(Value inValue, Set inSelection, int16_t inMode) override {             // 58
    return Call<&I::FindByValue58, Compound<ReadRowSet>>(
        this, kFindByValue58, arg::Write<&zel::WriteValue>(inValue), arg::Write<WriteSet>(inSelection),
        inMode);
  }
  Set FindValueLimited(Value inValue, Set inSelection, uint32_t inLimit, int16_t inMode) override {  // 59
    return Call<&I::FindValueLimited, Compound<ReadRowSet>>(
        this, kFindValueLimited, arg::Write<&zel::WriteValue>(inValue),
        arg::Write<WriteSet>(inSelection), inLimit, inMode);
  }
  uint32_t FindSingle(Value inValue, Set inSelection, int16_t inMode) override {           // 60
    return Call<&I::FindSingle>(this, kFindSingle, arg::Write<&zel::WriteValue>(inValue),
                                arg::Write<WriteSet>(inSelection), inMode);
  }
  Set FindRange(smart_ptr<Range> inRange, Set inSelection, int16_t inMode) override {      // 61
    return Call<&I::FindRange, Compound<ReadRowSet>>(
        this, kFindRange, arg::Write<WriteRange>(inRange), arg::Write<WriteSet>(inSelection),
        inMode);
  }
  Set FindRangeLimited(smart_ptr<Range> inRange, Set inSelection, uint32_t inLimit,        // 62
                       int16_t inMode) override {
    return Call<&I::FindRangeLimited, Compound<ReadRowSet>>(
        this, kFindRangeLimited, arg::Write<WriteRange>(inRange),
        arg::Write<WriteSet>(inSelection), inLimit, inMode);
  }
  Set FindValues(smart_ptr<Values> inValues, Set inSelection, int16_t inMode) override {   // 63
    return Call<&I::FindValues, Compound<ReadRowSet>>(
        this, kFindValues, arg::Write<WriteValueArray>(inValues),
        arg::Write<WriteSet>(inSelection), inMode);
  }
  Set FindRanges(smart_ptr<Ranges> inRanges, Set inSelection, int16_t inMode) override {   // 64
    return Call<&I::FindRanges, Compound<ReadRowSet>>(
        this, kFindRanges, arg::Write<WriteRangeArray>(inRanges),
        arg::Write<WriteSet>(inSelection), inMode);
  }
  Set FindValuesAndRanges(smart_ptr<Values> inValues, smart_ptr<Ranges> inRanges,          // 65
                          Set inSelection, int16_t inMode) override {
    return Call<&I::FindValuesAndRanges, Compound<ReadRowSet>>(
        this, kFindValuesAndRanges, arg::Write<WriteValueArray>(inValues),
        arg::Write<WriteRangeArray>(inRanges), arg::Write<WriteSet>(inSelection), inMode);
  }
  Set FindInSelection66(Set inSelection, int16_t inMode) override {                        // 66
    return Call<&I::FindInSelection66, Compound<ReadRowSet>>(
        this, kFindInSelection66, arg::Write<WriteSet>(inSelection), inMode);
  }
  Set FindInSelection67(Set inSelection, int16_t inMode) override {                        // 67
    return Call<&I::FindInSelection67, Compound<ReadRowSet>>(
        this, kFindInSelection67, arg::Write<WriteSet>(inSelection), inMode);
  }
  Set SelectionCall68(Set inSelection) override {                                          // 68
    return Call<&I::SelectionCall68, Compound<ReadRowSet>>(this, kSelectionCall68,
                                                           arg::Write<WriteSet>(inSelection));
  }
  Set FindInSelection69(Set inSelection, int16_t inMode) override {                        // 69
    return Call<&I::FindInSelection69, Compound<ReadRowSet>>(
        this, kFindInSelection69, arg::Write<WriteSet>(inSelection), inMode);
  }
  void Action70() override { Call<&I::Action70>(this, kAction70); }                        // 70
  bool Diagnose(smart_ptr<I_Location>, int16_t) override { Passed(); return local::False(); }  // 71
  bool Diagnose(smart_ptr<I_OStream>, int16_t) override { Passed(); return local::False(); }   // 72
  void Action73() override { Call<&I::Action73>(this, kAction73); }                        // 73
  void Action74() override { Call<&I::Action74>(this, kAction74); }                        // 74
  void Action75() override { Call<&I::Action75>(this, kAction75); }                        // 75
  void Action76() override { Call<&I::Action76>(this, kAction76); }                        // 76

 protected:
  OC_Gen_Field() = default;
  ~OC_Gen_Field() override = default;

 private:
  using I = I_Field;

  // A slot answered here, after passing the connection lock.
  void Passed() { local::PassConnectionLock(this); }
};

}  // namespace zel
