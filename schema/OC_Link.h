// The concrete link proxies: zel::OC_Link, a link between two tables, and zel::OC_LinkOnValues,
// a link defined on field values, with its zel::OC_LinkOnValues_imp part. MakeLinkProxy, their
// maker, is declared in SchemaMakers.h.
#pragma once

#include <cstdint>

#include "platform/connection/I_Connection.h"
#include "platform/core/SmartPtr.h"
#include "platform/records/ForeignPlugin.h"
#include "runtime/remote/ProxyIdentity.h"
#include "schema/OC_Link_imp.h"

namespace zel {

class OC_Link final : public OC_Link_imp, public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  OC_Link(uint64_t inRemoteID, smart_ptr<I_Connection> inConnection);

  // This object's own foreign-plugin part, counted.
  smart_ptr<I_ForeignPlugin> get_ForeignPlugin() override;                       // 64 (I_Link)

  ZEL_PROXY_IDENTITY(OC_Link)

 private:
  ~OC_Link() override = default;
};

// Its two field slots name a table and a field index in their reply, and answer that field.
class OC_LinkOnValues_imp : public OC_Gen_LinkOnValues {
 public:
  // The reply's table handle and u16 index are read first; handle 0 gives null. The table is
  // the registered proxy of the handle (refreshed) or a new one, and the result is its field
  // of that index (1 the first user field; null past the last), all under the lock.
  smart_ptr<I_Field> get_Field5(uint16_t inIndex) override;                      // 5
  smart_ptr<I_Field> get_Field6(uint16_t inIndex) override;                      // 6

 protected:
  OC_LinkOnValues_imp() = default;
  ~OC_LinkOnValues_imp() override = default;
};

class OC_LinkOnValues final : public OC_Link_imp,
                              public OC_LinkOnValues_imp,
                              public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  // The link-on-values part is a fourth connectable part on the same handle and connection;
  // the link's put_RemoteID and put_Connection do not reach it.
  OC_LinkOnValues(uint64_t inRemoteID, smart_ptr<I_Connection> inConnection);

  smart_ptr<I_ForeignPlugin> get_ForeignPlugin() override;                       // 64 (I_Link)

  OC_LinkOnValues_imp& OnValuesPart() noexcept { return *this; }

  ZEL_PROXY_IDENTITY(OC_LinkOnValues)

 private:
  ~OC_LinkOnValues() override = default;
};

}  // namespace zel
