// zel::OC_Gen_Link, zel::OC_Gen_Link2 and zel::OC_Gen_LinkOnValues: the generated stubs of the
// link interfaces, each an interface with a connectable part of its own, one line per slot,
// every remote slot one call to the link's handle. I_Link's storage slots are left to the
// object that carries these parts (OC_Link_imp runs them on its storage part).
//
// Proxy arguments travel as the handles of their own proxies and must be this session's
// proxies: a null or foreign one raises xFeatureError 0xA000 before anything is sent. The
// slots answered here pass the connection lock and give their default.
#pragma once

#include <cstdint>

#include "platform/schema/I_Database.h"
#include "platform/schema/I_Link.h"
#include "platform/schema/I_Table.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"
#include "schema/SchemaMakers.h"
#include "schema/TableMaker.h"

namespace zel {

namespace link_detail {
// A slot answered on the client, after passing the part's connection lock.
template <class T>
T Passed(const OC_Connectable_Imp* inPart, T inAnswer) {
  // The three link stubs share this helper, so it takes the connectable base as a pointer. The
  // lock is passed first and the ready-made answer is returned after it, with no request in
  // between.
  local::PassConnectionLock(inPart);
  return inAnswer;
}
}  // namespace link_detail

class OC_Gen_Link2;

namespace link_detail {
// A link given as I_Link2 travels as the handle of its second-link part, which a link on
// values may hold apart from the part it answers for I_Connectable. It is refused as every
// proxy argument is (null, of another origin, another connection or session).
class Link2Argument {
 public:
  using Params = remote::Types<smart_ptr<I_Link2>>;
  // mLink is a raw pointer and keeps nothing alive. That is enough for how the slots use this
  // class: the argument is a temporary inside the Call expression, and the slot's own smart_ptr
  // parameter holds the link until that expression ends.
  Link2Argument(const smart_ptr<I_Link2>& inLink, const char* inName)
      : mLink(inLink.get()), mProxy(inLink, inName) {}
  // Only declared here, because the body casts to OC_Gen_Link2, and dynamic_cast needs that class
  // to be complete. The definition follows the class.
  uint64_t Check(const OC_Connectable_Imp& inCaller) const;
  // Put works out the handle through Check each time and stores none, so whatever is written has
  // passed the refusal rules in this very call.
  void Put(I_PacketSnd& ioPacket, const OC_Connectable_Imp& inCaller) const {
    ioPacket.PutId(Check(inCaller));
  }

