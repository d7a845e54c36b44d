// osql::OC_Cursor_Client: the cursor of a select whose field descriptions and rows all came in
// the reply. It keeps every row on the client in a static record buffer, answers navigation,
// values and selections without the server, and refuses every record change. It names no
// server object (remote handle 0), so it sends nothing at all: the slots that would address a
// server object are refused too (osql::xCursorError 0x56500).
#pragma once

#include <cstdint>

#include "platform/packets/I_PacketRcv.h"
#include "platform/records/ForeignPlugin.h"
#include "runtime/remote/ProxyIdentity.h"
#include "sql/OC_Cursor_imp.h"

namespace zel::osql {

class OC_Cursor_Client final : public OC_Cursor_imp, public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(OC_Cursor_Client)

  explicit OC_Cursor_Client(I_Database* inOwner) : OC_Cursor_imp(inOwner) {}

  // Refused: osql::xCursorError 0x56500 with an empty message (Truncate: xFeatureError 0xA000
  // "Truncate for cursor"). Nothing changes.
  uint32_t AddRecord() override;                                                    // 45
  void DeleteRecord(uint32_t inRecID) override;                                     // 46
  void UpdateRecord(uint32_t inRecID) override;                                     // 47
  void DeleteAllRecords(smart_ptr<I_Set> inSet) override;                           // 48
  void UpdateAllRecords(smart_ptr<I_Set> inSet) override;                           // 49
  void Truncate() override;                                                         // 50
  void DeleteCurrentRecord() override;                                              // 95
  void put_Property82(smart_ptr<I_Table> inTable) override;                         // 83
  int32_t Method89(const String& inText) override;                                  // 89
  int32_t Method90() override;                                                      // 90
  void put_Property93(smart_ptr<I_Table> inTable) override;                         // 93
  void put_Property94(smart_ptr<I_Cursor> inCursor) override;                       // 94

