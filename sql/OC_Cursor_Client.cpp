// The client-side cursor: its reply reader, its refusals and what it computes on the client.
#include "sql/OC_Cursor_Client.h"

#include <utility>

#include "platform/sets/BitSet.h"
#include "platform/sets/RowSet.h"
#include "runtime/errors/Errors.h"
#include "runtime/rows/RecordBufferStatic.h"

namespace zel::osql {

namespace {

constexpr uint16_t kSelectTextLevel = 0x360;  // 864: the select String closes the reply

// The fewest bytes a local field description takes: an empty name (4), the type code (4),
// nullable (1), maximum length (4), three flags (3), the id (2), the storage size (8), the
// string flag (1) and an absent default value (1).
constexpr uint64_t kMinLocalDescriptionBytes = 28;
// The fewest bytes a field value takes in a row: its present flag (or a BLOB's NULL flag).
constexpr uint64_t kMinValueBytes = 1;

[[noreturn]] void Refused() { throw xCursorError(err::kCursor, u""); }

[[noreturn]] void Malformed(const char* inWhat) {
  throw xConnectionError(err::kMalformedFrame, "malformed frame: ", inWhat);
}

}  // namespace

const INTERFACE_ITEM OC_Cursor_Client::sInterfaces[] = {
    InterfaceEntry<OC_Cursor_Client, OC_Gen_Cursor, I_Connectable>(),
    InterfaceEntry<OC_Cursor_Client, OC_Gen_Cursor, I_Cursor, I_Table>(),
    InterfaceEntry<OC_Cursor_Client, OC_Gen_Cursor, I_Cursor>(),
    InterfaceEntry<OC_Cursor_Client, ForeignPlugin_imp, I_ForeignPlugin>(),
    kInterfaceEnd,
};

void OC_Cursor_Client::LoadRecords(I_PacketRcv& ioReply) {
  const uint16_t fieldCount = ioReply.ReadU16();
  const uint32_t recordCount = ioReply.ReadU32();
  const uint64_t valueBytes = uint64_t{recordCount} * fieldCount * kMinValueBytes;
  if (uint64_t{fieldCount} * kMinLocalDescriptionBytes + valueBytes > ioReply.get_BytesLeft()) {
    Malformed("cursor rows beyond the reply");
  }

  ReplaceFields(smart_ptr<FieldList>(new FieldList(fieldCount)), false);
  for (uint32_t i = 0; i < fieldCount; ++i) {
    bool made = false;
    mFields->Append(ReadFieldDescription(ioReply, true, made));
  }
  // The descriptions are read: the rows must fit in what is left.
  if (valueBytes > ioReply.get_BytesLeft()) Malformed("cursor rows beyond the reply");

  mRecordCount = recordCount;
  mRecordBuffer.reset();
  mRecordBuffer = smart_ptr<I_RecordBuffer>(
      new StaticBuffer(recordCount, mFields, CursorConnection(), CursorHandle()));
  if (fieldCount != 0) {
    for (const smart_ptr<I_Buffered_Field>& field : *mFields) field->GoToRow(0);
    for (uint32_t record = 0; record < recordCount; ++record) mRecordBuffer->ReadRecord(&ioReply);
  }
  mRecordBuffer->First();
  if (ioReply.get_Version() >= kSelectTextLevel) ioReply.ReadString(mSelectText);
}

uint32_t OC_Cursor_Client::AddRecord() { Refused(); }
void OC_Cursor_Client::DeleteRecord(uint32_t) { Refused(); }
void OC_Cursor_Client::UpdateRecord(uint32_t) { Refused(); }

void OC_Cursor_Client::DeleteAllRecords(smart_ptr<I_Set> inSet) {
  inSet.reset();
  Refused();
}

void OC_Cursor_Client::UpdateAllRecords(smart_ptr<I_Set> inSet) {
  inSet.reset();
  Refused();
}

void OC_Cursor_Client::Truncate() { throw xFeatureError(err::kFeature, "Truncate for cursor"); }
void OC_Cursor_Client::DeleteCurrentRecord() { Refused(); }

// These would go to handle 0, which names no server object.
void OC_Cursor_Client::put_Property82(smart_ptr<I_Table> inTable) {
  inTable.reset();
  Refused();
}
int32_t OC_Cursor_Client::Method89(const String&) { Refused(); }
int32_t OC_Cursor_Client::Method90() { Refused(); }
void OC_Cursor_Client::put_Property93(smart_ptr<I_Table> inTable) {
  inTable.reset();
  Refused();
}
void OC_Cursor_Client::put_Property94(smart_ptr<I_Cursor> inCursor) {
  inCursor.reset();
  Refused();
}

smart_ptr<ArrayOfSmartPtrs<I_Link>> OC_Cursor_Client::get_Links() {
  // Made once, thread-safely, and never changed.
  static const smart_ptr<ArrayOfSmartPtrs<I_Link>> sNoLinks(new ArrayOfSmartPtrs<I_Link>(0));
  return sNoLinks;
}

uint64_t OC_Cursor_Client::get_RecordSize() {
  if (!mFields) return 0;
  uint64_t size = 0;
  const uint16_t count = get_FieldCount();
  for (uint16_t index = 1; index <= count; ++index) {
    if (smart_ptr<I_Field> field = get_Field(index)) size += field->get_StorageSize();
  }
  return size;
}

uint16_t OC_Cursor_Client::get_FieldCount() {
  return mFields ? static_cast<uint16_t>(mFields->get_Count()) : 0;
}

smart_ptr<I_Set> OC_Cursor_Client::SelectAllRecords() {
  const uint32_t count = get_RecordCount();
  if (count == 0) return nullptr;
  smart_ptr<BitSet> bits(new BitSet(count));
  bits->Invert();
  return MakeNewRowSet(std::move(bits));
}

smart_ptr<I_Set> OC_Cursor_Client::SelectNoneRecords() {
  return MakeNewRowSet(smart_ptr<BitSet>(new BitSet(get_RecordCount())));
}

smart_ptr<I_Table> OC_Cursor_Client::get_Property82() {
  return smart_ptr<I_Table>(TablePart());
}

}  // namespace zel::osql
