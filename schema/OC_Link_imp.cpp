// zel::OC_Link_imp: one handle and one connection for its three parts.
#include "schema/OC_Link_imp.h"

#include <utility>

namespace zel {

OC_Link_imp::OC_Link_imp(uint64_t inRemoteID, smart_ptr<I_Connection> inConnection) {
  OC_Link_imp::put_RemoteID(inRemoteID);
  OC_Link_imp::put_Connection(std::move(inConnection));
}

OC_Link_imp::~OC_Link_imp() = default;

void OC_Link_imp::put_Connection(smart_ptr<I_Connection> inConnection) {
  static_cast<OC_Gen_Link&>(*this).OC_Connectable_Imp::put_Connection(inConnection);
  static_cast<OC_Gen_Link2&>(*this).OC_Connectable_Imp::put_Connection(inConnection);
  static_cast<OC_Gen_Storage&>(*this).OC_Connectable_Imp::put_Connection(std::move(inConnection));
}

void OC_Link_imp::put_RemoteID(uint64_t inRemoteID) {
  static_cast<OC_Gen_Link&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
  static_cast<OC_Gen_Link2&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
  static_cast<OC_Gen_Storage&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
}

}  // namespace zel
