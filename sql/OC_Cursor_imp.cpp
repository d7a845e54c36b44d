// The cursor base: its two connectable parts, its own table slots, the owner link, and the
// position with its four moves.
#include "sql/OC_Cursor_imp.h"

#include <utility>

#include "runtime/errors/Errors.h"

namespace zel::osql {

namespace {

// Marked noreturn so that CreateKeyValue can end in this call without returning a smart_ptr.
[[noreturn]] void NoKeyValues() {
  throw xFeatureError(err::kFeature, "KeyValue_ForTable for cursor");
}

// A null pointer becomes an empty String, so the raw-text overloads below accept null.
String TextOf(const char* inText) { return String(inText != nullptr ? inText : ""); }
String TextOf(const char16_t* inText) { return inText != nullptr ? String(inText) : String(); }

}  // namespace

// The link object is made even for a null inOwner, so the other methods use mOwner without
// checking it.
OC_Cursor_imp::OC_Cursor_imp(I_Database* inOwner) : mOwner(new CursorOwnerLink(inOwner)) {
  mSystemFieldCount = 0;
}

// owner is declared outside the if, so whatever LockList puts in it lasts until RemoveCursor has
// returned.
OC_Cursor_imp::~OC_Cursor_imp() {
  smart_ptr<I_Database> owner;
  if (CursorList* list = mOwner->LockList(owner)) list->RemoveCursor(this);
  mOwner->Clear();
}

// The qualified calls bypass virtual dispatch; a plain call would land in this override again and
// recurse. The pointer is copied for the first part and moved only for the second.
void OC_Cursor_imp::put_Connection(smart_ptr<I_Connection> inConnection) {
  CursorPart()->OC_Connectable_Imp::put_Connection(inConnection);
  static_cast<OC_Gen_Table*>(this)->OC_Connectable_Imp::put_Connection(std::move(inConnection));
}

void OC_Cursor_imp::put_RemoteID(uint64_t inRemoteID) {
  CursorPart()->OC_Connectable_Imp::put_RemoteID(inRemoteID);
  static_cast<OC_Gen_Table*>(this)->OC_Connectable_Imp::put_RemoteID(inRemoteID);
}

smart_ptr<I_Database> OC_Cursor_imp::get_Database() { return mOwner->Lock(); }

uint32_t OC_Cursor_imp::get_RecordCount() {
  return mRecordBuffer ? mRecordBuffer->get_RecordCount() : 0;
}

// With 3 records, position 3 gives false and 4 gives true. An empty or missing buffer is at its
// end even at position 0, where get_BOF is true too.
bool OC_Cursor_imp::get_EOF() {
  const uint32_t count = get_RecordCount();
  return count == 0 || mPosition > count;
}

uint32_t OC_Cursor_imp::get_RecID() {
  return mRecordBuffer ? mRecordBuffer->get_CurrentRecord() : 0;
}

smart_ptr<I_KeyValue> OC_Cursor_imp::CreateKeyValue(const String&, uint64_t) { NoKeyValues(); }

void OC_Cursor_imp::DropKeyValue(smart_ptr<I_KeyValue> inKeyValue) {
  inKeyValue.reset();
  NoKeyValues();
}

void OC_Cursor_imp::DeleteAllRecords(smart_ptr<I_Set> inSet) {
  // Must be read before the move below, which leaves inSet null.
  const bool all = !inSet;
  OC_Gen_Table::DeleteAllRecords(std::move(inSet));
  I_RecordBuffer& buffer = Buffer();
  // The qualified call asks the server; the cursor's own get_RecordCount would return the buffer's
  // old count.
  buffer.put_RecordCount(all ? 0 : OC_Gen_Table::get_RecordCount());
  buffer.Invalidate();
}

void OC_Cursor_imp::Method69() {
  smart_ptr<I_Database> owner;
  if (CursorList* list = mOwner->LockList(owner)) list->RemoveCursor(this);
  mOwner->Clear();
}

// The lock spans both the request and the copy, and the caller gets a reference to the cursor's
// own member, which the next call overwrites.
const String& OC_Cursor_imp::get_Property84() {
  const HoldConnectionLock hold(CursorConnection().get());
  mProperty84 = OC_Gen_Cursor::get_Property84();
  return mProperty84;
}

bool OC_Cursor_imp::First() {
  if (!FirstRecord()) return false;
  mPosition = 1;
  return true;
}

bool OC_Cursor_imp::Last() {
  if (!LastRecord()) return false;
  mPosition = get_RecordCount();
  return true;
}

// With 3 records the position goes 0, 1, 2, 3, 4. The step from 3 to 4 returns false without
// moving the buffer, and further calls stay at 4.
bool OC_Cursor_imp::Next() {
  if (mPosition == 0) return First();
  const uint32_t count = get_RecordCount();
  if (mPosition > count) return false;
  const uint32_t old = mPosition++;
  if (old == count) return false;  // now after the last record
  return NextRecord();
}

// With 3 records, position 4 goes back to 3 through Last. From 1 the position becomes 0 and
// PrevRecord gives the result.
bool OC_Cursor_imp::Prev() {
  if (mPosition == 0) return false;
  if (mPosition > get_RecordCount()) return Last();
  --mPosition;
  return PrevRecord();
}

// Sends kPutPositionOwn, not the stub's kPutPosition, and leaves mPosition alone.
bool OC_Cursor_imp::put_Position(uint32_t inPosition) {
  return Call<&I_Cursor::put_Position>(CursorPart(), kPutPositionOwn, inPosition);
}

// The lock is held over both steps, so the request and the buffer's change are not split for
// others who take it.
void OC_Cursor_imp::DeleteCurrentRecord() {
  const HoldConnectionLock hold(CursorConnection().get());
  OC_Gen_Cursor::DeleteCurrentRecord();
  Buffer().DeleteRecord();
}

void OC_Cursor_imp::put_Name(const char* inName) { OC_Gen_Table::put_Name(TextOf(inName)); }
void OC_Cursor_imp::put_Name(const char16_t* inName) { OC_Gen_Table::put_Name(TextOf(inName)); }

// TextOf yields a String, which selects the String overload rather than this one.
smart_ptr<I_Field> OC_Cursor_imp::get_Field(const char16_t* inName) {
  return get_Field(TextOf(inName));
}

smart_ptr<I_Field> OC_Cursor_imp::get_Field(const char* inName) { return get_Field(TextOf(inName)); }

smart_ptr<I_Field> OC_Cursor_imp::CreateField(const char* inName, uint32_t inType,
                                              uint16_t inParameter,
                                              smart_ptr<I_PropertyContainer> inProperties) {
  return OC_Table_imp::CreateField(TextOf(inName), inType, inParameter, std::move(inProperties));
}

smart_ptr<I_Field> OC_Cursor_imp::CreateField(const char16_t* inName, uint32_t inType,
                                              uint16_t inParameter,
                                              smart_ptr<I_PropertyContainer> inProperties) {
  return OC_Table_imp::CreateField(TextOf(inName), inType, inParameter, std::move(inProperties));
}

}  // namespace zel::osql