  // Fixed answers.
  int32_t get_Property4() override { return 0; }                                    // 4
  const String& get_Name() override { return String::sEmpty; }                      // 5
  void put_Name(const String&) override {}                                          // 6
  bool get_Property8() override { return false; }                                   // 8
  bool get_Property9() override { return true; }                                    // 9
  bool get_Property10(uint32_t) override { return false; }                          // 10
  int64_t get_OID() override { return 0; }                                          // 23
  bool put_OID(int64_t) override { return false; }                                  // 24
  bool get_Property25() override { return false; }                                  // 25
  void put_Property25(bool) override {}                                             // 26
  uint16_t get_LinkCount() override { return 0; }                                   // 31
  using OC_Table_imp::get_Link;  // 75 and 76 keep the table's bodies
  smart_ptr<I_Link> get_Link(const String&) override { return nullptr; }            // 32
  smart_ptr<I_Link> get_Link(uint16_t) override { return nullptr; }                 // 33
  // One empty list shared by every client-side cursor.
  smart_ptr<ArrayOfSmartPtrs<I_Link>> get_Links() override;                         // 34
  smart_ptr<I_Field> CreateField(const String&, uint32_t, uint16_t,                 // 39
                                 smart_ptr<I_PropertyContainer>) override {
    return nullptr;
  }
  void DropField(smart_ptr<I_Field>) override {}                                    // 40
  smart_ptr<I_Field> ChangeType(smart_ptr<I_Field>, uint32_t, uint16_t,             // 41
                                smart_ptr<I_PropertyContainer>) override {
    return nullptr;
  }
  void Flush() override {}                                                          // 51
  void put_Property57(uint32_t) override {}                                         // 56
  uint32_t get_Property57() override { return 0; }                                  // 57
  smart_ptr<I_Set> InvertSelection(smart_ptr<I_Set>) override { return nullptr; }   // 60
  smart_ptr<I_Set> Sort(smart_ptr<I_Set>, smart_ptr<ArrayOfClasses<SortItem>>) override {  // 61
    return nullptr;
  }
  smart_ptr<I_Set> Sort(smart_ptr<I_Set>, smart_ptr<I_Field>, bool) override { return nullptr; }  // 62
  void Method63() override {}                                                       // 63
  bool Diagnose(smart_ptr<I_Location>, uint16_t) override { return true; }          // 64
  bool Diagnose(smart_ptr<I_OStream>, uint16_t) override { return true; }           // 65
  void Method66() override {}                                                       // 66
  void Method67() override {}                                                       // 67
  void Method68() override {}                                                       // 68
  void Dump(smart_ptr<I_Location>, int8_t, uint16_t, bool, uint16_t, const char*) override {}  // 70
  void LoadDump(smart_ptr<I_Location>, int8_t, const char*) override {}            // 71
  uint32_t Export(uint32_t, smart_ptr<I_Location>, smart_ptr<I_PropertyContainer>) override {  // 72
    return 0;
  }
  smart_ptr<ImportResult> Import(uint16_t, uint32_t, smart_ptr<I_Location>,         // 73
                                 smart_ptr<I_PropertyContainer>, uint32_t) override {
    return nullptr;
  }
  uint32_t Import(uint32_t, smart_ptr<I_Location>, smart_ptr<I_PropertyContainer>,  // 74
                  uint32_t) override {
    return 0;
  }
  bool get_IsReadOnly() override { return true; }                                   // 75
  bool Method76() override { return false; }                                        // 76
  bool Method77() override { return false; }                                        // 77
  bool Method78() override { return false; }                                        // 78
  uint32_t get_Property79() override { return 0; }                                  // 79
  String get_Property80(uint32_t) override { return String(); }                     // 80
  void Method96(uint32_t, uint32_t) override {}                                     // 96
  smart_ptr<I_Set> Method97() override { return nullptr; }                          // 97
  void put_Name(const char*) override {}                                            // 98
  void put_Name(const char16_t*) override {}                                        // 99
  smart_ptr<I_Field> CreateField(const char*, uint32_t, uint16_t,                   // 102
                                 smart_ptr<I_PropertyContainer>) override {
    return nullptr;
  }
  smart_ptr<I_Field> CreateField(const char16_t*, uint32_t, uint16_t,               // 103
                                 smart_ptr<I_PropertyContainer>) override {
    return nullptr;
  }

  // Computed here.
  // The storage sizes of the fields summed; 0 without a field list.
  uint64_t get_RecordSize() override;                                               // 11
  uint16_t get_FieldCount() override;                                               // 12
  // Null when there are no records; else every record.
  smart_ptr<I_Set> SelectAllRecords() override;                                     // 58
  smart_ptr<I_Set> SelectNoneRecords() override;                                    // 59
  // The cursor itself, counted.
  smart_ptr<I_Table> get_Property82() override;                                     // 82
  const String& get_Property84() override { return mSelectText; }                   // 84
  uint32_t get_Position() override { return get_RecID(); }                          // 91
  // The record buffer moves; the position stays.
  bool put_Position(uint32_t inPosition) override { return Buffer().GoToRecord(inPosition); }  // 92

  // Not used by the library.
  virtual const char* get_Property104() { return ""; }                              // 104
  virtual uint32_t get_Property105() { return 0xFFFFFFFF; }                         // 105
  virtual const String& get_Property106() { return String::sEmpty; }               // 106

  // Reads the cursor's part of a select reply: u16 field count n, u32 record count m, n field
  // descriptions in local form, m records (each the n fields' values in list order) and, when
  // the reply's header level is 864 or more, the select String. Expects the reply after the
  // flag that announces the cursor; leaves it after the cursor's part. Before anything is
  // allocated, n descriptions and m × n values must fit in the bytes left (each value at least
  // one byte), else 0x82515; so must every item read. Reads only the reply: no lock, no request.
  virtual void LoadRecords(I_PacketRcv& ioReply);                                   // 107

 private:
  ~OC_Cursor_Client() override = default;

  String mSelectText;
};

}  // namespace zel::osql
