// zel::OC_Gen_Table: the generated stub of zel::I_Table, one line per slot, each remote slot
// one call to the table's handle. The slots answered here take and pass the connection lock
// and give their default; the hand-written table replaces several of them.
#pragma once

#include <cstdint>

#include "platform/schema/I_Table.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"
#include "schema/LocationCalls.h"
#include "schema/SchemaMakers.h"

namespace zel {

// Implements the slots of I_Table by passing most of them to Call, which gets the interface member
// as a template argument and the slot's id and arguments at run time. The member supplies the C++
// types, and a second template argument says how an object or a set in the reply becomes the
// result. Slots answered here go through Passed, or straight to local::PassConnectionLock when
// they return nothing. The same id constants feed kMethods and the overrides, so the two must be
// changed together. Constructor and destructor are protected, so the class serves as a base for a
// concrete table.
class OC_Gen_Table : public I_Table, public OC_Connectable_Imp {
 public:
  // The ids of slots 39, 41, 64, 70, 71, 73 and 74 are sent by the hand-written table only.
  static constexpr uint32_t kGetProperty4 = 0x9425734D;
  // An id from here down is used in kMethods and, for a slot sent by this class, again in its
  // override. Naming the constant in both places keeps them equal; a literal in one of them could
  // drift unnoticed, since nothing here compares the two.
  static constexpr uint32_t kGetName = 0xADD678BE;
  static constexpr uint32_t kPutName = 0x9E7A2C51;
  static constexpr uint32_t kGetDatabase = 0x952E0ABD;
  static constexpr uint32_t kGetProperty8 = 0x44030A49;
  static constexpr uint32_t kGetProperty9 = 0x27EA7C4E;
  static constexpr uint32_t kGetProperty10 = 0xAB3EF7C6;
  static constexpr uint32_t kGetRecordSize = 0xEC2ADD4C;
  static constexpr uint32_t kGetFieldCount = 0xA788D503;
  static constexpr uint32_t kGetRecordCount = 0x1043CC09;
  static constexpr uint32_t kGetPhysicalRecordCount = 0x6265D946;
  static constexpr uint32_t kGetEOF = 0x725B1F11;
  static constexpr uint32_t kGetBOF = 0xB6F222C4;
  static constexpr uint32_t kGetRecID = 0x73E0E799;
  static constexpr uint32_t kPutRecID = 0x8B8AB046;
  static constexpr uint32_t kGetOID = 0xCD581569;
  static constexpr uint32_t kPutOID = 0x001CD167;
  static constexpr uint32_t kGetProperty25 = 0x362F16C6;
  static constexpr uint32_t kPutProperty25 = 0xA079162E;
  static constexpr uint32_t kGetProperty27 = 0x3FED9FEC;
  static constexpr uint32_t kPutProperty27 = 0xFCA544E8;
  static constexpr uint32_t kGetProperty29 = 0x000C24F1;
  static constexpr uint32_t kPutProperty29 = 0xEE37635A;
  static constexpr uint32_t kGetLinkCount = 0x11567D2B;
  // Overloads share a C++ name but need an id apiece, because the id is a plain number that says
  // nothing about parameter types. get_Link, get_KeyValue, Sort and Import therefore have two
  // constants each, and mixing up a pair still compiles, as both are uint32_t.
  static constexpr uint32_t kGetLinkByName = 0x3C1194C2;
  static constexpr uint32_t kGetLinkByIndex = 0xEACBC7CF;
  static constexpr uint32_t kGetKeyValueCount = 0x213C10B6;
  static constexpr uint32_t kGetKeyValueByName = 0xC1409221;
  static constexpr uint32_t kGetKeyValueByIndex = 0x0C0BAD2D;
  static constexpr uint32_t kGetKeyValueByID = 0x300AD4B1;
  static constexpr uint32_t kCreateField = 0x8FFE176D;
  static constexpr uint32_t kDropField = 0x3240609C;
  static constexpr uint32_t kChangeType = 0xFE4244C2;
  static constexpr uint32_t kCreateKeyValue = 0x58EDD3D5;
  static constexpr uint32_t kDropKeyValue = 0x90D5948A;
  static constexpr uint32_t kSetBlank = 0x1E04A44B;
  static constexpr uint32_t kAddRecord = 0x24DE7490;
  static constexpr uint32_t kDeleteRecord = 0xD304C803;
  static constexpr uint32_t kUpdateRecord = 0xCC24267D;
  static constexpr uint32_t kDeleteAllRecords = 0x61F18662;
  static constexpr uint32_t kUpdateAllRecords = 0x357D16BA;
  static constexpr uint32_t kTruncate = 0xB822C601;
  static constexpr uint32_t kFlush = 0x70139851;
  static constexpr uint32_t kFirstRecord = 0x072F5399;
  static constexpr uint32_t kLastRecord = 0xB3DA8037;
  static constexpr uint32_t kNextRecord = 0xDAB35DAE;
  static constexpr uint32_t kPrevRecord = 0x8D849742;
  // The setter comes first here: it is slot 56 and the getter is slot 57. The pairs for 25, 27 and
  // 29 run the other way, getter before setter, so this pair must not be reordered to match them.
  static constexpr uint32_t kPutProperty57 = 0x0D9BB97A;
  static constexpr uint32_t kGetProperty57 = 0x2223919D;
  static constexpr uint32_t kSelectAllRecords = 0x858DBB45;
  static constexpr uint32_t kSelectNoneRecords = 0x24EF4FDC;
  static constexpr uint32_t kInvertSelection = 0xE82DD0BC;
  static constexpr uint32_t kSortByItems = 0x626AA47E;
  static constexpr uint32_t kSortByField = 0x76208768;
  static constexpr uint32_t kMethod63 = 0xD174D163;
  // Belongs to the Diagnose overload that takes a location, slot 64. The stream overload, slot 65,
  // is listed as kAnsweredLocally and has no id.
  static constexpr uint32_t kDiagnose = 0xE9C7E055;
  static constexpr uint32_t kMethod66 = 0xA0408429;
  static constexpr uint32_t kMethod67 = 0x7EF6F0AB;
  static constexpr uint32_t kMethod68 = 0xBC27ACF6;
  static constexpr uint32_t kMethod69 = 0x95D230EB;
  static constexpr uint32_t kDump = 0x4D852E8A;
  static constexpr uint32_t kLoadDump = 0xB0218492;
  static constexpr uint32_t kExport = 0xCB8C3922;
  // Slot 73, the Import that returns an ImportResult. kImport is slot 74, the one that returns a
  // uint32_t.
  static constexpr uint32_t kImportWithResult = 0xD9FBFE73;
  static constexpr uint32_t kImport = 0x9F589489;
  // Every slot after I_Unknown's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {4, kGetProperty4}, {5, kGetName}, {6, kPutName}, {7, kGetDatabase}, {8, kGetProperty8},
      {9, kGetProperty9}, {10, kGetProperty10}, {11, kGetRecordSize}, {12, kGetFieldCount},
      {13, kAnsweredLocally}, {14, kAnsweredLocally}, {15, kAnsweredLocally},
      {16, kAnsweredLocally}, {17, kGetRecordCount}, {18, kGetPhysicalRecordCount}, {19, kGetEOF},
      {20, kGetBOF}, {21, kGetRecID}, {22, kPutRecID}, {23, kGetOID}, {24, kPutOID},
      {25, kGetProperty25}, {26, kPutProperty25}, {27, kGetProperty27}, {28, kPutProperty27},
      {29, kGetProperty29}, {30, kPutProperty29}, {31, kGetLinkCount}, {32, kGetLinkByName},
      {33, kGetLinkByIndex}, {34, kAnsweredLocally}, {35, kGetKeyValueCount},
      {36, kGetKeyValueByName}, {37, kGetKeyValueByIndex}, {38, kGetKeyValueByID},
      {39, kCreateField}, {40, kDropField}, {41, kChangeType}, {42, kCreateKeyValue},
      {43, kDropKeyValue}, {44, kSetBlank}, {45, kAddRecord}, {46, kDeleteRecord},
      {47, kUpdateRecord}, {48, kDeleteAllRecords}, {49, kUpdateAllRecords}, {50, kTruncate},
      {51, kFlush}, {52, kFirstRecord}, {53, kLastRecord}, {54, kNextRecord}, {55, kPrevRecord},
      {56, kPutProperty57}, {57, kGetProperty57}, {58, kSelectAllRecords}, {59, kSelectNoneRecords},
      {60, kInvertSelection}, {61, kSortByItems}, {62, kSortByField}, {63, kMethod63},
      {64, kDiagnose}, {65, kAnsweredLocally}, {66, kMethod66}, {67, kMethod67}, {68, kMethod68},
      {69, kMethod69}, {70, kDump}, {71, kLoadDump}, {72, kExport}, {73, kImportWithResult},
      {74, kImport},
  };

