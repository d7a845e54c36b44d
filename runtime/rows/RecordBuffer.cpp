// What every record buffer shares: construction, the interface table, reading one record, and
// moving the fields between rows.
#include "runtime/rows/RecordBuffer.h"

#include <utility>

#include "runtime/errors/Errors.h"
#include "runtime/remote/ProxyIdentity.h"

namespace zel {

// Applies each step to the whole field list, so that the columns of a record move, load and
// allocate together. The steps go through ForEachField, which does nothing without a list. Rows
// count from 1 here and are turned into the field's 0-based rows at the call.
const INTERFACE_ITEM RecordBuffer_Imp::sInterfaces[] = {
    InterfaceEntry<RecordBuffer_Imp, I_RecordBuffer>(),
    InterfaceEntry<RecordBuffer_Imp, OC_Connectable_Imp, I_Connectable>(),
    kInterfaceEnd,
};

RecordBuffer_Imp::RecordBuffer_Imp(uint32_t inCapacity, FieldList* inFields,
                                   uint32_t inRecordCount, smart_ptr<I_Connection> inConnection,
                                   uint64_t inRemoteId)
    : mCapacity(inCapacity), mFields(inFields), mRecordCount(inRecordCount) {
  put_RemoteID(inRemoteId);
  put_Connection(std::move(inConnection));
}

RecordBuffer_Imp::~RecordBuffer_Imp() = default;

void RecordBuffer_Imp::ReadRecord(I_PacketRcv* inReply) {
  ForEachField([&](I_Buffered_Field& ioField) { ioField.ReadValue(inReply, true); });
}

bool RecordBuffer_Imp::MoveFieldsTo(uint32_t inRow) {
  // Checked before any field moves, so a refusal leaves them all in place; row 0 would wrap below.
  // With a capacity of 10, row 10 becomes field row 9 and row 11 is refused.
  if (inRow == 0 || inRow > mCapacity) return false;
  ForEachField([&](I_Buffered_Field& ioField) { ioField.GoToRow(inRow - 1); });
  return true;
}

bool RecordBuffer_Imp::FieldsOnRow(uint32_t inRow) {
  bool on = true;
  ForEachField([&](I_Buffered_Field& ioField) { on = on && ioField.get_RowIndex() + 1 == inRow; });
  return on;
}

void RecordBuffer_Imp::LoadFields() {
  ForEachField([](I_Buffered_Field& ioField) { ioField.LoadRow(); });
}

void RecordBuffer_Imp::ShowRow(uint32_t inRow) {
  // Loading after a refused move would reload whatever row the fields already stand on.
  if (MoveFieldsTo(inRow)) LoadFields();
}

void RecordBuffer_Imp::AllocateFieldRows() {
  ForEachField([&](I_Buffered_Field& ioField) { ioField.AllocateRows(mCapacity); });
}

// DynamicBuffer::FetchRows calls this first because it then dereferences the connection and passes
// both streams on.
void RecordBuffer_Imp::RequireConnection() const {
  if (!Connection() || InputStream() == nullptr || OutputStream() == nullptr) {
    throw xFeatureError(err::kFeature, "the record buffer has no connection");
  }
}

}  // namespace zel
