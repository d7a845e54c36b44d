// The database proxy's interface table and its maker.
#include "schema/OC_Database.h"

#include <utility>

#include "runtime/remote/ProxyMakers.h"

namespace zel {

const INTERFACE_ITEM OC_Database::sInterfaces[] = {
    InterfaceEntry<OC_Database, OC_Gen_Database, I_Connectable>(),
    InterfaceEntry<OC_Database, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_Database, OC_Gen_Database, I_Database>(),
    InterfaceEntry<OC_Database, OC_Localizable_Imp, I_Localizable>(),
    InterfaceEntry<OC_Database, OC_Gen_Encryptable, I_Encryptable>(),
    kInterfaceEnd,
};

smart_ptr<I_Database> MakeDatabaseProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection) {
  return MakeProxy<OC_Database, I_Database>(inHandle, std::move(inConnection));
}

}  // namespace zel
