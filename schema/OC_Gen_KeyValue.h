// zel::OC_Gen_KeyValue, zel::OC_Gen_KeyValue_ForTable and zel::OC_Gen_KeyValue_ForLink: the
// stubs of the key-value interfaces, each an interface with a connectable part of its own, one
// line per slot, every remote slot one call to the store's handle. I_KeyValue's storage slots
// are left to the object that carries these parts (OC_KeyValue_imp runs them on its storage
// part); its diagnosis and its name are the hand-written store's.
//
// Keys and values travel as value records (a null one as an absent record); a String key as
// a String.
#pragma once

#include <cstdint>

#include "platform/schema/I_Database.h"
#include "platform/schema/I_KeyValue.h"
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

namespace keyvalue_detail {
// A value record of a reply, a new value (null when the record is absent).
inline void ReadStoredValue(I_PacketRcv* inPacket, smart_ptr<I_Value>& ioValue) {
  // ReadValue takes a third argument, which this wrapper fixes at null. That leaves the
  // two-parameter shape, a packet and the pointer to fill, that can be named as the reader in
  // Compound for slots 23 to 25.
  ReadValue(inPacket, ioValue, nullptr);
}
}  // namespace keyvalue_detail

// Each remote slot names its interface method as a template argument of Call and passes the id
// that belongs to the slot. A second template argument says how a reply that is no plain value is
// read: Object for a proxy, Compound for a value read from the packet. The base OC_Connectable_Imp
// is not virtual, so an object that also derives from a sibling stub holds one such base per stub
// and must convert through the stub it means.
class OC_Gen_KeyValue : public I_KeyValue, public OC_Connectable_Imp {
 public:
  // These 22 ids match the 22 rows of kMethods, slots 14 to 35. A remote id stands both in its row
  // and in the body that sends it, and the compiler cannot tell one uint32_t from another, so a
  // changed id or slot has to agree in both places.
  static constexpr uint32_t kGetDatabase = 0xAAAA8DE0;
  static constexpr uint32_t kGetID = 0xC38678CB;
  static constexpr uint32_t kGetProperty16 = 0xECB99E91;
  static constexpr uint32_t kPutProperty16 = 0x6CFCDD6C;
  static constexpr uint32_t kGetProperty18 = 0x4D4B1F06;
  static constexpr uint32_t kGetProperty19 = 0xE873D4A2;
  static constexpr uint32_t kGetProperty20 = 0x042B1CA6;
  static constexpr uint32_t kGetName = 0xEC6A6B90;
  static constexpr uint32_t kGetProperty22 = 0x33BF4100;
  static constexpr uint32_t kMethod23 = 0xED3F6FE6;
  // ByText and ByValue ids belong to overloads of one method name. They are not interchangeable:
  // the key is a String under the first and a value record under the second, so swapping them
  // would send one key form under the id of the other.
  static constexpr uint32_t kGetValueByText = 0x8DAEE5DB;
  static constexpr uint32_t kGetValueByValue = 0x537EAB0B;
  static constexpr uint32_t kPutValue26ByText = 0x7511D28E;
  static constexpr uint32_t kPutValue26ByValue = 0x6AA3B3F1;
  static constexpr uint32_t kPutValue28ByText = 0xE7B6BE8B;
  static constexpr uint32_t kPutValue28ByValue = 0x3D7124C3;
  static constexpr uint32_t kPutValue30ByText = 0x98DAD166;
  static constexpr uint32_t kPutValue30ByValue = 0x8AB4BBE6;
  static constexpr uint32_t kMethod32ByText = 0xBA0921F0;
  static constexpr uint32_t kMethod32ByValue = 0xDB70A470;
  static constexpr uint32_t kDiagnose = 0xAC01C1EF;          // sent by the hand-written store
  static constexpr uint32_t kDiagnoseToStream = 0x08D406F6;  // likewise
  // Every slot after I_Storage's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {14, kGetDatabase}, {15, kGetID}, {16, kGetProperty16}, {17, kPutProperty16},
      {18, kGetProperty18}, {19, kGetProperty19}, {20, kGetProperty20}, {21, kGetName},
      {22, kGetProperty22}, {23, kMethod23}, {24, kGetValueByText}, {25, kGetValueByValue},
      {26, kPutValue26ByText}, {27, kPutValue26ByValue}, {28, kPutValue28ByText},
      {29, kPutValue28ByValue}, {30, kPutValue30ByText}, {31, kPutValue30ByValue},
      {32, kMethod32ByText}, {33, kMethod32ByValue}, {34, kDiagnose}, {35, kDiagnoseToStream},
  };

  smart_ptr<I_Database> get_Database() override {                                            // 14
    return Call<&I::get_Database, Object<MakeDatabaseProxy>>(this, kGetDatabase);
  }
  int32_t get_ID() override { return Call<&I::get_ID>(this, kGetID); }                        // 15
  bool get_Property16() override { return Call<&I::get_Property16>(this, kGetProperty16); }   // 16
  void put_Property16(bool inValue) override {                                                // 17
    Call<&I::put_Property16>(this, kPutProperty16, inValue);
  }
  bool get_Property18() override { return Call<&I::get_Property18>(this, kGetProperty18); }   // 18
  smart_ptr<ArrayOfSimples<uint32_t>> get_Property19() override {                             // 19
    return Call<&I::get_Property19, Compound<ReadULongArray>>(this, kGetProperty19);
  }
  int16_t get_Property20() override { return Call<&I::get_Property20>(this, kGetProperty20); }  // 20
  // Read into this object's own String for the slot.
  const String& get_Name() override { return Call<&I::get_Name>(this, kGetName); }            // 21
  int64_t get_Property22() override { return Call<&I::get_Property22>(this, kGetProperty22); }  // 22
  smart_ptr<I_Value> Method23() override {                                                    // 23
    return Call<&I::Method23, Compound<keyvalue_detail::ReadStoredValue>>(this, kMethod23);
  }
  // Overload picks the String form, because the name GetValue alone stands for two functions and
  // could not serve as a template argument. The result is null when the reply holds no value
  // record.
  smart_ptr<I_Value> GetValue(const String& inKey) override {                                 // 24
    return Call<Overload<const String&>(&I::GetValue),
                Compound<keyvalue_detail::ReadStoredValue>>(this, kGetValueByText, inKey);
  }
  // The key is written by WriteValue and not wrapped in arg::Proxy, so a null key is not refused
  // as a null proxy would be; it goes out as an absent record.
  smart_ptr<I_Value> GetValue(smart_ptr<I_Value> inKey) override {                            // 25
    return Call<Overload<smart_ptr<I_Value>>(&I::GetValue),
                Compound<keyvalue_detail::ReadStoredValue>>(this, kGetValueByValue,
                                                            arg::Write<WriteValue>(inKey));
  }
  // Key and value are handed to Call in the slot's parameter order. A null value is still sent, as
  // an absent record; nothing here turns it into a different request.
  void PutValue26(const String& inKey, smart_ptr<I_Value> inValue) override {                 // 26
    Call<Overload<const String&, smart_ptr<I_Value>>(&I::PutValue26)>(
        this, kPutValue26ByText, inKey, arg::Write<WriteValue>(inValue));
  }
  void PutValue26(smart_ptr<I_Value> inKey, smart_ptr<I_Value> inValue) override {            // 27
    Call<Overload<smart_ptr<I_Value>, smart_ptr<I_Value>>(&I::PutValue26)>(
        this, kPutValue26ByValue, arg::Write<WriteValue>(inKey), arg::Write<WriteValue>(inValue));
  }
  // PutValue28 and PutValue30 have the same parameter lists as PutValue26, so only the method name
  // and the id keep the three pairs apart. A copied body with the wrong id would still compile.
  void PutValue28(const String& inKey, smart_ptr<I_Value> inValue) override {                 // 28
    Call<Overload<const String&, smart_ptr<I_Value>>(&I::PutValue28)>(
        this, kPutValue28ByText, inKey, arg::Write<WriteValue>(inValue));
  }
  void PutValue28(smart_ptr<I_Value> inKey, smart_ptr<I_Value> inValue) override {            // 29
    Call<Overload<smart_ptr<I_Value>, smart_ptr<I_Value>>(&I::PutValue28)>(
        this, kPutValue28ByValue, arg::Write<WriteValue>(inKey), arg::Write<WriteValue>(inValue));
  }
  void PutValue30(const String& inKey, smart_ptr<I_Value> inValue) override {                 // 30
    Call<Overload<const String&, smart_ptr<I_Value>>(&I::PutValue30)>(
        this, kPutValue30ByText, inKey, arg::Write<WriteValue>(inValue));
  }
  void PutValue30(smart_ptr<I_Value> inKey, smart_ptr<I_Value> inValue) override {            // 31
    Call<Overload<smart_ptr<I_Value>, smart_ptr<I_Value>>(&I::PutValue30)>(
        this, kPutValue30ByValue, arg::Write<WriteValue>(inKey), arg::Write<WriteValue>(inValue));
  }
  bool Method32(const String& inKey) override {                                               // 32
    return Call<Overload<const String&>(&I::Method32)>(this, kMethod32ByText, inKey);
  }
  bool Method32(smart_ptr<I_Value> inKey) override {                                          // 33
    return Call<Overload<smart_ptr<I_Value>>(&I::Method32)>(this, kMethod32ByValue,
                                                            arg::Write<WriteValue>(inKey));
  }
  // Both diagnosis slots ignore their arguments and answer false without sending, although
  // kMethods gives them remote ids.
  bool Diagnose(smart_ptr<I_Location>, int16_t) override { return Passed(local::False()); }   // 34
  bool Diagnose(smart_ptr<I_OStream>, int16_t) override { return Passed(local::False()); }    // 35

 protected:
  // Constructor and destructor are protected, so the stub can exist only as a base of another
  // class, and outside code cannot delete an object through a pointer to the stub.
  OC_Gen_KeyValue() = default;
  ~OC_Gen_KeyValue() override = default;

 private:
  using I = I_KeyValue;

  template <class T>
  T Passed(T inAnswer) {
    // Even a slot that sends nothing goes through the connection lock before it returns. The
    // answer itself was already built by the caller when this line runs.
    local::PassConnectionLock(this);
    return inAnswer;
  }
};

