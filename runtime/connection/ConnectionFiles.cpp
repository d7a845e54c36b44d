// The connection's file transfers (slots 39 and 40). They come with the file-transfer forms of
// the packets; until then both raise zel::xFeatureError 0xA000 and send nothing.
#include "platform/files/I_Location.h"
#include "runtime/connection/Connection.h"
#include "runtime/connection/Errors.h"

namespace zel {

void OC_Connection::UploadFile(smart_ptr<I_Location> /*inFile*/, uint32_t /*inKind*/) {
  throw xFeatureError(err::kFeature, "UploadFile is not offered by this client");
}

void OC_Connection::DownloadFile(const String& /*inRemote*/, const String& /*inName*/,
                                 smart_ptr<I_Location> /*inTarget*/) {
  throw xFeatureError(err::kFeature, "DownloadFile is not offered by this client");
}

}  // namespace zel