 private:
  // Used only to look for the second-link part; the refusal rules are applied through mProxy.
  I_Link2* mLink;
  arg::Proxy<I_Link2> mProxy;
};
}  // namespace link_detail

// Slots differ only in how arguments and replies are wrapped. Numbers, flags and Strings are
// passed as they are, tables and key-values as arg::Proxy, and sets through WriteSet. Replies are
// plain values, proxies built by the maker named in Object or NewObject, or sets read by
// ReadRowSet. A slot's wrapping has to match its id, since the id is what tells the server which
// arguments to expect.
class OC_Gen_Link : public I_Link, public OC_Connectable_Imp {
 public:
  // There are 49 ids here for the 51 slots from 14 to 64; the two rows without one, 62 and 64,
  // hold kAnsweredLocally instead.
  static constexpr uint32_t kGetProperty14 = 0x174A48AD;
  static constexpr uint32_t kGetID = 0x65A1BD57;
  static constexpr uint32_t kGetIsBetween = 0xE1D45557;
  static constexpr uint32_t kGetDatabase = 0x5D4FDEAA;
  static constexpr uint32_t kGetProperty18 = 0x4E93E19C;
  static constexpr uint32_t kGetProperty19 = 0x0CF226FE;
  static constexpr uint32_t kGetProperty20 = 0x23BDB874;
  static constexpr uint32_t kGetProperty21 = 0xB0F22065;
  static constexpr uint32_t kGetName = 0x0E4D1A30;
  static constexpr uint32_t kPutName = 0x45619D6F;
  static constexpr uint32_t kGetProperty24 = 0x1588D5CC;
  static constexpr uint32_t kPutProperty24 = 0xC810A204;
  static constexpr uint32_t kGetProperty26 = 0x6D56DF36;
  static constexpr uint32_t kPutProperty26 = 0x7D09F089;
  static constexpr uint32_t kGetKeyValueCount = 0xA436AC64;
  static constexpr uint32_t kGetTable = 0xE4C962EB;
  static constexpr uint32_t kGetProperty30 = 0x5CC84E9F;
  static constexpr uint32_t kPutProperty30 = 0x566843EA;
  static constexpr uint32_t kGetProperty32 = 0xBD3129F8;
  static constexpr uint32_t kGetKeyValueByName = 0xB1AB02E5;
  static constexpr uint32_t kGetKeyValueByIndex = 0xB8800233;
  static constexpr uint32_t kGetKeyValueByID = 0x7E98A6D2;
  static constexpr uint32_t kCreateKeyValue = 0x16BA3E51;
  static constexpr uint32_t kDropKeyValue = 0xD8134172;
  static constexpr uint32_t kGetIsLinked = 0x339A7B38;
  static constexpr uint32_t kCountLinked = 0x0DE5CBAE;
  // The number in a FindRecords id follows the method name, not the slot. For example,
  // kFindRecords40InSet is sent from slot 43, and kFindRecords44 from slot 45. Pair ids with slots
  // by kMethods, not by their names.
  static constexpr uint32_t kFindRecords40 = 0x7947A2E5;
  static constexpr uint32_t kFindRecords41 = 0xBDB4A63A;
  static constexpr uint32_t kFindRecords42 = 0x62A41535;
  static constexpr uint32_t kFindRecords40InSet = 0x8D480109;
  static constexpr uint32_t kFindRecords44InSet = 0x1029C6D6;
  static constexpr uint32_t kFindRecords44 = 0x64EA21F2;
  static constexpr uint32_t kFindRecords46InSet = 0x4F5B7C0E;
  static constexpr uint32_t kFindRecords46 = 0x700AB329;
  static constexpr uint32_t kFindRecords48InSet = 0x6F90B649;
  static constexpr uint32_t kFindRecords48 = 0xA4F34556;
  static constexpr uint32_t kLinkRecords = 0xD2D8CF67;
  static constexpr uint32_t kMethod51 = 0x6F4CB173;
  static constexpr uint32_t kUnlinkRecords = 0xBF167815;
  static constexpr uint32_t kMethod53 = 0xEE81A02F;
  static constexpr uint32_t kMethod54 = 0x76692747;
  static constexpr uint32_t kMethod55 = 0xF31C807E;
  static constexpr uint32_t kMethod56 = 0xE847B3B5;
  static constexpr uint32_t kMethod57 = 0x9799026A;
  static constexpr uint32_t kMethod58 = 0x7595F861;
  static constexpr uint32_t kMethod59 = 0x41AEDD4C;
  static constexpr uint32_t kMethod60 = 0xD518FA29;
  // Slot 61 keeps this id in kMethods although the body below answers locally. The other Diagnose
  // overload, slot 62, has no id at all.
  static constexpr uint32_t kDiagnose = 0x635ABBAD;  // sent by the hand-written link only
  static constexpr uint32_t kMethod63 = 0x66540EC7;
  // Every slot after I_Storage's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {14, kGetProperty14}, {15, kGetID}, {16, kGetIsBetween}, {17, kGetDatabase},
      {18, kGetProperty18}, {19, kGetProperty19}, {20, kGetProperty20}, {21, kGetProperty21},
      {22, kGetName}, {23, kPutName}, {24, kGetProperty24}, {25, kPutProperty24},
      {26, kGetProperty26}, {27, kPutProperty26}, {28, kGetKeyValueCount}, {29, kGetTable},
      {30, kGetProperty30}, {31, kPutProperty30}, {32, kGetProperty32},
      {33, kGetKeyValueByName}, {34, kGetKeyValueByIndex}, {35, kGetKeyValueByID},
      {36, kCreateKeyValue}, {37, kDropKeyValue}, {38, kGetIsLinked}, {39, kCountLinked},
      {40, kFindRecords40}, {41, kFindRecords41}, {42, kFindRecords42},
      {43, kFindRecords40InSet}, {44, kFindRecords44InSet}, {45, kFindRecords44},
      {46, kFindRecords46InSet}, {47, kFindRecords46}, {48, kFindRecords48InSet},
      {49, kFindRecords48}, {50, kLinkRecords}, {51, kMethod51}, {52, kUnlinkRecords},
      {53, kMethod53}, {54, kMethod54}, {55, kMethod55}, {56, kMethod56}, {57, kMethod57},
      {58, kMethod58}, {59, kMethod59}, {60, kMethod60}, {61, kDiagnose},
      {62, kAnsweredLocally}, {63, kMethod63}, {64, kAnsweredLocally},
  };

  // I_Connectable 12 of this part: the link's own slot 18, the same request.
  bool get_Property12() override { return OC_Gen_Link::get_Property18(); }