// Kept apart from OC_Gen_KeyValue so that get_Table is sent to this part's own handle, not to the
// handle of the general key-value part.
class OC_Gen_KeyValue_ForTable : public I_KeyValue_ForTable, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetTable = 0xE0FD2445;
  static constexpr MethodSlot kMethods[] = {{4, kGetTable}};

  smart_ptr<I_Table> get_Table() override {                                                   // 4
    return Call<&I_KeyValue_ForTable::get_Table, Object<MakeTableProxy>>(this, kGetTable);
  }

 protected:
  OC_Gen_KeyValue_ForTable() = default;
  ~OC_Gen_KeyValue_ForTable() override = default;
};

// The counterpart of OC_Gen_KeyValue_ForTable for a link. Both use slot 4, but in different
// interfaces and with different ids, so the two tables must not be merged.
class OC_Gen_KeyValue_ForLink : public I_KeyValue_ForLink, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetLink = 0x85BB89BB;
  static constexpr MethodSlot kMethods[] = {{4, kGetLink}};

  smart_ptr<I_Link> get_Link() override {                                                     // 4
    return Call<&I_KeyValue_ForLink::get_Link, Object<MakeLinkProxy>>(this, kGetLink);
  }

 protected:
  OC_Gen_KeyValue_ForLink() = default;
  ~OC_Gen_KeyValue_ForLink() override = default;
};

}  // namespace zel
