// The cursor maker.
#include "sql/CursorMaker.h"

#include <utility>

#include "runtime/errors/Errors.h"
#include "runtime/remote/ProxyMakers.h"
#include "sql/OC_Cursor_Client.h"
#include "sql/OC_Cursor_Server.h"

namespace zel::osql {

namespace {

// Tested only for equality, so 0, 2 or a negative location all lead to the server-side cursor.
constexpr int32_t kClientSide = 1;

// Handle, then connection (and the registry entry, for a handle that is not 0), then the load.
template <class Cursor, class Load>
smart_ptr<I_Cursor> Build(smart_ptr<Cursor> ioCursor, uint64_t inHandle,
                          const smart_ptr<I_Connection>& inConnection, Load&& inLoad) {
  OC_Connectable_Imp& part = RegisteredPartOf(*ioCursor);
  // The handle must be set before ConnectAndEnter, which enters the cursor under it and skips the
  // registry when it is 0.
  part.put_RemoteID(inHandle);
  ConnectAndEnter(*ioCursor, part, inConnection);
  // The load comes last because a server-side one makes a remote call and needs the connection. If
  // it throws, ioCursor goes out of scope and releases the cursor.
  std::forward<Load>(inLoad)(*ioCursor);
  return smart_ptr<I_Cursor>(static_cast<OC_Gen_Cursor*>(ioCursor.get()));
}

}  // namespace

smart_ptr<I_Cursor> MakeCursorProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                                    I_Database* inOwner, int32_t inLocation, uint32_t inKind,
                                    I_PacketRcv* inReply) {
  if (inLocation == kClientSide) {
    // Checked before anything is constructed, so a missing reply leaves no cursor behind.
    if (inReply == nullptr) throw xFeatureError(err::kFeature, "a client-side cursor without its reply");
    return Build(smart_ptr<OC_Cursor_Client>(new OC_Cursor_Client(inOwner)), inHandle,
                 inConnection, [&](OC_Cursor_Client& ioCursor) { ioCursor.LoadRecords(*inReply); });
  }
  // The reply is not used on this path and may be null.
  return Build(smart_ptr<OC_Cursor_Server>(new OC_Cursor_Server(inOwner, inKind)), inHandle,
               inConnection, [](OC_Cursor_Server& ioCursor) { ioCursor.LoadFields(); });
}

}  // namespace zel::osql
