// The localization tests' fixture and their owner proxy.
#include "tests/runtime/locale/localization_fixture.h"

#include "runtime/remote/ProxyMakers.h"

namespace zel::test {

// Supplies the proxy that the localization tests call through and the peer settings they steer,
// with an interface table that maps each interface to the base part implementing it.
const INTERFACE_ITEM LocalizableOwner::sInterfaces[] = {
    InterfaceEntry<LocalizableOwner, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<LocalizableOwner, OC_Localizable_Imp, I_Connectable>(),
    InterfaceEntry<LocalizableOwner, OC_Localizable_Imp, I_Localizable>(),
    kInterfaceEnd,
};

smart_ptr<I_Localizable> MakeLocalizableOwnerProxy(uint64_t inHandle,
                                                  smart_ptr<I_Connection> inConnection) {
  return MakeProxy<LocalizableOwner, I_Localizable>(inHandle, std::move(inConnection));
}

void LocalizationTest::SetUp() {
  // Both handles are served in mTable before the base class's SetUp runs, and the returned
  // settings stay shared with the tests.
  mTableSettings = peer::ServeLocalizable(mTable, kTable);
  mDatabaseSettings = peer::ServeLocalizable(mTable, kDatabase);
  PeerSessionTest::SetUp();
}

}  // namespace zel::test
