// osql::OC_Cursor_imp: what the client-side and server-side cursors share. It is a table
// implementation too (zel::OC_Table_imp keeps its field list, record buffer and record count),
// forwards most table slots to it, and adds a position of its own with four moves over the
// record buffer.
//
// The position runs from 0 (before the first record) through 1 to the record count (on that
// record) to the record count + 1 (after the last), and only First, Last, Next and Prev change
// it; put_Position, put_RecID, DeleteCurrentRecord and DeleteAllRecords move or change the
// record buffer and leave it. Both connectable parts (the generated cursor's and the table's)
// hold the same handle and connection; the generated cursor's part is the one registered.
#pragma once

#include <cstdint>

#include "platform/core/Noncopyable.h"
#include "schema/OC_Table_imp.h"
#include "sql/CursorOwner.h"
#include "sql/OC_Gen_Cursor.h"

namespace zel::osql {

class OC_Cursor_imp : public OC_Gen_Cursor, public OC_Table_imp, noncopyable {
 public:
  static constexpr uint32_t kPutPositionOwn = 0x81D1A4B5;  // the base's own put_Position
  static constexpr uint32_t kReleaseObject = 12;           // system method, to the handle

  // I_Connectable, through either part: both parts get the handle and the connection.
  void put_Connection(smart_ptr<I_Connection> inConnection) override;               // 9
  void put_RemoteID(uint64_t inRemoteID) override;                                  // 11

  // I_Table: forwarded to the table implementation, on the cursor's own state.
  const String& get_Name() override { return OC_Table_imp::get_Name(); }            // 5
  uint16_t get_FieldCount() override { return OC_Table_imp::get_FieldCount(); }     // 12
  smart_ptr<I_Field> get_Field(const String& inName) override {                     // 13
    return OC_Table_imp::get_Field(inName);
  }
  smart_ptr<I_Field> get_Field(uint16_t inIndex) override {                         // 14
    return OC_Table_imp::get_Field(inIndex);
  }
  smart_ptr<I_Field> get_FieldByID(uint16_t inID) override {                        // 15
    return OC_Table_imp::get_FieldByID(inID);
  }
  using OC_Table_imp::get_Link;  // 75 and 76 keep the table's bodies
  smart_ptr<I_Link> get_Link(const String& inName) override {                       // 32
    return OC_Table_imp::get_Link(inName);
  }
  smart_ptr<I_Link> get_Link(uint16_t inIndex) override { return OC_Table_imp::get_Link(inIndex); }  // 33
  smart_ptr<I_Field> CreateField(const String& inName, uint32_t inType,             // 39
                                 uint16_t inParameter,
                                 smart_ptr<I_PropertyContainer> inProperties) override {
    return OC_Table_imp::CreateField(inName, inType, inParameter, std::move(inProperties));
  }
  void DropField(smart_ptr<I_Field> inField) override { OC_Table_imp::DropField(std::move(inField)); }  // 40
  smart_ptr<I_Field> ChangeType(smart_ptr<I_Field> inField, uint32_t inType,        // 41
                                uint16_t inParameter,
                                smart_ptr<I_PropertyContainer> inProperties) override {
    return OC_Table_imp::ChangeType(std::move(inField), inType, inParameter, std::move(inProperties));
  }
  void SetBlank(uint16_t inMode) override { OC_Table_imp::SetBlank(inMode); }       // 44
  uint32_t AddRecord() override { return OC_Table_imp::AddRecord(); }               // 45
  void DeleteRecord(uint32_t inRecID) override { OC_Table_imp::DeleteRecord(inRecID); }  // 46
  void UpdateRecord(uint32_t inRecID) override { OC_Table_imp::UpdateRecord(inRecID); }  // 47
  void UpdateAllRecords(smart_ptr<I_Set> inSet) override {                          // 49
    OC_Table_imp::UpdateAllRecords(std::move(inSet));
  }
  bool FirstRecord() override { return OC_Table_imp::FirstRecord(); }               // 52
  bool LastRecord() override { return OC_Table_imp::LastRecord(); }                 // 53
  bool NextRecord() override { return OC_Table_imp::NextRecord(); }                 // 54
  bool PrevRecord() override { return OC_Table_imp::PrevRecord(); }                 // 55
  bool Diagnose(smart_ptr<I_Location> inLocation, uint16_t inLevel) override {      // 64
    return OC_Table_imp::Diagnose(std::move(inLocation), inLevel);
  }
  bool Diagnose(smart_ptr<I_OStream>, uint16_t) override { return false; }          // 65
  void Dump(smart_ptr<I_Location> inLocation, int8_t inKind, uint16_t inFirst,      // 70
            bool inFlag, uint16_t inSecond, const char* inText) override {
    OC_Table_imp::Dump(std::move(inLocation), inKind, inFirst, inFlag, inSecond, inText);
  }
  void LoadDump(smart_ptr<I_Location> inLocation, int8_t inKind,                    // 71
                const char* inText) override {
    OC_Table_imp::LoadDump(std::move(inLocation), inKind, inText);
  }
  uint32_t Export(uint32_t inKind, smart_ptr<I_Location> inLocation,                // 72
                  smart_ptr<I_PropertyContainer> inProperties) override {
    return OC_Table_imp::Export(inKind, std::move(inLocation), std::move(inProperties));
  }
  smart_ptr<ImportResult> Import(uint16_t inFirst, uint32_t inKind,                 // 73
                                 smart_ptr<I_Location> inLocation,
                                 smart_ptr<I_PropertyContainer> inProperties,
                                 uint32_t inLast) override {
    return OC_Table_imp::Import(inFirst, inKind, std::move(inLocation), std::move(inProperties),
                                inLast);
  }
  uint32_t Import(uint32_t inKind, smart_ptr<I_Location> inLocation,                // 74
                  smart_ptr<I_PropertyContainer> inProperties, uint32_t inLast) override {
    return OC_Table_imp::Import(inKind, std::move(inLocation), std::move(inProperties), inLast);
  }

