// The compound form of property containers: per property its name, its kind, and the remote
// handle of the object it refers to (kind 5) or its own bytes.
#include <utility>
#include <vector>

#include "platform/connection/I_Connectable.h"
#include "platform/values/OwnBytes.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundListForm.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/FixParamCount.h"

namespace zel {

namespace {

constexpr uint64_t kMinPropertyBytes = 8;  // an empty name and the kind

// The handle an object property travels as: the proxy's, else the one it arrived with.
uint64_t HandleOf(const I_Property& inProperty) {
  const smart_ptr<I_Unknown> object = inProperty.get_Object();
  if (!object) return inProperty.get_RemoteID();
  const auto* proxy = QueryAs<I_Connectable>(object.get());
  return proxy ? proxy->get_RemoteID() : 0;
}

}  // namespace

void WriteProperty(I_PacketSnd* inPacket, smart_ptr<I_Property> inProperty) {
  if (!inProperty) throw xFeatureError(err::kFeature, "no property to write");
  FixParamCount one(inPacket);
  const String& name = inProperty->get_Name();
  inPacket->PutStringA(name.c_strA(), name.length());
  inPacket->PutU32(inProperty->get_Type());
  if (inProperty->get_Type() == kPropertyObject) {
    inPacket->PutId(HandleOf(*inProperty));
  } else {
    compound::OwnBytesOf(inProperty.get(), "property").To(inPacket, true);
  }
}

void WritePropertyContainer(I_PacketSnd* inPacket, smart_ptr<I_PropertyContainer> inContainer) {
  // The count sent is the count of properties that follow, whatever the container answers.
  std::vector<smart_ptr<I_Property>> properties;
  const uint32_t count = inContainer ? inContainer->get_Count() : 0;
  for (uint32_t index = 1; index <= count; ++index) {
    if (smart_ptr<I_Property> property = inContainer->get_Property(index)) {
      properties.push_back(std::move(property));
    }
  }
  FixParamCount one(inPacket);
  inPacket->PutU32(static_cast<uint32_t>(properties.size()));
  for (smart_ptr<I_Property>& property : properties) WriteProperty(inPacket, std::move(property));
}

void ReadPropertyContainer(I_PacketRcv* inPacket, smart_ptr<I_PropertyContainer>& outContainer) {
  smart_ptr<I_PropertyContainer> container = CreatePropertyContainer();
  const uint32_t count = ReadCount(*inPacket, kMinPropertyBytes);
  for (uint32_t i = 0; i < count; ++i) {
    String name;
    inPacket->ReadSingleByteString(name);
    const uint32_t kind = inPacket->ReadU32();
    smart_ptr<I_Property> property = CreateProperty(static_cast<PROPERTY_TYPE>(kind), name);
    if (!property) {
      // Its bytes cannot be told from what follows: the rest of the reply is unreadable.
      String message(u"malformed frame: a property of unknown kind ");
      message.addULong(kind);
      throw xConnectionError(err::kMalformedFrame, message, nullptr);
    }
    if (kind == kPropertyObject) {
      property->put_RemoteID(inPacket->ReadId());
    } else {
      compound::OwnBytesOf(property.get(), "property").From(inPacket, true);
    }
    container->Add(std::move(property));
  }
  outContainer = std::move(container);
}

}  // namespace zel
