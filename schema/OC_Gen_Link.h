// zel::OC_Gen_Link and zel::OC_Gen_Link2: the link and link2 parts of link proxies and of
// object-pointer fields, each an interface with a connectable part of its own. The link
// operations are not sent yet; I_Link's storage slots are answered by the storage part of the
// object that carries these parts (OC_Link_imp).
#pragma once

#include "platform/schema/I_Link.h"
#include "runtime/remote/Connectable.h"

namespace zel {

class OC_Gen_Link : public I_Link, public OC_Connectable_Imp {
 protected:
  OC_Gen_Link() = default;
  ~OC_Gen_Link() override = default;
};

class OC_Gen_Link2 : public I_Link2, public OC_Connectable_Imp {
 protected:
  OC_Gen_Link2() = default;
  ~OC_Gen_Link2() override = default;
};

}  // namespace zel
