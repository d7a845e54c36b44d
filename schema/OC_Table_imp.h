// zel::OC_Table_imp: the table stub plus what the client keeps to save requests: the field list
// (one buffered field per field of the table, system fields first: RecID, then OID), the
// record buffer over a window of rows, the record count and the links handed out. Cursors
// build on it too.
//
// The field list and the record buffer move together: the buffer is handed the list whenever
// it is replaced. The fields hold the table without a reference; the table detaches them when
// it dies and binds a field found again in the registry to itself.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/fields/I_Buffered_Field.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/strings/String.h"
#include "runtime/rows/RecordBuffer.h"
#include "schema/OC_Gen_Table.h"
#include "schema/TableFiles.h"

namespace zel {

class OC_Table_imp : public OC_Gen_Table {
 public:
  static constexpr uint32_t kFieldListMethod = 7;   // system method: the field list
  static constexpr uint32_t kFieldListReply = 9;    // its reply code
  static constexpr uint32_t kFieldOrderMethod = 21;  // system method: the field order
  static constexpr uint32_t kEndOfReadBack = 0xF7F7F7F7;

  // I_Connectable: a table found again in the registry reloads its field list.
  void Refresh() override { LoadFields(); }                                          // 6

  // Asks the server every time; the answer is kept in this table.
  const String& get_Name() override;                                                 // 5
  // Answered from the field list.
  uint16_t get_FieldCount() override;                                                // 12
  smart_ptr<I_Field> get_Field(const String& inName) override;                       // 13
  smart_ptr<I_Field> get_Field(uint16_t inIndex) override;                           // 14
  smart_ptr<I_Field> get_FieldByID(uint16_t inID) override;                          // 15
  // The fields as I_Field, a list of their own (the table's list holds the buffered view).
  smart_ptr<ArrayOfSmartPtrs<I_Field>> get_Fields() override;                        // 16

  bool get_EOF() override;                                                           // 19
  bool get_BOF() override;                                                           // 20
  uint32_t get_RecID() override;                                                     // 21
  bool put_RecID(uint32_t inRecID) override;                                         // 22

  // The link proxies handed out are kept, each once.
  smart_ptr<I_Link> get_Link(const String& inName) override;                         // 32
  smart_ptr<I_Link> get_Link(uint16_t inIndex) override;                             // 33
  smart_ptr<ArrayOfSmartPtrs<I_Link>> get_Links() override { return mLinks; }        // 34

  smart_ptr<I_Field> CreateField(const String& inName, uint32_t inType,              // 39
                                 uint16_t inParameter,
                                 smart_ptr<I_PropertyContainer> inProperties) override;
  void DropField(smart_ptr<I_Field> inField) override;                               // 40
  smart_ptr<I_Field> ChangeType(smart_ptr<I_Field> inField, uint32_t inType,         // 41
                                uint16_t inParameter,
                                smart_ptr<I_PropertyContainer> inProperties) override;

  void SetBlank(uint16_t inMode) override;                                           // 44
  uint32_t AddRecord() override;                                                     // 45
  void DeleteRecord(uint32_t inRecID) override;                                      // 46
  void UpdateRecord(uint32_t inRecID) override;                                      // 47
  void DeleteAllRecords(smart_ptr<I_Set> inSet) override;                            // 48
  void UpdateAllRecords(smart_ptr<I_Set> inSet) override;                            // 49
  void Truncate() override;                                                          // 50
  bool FirstRecord() override;                                                       // 52
  bool LastRecord() override;                                                        // 53
  bool NextRecord() override;                                                        // 54
  bool PrevRecord() override;                                                        // 55

