// zel::CreateProperty and the one property class behind it.
#include "platform/records/Property.h"

#include <utility>

#include "platform/core/RefCount.h"
#include "platform/values/I_Serializable.h"
#include "platform/values/ValueFactory.h"
#include "platform/values/ValueTypes.h"

namespace zel {

namespace {

// The value kind that holds a property kind's data; 0 for the object kind and unknown kinds.
uint32_t ValueTypeOf(PROPERTY_TYPE inType) {
  switch (inType) {
    case kPropertyBoolean: return kTypeBool;
    case kPropertyLong: return kTypeLong;
    case kPropertyULong: return kTypeULong;
    case kPropertyString: return kTypeString;
    case kPropertyDouble: return kTypeDouble;
    case kPropertyLLong: return kTypeLLong;
    // CreateProperty turns this 0 into a null result, so a new property kind needs its own case
    // above before it can be created.
    default: return 0;
  }
}

// One class serves every kind. The kind, name and value pointer are set at construction and have
// no setters; put_Object and put_RemoteID do not check the kind, and neither updates the other.
class Property final : public I_Property, public I_Serializable {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  Property(PROPERTY_TYPE inType, const String& inName, smart_ptr<I_Value> inValue)
      : mType(inType), mName(inName), mValue(std::move(inValue)) {}

  const String& get_Name() const override { return mName; }
  PROPERTY_TYPE get_Type() const override { return mType; }
  // Shares the property's own value object, so a change made through it shows up in what To writes
  // later.
  smart_ptr<I_Value> get_Value() const override { return mValue; }
  smart_ptr<I_Unknown> get_Object() const override { return mObject; }
  void put_Object(smart_ptr<I_Unknown> inObject) override { mObject = std::move(inObject); }
  uint64_t get_RemoteID() const override { return mRemoteID; }
  void put_RemoteID(uint64_t inHandle) override { mRemoteID = inHandle; }

  void From(I_PacketRcv* inPacket, bool inOwnBytes) override {
    // A value that does not answer I_Serializable is passed over without an error and nothing is
    // read for it. The object and its remote handle are not touched here or in To, so the caller
    // has to carry them.
    if (auto* bytes = QueryAs<I_Serializable>(mValue.get())) bytes->From(inPacket, inOwnBytes);
  }
  void To(I_PacketSnd* inPacket, bool inOwnBytes) const override {
    if (auto* bytes = QueryAs<I_Serializable>(mValue.get())) bytes->To(inPacket, inOwnBytes);
  }

  ZEL_COUNTED_OBJECT(Property)

 private:
  ~Property() override = default;

  PROPERTY_TYPE mType;
  String mName;
  smart_ptr<I_Value> mValue;   // null for the object kind
  smart_ptr<I_Unknown> mObject;
  uint64_t mRemoteID = 0;
};

const INTERFACE_ITEM Property::sInterfaces[] = {
    {I_Property::kInterfaceId, &InterfaceCast<Property, I_Property>},
    {I_Serializable::kInterfaceId, &InterfaceCast<Property, I_Serializable>},
    {0, nullptr},
};

}  // namespace

smart_ptr<I_Property> CreateProperty(PROPERTY_TYPE inType, const String& inName) {
  smart_ptr<I_Value> value;
  // The object kind is told apart first, because ValueTypeOf gives 0 for it as well as for unknown
  // kinds. Kind 5 goes on with a null value, kind 7 gets a kTypeLLong value, and kind 8 returns
  // null.
  if (inType != kPropertyObject) {
    const uint32_t valueType = ValueTypeOf(inType);
    if (valueType == 0) return nullptr;
    value = internal::CreateValue(valueType, false, nullptr, nullptr, true);
  }
  return smart_ptr<I_Property>(static_cast<I_Property*>(new Property(inType, inName, std::move(value))));
}

}  // namespace zel
