// The table's records: the record write and read-back, add, update, delete, blank, and the
// moves through the record buffer.
#include <utility>
#include <vector>

#include "platform/errors/xException.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/RemoteCall.h"
#include "schema/OC_Table_imp.h"

namespace zel {

namespace {

// Carries the current record between the buffered fields, the server and the record buffer.
// Changes go out through WriteRecord, and for add and update the server's values come back through
// ReadRecordBack. The record buffer is told of a change only after the reply has passed its check,
// so a refused request leaves the local rows as they were. Record ID 0 stands for no record
// throughout.
constexpr uint16_t kReadBackPairsLevel = 0x365;  // 869

// The changed flags that a mark-all set, taken back unless the record was stored.
class MarkedFields : noncopyable {
 public:
  // Runs on early returns and exceptions alike, and clears the flag of each field still listed.
  // Keep empties the list, which turns this into a no-op once the record is stored.
  ~MarkedFields() {
    for (I_Buffered_Field* field : mFields) field->put_IsChanged(false);
  }
  void Add(I_Buffered_Field* inField) { mFields.push_back(inField); }
  void Keep() noexcept { mFields.clear(); }

 private:
  std::vector<I_Buffered_Field*> mFields;
};

}  // namespace

// Indexes sent are 1-based among the user fields: with two system fields, list position 3 goes out
// as 1. The pairs are collected first because their count precedes them in the request.
void OC_Table_imp::WriteRecord(I_PacketSnd& ioRequest, bool inMarkAll) {
  std::vector<std::pair<uint16_t, I_Buffered_Field*>> changed;
  const uint32_t count = mFields ? mFields->get_Count() : 0;
  for (uint32_t position = uint32_t{mSystemFieldCount} + 1; position <= count; ++position) {
    I_Buffered_Field* field = FieldAt(position);
    if (field == nullptr) continue;
    // AddRecord asks for this so that fields nobody touched are sent as well. UpdateRecord and
    // UpdateAllRecords pass false and send just the fields already marked.
    if (inMarkAll && !field->get_IsTouched()) field->put_IsChanged(true);
    if (field->get_IsChanged()) {
      changed.emplace_back(static_cast<uint16_t>(position - mSystemFieldCount), field);
    }
  }
  // The list holds at most 0xFFFF fields, so the count fits.
  ioRequest.PutU16(static_cast<uint16_t>(changed.size()));
  for (const auto& [index, field] : changed) {
    ioRequest.PutU16(index);
    field->WriteValue(&ioRequest);
  }
}

// Reads one of two layouts. Below level 869, or without a connection, bare values follow in list
// order, one for each method field. From 869 on, the reply holds pairs of position and value up to
// kEndOfReadBack, and inFromSystemFields has no effect. Those positions count the whole list,
// unlike the indexes WriteRecord sends: with two system fields, 3 is the first user field.
void OC_Table_imp::ReadRecordBack(I_PacketRcv& ioReply, bool inFromSystemFields) {
  const uint32_t count = mFields ? mFields->get_Count() : 0;
  auto read = [&](I_Buffered_Field& ioField) {
    ioField.ReadValue(&ioReply, false);
    ioField.put_IsChanged(true);
  };
  if (!Connection() || Connection()->get_ServerVersion() < kReadBackPairsLevel) {
    const uint32_t first = inFromSystemFields ? 1 : uint32_t{mSystemFieldCount} + 1;
    for (uint32_t position = first; position <= count; ++position) {
      I_Buffered_Field* field = FieldAt(position);
      if (field != nullptr && field->get_IsMethod()) read(*field);
    }
    return;
  }
  for (;;) {
    const uint32_t position = ioReply.ReadU32();
    if (position == kEndOfReadBack) return;
    I_Buffered_Field* field = FieldAt(position);
    if (field == nullptr) {
      // Its value's length is known only to its field: the rest cannot be read.
      throw xConnectionError(err::kMalformedFrame, "malformed frame: read-back position outside the fields");
    }
    read(*field);
  }
}

bool OC_Table_imp::get_EOF() {
  const HoldConnectionLock hold(Connection().get());
  const uint32_t recID = get_RecID();
  RemoteExchange exchange(*this, kGetEOF);
  exchange.Request().PutU32(recID);
  exchange.Send();
  exchange.Receive();
  exchange.Check();
  return exchange.Reply().mPacket.ReadBool();
}

bool OC_Table_imp::get_BOF() {
  const HoldConnectionLock hold(Connection().get());
  const uint32_t recID = get_RecID();
  RemoteExchange exchange(*this, kGetBOF);
  exchange.Request().PutU32(recID);
  exchange.Send();
  exchange.Receive();
  exchange.Check();
  return exchange.Reply().mPacket.ReadBool();
}

// The ID is the value of the first field in the list. A missing field, a null value and any
// exception all give 0, which DeleteRecord and UpdateRecord turn into kNoRecord.
uint32_t OC_Table_imp::get_RecID() {
  try {
    I_Buffered_Field* recID = FieldAt(1);
    if (recID == nullptr) return 0;
    smart_ptr<I_Value> value = recID->get_Value();
    return value ? value->get_ULong() : 0;
  } catch (...) {
    return 0;
  }
}

bool OC_Table_imp::put_RecID(uint32_t inRecID) {
  I_RecordBuffer& buffer = Buffer();
  // A failed move may only mean that the buffer's record count is out of date. The count is
  // renewed and the move tried once more; a second failure is the answer.
  if (buffer.GoToRecord(inRecID)) return true;
  buffer.put_RecordCount(get_RecordCount());
  return buffer.GoToRecord(inRecID);
}

void OC_Table_imp::SetBlank(uint16_t inMode) {
  const uint32_t count = mFields ? mFields->get_Count() : 0;
  for (uint32_t position = uint32_t{mSystemFieldCount} + 1; position <= count; ++position) {
    I_Buffered_Field* field = FieldAt(position);
    // Method fields are left alone, and the loop starts after the system fields, so RecID and OID
    // keep their values.
    if (field != nullptr && !field->get_IsMethod()) field->SetBlank(static_cast<int16_t>(inMode));
  }
}

uint32_t OC_Table_imp::AddRecord() {
  I_RecordBuffer& buffer = Buffer();
  // Lists the untouched fields before WriteRecord marks them, using the same test. If the request
  // throws or the server answers record ID 0, their marks are cleared again.
  MarkedFields marked;
  const uint32_t count = mFields ? mFields->get_Count() : 0;
  for (uint32_t position = uint32_t{mSystemFieldCount} + 1; position <= count; ++position) {
    I_Buffered_Field* field = FieldAt(position);
    if (field != nullptr && !field->get_IsTouched()) marked.Add(field);
  }
  RemoteExchange exchange(*this, kAddRecord);
  WriteRecord(exchange.Request(), true);
  exchange.Send();
  exchange.Receive();
  ReleaseAllLevels released(exchange.Lock());
  exchange.Check();
  I_PacketRcv& reply = exchange.Reply().mPacket;
  const uint32_t recID = reply.ReadU32();
  if (recID == 0) return 0;  // the marks are taken back
  // The read-back fills the fields between preparing the new row and appending it. Passing true
  // lets the older layout start at position 1, so system fields that are methods are read too.
  buffer.PrepareNewRecord();
  ReadRecordBack(reply, true);
  buffer.AppendRecord();
  marked.Keep();
  return recID;
}

void OC_Table_imp::DeleteRecord(uint32_t inRecID) {
  const HoldConnectionLock hold(Connection().get());
  I_RecordBuffer& buffer = Buffer();
  uint32_t recID = inRecID;
  if (recID != 0) {
    // The buffer is moved to the given record first, because the buffer's DeleteRecord at the end
    // acts on its current row.
    if (!put_RecID(recID)) throw xTableError(err::kNoRecord);
  } else {
    if (!buffer.get_IsPositioned()) throw xTableError(err::kNoRecord);
    recID = get_RecID();
    if (recID == 0) throw xTableError(err::kNoRecord);
  }
  RemoteExchange exchange(*this, kDeleteRecord);
  exchange.Request().PutU32(recID);
  exchange.Send();
  exchange.Receive();
  // Leaves every level of the connection lock, including the one taken by hold above, before the
  // reply is checked and applied.
  ReleaseAllLevels released(exchange.Lock());
  exchange.Check();
  buffer.DeleteRecord();
}

void OC_Table_imp::UpdateRecord(uint32_t inRecID) {
  const HoldConnectionLock hold(Connection().get());
  I_RecordBuffer& buffer = Buffer();
  uint32_t recID = inRecID;
  // ID 0 means the current record. The request is not begun unless this yields a nonzero ID.
  if (recID == 0 && buffer.get_IsPositioned()) recID = get_RecID();
  if (recID == 0) throw xTableError(err::kNoRecord);
  RemoteExchange exchange(*this, kUpdateRecord);
  exchange.Request().PutU32(recID);
  WriteRecord(exchange.Request(), false);
  exchange.Send();
  exchange.Receive();
  ReleaseAllLevels released(exchange.Lock());
  exchange.Check();
  ReadRecordBack(exchange.Reply().mPacket, false);
  if (inRecID != 0 && !buffer.GoToRecord(inRecID)) {
    // The current row is another record's: the window is fetched again on the next move,
    // and the server's record is what it shows.
    buffer.Invalidate();
    const uint32_t count = mFields ? mFields->get_Count() : 0;
    // Starts at position 1, not after the system fields, because a read-back by position may have
    // marked any field in the list.
    for (uint32_t position = 1; position <= count; ++position) {
      if (I_Buffered_Field* field = FieldAt(position)) field->put_IsChanged(false);
    }
    return;
  }
  buffer.UpdateRecord();
}

// The server is asked first, so an exception leaves the buffer untouched. The count is then asked
// for again, since a set may cover only some of the records; Truncate can put 0 directly.
void OC_Table_imp::DeleteAllRecords(smart_ptr<I_Set> inSet) {
  OC_Gen_Table::DeleteAllRecords(std::move(inSet));
  if (!mRecordBuffer) return;
  mRecordBuffer->Invalidate();
  mRecordBuffer->put_RecordCount(get_RecordCount());
}

void OC_Table_imp::UpdateAllRecords(smart_ptr<I_Set> inSet) {
  // Fetched before the exchange is begun, so a table without a buffer throws with nothing sent.
  // Any row in the window may belong to the set, hence the invalidation at the end.
  I_RecordBuffer& buffer = Buffer();
  RemoteExchange exchange(*this, kUpdateAllRecords);
  WriteSet(&exchange.Request(), std::move(inSet));
  WriteRecord(exchange.Request(), false);
  exchange.Send();
  exchange.Receive();
  ReleaseAllLevels released(exchange.Lock());
  exchange.Check();
  buffer.Invalidate();
}

void OC_Table_imp::Truncate() {
  OC_Gen_Table::Truncate();
  if (!mRecordBuffer) return;
  mRecordBuffer->Invalidate();
  mRecordBuffer->put_RecordCount(0);
}

bool OC_Table_imp::FirstRecord() {
  I_RecordBuffer& buffer = Buffer();
  // A count of 0 may be stale, so it is asked for again before the buffer is told to move. The
  // other three moves rely on the count the buffer already has.
  if (buffer.get_RecordCount() == 0) buffer.put_RecordCount(get_RecordCount());
  return buffer.First();
}

bool OC_Table_imp::LastRecord() { return Buffer().Last(); }
bool OC_Table_imp::NextRecord() { return Buffer().Next(); }
bool OC_Table_imp::PrevRecord() { return Buffer().Prev(); }

}  // namespace zel
