// The server-side cursor: its record buffer, put_Position and its end.
#include "sql/OC_Cursor_Server.h"

#include "runtime/rows/PacketCache.h"
#include "runtime/rows/RecordBufferCached.h"

namespace zel::osql {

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
        CutOff(*part, kClosedField);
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