  // I_Table: the generated remote call of the table, to the cursor's handle.
  int32_t get_Property4() override { return OC_Gen_Table::get_Property4(); }        // 4
  void put_Name(const String& inName) override { OC_Gen_Table::put_Name(inName); }  // 6
  bool get_Property8() override { return OC_Gen_Table::get_Property8(); }           // 8
  bool get_Property9() override { return OC_Gen_Table::get_Property9(); }           // 9
  bool get_Property10(uint32_t inValue) override { return OC_Gen_Table::get_Property10(inValue); }  // 10
  uint64_t get_RecordSize() override { return OC_Gen_Table::get_RecordSize(); }     // 11
  int64_t get_OID() override { return OC_Gen_Table::get_OID(); }                    // 23
  bool put_OID(int64_t inOID) override { return OC_Gen_Table::put_OID(inOID); }     // 24
  bool get_Property25() override { return OC_Gen_Table::get_Property25(); }         // 25
  void put_Property25(bool inValue) override { OC_Gen_Table::put_Property25(inValue); }  // 26
  uint16_t get_LinkCount() override { return OC_Gen_Table::get_LinkCount(); }       // 31
  void Truncate() override { OC_Gen_Table::Truncate(); }                            // 50
  void Flush() override { OC_Gen_Table::Flush(); }                                  // 51
  void put_Property57(uint32_t inValue) override { OC_Gen_Table::put_Property57(inValue); }  // 56
  uint32_t get_Property57() override { return OC_Gen_Table::get_Property57(); }     // 57
  smart_ptr<I_Set> SelectAllRecords() override { return OC_Gen_Table::SelectAllRecords(); }  // 58
  smart_ptr<I_Set> SelectNoneRecords() override { return OC_Gen_Table::SelectNoneRecords(); }  // 59
  smart_ptr<I_Set> InvertSelection(smart_ptr<I_Set> inSet) override {               // 60
    return OC_Gen_Table::InvertSelection(std::move(inSet));
  }
  smart_ptr<I_Set> Sort(smart_ptr<I_Set> inSet,                                     // 61
                        smart_ptr<ArrayOfClasses<SortItem>> inItems) override {
    return OC_Gen_Table::Sort(std::move(inSet), std::move(inItems));
  }
  smart_ptr<I_Set> Sort(smart_ptr<I_Set> inSet, smart_ptr<I_Field> inField,         // 62
                        bool inAscending) override {
    return OC_Gen_Table::Sort(std::move(inSet), std::move(inField), inAscending);
  }
  void Method63() override { OC_Gen_Table::Method63(); }                            // 63
  void Method66() override { OC_Gen_Table::Method66(); }                            // 66
  void Method67() override { OC_Gen_Table::Method67(); }                            // 67
  void Method68() override { OC_Gen_Table::Method68(); }                            // 68

