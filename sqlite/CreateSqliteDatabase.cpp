// zel::oclient::CreateSqliteDatabase: system method 20 to the session, and the proxy of the
// database the reply names.
#include <utility>

#include "ostrana/SqliteDatabase.h"
#include "platform/core/Mutex.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"
#include "runtime/remote/RemoteCall.h"
#include "sqlite/SqliteDatabase.h"

namespace zel::oclient {

namespace {

constexpr uint32_t kCreateSqliteDatabase = 20;  // system method, to the session

}  // namespace

smart_ptr<osql::I_SqliteDatabase> CreateSqliteDatabase(smart_ptr<I_Connection> inConnection,
                                                       smart_ptr<I_Location> inLocation,
                                                       int32_t inFirst, int32_t inSecond) {
  if (!inConnection) throw xFeatureError(err::kNullConnection);
  if (!inLocation) throw xDBError(err::kNoLocation);
  if (!inConnection->get_IsAlive()) inConnection->Open();

  // The request and the new proxy under one hold of the lock: the proxy is of the session the
  // reply came in.
  MutexLock hold(*inConnection->get_Mutex());
  const smart_ptr<I_OStream> output = inConnection->get_OutputStream();
  const smart_ptr<I_IStream> input = inConnection->get_InputStream();
  if (!output || !input) throw xConnectionError(err::kNotConnected, "The connection is not open.");
  PacketSnd request(output.get(), inConnection->get_ConnectionID64(), kCreateSqliteDatabase,
                    inConnection);
  request.PutString(inLocation->get_Path());
  request.PutI32(inFirst);
  request.PutI32(inSecond);
  request.Send();
  PacketRcv reply(input.get(), inConnection);
  reply.Receive();
  inConnection->CheckReply(&reply, kReplyOk);
  const uint64_t handle = reply.get_TargetId();
  if (handle == 0) {
    throw xConnectionError(err::kMalformedFrame,
                           "malformed reply: the server named no SQLite database");
  }
  return osql::MakeSqliteDatabaseProxy(handle, inConnection);
}

}  // namespace zel::oclient
