// zel::OC_Database, the proxy of an existing database that MakeDatabaseProxy builds: the
// database part and the foreign-plugin part, counted as one object. A database made here names
// a server object that lives on; it is not registered with the database manager.
#pragma once

#include "platform/records/ForeignPlugin.h"
#include "runtime/remote/ProxyIdentity.h"
#include "schema/OC_Database_imp.h"
#include "schema/SchemaMakers.h"

namespace zel {

class OC_Database final : public OC_Database_imp, public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  OC_Database() = default;

  ZEL_PROXY_IDENTITY(OC_Database)

 private:
  ~OC_Database() override = default;
};

}  // namespace zel
