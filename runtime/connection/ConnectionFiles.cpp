// The connection's file transfers (slots 39 and 40), run by the file-transfer routines.
#include "platform/files/I_Location.h"
#include "runtime/connection/Connection.h"
#include "runtime/packets/FileTransfer.h"

namespace zel {

void OC_Connection::UploadFile(smart_ptr<I_Location> inFile, uint32_t inKind) {
  UploadConnectionFile(*this, std::move(inFile), inKind);
}

void OC_Connection::DownloadFile(const String& inRemote, const String& inName,
                                 smart_ptr<I_Location> inTarget) {
  DownloadConnectionFile(*this, inRemote, inName, std::move(inTarget));
}

}  // namespace zel