  int32_t get_Property4() override { return Call<&I::get_Property4>(this, kGetProperty4); }  // 4
  // The interface returns a reference, so the string behind the result has to live on after Call
  // returns. Code that replaces this body must not return a reference to a local String, which
  // would dangle.
  const String& get_Name() override { return Call<&I::get_Name>(this, kGetName); }           // 5
  void put_Name(const String& inName) override { Call<&I::put_Name>(this, kPutName, inName); }  // 6
  smart_ptr<I_Database> get_Database() override {                                            // 7
    // An interface pointer can't be taken from the reply as a plain value, so Object<> names the
    // function that makes the local proxy for it. Slots with number or bool results leave that
    // template argument out.
    return Call<&I::get_Database, Object<MakeDatabaseProxy>>(this, kGetDatabase);
  }
  bool get_Property8() override { return Call<&I::get_Property8>(this, kGetProperty8); }     // 8
  bool get_Property9() override { return Call<&I::get_Property9>(this, kGetProperty9); }     // 9
  // A getter with a parameter: inValue is handed to Call after the id, as a setter's value is.
  bool get_Property10(uint32_t inValue) override {                                           // 10
    return Call<&I::get_Property10>(this, kGetProperty10, inValue);
  }
  uint64_t get_RecordSize() override { return Call<&I::get_RecordSize>(this, kGetRecordSize); }  // 11
  // The count is asked for remotely, while the field lookups below are answered here. If the reply
  // says 3, get_Field(0) in this class still gives the null default and get_Fields the empty list,
  // so the count does not promise fields unless a derived class overrides those slots.
  uint16_t get_FieldCount() override { return Call<&I::get_FieldCount>(this, kGetFieldCount); }  // 12
  // The name is not looked at, hence the unnamed parameter. The null answer means that no lookup
  // took place, not that the table lacks such a field.
  smart_ptr<I_Field> get_Field(const String&) override { return Passed(local::Null<I_Field>()); }  // 13
  smart_ptr<I_Field> get_Field(uint16_t) override { return Passed(local::Null<I_Field>()); }  // 14
  smart_ptr<I_Field> get_FieldByID(uint16_t) override { return Passed(local::Null<I_Field>()); }  // 15
  smart_ptr<ArrayOfSmartPtrs<I_Field>> get_Fields() override {                               // 16
    // The answer is an empty list where the single lookups give null, so a caller can loop over it
    // and simply find nothing.
    return Passed(local::EmptyList<ArrayOfSmartPtrs<I_Field>>());
  }
  uint32_t get_RecordCount() override { return Call<&I::get_RecordCount>(this, kGetRecordCount); }  // 17
  uint32_t get_PhysicalRecordCount() override {                                              // 18
    return Call<&I::get_PhysicalRecordCount>(this, kGetPhysicalRecordCount);
  }
  bool get_EOF() override { return Call<&I::get_EOF>(this, kGetEOF); }                       // 19
  bool get_BOF() override { return Call<&I::get_BOF>(this, kGetBOF); }                       // 20
  uint32_t get_RecID() override { return Call<&I::get_RecID>(this, kGetRecID); }             // 21
  // Unlike put_Name and the put_Property setters, this one and put_OID return a bool. It is the
  // result of the call passed on unchanged, so a caller that ignores it loses that answer.
  bool put_RecID(uint32_t inRecID) override { return Call<&I::put_RecID>(this, kPutRecID, inRecID); }  // 22
  int64_t get_OID() override { return Call<&I::get_OID>(this, kGetOID); }                    // 23
  bool put_OID(int64_t inOID) override { return Call<&I::put_OID>(this, kPutOID, inOID); }   // 24
  bool get_Property25() override { return Call<&I::get_Property25>(this, kGetProperty25); }  // 25
  void put_Property25(bool inValue) override {                                               // 26
    Call<&I::put_Property25>(this, kPutProperty25, inValue);
  }
  uint32_t get_Property27() override { return Call<&I::get_Property27>(this, kGetProperty27); }  // 27
  void put_Property27(uint32_t inValue) override {                                           // 28
    Call<&I::put_Property27>(this, kPutProperty27, inValue);
  }
  bool get_Property29() override { return Call<&I::get_Property29>(this, kGetProperty29); }  // 29
  void put_Property29(bool inValue) override {                                               // 30
    Call<&I::put_Property29>(this, kPutProperty29, inValue);
  }
  uint16_t get_LinkCount() override { return Call<&I::get_LinkCount>(this, kGetLinkCount); }  // 31
  smart_ptr<I_Link> get_Link(const String& inName) override {                               // 32
    // get_Link is overloaded, so a bare &I::get_Link would not tell Call which member is meant.
    // Overload<const String&> picks the one by name, and the id beside it must be the one for the
    // same overload.
    return Call<Overload<const String&>(&I::get_Link), Object<MakeLinkProxy>>(
        this, kGetLinkByName, inName);
  }
  // The index has 16 bits here but 32 bits in get_KeyValue. An int of 65536 passed as inIndex
  // narrows to 0 and asks for link 0, so larger values have to be checked before the call.
  smart_ptr<I_Link> get_Link(uint16_t inIndex) override {                                    // 33
    return Call<Overload<uint16_t>(&I::get_Link), Object<MakeLinkProxy>>(this, kGetLinkByIndex,
                                                                          inIndex);
  }
  smart_ptr<ArrayOfSmartPtrs<I_Link>> get_Links() override {                                 // 34
    // This list is empty even when get_LinkCount reports links, because it is built here without a
    // call. To reach the links through this class, ask for them singly with get_Link.
    return Passed(local::EmptyList<ArrayOfSmartPtrs<I_Link>>());
  }
  uint32_t get_KeyValueCount() override {                                                    // 35
    return Call<&I::get_KeyValueCount>(this, kGetKeyValueCount);
  }
  // Key values are made by MakeKeyValueOfWireKind, in this lookup, the one by index and
  // GetKeyValueByID alike. All three wrap it in Object<>, not in the NewObject<> of
  // CreateKeyValue, and the wrappers are not interchangeable, as they treat proxies already
  // registered differently.
  smart_ptr<I_KeyValue> get_KeyValue(const String& inName) override {                        // 36
    return Call<Overload<const String&>(&I::get_KeyValue), Object<MakeKeyValueOfWireKind>>(
        this, kGetKeyValueByName, inName);
  }
  smart_ptr<I_KeyValue> get_KeyValue(uint32_t inIndex) override {                            // 37
    return Call<Overload<uint32_t>(&I::get_KeyValue), Object<MakeKeyValueOfWireKind>>(
        this, kGetKeyValueByIndex, inIndex);
  }
  // The ID is a signed 32-bit number and the index of get_KeyValue an unsigned one. This slot has
  // its own method name, so no Overload<> is needed, and an ID passed to get_KeyValue by mistake
  // would compile and be taken as an index.
  smart_ptr<I_KeyValue> GetKeyValueByID(int32_t inID) override {                             // 38
    return Call<&I::GetKeyValueByID, Object<MakeKeyValueOfWireKind>>(this, kGetKeyValueByID, inID);
  }
  smart_ptr<I_Field> CreateField(const String&, uint32_t, uint16_t,                          // 39
                                 smart_ptr<I_PropertyContainer>) override {
    // No field is created and none of the four arguments is used. The id for this slot stands in
    // kMethods all the same, so a listed id does not prove that this class sends the call.
    return Passed(local::Null<I_Field>());
  }
  void DropField(smart_ptr<I_Field> inField) override {                                      // 40
    // A field travels as a reference to its proxy, not as a copy of its contents. The text repeats
    // the parameter's name and is not tied to it by the compiler, so renaming the parameter means
    // changing the string as well.
    Call<&I::DropField>(this, kDropField, arg::Proxy(inField, "inField"));
  }
  smart_ptr<I_Field> ChangeType(smart_ptr<I_Field>, uint32_t, uint16_t,                      // 41
                                smart_ptr<I_PropertyContainer>) override {
    return Passed(local::Null<I_Field>());
  }
  // A new proxy for every creation, whatever the registry holds.
  smart_ptr<I_KeyValue> CreateKeyValue(const String& inName, uint64_t inValue) override {    // 42
    return Call<&I::CreateKeyValue, NewObject<MakeKeyValueOfWireKind>>(this, kCreateKeyValue,
                                                                       inName, inValue);
  }
  void DropKeyValue(smart_ptr<I_KeyValue> inKeyValue) override {                             // 43
    Call<&I::DropKeyValue>(this, kDropKeyValue, arg::Proxy(inKeyValue, "inKeyValue"));
  }
  void SetBlank(uint16_t inMode) override {                                                  // 44
    Call<&I::SetBlank>(this, kSetBlank, inMode);
  }
  uint32_t AddRecord() override { return Call<&I::AddRecord>(this, kAddRecord); }            // 45
  void DeleteRecord(uint32_t inRecID) override { Call<&I::DeleteRecord>(this, kDeleteRecord, inRecID); }  // 46
  void UpdateRecord(uint32_t inRecID) override { Call<&I::UpdateRecord>(this, kUpdateRecord, inRecID); }  // 47
  void DeleteAllRecords(smart_ptr<I_Set> inSet) override {                                   // 48
    // The set is an argument with contents, so WriteSet writes it into the request, whereas
    // DropField passes a proxy. UpdateAllRecords does the same, and both act on the set they are
    // given despite the "All" in their names.
    Call<&I::DeleteAllRecords>(this, kDeleteAllRecords, arg::Write<WriteSet>(inSet));
  }
  void UpdateAllRecords(smart_ptr<I_Set> inSet) override {                                   // 49
    Call<&I::UpdateAllRecords>(this, kUpdateAllRecords, arg::Write<WriteSet>(inSet));
  }
  void Truncate() override { Call<&I::Truncate>(this, kTruncate); }                          // 50
  void Flush() override { Call<&I::Flush>(this, kFlush); }                                   // 51
  // The four moves are separate calls with a bool result, and nothing is batched here. FirstRecord
  // followed by three NextRecord makes four remote calls, which matters in loops over large
  // tables.
  bool FirstRecord() override { return Call<&I::FirstRecord>(this, kFirstRecord); }          // 52
  bool LastRecord() override { return Call<&I::LastRecord>(this, kLastRecord); }             // 53
  bool NextRecord() override { return Call<&I::NextRecord>(this, kNextRecord); }             // 54
  bool PrevRecord() override { return Call<&I::PrevRecord>(this, kPrevRecord); }             // 55
  void put_Property57(uint32_t inValue) override {                                           // 56
    Call<&I::put_Property57>(this, kPutProperty57, inValue);
  }
  uint32_t get_Property57() override { return Call<&I::get_Property57>(this, kGetProperty57); }  // 57
  smart_ptr<I_Set> SelectAllRecords() override {                                             // 58
    // The result is an I_Set, but it is read out of the reply by ReadRowSet instead of being made
    // as a proxy. Compound<> marks that difference from the Object<> used for links and key
    // values.
    return Call<&I::SelectAllRecords, Compound<ReadRowSet>>(this, kSelectAllRecords);
  }
  smart_ptr<I_Set> SelectNoneRecords() override {                                            // 59
    return Call<&I::SelectNoneRecords, Compound<ReadRowSet>>(this, kSelectNoneRecords);
  }
  smart_ptr<I_Set> InvertSelection(smart_ptr<I_Set> inSet) override {                        // 60
    // The set goes out through WriteSet and a set comes back through ReadRowSet. Nothing here
    // changes inSet in place, so the caller has to use the returned set.
    return Call<&I::InvertSelection, Compound<ReadRowSet>>(this, kInvertSelection,
                                                           arg::Write<WriteSet>(inSet));
  }
  smart_ptr<I_Set> Sort(smart_ptr<I_Set> inSet,                                              // 61
                        smart_ptr<ArrayOfClasses<SortItem>> inItems) override {
    // Both Sort overloads begin with a set, so the whole parameter list is spelled out to choose
    // one. It must match the interface exactly, smart_ptr included, or no member is selected and
    // the code does not compile.
    return Call<Overload<smart_ptr<I_Set>, smart_ptr<ArrayOfClasses<SortItem>>>(&I::Sort),
                Compound<ReadRowSet>>(this, kSortByItems, arg::Write<WriteSet>(inSet),
                                      arg::Write<WriteSortItemArray>(inItems));
  }
  smart_ptr<I_Set> Sort(smart_ptr<I_Set> inSet, smart_ptr<I_Field> inField,                 // 62
                        bool inAscending) override {
    // Three kinds of argument meet here: the set is written by value, the field goes as a proxy
    // and inAscending as a plain bool. They are given in the order of the signature, and that
    // order should be kept.
    return Call<Overload<smart_ptr<I_Set>, smart_ptr<I_Field>, bool>(&I::Sort),
                Compound<ReadRowSet>>(this, kSortByField, arg::Write<WriteSet>(inSet),
                                      arg::Proxy(inField, "inField"), inAscending);
  }
  void Method63() override { Call<&I::Method63>(this, kMethod63); }                          // 63
  // False is a fixed answer here and tells nothing about the state of the table, since no check is
  // run. The stream overload below behaves the same way.
  bool Diagnose(smart_ptr<I_Location>, uint16_t) override { return Passed(local::False()); }  // 64
  bool Diagnose(smart_ptr<I_OStream>, uint16_t) override { return Passed(local::False()); }  // 65
  void Method66() override { Call<&I::Method66>(this, kMethod66); }                          // 66
  void Method67() override { Call<&I::Method67>(this, kMethod67); }                          // 67
  void Method68() override { Call<&I::Method68>(this, kMethod68); }                          // 68
  void Method69() override { Call<&I::Method69>(this, kMethod69); }                          // 69
  void Dump(smart_ptr<I_Location>, int8_t, uint16_t, bool, uint16_t, const char*) override {  // 70
    // Passed needs a value to return, so a void slot calls the lock helper itself. Nothing is
    // written to the location, and a normal return does not mean that a dump exists.
    local::PassConnectionLock(this);
  }
  void LoadDump(smart_ptr<I_Location>, int8_t, const char*) override {                       // 71
    // Passes the lock and returns; the location is not read and the table stays as it was.
    local::PassConnectionLock(this);
  }
  // The reply carries the file's contents, then the u32.
  uint32_t Export(uint32_t inKind, smart_ptr<I_Location> inLocation,                         // 72
                  smart_ptr<I_PropertyContainer> inProperties) override {
    // CallReadingFile takes the location directly after the id and ahead of inKind, though the
    // signature has inKind first. The location has its own place in that helper, so the arguments
    // can't simply be lined up with the signature.
    return CallReadingFile<&I::Export>(this, kExport, inLocation, inKind,
                                       arg::Write<WritePropertyContainer>(inProperties));
  }
  smart_ptr<ImportResult> Import(uint16_t, uint32_t, smart_ptr<I_Location>,                  // 73
                                 smart_ptr<I_PropertyContainer>, uint32_t) override {
    // A default-constructed smart_ptr is null, so a caller has to test the result before reading
    // anything from it.
    return Passed(smart_ptr<ImportResult>());
  }
  uint32_t Import(uint32_t, smart_ptr<I_Location>, smart_ptr<I_PropertyContainer>,          // 74
                  uint32_t) override {
    // Zero is the fixed default, given without looking at the location or importing anything. This
    // overload has four parameters and the one above five, which is what tells them apart at the
    // call.
    return Passed(local::Zero<uint32_t>());
  }

 protected:
  OC_Gen_Table() = default;
  // The destructor overrides a virtual one, so destroying a derived table through a base pointer
  // also runs the derived destructor. Being protected, it keeps outside code from deleting through
  // an OC_Gen_Table pointer.
  ~OC_Gen_Table() override = default;

 private:
  using I = I_Table;

  // A slot answered here, after passing the connection lock.
  template <class T>
  T Passed(T inAnswer) {
    // The answer is already built when the lock is passed, because arguments are evaluated before
    // the body runs. That suits fixed defaults; an answer that depends on state guarded by the
    // lock must not be computed in the call to Passed. The helper is private, so a derived class
    // has to call local::PassConnectionLock itself.
    local::PassConnectionLock(this);
    return inAnswer;
  }
};

}  // namespace zel