  // The file operations move their files as the server's level asks (TableFiles.h); the
  // Imports give the count the server answers to the record buffer.
  bool Diagnose(smart_ptr<I_Location> inLocation, uint16_t inLevel) override {       // 64
    return table_files::Diagnose(*this, std::move(inLocation), inLevel);
  }
  bool Diagnose(smart_ptr<I_OStream> inStream, uint16_t inLevel) override {          // 65
    return table_files::Diagnose(std::move(inStream), inLevel);
  }
  void Dump(smart_ptr<I_Location> inLocation, int8_t inKind, uint16_t inFirst,       // 70
            bool inFlag, uint16_t inSecond, const char* inText) override {
    table_files::Dump(*this, std::move(inLocation), inKind, inFirst, inFlag, inSecond, inText);
  }
  void LoadDump(smart_ptr<I_Location> inLocation, int8_t inKind,                     // 71
                const char* inText) override {
    table_files::LoadDump(*this, std::move(inLocation), inKind, inText);
  }
  uint32_t Export(uint32_t inKind, smart_ptr<I_Location> inLocation,                 // 72
                  smart_ptr<I_PropertyContainer> inProperties) override {
    return table_files::Export(*this, inKind, std::move(inLocation), std::move(inProperties));
  }
  smart_ptr<ImportResult> Import(uint16_t inFirst, uint32_t inKind,                  // 73
                                 smart_ptr<I_Location> inLocation,
                                 smart_ptr<I_PropertyContainer> inProperties,
                                 uint32_t inLast) override {
    return table_files::Import(*this, mRecordBuffer.get(), inFirst, inKind, std::move(inLocation),
                               std::move(inProperties), inLast);
  }
  uint32_t Import(uint32_t inKind, smart_ptr<I_Location> inLocation,                 // 74
                  smart_ptr<I_PropertyContainer> inProperties, uint32_t inLast) override {
    return table_files::Import(*this, mRecordBuffer.get(), inKind, std::move(inLocation),
                               std::move(inProperties), inLast);
  }

  // Own slots after I_Table's.
  virtual smart_ptr<I_Link> get_Link(const char* inName);                            // 75
  virtual smart_ptr<I_Link> get_Link(const char16_t* inName);                        // 76
  virtual void LoadFields() { LoadFieldList(false); }                                // 77
  virtual void CreateRecordBuffer();                                                 // 78

  // Loads the field list and the record count (system method 7, reply code 9). Every level of
  // the caller's connection lock is left once the reply is in; one level is taken back while
  // the reply is read into the list, the counts and the record buffer (so that two threads
  // reloading one table take turns), and a new buffer reads its first rows without it.
  void LoadFieldList(bool inRefresh);
  // One field description of a reply and the field it names, found in the registry or made
  // (outMadeNew then set). A local-only description has no handle and always makes a field.
  smart_ptr<I_Buffered_Field> ReadFieldDescription(I_PacketRcv& ioReply, bool inLocalOnly,
                                                   bool& outMadeNew);
  // Puts the list in the server's order (system method 21) when the reply names every user
  // field once and the system fields are found; the reply is read as LoadFieldList's.
  void LoadFieldOrder();
  // The changed user fields of the current record, their count first.
  void WriteRecord(I_PacketSnd& ioRequest, bool inMarkAll);
  // The values the server computed, into the fields, which are marked changed.
  void ReadRecordBack(I_PacketRcv& ioReply, bool inFromSystemFields);

  // Not slots: what cursors and tests read.
  const smart_ptr<FieldList>& FieldListObject() const noexcept { return mFields; }
  const smart_ptr<I_RecordBuffer>& RecordBufferObject() const noexcept { return mRecordBuffer; }
  uint16_t SystemFieldCount() const noexcept { return mSystemFieldCount; }
  uint32_t CachedRecordCount() const noexcept { return mRecordCount; }

 protected:
  OC_Table_imp();
  // The record buffer goes before the field list it reads; the fields are detached.
  ~OC_Table_imp() override;

  // The record buffer, or xTableError 0x70504 when there is none (its creation failed).
  I_RecordBuffer& Buffer();
  // Replaces the field list and hands it to the record buffer.
  void ReplaceFields(smart_ptr<FieldList> inFields, bool inTellBuffer);
  // The field at a 1-based position of the whole list; null outside it.
  I_Buffered_Field* FieldAt(uint32_t inPosition) const;

  String mName;
  smart_ptr<I_RecordBuffer> mRecordBuffer;
  smart_ptr<FieldList> mFields;
  uint32_t mRowsPerPage = 1;
  uint16_t mSystemFieldCount = 2;
  uint32_t mRecordCount = 0;
  smart_ptr<ArrayOfSmartPtrs<I_Link>> mLinks;

 private:
  I_Table* Self() noexcept { return this; }
  smart_ptr<I_Link> KeepLink(smart_ptr<I_Link> inLink);
};

}  // namespace zel
