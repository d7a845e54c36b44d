// The row fetch's request and reply.
#include "runtime/rows/RowFetch.h"

#include "platform/compress/ZipCompressor.h"
#include "platform/connection/I_Connection.h"
#include "platform/core/Mutex.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"

namespace zel::rows {

// Runs one row-fetch exchange in two phases: request and reply travel under the connection's lock,
// then the reply is checked and handed on with that lock let go.
std::shared_ptr<PacketRcv> FetchRowReply(I_Connection& inConnection, I_IStream* inInput,
                                         I_OStream* inOutput, uint64_t inRemoteId,
                                         uint8_t inDirection, uint32_t inPosition,
                                         uint32_t inRows,
                                         const std::function<void(PacketRcv&)>& inWhileReleased) {
  Thread_Mutex_Win& lock = *inConnection.get_Mutex();
  MutexLock hold(lock);
  // Read once under the lock, so that the request is written and the reply is read with the same
  // compressor and id width.
  const smart_ptr<ZipCompressor> compressor = inConnection.get_Compressor();
  const bool wideIds = inConnection.get_WideIDs();
  PacketSnd request(inOutput, inRemoteId, kFetchRows, nullptr, compressor,
                    inConnection.get_ProtocolVersion(), wideIds);
  request.PutU8(inDirection);
  request.PutU32(inPosition);
  request.PutU32(inRows);
  request.Send();
  auto reply = std::make_shared<PacketRcv>(inInput, nullptr, compressor, wideIds);
  reply->Receive();
  // Declared after hold, so it is destroyed first: the released levels are taken back before hold
  // gives up its own, also when CheckReply or the callback throws.
  ReleaseAllLevels released(&lock);
  inConnection.CheckReply(reply.get(), kRowsReply);
  if (inWhileReleased) inWhileReleased(*reply);
  return reply;
}

}  // namespace zel::rows
