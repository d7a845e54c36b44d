// The diagnosis exchange of fields, links and key-value stores: the level, and whether a
// report file is wanted; the reply (a bool, then the report's file contents when one is
// wanted) is checked and read with every level of the connection lock released, which another
// thread may take meanwhile, and the lock is taken back to its depth afterwards, also on an
// error.
#pragma once

#include <cstdint>

#include "platform/core/Mutex.h"
#include "platform/core/SmartPtr.h"
#include "platform/files/I_Location.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/RemoteCall.h"

namespace zel {

// Request: i16 level, bool (a report is wanted). Reply: bool, then with a report the file
// contents (u64 size, the bytes), written into a file at the location whatever the bool says.
// A server error leaves no file; a file partly written stays.
inline bool DiagnoseWithReport(const OC_Connectable_Imp& inPart, uint32_t inMethod,
                               const smart_ptr<I_Location>& inReport, int16_t inLevel) {
  RemoteExchange exchange(inPart, inMethod);
  exchange.Request().PutI16(inLevel);
  exchange.Request().PutBool(inReport != nullptr);
  exchange.Send();
  exchange.Receive();
  ReleaseAllLevels released(exchange.Lock());
  exchange.Check();
  const bool result = exchange.Reply().mPacket.ReadBool();
  if (inReport) ReadFileContents(&exchange.Reply().mPacket, inReport);
  return result;
}

// Request: i16 level. Reply: bool. The stream is not written to.
inline bool DiagnoseToStream(const OC_Connectable_Imp& inPart, uint32_t inMethod,
                             int16_t inLevel) {
  RemoteExchange exchange(inPart, inMethod);
  exchange.Request().PutI16(inLevel);
  exchange.Send();
  exchange.Receive();
  ReleaseAllLevels released(exchange.Lock());
  exchange.Check();
  return exchange.Reply().mPacket.ReadBool();
}

}  // namespace zel
