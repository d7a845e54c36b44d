// zel::OC_Link_imp: one handle and one connection for its three parts, its name, its
// diagnosis and the comparison of its two tables.
#include "schema/OC_Link_imp.h"

#include <utility>

#include "schema/DiagnoseCalls.h"

namespace zel {

OC_Link_imp::OC_Link_imp(uint64_t inRemoteID, smart_ptr<I_Connection> inConnection) {
  OC_Link_imp::put_RemoteID(inRemoteID);
  OC_Link_imp::put_Connection(std::move(inConnection));
}

OC_Link_imp::~OC_Link_imp() = default;

const String& OC_Link_imp::get_Name() {
  const HoldConnectionLock hold(LinkPart().Connection().get());
  mName = OC_Gen_Link::get_Name();
  return mName;
}

bool OC_Link_imp::Diagnose(smart_ptr<I_Location> inReport, int16_t inLevel) {
  return DiagnoseWithReport(LinkPart(), kDiagnose, inReport, inLevel);
}

bool OC_Link_imp::get_JoinsDistinctTables() {
  const smart_ptr<I_Table> second = LinkPart().get_Table(2);
  const smart_ptr<I_Table> first = LinkPart().get_Table(1);
  return first.get() != second.get();
}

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
