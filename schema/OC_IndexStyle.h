// zel::OC_IndexStyle, the index-style proxy: the stub, a local property container that nothing
// here fills or sends, the foreign-plugin part, and the name its own last get_Name read; and
// MakeIndexStyleProxy, its maker.
#pragma once

#include <cstdint>

#include "platform/connection/I_Connection.h"
#include "platform/core/Export.h"
#include "platform/core/Noncopyable.h"
#include "platform/core/SmartPtr.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/records/PropertyContainer.h"
#include "platform/strings/String.h"
#include "runtime/remote/ProxyIdentity.h"
#include "schema/OC_Gen_IndexStyle.h"

namespace zel {

class OC_IndexStyle final : public OC_Gen_IndexStyle,
                            public PropertyContainer,
                            public ForeignPlugin_imp,
                            noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  OC_IndexStyle() = default;

  // Read from the server under the connection lock into this proxy's own name; a reference
  // handed out earlier shows the new text. A failed read leaves the name as it was.
  const String& get_Name() override;                                               // 5

  ZEL_PROXY_IDENTITY(OC_IndexStyle)

 private:
  ~OC_IndexStyle() override = default;

  String mName;
};

// A new index-style proxy on the handle, entered in the connection's registry (an entry
// already there under the handle stays).
smart_ptr<I_IndexStyle> MakeIndexStyleProxy(uint64_t inHandle,
                                            smart_ptr<I_Connection> inConnection);

}  // namespace zel
