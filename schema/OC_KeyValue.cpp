// The key-value proxies' name, diagnosis, shared handle and connection, interface tables, and
// the key-value maker.
#include "schema/OC_KeyValue.h"

#include <utility>

#include "runtime/errors/Errors.h"
#include "runtime/remote/ProxyMakers.h"
#include "schema/DiagnoseCalls.h"
#include "schema/SchemaMakers.h"

namespace zel {

namespace {

inline constexpr int32_t kKeyValueKind_Invalid = 0;
inline constexpr int32_t kKeyValueKind_Plain3 = 3;
inline constexpr int32_t kKeyValueKind_ForTable = 4;
inline constexpr int32_t kKeyValueKind_ForLink = 5;

}  // namespace

const String& OC_KeyValue_imp::get_Name() {
  const HoldConnectionLock hold(KeyValuePart().Connection().get());
  mName = OC_Gen_KeyValue::get_Name();
  return mName;
}

bool OC_KeyValue_imp::Diagnose(smart_ptr<I_Location> inReport, int16_t inLevel) {
  return DiagnoseWithReport(KeyValuePart(), kDiagnose, inReport, inLevel);
}

bool OC_KeyValue_imp::Diagnose(smart_ptr<I_OStream>, int16_t inLevel) {
  return DiagnoseToStream(KeyValuePart(), kDiagnoseToStream, inLevel);
}

void OC_KeyValue_imp::put_Connection(smart_ptr<I_Connection> inConnection) {
  static_cast<OC_Gen_KeyValue&>(*this).OC_Connectable_Imp::put_Connection(inConnection);
  static_cast<OC_Gen_Storage&>(*this).OC_Connectable_Imp::put_Connection(std::move(inConnection));
}

void OC_KeyValue_imp::put_RemoteID(uint64_t inRemoteID) {
  static_cast<OC_Gen_KeyValue&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
  static_cast<OC_Gen_Storage&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
}

void OC_KeyValue_ForTable::put_Connection(smart_ptr<I_Connection> inConnection) {
  OC_KeyValue_imp::put_Connection(inConnection);
  static_cast<OC_Gen_KeyValue_ForTable&>(*this).OC_Connectable_Imp::put_Connection(
      std::move(inConnection));
}

void OC_KeyValue_ForTable::put_RemoteID(uint64_t inRemoteID) {
  OC_KeyValue_imp::put_RemoteID(inRemoteID);
  static_cast<OC_Gen_KeyValue_ForTable&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
}

void OC_KeyValue_ForLink::put_Connection(smart_ptr<I_Connection> inConnection) {
  OC_KeyValue_imp::put_Connection(inConnection);
  static_cast<OC_Gen_KeyValue_ForLink&>(*this).OC_Connectable_Imp::put_Connection(
      std::move(inConnection));
}

void OC_KeyValue_ForLink::put_RemoteID(uint64_t inRemoteID) {
  OC_KeyValue_imp::put_RemoteID(inRemoteID);
  static_cast<OC_Gen_KeyValue_ForLink&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
}

const INTERFACE_ITEM OC_KeyValue::sInterfaces[] = {
    InterfaceEntry<OC_KeyValue, OC_Gen_KeyValue, I_Connectable>(),
    InterfaceEntry<OC_KeyValue, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_KeyValue, OC_Gen_KeyValue, I_KeyValue>(),
    kInterfaceEnd,
};

const INTERFACE_ITEM OC_KeyValue_ForTable::sInterfaces[] = {
    InterfaceEntry<OC_KeyValue_ForTable, OC_Gen_KeyValue, I_Connectable>(),
    InterfaceEntry<OC_KeyValue_ForTable, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_KeyValue_ForTable, OC_Gen_KeyValue, I_KeyValue>(),
    InterfaceEntry<OC_KeyValue_ForTable, OC_Gen_KeyValue_ForTable, I_KeyValue_ForTable>(),
    kInterfaceEnd,
};

const INTERFACE_ITEM OC_KeyValue_ForLink::sInterfaces[] = {
    InterfaceEntry<OC_KeyValue_ForLink, OC_Gen_KeyValue, I_Connectable>(),
    InterfaceEntry<OC_KeyValue_ForLink, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_KeyValue_ForLink, OC_Gen_KeyValue, I_KeyValue>(),
    InterfaceEntry<OC_KeyValue_ForLink, OC_Gen_KeyValue_ForLink, I_KeyValue_ForLink>(),
    kInterfaceEnd,
};

smart_ptr<I_KeyValue> MakeKeyValueProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                                        int32_t inKind) {
  if (inKind == kKeyValueKind_Invalid) throw xKeyValueError(err::kKeyValueRefused);
  if (inKind < kKeyValueKind_Invalid || inKind > kKeyValueKind_ForLink) return nullptr;
  if (inKind <= kKeyValueKind_Plain3) {
    return MakeProxy<OC_KeyValue, I_KeyValue>(inHandle, std::move(inConnection));
  }
  if (inKind == kKeyValueKind_ForTable) {
    return MakeProxy<OC_KeyValue_ForTable, I_KeyValue>(inHandle, std::move(inConnection));
  }
  return MakeProxy<OC_KeyValue_ForLink, I_KeyValue>(inHandle, std::move(inConnection));
}

}  // namespace zel