  uint16_t get_Property14() override { return Call<&I::get_Property14>(this, kGetProperty14); }  // 14
  int32_t get_ID() override { return Call<&I::get_ID>(this, kGetID); }                        // 15
  // Both tables are checked as proxies, so a null one does not stand for "any table" but is
  // refused. They are passed in parameter order, first then second.
  bool get_IsBetween(smart_ptr<I_Table> inFirst, smart_ptr<I_Table> inSecond) override {       // 16
    return Call<&I::get_IsBetween>(this, kGetIsBetween, arg::Proxy(inFirst, "inFirst"),
                                   arg::Proxy(inSecond, "inSecond"));
  }
  smart_ptr<I_Database> get_Database() override {                                           // 17
    return Call<&I::get_Database, Object<MakeDatabaseProxy>>(this, kGetDatabase);
  }
  // get_Property12 calls this body by its qualified name, which bypasses virtual dispatch. A
  // derived class that overrides slot 18 therefore does not change what get_Property12 answers; it
  // has to override both if they are to agree.
  bool get_Property18() override { return Call<&I::get_Property18>(this, kGetProperty18); }  // 18
  bool get_Property19() override { return Call<&I::get_Property19>(this, kGetProperty19); }  // 19
  bool get_Property20() override { return Call<&I::get_Property20>(this, kGetProperty20); }  // 20
  int16_t get_Property21() override { return Call<&I::get_Property21>(this, kGetProperty21); }  // 21
  // Read into this object's own String for the slot.
  const String& get_Name() override { return Call<&I::get_Name>(this, kGetName); }           // 22
  // The new name goes out as a request of its own. A caller that wants to see the name the server
  // now holds has to call get_Name again.
  void put_Name(const String& inName) override { Call<&I::put_Name>(this, kPutName, inName); }  // 23
  int16_t get_Property24() override { return Call<&I::get_Property24>(this, kGetProperty24); }  // 24
  void put_Property24(int16_t inValue) override {                                            // 25
    Call<&I::put_Property24>(this, kPutProperty24, inValue);
  }
  int16_t get_Property26() override { return Call<&I::get_Property26>(this, kGetProperty26); }  // 26
  void put_Property26(int16_t inValue) override {                                            // 27
    Call<&I::put_Property26>(this, kPutProperty26, inValue);
  }
  uint32_t get_KeyValueCount() override {                                                    // 28
    return Call<&I::get_KeyValueCount>(this, kGetKeyValueCount);
  }
  // The index is sent as given, with no range test on this side, so an index that is too large
  // still costs a request and is judged by the server.
  smart_ptr<I_Table> get_Table(uint32_t inIndex) override {                                  // 29
    return Call<&I::get_Table, Object<MakeTableProxy>>(this, kGetTable, inIndex);
  }
  smart_ptr<I_Table> get_Property30() override {                                             // 30
    return Call<&I::get_Property30, Object<MakeTableProxy>>(this, kGetProperty30);
  }
  // Because the table goes through arg::Proxy, null cannot be used to clear the property: it
  // raises the error before the request is made. The getter has no such limit on what it may
  // receive.
  void put_Property30(smart_ptr<I_Table> inTable) override {                                 // 31
    Call<&I::put_Property30>(this, kPutProperty30, arg::Proxy(inTable, "inTable"));
  }
  uint32_t get_Property32() override { return Call<&I::get_Property32>(this, kGetProperty32); }  // 32
  // Overload is needed because get_KeyValue names both this slot and the next. The key-value slots
  // 33 to 36 all use the maker MakeKeyValueOfWireKind, so one that returns a key-value should be
  // given the same maker.
  smart_ptr<I_KeyValue> get_KeyValue(const String& inName) override {                        // 33
    return Call<Overload<const String&>(&I::get_KeyValue), Object<MakeKeyValueOfWireKind>>(
        this, kGetKeyValueByName, inName);
  }
  // This takes a position, while GetKeyValueByID takes the signed number that get_ID of a
  // key-value returns. The two integer types convert silently, so an ID passed here compiles and
  // asks for a different thing under a different request id.
  smart_ptr<I_KeyValue> get_KeyValue(uint32_t inIndex) override {                            // 34
    return Call<Overload<uint32_t>(&I::get_KeyValue), Object<MakeKeyValueOfWireKind>>(
        this, kGetKeyValueByIndex, inIndex);
  }
  smart_ptr<I_KeyValue> GetKeyValueByID(int32_t inID) override {                             // 35
    return Call<&I::GetKeyValueByID, Object<MakeKeyValueOfWireKind>>(this, kGetKeyValueByID, inID);
  }
  // The only slot in these link stubs whose reply is read with NewObject; the slots that return
  // objects already there use Object. Keep that difference when copying this body.
  smart_ptr<I_KeyValue> CreateKeyValue(const String& inName, uint64_t inValue) override {    // 36
    return Call<&I::CreateKeyValue, NewObject<MakeKeyValueOfWireKind>>(this, kCreateKeyValue,
                                                                       inName, inValue);
  }
  // Only the request is made here. The caller's smart_ptr to the dropped key-value is not reset,
  // so the caller still holds that proxy afterwards.
  void DropKeyValue(smart_ptr<I_KeyValue> inKeyValue) override {                             // 37
    Call<&I::DropKeyValue>(this, kDropKeyValue, arg::Proxy(inKeyValue, "inKeyValue"));
  }
  // Both record numbers are plain integers of the same type. Swapping them cannot be caught by the
  // compiler, so the order of the slot's parameters must be kept in the call.
  bool get_IsLinked(uint32_t inFirst, uint32_t inSecond) override {                          // 38
    return Call<&I::get_IsLinked>(this, kGetIsLinked, inFirst, inSecond);
  }
  // Takes the same four arguments as the record form of FindRecords40 but returns a number, so no
  // set has to be read from the reply.
  uint32_t CountLinked(uint32_t inRecID, smart_ptr<I_Table> inFrom, smart_ptr<I_Table> inTo,  // 39
                       int16_t inMode) override {
    return Call<&I::CountLinked>(this, kCountLinked, inRecID, arg::Proxy(inFrom, "inFrom"),
                                 arg::Proxy(inTo, "inTo"), inMode);
  }
  // The record form of a name that slot 43 shares, hence the full parameter list in Overload. The
  // result is read out of the reply by ReadRowSet, unlike a table, which comes back as a proxy.
  smart_ptr<I_Set> FindRecords40(uint32_t inRecID, smart_ptr<I_Table> inFrom,                // 40
                                 smart_ptr<I_Table> inTo, int16_t inMode) override {
    return Call<Overload<uint32_t, smart_ptr<I_Table>, smart_ptr<I_Table>, int16_t>(
                    &I::FindRecords40),
                Compound<ReadRowSet>>(this, kFindRecords40, inRecID, arg::Proxy(inFrom, "inFrom"),
                                      arg::Proxy(inTo, "inTo"), inMode);
  }
  // Same parameters and reply as slot 40, but this name has a single form, so the method can be
  // named without Overload.
  smart_ptr<I_Set> FindRecords41(uint32_t inRecID, smart_ptr<I_Table> inFrom,                // 41
                                 smart_ptr<I_Table> inTo, int16_t inMode) override {
    return Call<&I::FindRecords41, Compound<ReadRowSet>>(
        this, kFindRecords41, inRecID, arg::Proxy(inFrom, "inFrom"), arg::Proxy(inTo, "inTo"),
        inMode);
  }
  // No record and no set is passed: the request holds only the two tables and the mode.
  smart_ptr<I_Set> FindRecords42(smart_ptr<I_Table> inFrom, smart_ptr<I_Table> inTo,         // 42
                                 int16_t inMode) override {
    return Call<&I::FindRecords42, Compound<ReadRowSet>>(
        this, kFindRecords42, arg::Proxy(inFrom, "inFrom"), arg::Proxy(inTo, "inTo"), inMode);
  }
  // The set form of FindRecords40. The set is written into the request by WriteSet and is not an
  // arg::Proxy, so the rule that arguments must be this session's proxies applies to the two
  // tables but not to the set.
  smart_ptr<I_Set> FindRecords40(smart_ptr<I_Set> inSet, smart_ptr<I_Table> inFrom,          // 43
                                 smart_ptr<I_Table> inTo, int16_t inMode) override {
    return Call<Overload<smart_ptr<I_Set>, smart_ptr<I_Table>, smart_ptr<I_Table>, int16_t>(
                    &I::FindRecords40),
                Compound<ReadRowSet>>(this, kFindRecords40InSet, arg::Write<WriteSet>(inSet),
                                      arg::Proxy(inFrom, "inFrom"), arg::Proxy(inTo, "inTo"),
                                      inMode);
  }
  // From here to slot 49 the set form of each name comes before the record form, the reverse of
  // slots 40 and 43. Slots 44, 46 and 48 share one signature, so a wrong id among them would still
  // compile.
  smart_ptr<I_Set> FindRecords44(smart_ptr<I_Set> inSet, smart_ptr<I_Table> inTable,         // 44
                                 uint32_t inValue, bool inFirst, bool inSecond) override {
    return Call<Overload<smart_ptr<I_Set>, smart_ptr<I_Table>, uint32_t, bool, bool>(
                    &I::FindRecords44),
                Compound<ReadRowSet>>(this, kFindRecords44InSet, arg::Write<WriteSet>(inSet),
                                      arg::Proxy(inTable, "inTable"), inValue, inFirst, inSecond);
  }
  // For example, FindRecords44(7, table, 3, true, false) passes, under kFindRecords44, the record
  // number 7, the handle of table, then 3, true and false. With a set as first argument the call
  // goes to slot 44 and its other id instead.
  smart_ptr<I_Set> FindRecords44(uint32_t inRecID, smart_ptr<I_Table> inTable,               // 45
                                 uint32_t inValue, bool inFirst, bool inSecond) override {
    return Call<Overload<uint32_t, smart_ptr<I_Table>, uint32_t, bool, bool>(&I::FindRecords44),
                Compound<ReadRowSet>>(this, kFindRecords44, inRecID,
                                      arg::Proxy(inTable, "inTable"), inValue, inFirst, inSecond);
  }
  // Matches slot 44 argument for argument. What sets it apart is the method named in Overload and
  // the id, and both have to be changed together.
  smart_ptr<I_Set> FindRecords46(smart_ptr<I_Set> inSet, smart_ptr<I_Table> inTable,         // 46
                                 uint32_t inValue, bool inFirst, bool inSecond) override {
    return Call<Overload<smart_ptr<I_Set>, smart_ptr<I_Table>, uint32_t, bool, bool>(
                    &I::FindRecords46),
                Compound<ReadRowSet>>(this, kFindRecords46InSet, arg::Write<WriteSet>(inSet),
                                      arg::Proxy(inTable, "inTable"), inValue, inFirst, inSecond);
  }
  // The first argument's type alone decides between this slot and slot 46: a number selects the
  // record form, a smart_ptr to a set the other.
  smart_ptr<I_Set> FindRecords46(uint32_t inRecID, smart_ptr<I_Table> inTable,               // 47
                                 uint32_t inValue, bool inFirst, bool inSecond) override {
    return Call<Overload<uint32_t, smart_ptr<I_Table>, uint32_t, bool, bool>(&I::FindRecords46),
                Compound<ReadRowSet>>(this, kFindRecords46, inRecID,
                                      arg::Proxy(inTable, "inTable"), inValue, inFirst, inSecond);
  }
  smart_ptr<I_Set> FindRecords48(smart_ptr<I_Set> inSet, smart_ptr<I_Table> inTable,         // 48
                                 uint32_t inValue, bool inFirst, bool inSecond) override {
    return Call<Overload<smart_ptr<I_Set>, smart_ptr<I_Table>, uint32_t, bool, bool>(
                    &I::FindRecords48),
                Compound<ReadRowSet>>(this, kFindRecords48InSet, arg::Write<WriteSet>(inSet),
                                      arg::Proxy(inTable, "inTable"), inValue, inFirst, inSecond);
  }
  // The last of the FindRecords slots of this interface. inValue and the two flags are passed on
  // unexamined, as in slots 44 to 48.
  smart_ptr<I_Set> FindRecords48(uint32_t inRecID, smart_ptr<I_Table> inTable,               // 49
                                 uint32_t inValue, bool inFirst, bool inSecond) override {
    return Call<Overload<uint32_t, smart_ptr<I_Table>, uint32_t, bool, bool>(&I::FindRecords48),
                Compound<ReadRowSet>>(this, kFindRecords48, inRecID,
                                      arg::Proxy(inTable, "inTable"), inValue, inFirst, inSecond);
  }
  // OC_Gen_Link2 has a method with this same name and parameters but another id and its own
  // handle. An object built from both stubs has to say which part it means.
  void LinkRecords(uint32_t inFirst, uint32_t inSecond) override {                           // 50
    Call<&I::LinkRecords>(this, kLinkRecords, inFirst, inSecond);
  }
  // The record number comes first and the table second, and a null table is refused, so the
  // request cannot be made for a record alone.
  void Method51(uint32_t inRecID, smart_ptr<I_Table> inTable, int16_t inMode) override {     // 51
    Call<&I::Method51>(this, kMethod51, inRecID, arg::Proxy(inTable, "inTable"), inMode);
  }
  void UnlinkRecords(uint32_t inFirst, uint32_t inSecond) override {                         // 52
    Call<&I::UnlinkRecords>(this, kUnlinkRecords, inFirst, inSecond);
  }
  // Method55 has exactly these parameters too. Only the id and the named method separate the two
  // requests.
  void Method53(uint32_t inRecID, smart_ptr<I_Table> inTable, bool inFlag,                   // 53
                int16_t inMode) override {
    Call<&I::Method53>(this, kMethod53, inRecID, arg::Proxy(inTable, "inTable"), inFlag, inMode);
  }
  // Like Method53 but with no record number, so nothing in the request limits it to one record.
  void Method54(smart_ptr<I_Table> inTable, bool inFlag, int16_t inMode) override {          // 54
    Call<&I::Method54>(this, kMethod54, arg::Proxy(inTable, "inTable"), inFlag, inMode);
  }
  void Method55(uint32_t inRecID, smart_ptr<I_Table> inTable, bool inFlag,                   // 55
                int16_t inMode) override {
    Call<&I::Method55>(this, kMethod55, inRecID, arg::Proxy(inTable, "inTable"), inFlag, inMode);
  }
  // Here and in Method57 the table comes before the record number, the reverse of Method51,
  // Method53 and Method55. The call keeps the order of its own slot, so arguments must not be
  // copied across from those.
  bool Method56(smart_ptr<I_Table> inTable, uint32_t inRecID, int16_t inMode) override {     // 56
    return Call<&I::Method56>(this, kMethod56, arg::Proxy(inTable, "inTable"), inRecID, inMode);
  }
  bool Method57(smart_ptr<I_Table> inTable, uint32_t inRecID, int16_t inMode) override {     // 57
    return Call<&I::Method57>(this, kMethod57, arg::Proxy(inTable, "inTable"), inRecID, inMode);
  }
  void Method58(bool inFlag) override { Call<&I::Method58>(this, kMethod58, inFlag); }       // 58
  void Method59() override { Call<&I::Method59>(this, kMethod59); }                          // 59
  void Method60() override { Call<&I::Method60>(this, kMethod60); }                          // 60
  // The location and the number are unnamed because they are not used: the answer is false
  // whatever is passed. A derived class has to override this slot for kDiagnose to be sent.
  bool Diagnose(smart_ptr<I_Location>, int16_t) override {                                   // 61
    return link_detail::Passed(this, local::False());
  }
  // The stream is neither written to nor checked, so a null one is harmless to this body.
  bool Diagnose(smart_ptr<I_OStream>, int16_t) override {                                    // 62
    return link_detail::Passed(this, local::False());
  }
  // A remote slot between two that are answered here, 62 and 64; it is the last row of kMethods
  // with an id.
  void Method63() override { Call<&I::Method63>(this, kMethod63); }                          // 63
  // Gives a null pointer every time, so callers of this stub have to test the result before using
  // it.
  smart_ptr<I_ForeignPlugin> get_ForeignPlugin() override {                                  // 64
    return link_detail::Passed(this, local::Null<I_ForeignPlugin>());
  }