  // I_Table: answered without a request.
  uint32_t get_Property27() override { return 0; }                                  // 27
  void put_Property27(uint32_t) override {}                                         // 28
  bool get_Property29() override { return false; }                                  // 29
  void put_Property29(bool) override {}                                             // 30
  uint32_t get_KeyValueCount() override { return 0; }                               // 35
  smart_ptr<I_KeyValue> get_KeyValue(const String&) override { return nullptr; }    // 36
  smart_ptr<I_KeyValue> get_KeyValue(uint32_t) override { return nullptr; }         // 37
  smart_ptr<I_KeyValue> GetKeyValueByID(int32_t) override { return nullptr; }       // 38

  // I_Table: the cursor's own.
  // The owning database, counted; null when there is none or it is going.
  smart_ptr<I_Database> get_Database() override;                                    // 7
  smart_ptr<ArrayOfSmartPtrs<I_Field>> get_Fields() override {                      // 16
    return OC_Table_imp::get_Fields();
  }
  // The record buffer's count and current record (0 without a buffer).
  uint32_t get_RecordCount() override;                                              // 17
  uint32_t get_PhysicalRecordCount() override { return get_RecordCount(); }         // 18
  bool get_EOF() override;                                                          // 19
  bool get_BOF() override { return mPosition == 0; }                                // 20
  uint32_t get_RecID() override;                                                    // 21
  bool put_RecID(uint32_t inRecID) override { return Buffer().GoToRecord(inRecID); }  // 22
  smart_ptr<ArrayOfSmartPtrs<I_Link>> get_Links() override { return mLinks; }       // 34
  // xFeatureError 0xA000 "KeyValue_ForTable for cursor".
  smart_ptr<I_KeyValue> CreateKeyValue(const String& inName, uint64_t inValue) override;  // 42
  void DropKeyValue(smart_ptr<I_KeyValue> inKeyValue) override;                     // 43
  // The server's DeleteAllRecords; then the buffer's count (0 for all records, else the
  // server's count) and a fresh window.
  void DeleteAllRecords(smart_ptr<I_Set> inSet) override;                           // 48
  // Leaves the SQL database: tells it, when it is still there, and clears the link.
  void Method69() override;                                                         // 69

  // I_Cursor: the cursor's own slots that differ from the generated calls.
  uint32_t get_Property81() override { return 0; }                                  // 81
  // The same request; the answer is kept in the cursor.
  const String& get_Property84() override;                                          // 84
  bool First() override;                                                            // 85
  bool Last() override;                                                             // 86
  bool Next() override;                                                             // 87
  bool Prev() override;                                                             // 88
  bool put_Position(uint32_t inPosition) override;                                  // 92
  // The server deletes the record first; the row leaves the buffer only once it answered 79.
  void DeleteCurrentRecord() override;                                              // 95

  // Own slots after I_Cursor's.
  virtual void put_Name(const char* inName);                                        // 98
  virtual void put_Name(const char16_t* inName);                                    // 99
  virtual smart_ptr<I_Field> get_Field(const char16_t* inName);                     // 100
  virtual smart_ptr<I_Field> get_Field(const char* inName);                         // 101
  virtual smart_ptr<I_Field> CreateField(const char* inName, uint32_t inType,       // 102
                                         uint16_t inParameter,
                                         smart_ptr<I_PropertyContainer> inProperties);
  virtual smart_ptr<I_Field> CreateField(const char16_t* inName, uint32_t inType,   // 103
                                         uint16_t inParameter,
                                         smart_ptr<I_PropertyContainer> inProperties);

  // Not slots.
  uint32_t Position() const noexcept { return mPosition; }
  // The link the owning SQL database keeps and clears before it tears down or drops the cursor.
  const smart_ptr<CursorOwnerLink>& OwnerLink() const noexcept { return mOwner; }
  // The generated cursor's part: the registered one, through which the cursor's calls go.
  const OC_Gen_Cursor* CursorPart() const noexcept { return this; }
  OC_Gen_Cursor* CursorPart() noexcept { return this; }
  const smart_ptr<I_Connection>& CursorConnection() const noexcept {
    return CursorPart()->Connection();
  }
  uint64_t CursorHandle() const noexcept { return CursorPart()->get_RemoteID(); }

 protected:
  // The owning database (the SQL database's database part) or null; not counted.
  explicit OC_Cursor_imp(I_Database* inOwner);
  // Tells the owning SQL database, when it is still there; sends nothing.
  ~OC_Cursor_imp() override;

  I_Table* TablePart() noexcept { return static_cast<OC_Table_imp*>(this); }

 private:
  smart_ptr<CursorOwnerLink> mOwner;
  String mProperty84;
  uint32_t mPosition = 0;
};

}  // namespace zel::osql
