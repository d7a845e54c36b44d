// osql::OC_Gen_Cursor: the generated stub of the cursor's own slots (75 to 97), one remote call
// each to the cursor's handle. The table slots (4 to 74) stay abstract: the cursor base answers
// them through its table implementation.
#pragma once

#include <cstdint>

#include "platform/sql/I_Cursor.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"
#include "schema/TableMaker.h"

namespace zel::osql {

// A String result handed to the caller by value: read into a String of its own.
struct CursorTextByValue {
  using Type = String;
  // The text is returned as a separate String, so the caller's result does not depend on the reply
  // packet staying alive.
  static Type Read(const ReplyOf& inReply) {
    String text;
    inReply.mPacket.ReadString(text);
    return text;
  }
};

// Each remote body hands Call the object itself, a method identifier and the arguments.
// OC_Cursor_imp also inherits a second OC_Connectable_Imp through its table side, so it uses
// CursorPart() to say which one it means.
class OC_Gen_Cursor : public I_Cursor, public OC_Connectable_Imp {
 public:
  // These values, not the slot numbers, select the remote method in a call, so each must stay
  // paired with its body below. Slot 81 has none because it sends nothing.
  static constexpr uint32_t kGetIsReadOnly = 0xD37A5247;
  static constexpr uint32_t kMethod76 = 0x81662155;
  static constexpr uint32_t kMethod77 = 0xAFA041B7;
  static constexpr uint32_t kMethod78 = 0x29E64FBA;
  static constexpr uint32_t kGetProperty79 = 0x0673A414;
  static constexpr uint32_t kGetProperty80 = 0x01336C17;
  static constexpr uint32_t kGetProperty82 = 0x6E82A968;
  static constexpr uint32_t kPutProperty82 = 0x2019DC70;
  static constexpr uint32_t kGetProperty84 = 0x9B8EE388;
  static constexpr uint32_t kFirst = 0xE84B3B99;
  static constexpr uint32_t kLast = 0xD3C4792F;
  static constexpr uint32_t kNext = 0x45E009C4;
  static constexpr uint32_t kPrev = 0x1461C567;
  static constexpr uint32_t kMethod89 = 0x71010293;
  static constexpr uint32_t kMethod90 = 0x34AE164E;
  static constexpr uint32_t kGetPosition = 0x649A8028;
  static constexpr uint32_t kPutPosition = 0xD29F94D6;
  static constexpr uint32_t kPutProperty93 = 0x063F0905;
  static constexpr uint32_t kPutProperty94 = 0xD0A5FC99;
  static constexpr uint32_t kDeleteCurrentRecord = 0xEE6CFEB9;
  static constexpr uint32_t kMethod96 = 0x41E59869;
  static constexpr uint32_t kMethod97 = 0x3030C09C;
  // The cursor's own slots, in slot order; 81 is answered on the client.
  static constexpr MethodSlot kMethods[] = {
      {75, kGetIsReadOnly}, {76, kMethod76},       {77, kMethod77},
      {78, kMethod78},      {79, kGetProperty79},  {80, kGetProperty80},
      {81, kAnsweredLocally}, {82, kGetProperty82}, {83, kPutProperty82},
      {84, kGetProperty84}, {85, kFirst},          {86, kLast},
      {87, kNext},          {88, kPrev},           {89, kMethod89},
      {90, kMethod90},      {91, kGetPosition},    {92, kPutPosition},
      {93, kPutProperty93}, {94, kPutProperty94},  {95, kDeleteCurrentRecord},
      {96, kMethod96},      {97, kMethod97},
  };