 protected:
  // Protected, as is the destructor, because the stub leaves the storage slots open and is meant
  // to be completed by a derived class.
  OC_Gen_Link() = default;
  ~OC_Gen_Link() override = default;

 private:
  using I = I_Link;
};

// A second interface of a link, with its own connectable base and therefore its own handle. Its
// slots take no table where OC_Gen_Link's similar ones do; for example, FindRecords17 here has the
// record, value and flags only, while FindRecords44 there also takes a table.
class OC_Gen_Link2 : public I_Link2, public OC_Connectable_Imp {
 public:
  // Ids are per interface: kGetProperty4, kLinkRecords and kUnlinkRecords also exist in sibling
  // stubs with other values. Code that derives from several stubs must qualify the constant. Here
  // 23 ids serve 24 slots, since slot 26 is answered locally.
  static constexpr uint32_t kGetProperty4 = 0xD41EC99A;
  static constexpr uint32_t kGetProperty5 = 0xDD14CBCE;
  static constexpr uint32_t kGetJoinsDistinctTables = 0x811169EA;
  static constexpr uint32_t kLinkRecords = 0x20FAC2DE;
  static constexpr uint32_t kUnlinkRecords = 0xE8329C9D;
  static constexpr uint32_t kLinkRecordToSet = 0xD1931415;
  static constexpr uint32_t kLinkSetToRecord = 0x3ADA8AAC;
  static constexpr uint32_t kMethod11 = 0x80A030D5;
  static constexpr uint32_t kMethod12 = 0x76DDE7EC;
  static constexpr uint32_t kFindRecords13 = 0xA02CD278;
  static constexpr uint32_t kFindRecords14 = 0x688D18E0;
  static constexpr uint32_t kFindRecords15 = 0x5F38FBC9;
  static constexpr uint32_t kFindRecords16 = 0x2F958424;
  // As in OC_Gen_Link, the number comes from the method name. Each set form comes first, so
  // kFindRecords17InSet is slot 17 and kFindRecords17 is slot 18, and likewise 19 and 20, then 21
  // and 22.
  static constexpr uint32_t kFindRecords17InSet = 0x1D1AA794;
  static constexpr uint32_t kFindRecords17 = 0x362FC625;
  static constexpr uint32_t kFindRecords19InSet = 0xDA425134;
  static constexpr uint32_t kFindRecords19 = 0x51887273;
  static constexpr uint32_t kFindRecords21InSet = 0x700CEBFF;
  static constexpr uint32_t kFindRecords21 = 0xA46F62A8;
  static constexpr uint32_t kMethod23 = 0x6B49C8A8;
  static constexpr uint32_t kMethod24 = 0x9362DCBB;
  static constexpr uint32_t kMethod25 = 0xD6E9CA43;
  static constexpr uint32_t kGetOtherTable = 0xC43701DA;
  // Every slot after I_Unknown's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {4, kGetProperty4}, {5, kGetProperty5}, {6, kGetJoinsDistinctTables}, {7, kLinkRecords},
      {8, kUnlinkRecords}, {9, kLinkRecordToSet}, {10, kLinkSetToRecord}, {11, kMethod11},
      {12, kMethod12}, {13, kFindRecords13}, {14, kFindRecords14}, {15, kFindRecords15},
      {16, kFindRecords16}, {17, kFindRecords17InSet}, {18, kFindRecords17},
      {19, kFindRecords19InSet}, {20, kFindRecords19}, {21, kFindRecords21InSet},
      {22, kFindRecords21}, {23, kMethod23}, {24, kMethod24}, {25, kMethod25},
      {26, kAnsweredLocally}, {27, kGetOtherTable},
  };

  uint16_t get_Property4() override { return Call<&I::get_Property4>(this, kGetProperty4); }  // 4
  uint16_t get_Property5() override { return Call<&I::get_Property5>(this, kGetProperty5); }  // 5
  bool get_JoinsDistinctTables() override {                                                  // 6
    return Call<&I::get_JoinsDistinctTables>(this, kGetJoinsDistinctTables);
  }
  // LinkRecords has three overloads in this interface, slots 7, 9 and 10, so each body spells out
  // the parameter types it means.
  void LinkRecords(uint32_t inFirst, uint32_t inSecond) override {                           // 7
    Call<Overload<uint32_t, uint32_t>(&I::LinkRecords)>(this, kLinkRecords, inFirst, inSecond);
  }
  void UnlinkRecords(uint32_t inFirst, uint32_t inSecond) override {                         // 8
    Call<&I::UnlinkRecords>(this, kUnlinkRecords, inFirst, inSecond);
  }
  // The record number is passed first and the set second. Slot 10 takes the same two kinds of
  // argument the other way round under another id, so the order of the arguments chooses the
  // request.
  void LinkRecords(uint32_t inRecID, smart_ptr<I_Set> inSet) override {                      // 9
    Call<Overload<uint32_t, smart_ptr<I_Set>>(&I::LinkRecords)>(this, kLinkRecordToSet, inRecID,
                                                                arg::Write<WriteSet>(inSet));
  }
  // Not a shortcut to slot 9 with its arguments swapped: the set goes first here, and the id is
  // kLinkSetToRecord.
  void LinkRecords(smart_ptr<I_Set> inSet, uint32_t inRecID) override {                      // 10
    Call<Overload<smart_ptr<I_Set>, uint32_t>(&I::LinkRecords)>(
        this, kLinkSetToRecord, arg::Write<WriteSet>(inSet), inRecID);
  }
  // Method11 and Method12 look alike on the client; the id alone decides which of them the server
  // runs.
  uint32_t Method11(uint32_t inRecID) override { return Call<&I::Method11>(this, kMethod11, inRecID); }  // 11
  uint32_t Method12(uint32_t inRecID) override { return Call<&I::Method12>(this, kMethod12, inRecID); }  // 12
  // FindRecords13 and FindRecords14 take one record number, while FindRecords15 and FindRecords16
  // take nothing. All four read their set from the reply with ReadRowSet.
  smart_ptr<I_Set> FindRecords13(uint32_t inRecID) override {                                // 13
    return Call<&I::FindRecords13, Compound<ReadRowSet>>(this, kFindRecords13, inRecID);
  }
  smart_ptr<I_Set> FindRecords14(uint32_t inRecID) override {                                // 14
    return Call<&I::FindRecords14, Compound<ReadRowSet>>(this, kFindRecords14, inRecID);
  }
  smart_ptr<I_Set> FindRecords15() override {                                                // 15
    return Call<&I::FindRecords15, Compound<ReadRowSet>>(this, kFindRecords15);
  }
  smart_ptr<I_Set> FindRecords16() override {                                                // 16
    return Call<&I::FindRecords16, Compound<ReadRowSet>>(this, kFindRecords16);
  }
  // With three set and record pairs of equal shape, slots 17 to 22, a new body is easy to copy
  // wrongly. Check three things together: the name in Overload, the id, and whether the first
  // argument needs WriteSet.
  smart_ptr<I_Set> FindRecords17(smart_ptr<I_Set> inSet, uint32_t inValue, bool inFirst,     // 17
                                 bool inSecond) override {
    return Call<Overload<smart_ptr<I_Set>, uint32_t, bool, bool>(&I::FindRecords17),
                Compound<ReadRowSet>>(this, kFindRecords17InSet, arg::Write<WriteSet>(inSet),
                                      inValue, inFirst, inSecond);
  }
  // The record number and inValue are both uint32_t and adjacent, so swapped arguments would
  // compile. FindRecords17(7, 3, true, false) passes record 7 first, then the value 3.
  smart_ptr<I_Set> FindRecords17(uint32_t inRecID, uint32_t inValue, bool inFirst,           // 18
                                 bool inSecond) override {
    return Call<Overload<uint32_t, uint32_t, bool, bool>(&I::FindRecords17),
                Compound<ReadRowSet>>(this, kFindRecords17, inRecID, inValue, inFirst, inSecond);
  }
  smart_ptr<I_Set> FindRecords19(smart_ptr<I_Set> inSet, uint32_t inValue, bool inFirst,     // 19
                                 bool inSecond) override {
    return Call<Overload<smart_ptr<I_Set>, uint32_t, bool, bool>(&I::FindRecords19),
                Compound<ReadRowSet>>(this, kFindRecords19InSet, arg::Write<WriteSet>(inSet),
                                      inValue, inFirst, inSecond);
  }
  smart_ptr<I_Set> FindRecords19(uint32_t inRecID, uint32_t inValue, bool inFirst,           // 20
                                 bool inSecond) override {
    return Call<Overload<uint32_t, uint32_t, bool, bool>(&I::FindRecords19),
                Compound<ReadRowSet>>(this, kFindRecords19, inRecID, inValue, inFirst, inSecond);
  }
  smart_ptr<I_Set> FindRecords21(smart_ptr<I_Set> inSet, uint32_t inValue, bool inFirst,     // 21
                                 bool inSecond) override {
    return Call<Overload<smart_ptr<I_Set>, uint32_t, bool, bool>(&I::FindRecords21),
                Compound<ReadRowSet>>(this, kFindRecords21InSet, arg::Write<WriteSet>(inSet),
                                      inValue, inFirst, inSecond);
  }
  smart_ptr<I_Set> FindRecords21(uint32_t inRecID, uint32_t inValue, bool inFirst,           // 22
                                 bool inSecond) override {
    return Call<Overload<uint32_t, uint32_t, bool, bool>(&I::FindRecords21),
                Compound<ReadRowSet>>(this, kFindRecords21, inRecID, inValue, inFirst, inSecond);
  }
  // Uses Link2Argument instead of arg::Proxy, so that the handle sent is the one of each link's
  // OC_Gen_Link2 part. With arg::Proxy alone the server could be given the handle of another part
  // of the same link.
  void Method23(smart_ptr<I_Link2> inFirst, smart_ptr<I_Link2> inSecond) override {          // 23
    Call<&I::Method23>(this, kMethod23, link_detail::Link2Argument(inFirst, "inFirst"),
                       link_detail::Link2Argument(inSecond, "inSecond"));
  }
  void Method24(smart_ptr<I_Link2> inLink) override {                                        // 24
    Call<&I::Method24>(this, kMethod24, link_detail::Link2Argument(inLink, "inLink"));
  }
  // Takes the same two links as Method23 under another id; either one being null is enough to stop
  // the request.
  void Method25(smart_ptr<I_Link2> inFirst, smart_ptr<I_Link2> inSecond) override {          // 25
    Call<&I::Method25>(this, kMethod25, link_detail::Link2Argument(inFirst, "inFirst"),
                       link_detail::Link2Argument(inSecond, "inSecond"));
  }
  // Both arguments are ignored, and zero is returned without a request, which is why its row in
  // kMethods holds kAnsweredLocally.
  uint32_t Method26(smart_ptr<I_Unknown>, smart_ptr<I_Unknown>) override {                   // 26
    return link_detail::Passed(this, local::Zero<uint32_t>());
  }
  // A table goes out as a handle and another comes back as a proxy made by MakeTableProxy. A null
  // argument is refused before sending, so it cannot be used to ask for a default.
  smart_ptr<I_Table> get_OtherTable(smart_ptr<I_Table> inTable) override {                   // 27
    return Call<&I::get_OtherTable, Object<MakeTableProxy>>(this, kGetOtherTable,
                                                            arg::Proxy(inTable, "inTable"));
  }

 protected:
  OC_Gen_Link2() = default;
  ~OC_Gen_Link2() override = default;

 private:
  using I = I_Link2;
};

