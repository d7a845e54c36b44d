// zel::OC_Table, the table proxy the maker builds: the table part, the foreign-plugin part, the
// localizable part and the encryptable part. Its three connectable parts (the table stub's, the
// localizable's and the encryptable's) are kept on one handle and one connection: setting
// either through any of them sets all three.
#pragma once

#include <cstdint>

#include "platform/core/Noncopyable.h"
#include "platform/records/ForeignPlugin.h"
#include "runtime/locale/Localizable.h"
#include "runtime/remote/ProxyIdentity.h"
#include "schema/OC_Gen_Encryptable.h"
#include "schema/OC_Table_imp.h"
#include "schema/TableMaker.h"

namespace zel {

class OC_Table : public OC_Table_imp,
                                public ForeignPlugin_imp,
                                public OC_Localizable_Imp,
                                public OC_Gen_Encryptable,
                                noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  OC_Table() = default;

  // I_Connectable, through any of the three parts.
  void put_Connection(smart_ptr<I_Connection> inConnection) override;               // 9
  void put_RemoteID(uint64_t inRemoteID) override;                                   // 11

  // Parts, for the code that needs one by name.
  OC_Connectable_Imp& TablePart() noexcept { return static_cast<OC_Gen_Table&>(*this); }
  OC_Connectable_Imp& LocalizablePart() noexcept { return static_cast<OC_Gen_Localizable&>(*this); }
  OC_Connectable_Imp& EncryptablePart() noexcept { return static_cast<OC_Gen_Encryptable&>(*this); }

  ZEL_PROXY_IDENTITY(OC_Table)

 protected:
  ~OC_Table() override = default;
};

}  // namespace zel