  // The member pointer in the template argument ties the call to the interface's signature, while
  // the constant picks the remote method. The two are given separately, so a new body must name
  // the matching pair.
  bool get_IsReadOnly() override { return Call<&I::get_IsReadOnly>(this, kGetIsReadOnly); }  // 75
  bool Method76() override { return Call<&I::Method76>(this, kMethod76); }                     // 76
  bool Method77() override { return Call<&I::Method77>(this, kMethod77); }                     // 77
  bool Method78() override { return Call<&I::Method78>(this, kMethod78); }                     // 78
  uint32_t get_Property79() override { return Call<&I::get_Property79>(this, kGetProperty79); }  // 79
  // The interface returns this String by value, hence the explicit reader; get_Property84 returns
  // a reference and uses the default one.
  String get_Property80(uint32_t inValue) override {                                          // 80
    return Call<&I::get_Property80, CursorTextByValue>(this, kGetProperty80, inValue);
  }
  // No request is sent, but the body still goes through PassConnectionLock before answering.
  // OC_Cursor_imp overrides it with a plain 0.
  uint32_t get_Property81() override {                                                        // 81
    local::PassConnectionLock(this);
    return 0;
  }
  // The reply stands for an object, so MakeTableProxy is named to produce the I_Table that is
  // returned.
  smart_ptr<I_Table> get_Property82() override {                                              // 82
    return Call<&I::get_Property82, Object<MakeTableProxy>>(this, kGetProperty82);
  }
  // The by-value parameter keeps its own reference to the table until the call has finished.
  void put_Property82(smart_ptr<I_Table> inTable) override {                                  // 83
    Call<&I::put_Property82>(this, kPutProperty82, arg::Proxy(inTable, "inTable"));
  }
  // OC_Cursor_imp calls this under the connection lock and copies the text, so its callers hold a
  // reference to that copy instead.
  const String& get_Property84() override { return Call<&I::get_Property84>(this, kGetProperty84); }  // 84
  // First, Last, Next and Prev here are plain requests that touch no record buffer. OC_Cursor_imp
  // overrides all four with moves over its buffer, so a virtual call on such a cursor does not
  // reach these bodies.
  bool First() override { return Call<&I::First>(this, kFirst); }                             // 85
  bool Last() override { return Call<&I::Last>(this, kLast); }                                // 86
  bool Next() override { return Call<&I::Next>(this, kNext); }                                // 87
  bool Prev() override { return Call<&I::Prev>(this, kPrev); }                                // 88
  int32_t Method89(const String& inText) override {                                           // 89
    return Call<&I::Method89>(this, kMethod89, inText);
  }
  int32_t Method90() override { return Call<&I::Method90>(this, kMethod90); }                 // 90
  // OC_Cursor_imp does not override this one, so it asks the server even there. The answer can
  // differ from Position(), which returns the count kept on the client by the four moves.
  uint32_t get_Position() override { return Call<&I::get_Position>(this, kGetPosition); }     // 91
  // OC_Cursor_imp replaces this with a request under another identifier, kPutPositionOwn.
  bool put_Position(uint32_t inPosition) override {                                           // 92
    return Call<&I::put_Position>(this, kPutPosition, inPosition);
  }
  void put_Property93(smart_ptr<I_Table> inTable) override {                                  // 93
    Call<&I::put_Property93>(this, kPutProperty93, arg::Proxy(inTable, "inTable"));
  }
  void put_Property94(smart_ptr<I_Cursor> inCursor) override {                                // 94
    Call<&I::put_Property94>(this, kPutProperty94, arg::Proxy(inCursor, "inCursor"));
  }
  // Only asks the server to delete. The matching row in the client's buffer is removed by the
  // OC_Cursor_imp override, which calls this first.
  void DeleteCurrentRecord() override { Call<&I::DeleteCurrentRecord>(this, kDeleteCurrentRecord); }  // 95
  void Method96(uint32_t inFirst, uint32_t inSecond) override {                               // 96
    Call<&I::Method96>(this, kMethod96, inFirst, inSecond);
  }
  // The set is produced from the reply by ReadArraySet, unlike the table of get_Property82, which
  // comes from a proxy maker.
  smart_ptr<I_Set> Method97() override {                                                      // 97
    return Call<&I::Method97, Compound<ReadArraySet>>(this, kMethod97);
  }

 protected:
  // Takes no handle or connection; both are set afterwards through put_RemoteID and
  // put_Connection, and remote calls need them.
  OC_Gen_Cursor() = default;
  // Protected, so code outside the class hierarchy cannot delete a cursor through a pointer to
  // this class.
  ~OC_Gen_Cursor() override = default;

 private:
  using I = I_Cursor;
};

}  // namespace zel::osql