// Placed after OC_Gen_Link2 because the cast below needs the complete class, and inline because it
// is defined in a header that several sources may include.
inline uint64_t link_detail::Link2Argument::Check(const OC_Connectable_Imp& inCaller) const {
  // This check comes first so that a null or foreign link is refused before its second-link part
  // is looked up. Its result is also the fallback handle.
  const uint64_t handle = mProxy.Check(inCaller);
  // A cast across the object: it finds the OC_Gen_Link2 base of the real object behind the
  // interface pointer, or gives null if there is none.
  auto* part = dynamic_cast<OC_Gen_Link2*>(mLink);
  // The cast to OC_Connectable_Imp starts from OC_Gen_Link2, which picks that stub's own base when
  // the object has several. If the proxy check gave 10 and the second-link part has handle 12,
  // then 12 is sent; if there is no such part, 10 is sent.
  return part != nullptr ? static_cast<OC_Connectable_Imp*>(part)->get_RemoteID() : handle;
}

// Only slot 4 is sent from this stub. The two field slots answer null here and rely on a derived
// class to override them.
class OC_Gen_LinkOnValues : public I_LinkOnValues, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetProperty4 = 0xDA8719A6;
  static constexpr uint32_t kGetField5 = 0xB1A91E81;  // sent by the hand-written link only
  static constexpr uint32_t kGetField6 = 0xA37BA9E7;  // likewise
  // Every slot after I_Unknown's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {4, kGetProperty4}, {5, kGetField5}, {6, kGetField6},
  };

  uint16_t get_Property4() override { return Call<&I::get_Property4>(this, kGetProperty4); }  // 4
  // The index is ignored, so null comes back for every field number, valid or not. It means that
  // this body does not look the field up, not that the link has no field.
  smart_ptr<I_Field> get_Field5(uint16_t) override {                                         // 5
    return link_detail::Passed(this, local::Null<I_Field>());
  }
  smart_ptr<I_Field> get_Field6(uint16_t) override {                                         // 6
    return link_detail::Passed(this, local::Null<I_Field>());
  }

 protected:
  // Protected like the other stubs' constructors, so an object with the local null answers of
  // slots 5 and 6 cannot be created from this class directly.
  OC_Gen_LinkOnValues() = default;
  ~OC_Gen_LinkOnValues() override = default;

 private:
  using I = I_LinkOnValues;
};

}  // namespace zel
