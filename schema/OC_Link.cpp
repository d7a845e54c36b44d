// The link proxies' interface tables, the field slots of a link on values, and the link maker.
#include "schema/OC_Link.h"

#include <utility>

#include "fields/FieldObjects.h"
#include "platform/schema/I_Table.h"
#include "runtime/remote/ProxyMakers.h"
#include "runtime/remote/RemoteResults.h"
#include "schema/SchemaMakers.h"
#include "schema/TableMaker.h"

namespace zel {

namespace {

inline constexpr int16_t kLinkKind_ObjectPtr = 0;
inline constexpr int16_t kLinkKind_OnValues = 3;

// The reply of a link-on-values field slot: a table handle, then a u16 field index.
struct FieldOfTable {
  using Type = smart_ptr<I_Field>;
  static Type Read(const ReplyOf& inReply) {
    const uint64_t handle = inReply.mPacket.ReadId();
    const uint16_t index = inReply.mPacket.ReadU16();
    if (handle == 0) return nullptr;
    smart_ptr<I_Table> table;
    if (smart_ptr<I_Connectable> found = FindLiveProxy(inReply.mPart, handle)) {
      table = smart_ptr<I_Table>(static_cast<I_Table*>(found->QueryInterface(I_Table::kInterfaceId)));
      found->Refresh();
    } else {
      table = MakeTableProxy(handle, inReply.mPart.Connection());
    }
    return table ? table->get_Field(index) : nullptr;
  }
};

// The link's first reference is taken, then its link part is entered in the connection's
// registry, under the connection lock (an entry already there under the handle stays).
template <class Link>
smart_ptr<I_Link> EnterLink(Link* inLink, const smart_ptr<I_Connection>& inConnection) {
  smart_ptr<I_Link> link(static_cast<I_Link*>(&inLink->LinkPart()));
  ConnectAndEnter(*inLink, inLink->LinkPart(), inConnection);
  return link;
}

// The object-pointer field that stands for a link of kind 0: entered by its link part, then
// initialised (one request, its nullable flag). A failed Init releases it, and it leaves the
// registry again.
smart_ptr<I_Link> MakeObjectPtrLink(uint64_t inHandle, const smart_ptr<I_Connection>& inConnection) {
  using Field = OC_OObjectPtr<OC_ObjectPtr_DataBufferedPolicy>;
  auto* object = new Field(inHandle, inConnection);
  smart_ptr<I_Buffered_Field> field(static_cast<I_Buffered_Field*>(object));
  {
    const HoldConnectionLock hold(inConnection.get());
    object->Registration().Enter(inConnection ? inConnection->get_StubRegistry() : nullptr,
                                 object->RegistryPart());
  }
  field->Init(nullptr, false, String::sEmpty);
  return smart_ptr<I_Link>(static_cast<I_Link*>(field->QueryInterface(I_Link::kInterfaceId)));
}

}  // namespace

const INTERFACE_ITEM OC_Link::sInterfaces[] = {
    InterfaceEntry<OC_Link, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_Link, OC_Gen_Link, I_Connectable>(),
    InterfaceEntry<OC_Link, OC_Gen_Link, I_Link>(),
    InterfaceEntry<OC_Link, OC_Gen_Link2, I_Link2>(),
    kInterfaceEnd,
};

const INTERFACE_ITEM OC_LinkOnValues::sInterfaces[] = {
    InterfaceEntry<OC_LinkOnValues, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_LinkOnValues, OC_LinkOnValues_imp, I_Connectable>(),
    InterfaceEntry<OC_LinkOnValues, OC_Gen_Link, I_Link>(),
    InterfaceEntry<OC_LinkOnValues, OC_Gen_Link2, I_Link2>(),
    InterfaceEntry<OC_LinkOnValues, OC_LinkOnValues_imp, I_LinkOnValues>(),
    kInterfaceEnd,
};

OC_Link::OC_Link(uint64_t inRemoteID, smart_ptr<I_Connection> inConnection)
    : OC_Link_imp(inRemoteID, std::move(inConnection)) {}

smart_ptr<I_ForeignPlugin> OC_Link::get_ForeignPlugin() {
  return smart_ptr<I_ForeignPlugin>(static_cast<ForeignPlugin_imp*>(this));
}

smart_ptr<I_Field> OC_LinkOnValues_imp::get_Field5(uint16_t inIndex) {
  return Call<&I_LinkOnValues::get_Field5, FieldOfTable>(this, kGetField5, inIndex);
}

smart_ptr<I_Field> OC_LinkOnValues_imp::get_Field6(uint16_t inIndex) {
  return Call<&I_LinkOnValues::get_Field6, FieldOfTable>(this, kGetField6, inIndex);
}

OC_LinkOnValues::OC_LinkOnValues(uint64_t inRemoteID, smart_ptr<I_Connection> inConnection)
    : OC_Link_imp(inRemoteID, inConnection) {
  OnValuesPart().OC_Connectable_Imp::put_RemoteID(inRemoteID);
  OnValuesPart().OC_Connectable_Imp::put_Connection(std::move(inConnection));
}

smart_ptr<I_ForeignPlugin> OC_LinkOnValues::get_ForeignPlugin() {
  return smart_ptr<I_ForeignPlugin>(static_cast<ForeignPlugin_imp*>(this));
}

smart_ptr<I_Link> MakeLinkProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                                int16_t inKind) {
  if (inKind == kLinkKind_ObjectPtr) return MakeObjectPtrLink(inHandle, inConnection);
  if (inKind == kLinkKind_OnValues) {
    return EnterLink(new OC_LinkOnValues(inHandle, inConnection), inConnection);
  }
  return EnterLink(new OC_Link(inHandle, inConnection), inConnection);
}

}  // namespace zel
