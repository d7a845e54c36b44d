// The SQLite BLOB handle: its transfers of byte ranges and its maker.
#include "sqlite/SqliteBLOB.h"

#include <utility>

#include "runtime/errors/Errors.h"
#include "sqlite/SqliteReaders.h"

namespace zel::osql {

// Sends count and offset, then takes the raw bytes from the reply packet into the caller's buffer.
// Check must stay ahead of ReadBlobBytes, so that a reply is checked before its bytes are taken as
// content.
void OC_SqliteBLOB_imp::Read(void* outBuffer, uint32_t inCount, uint32_t inOffset) {
  // A null buffer with count 0 passes, and the request is still sent.
  if (outBuffer == nullptr && inCount > 0) throw xFeatureError(err::kFeature, "outBuffer == null");
  RemoteExchange exchange(*this, kRead);
  arg::PutArg(exchange.Request(), inCount);
  arg::PutArg(exchange.Request(), inOffset);
  exchange.Send();
  exchange.Receive();
  exchange.Check();
  ReadBlobBytes(exchange.Reply().mPacket, outBuffer, inCount);
}

void OC_SqliteBLOB_imp::Write(const void* inData, uint32_t inCount, uint32_t inOffset) {
  if (inData == nullptr && inCount > 0) throw xFeatureError(err::kFeature, "inData == null");
  // CountedBytes puts the count and the data in one argument, which leaves the offset last: 3
  // bytes for offset 10 go out as 3, the bytes, 10.
  Call<&I::Write>(this, kWrite, arg::CountedBytes(inData, inCount), inOffset);
}

const INTERFACE_ITEM OC_SqliteBLOB::sInterfaces[] = {
    InterfaceEntry<OC_SqliteBLOB, OC_SqliteBLOB_imp, I_Connectable>(),
    InterfaceEntry<OC_SqliteBLOB, OC_SqliteBLOB_imp, I_SqliteBLOB>(),
    InterfaceEntry<OC_SqliteBLOB, ForeignPlugin_imp, I_ForeignPlugin>(),
    kInterfaceEnd,
};

smart_ptr<I_SqliteBLOB> MakeSqliteBLOBProxy(uint64_t inHandle,
                                            smart_ptr<I_Connection> inConnection) {
  return MakeProxy<OC_SqliteBLOB, I_SqliteBLOB>(inHandle, std::move(inConnection));
}

}  // namespace zel::osql
