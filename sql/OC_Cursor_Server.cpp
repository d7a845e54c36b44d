// The server-side cursor: its record buffer, put_Position and its end.
#include "sql/OC_Cursor_Server.h"

#include "fields/OC_Gen_Field.h"
#include "runtime/rows/PacketCache.h"
#include "runtime/rows/RecordBufferCached.h"
#include "schema/OC_Gen_Link.h"

namespace zel::osql {

namespace {

// The connectable part of the stub that answers Interface in inObject, or null.
template <class Stub, class Interface>
OC_Connectable_Imp* StubPart(I_Unknown& inObject) noexcept {
  auto* face = static_cast<Interface*>(inObject.QueryInterface(Interface::kInterfaceId));
  return dynamic_cast<Stub*>(face);
}

// A field's parts take their connection in groups: one put_Connection reaches the group of the
// part it is called on. An object-pointer field has three (its object-pointer part, its field
// parts, its link parts); every other kind one, which all three ways reach.
void CutOffField(I_Buffered_Field& ioField, OC_Connectable_Imp& ioPart, const char* inRefusal) {
  CutOff(ioPart, inRefusal);
  if (auto* group = StubPart<OC_Gen_Field, I_Field>(ioField)) CutOff(*group, inRefusal);
  if (auto* group = StubPart<OC_Gen_Link, I_Link>(ioField)) CutOff(*group, inRefusal);
}

}  // namespace

const INTERFACE_ITEM OC_Cursor_Server::sInterfaces[] = {
    InterfaceEntry<OC_Cursor_Server, OC_Gen_Cursor, I_Connectable>(),
    InterfaceEntry<OC_Cursor_Server, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_Cursor_Server, OC_Gen_Cursor, I_Cursor>(),
    kInterfaceEnd,
};

void OC_Cursor_Server::CreateRecordBuffer() {
  if (GetPacketCache() != nullptr && (mKind == 2 || mKind == 3) && mRowsPerPage == 1) {
    mRecordBuffer = smart_ptr<I_RecordBuffer>(new CachedBuffer(
        mRecordCount, mFields, CursorConnection(), CursorHandle(), mSystemFieldCount != 0));
    mCached = true;
    return;
  }
  OC_Table_imp::CreateRecordBuffer();
  mCached = false;
}

bool OC_Cursor_Server::put_Position(uint32_t inPosition) {
  if (!mCached && !OC_Cursor_imp::put_Position(inPosition)) return false;
  return Buffer().GoToRecord(inPosition);
}

OC_Cursor_Server::~OC_Cursor_Server() {
  try {
    const HoldConnectionLock hold(CursorConnection().get());
    ProxyRegistry* registry = CursorConnection() ? CursorConnection()->get_StubRegistry() : nullptr;
    if (mFields) {
      for (const smart_ptr<I_Buffered_Field>& field : *mFields) {
        OC_Connectable_Imp* part = field ? ConnectablePartOf(field.get()) : nullptr;
        if (part == nullptr) continue;
        const uint64_t handle = part->get_RemoteID();
        // The entry may be another part of the same field (an object pointer's link part).
        if (smart_ptr<I_Connectable> entry = registry != nullptr && handle != 0 ? registry->Find(handle) : nullptr) {
          if (ConnectablePartOf(entry.get()) == part) registry->Erase(handle, entry.get());
        }
        CutOffField(*field, *part, kClosedField);
      }
    }
    // After a Close and an Open the handle may name another object of the new session.
    if (!CursorPart()->IsOfCurrentSession()) return;
    RemoteExchange exchange(*CursorPart(), kReleaseObject);
    exchange.Send();
    exchange.Receive();
  } catch (...) {
    // The cursor goes whatever the server or the connection answers.
  }
}

}  // namespace zel::osql
