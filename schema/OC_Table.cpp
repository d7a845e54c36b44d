// The table proxy's interface table, its connectable parts kept together, and its maker.
#include "schema/OC_Table.h"

#include <utility>

#include "runtime/remote/ProxyMakers.h"

namespace zel {

// Answers interface queries for the table proxy and keeps its three connectable parts on one
// connection and one handle. Each entry names the base through which an interface is reached. The
// maker passes MakeProxy a step that loads the field list.
const INTERFACE_ITEM OC_Table::sInterfaces[] = {
    InterfaceEntry<OC_Table, OC_Gen_Table, I_Connectable>(),
    InterfaceEntry<OC_Table, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_Table, OC_Gen_Table, I_Table>(),
    InterfaceEntry<OC_Table, OC_Localizable_Imp, I_Localizable>(),
    InterfaceEntry<OC_Table, OC_Gen_Encryptable, I_Encryptable>(),
    kInterfaceEnd,
};

// The calls are qualified with OC_Connectable_Imp, so they reach each part's own setter instead of
// dispatching back into this override. Only the last call may move the pointer away.
void OC_Table::put_Connection(smart_ptr<I_Connection> inConnection) {
  TablePart().OC_Connectable_Imp::put_Connection(inConnection);
  LocalizablePart().OC_Connectable_Imp::put_Connection(inConnection);
  EncryptablePart().OC_Connectable_Imp::put_Connection(std::move(inConnection));
}

void OC_Table::put_RemoteID(uint64_t inRemoteID) {
  TablePart().OC_Connectable_Imp::put_RemoteID(inRemoteID);
  LocalizablePart().OC_Connectable_Imp::put_RemoteID(inRemoteID);
  EncryptablePart().OC_Connectable_Imp::put_RemoteID(inRemoteID);
}

smart_ptr<I_Table> MakeTableProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection) {
  return MakeProxy<OC_Table, I_Table>(inHandle, std::move(inConnection),
                                      [](OC_Table& ioTable) { ioTable.LoadFields(); });
}

}  // namespace zel
