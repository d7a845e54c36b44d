// zel::PropertyContainer: properties in the order they were added.
#include "platform/records/PropertyContainer.h"

#include <utility>

#include "platform/core/RefCount.h"

namespace zel {

namespace {

// Keeps properties in an array in order of addition and looks them up by position.
// PropertyContainer does the work for any object that derives from it; this class only adds
// reference counting and the interface table, for containers made on their own.
class CountedPropertyContainer final : public PropertyContainer {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_COUNTED_OBJECT(CountedPropertyContainer)

 private:
  ~CountedPropertyContainer() override = default;
};

const INTERFACE_ITEM CountedPropertyContainer::sInterfaces[] = {
    {I_PropertyContainer::kInterfaceId, &InterfaceCast<CountedPropertyContainer, I_PropertyContainer>},
    {0, nullptr},
};

}  // namespace

// Made at once, since the other methods use mProperties without a null check.
PropertyContainer::PropertyContainer() : mProperties(new ArrayOfSmartPtrs<I_Property>) {}

PropertyContainer::~PropertyContainer() = default;

smart_ptr<I_Property> PropertyContainer::get_Property(uint32_t inIndex) const {
  // Zero is refused first because 0 - 1 would wrap. With three properties, 1 to 3 map to 0 to 2.
  if (inIndex == 0 || inIndex > mProperties->get_Count()) return nullptr;
  return (*mProperties)[inIndex - 1];
}

void PropertyContainer::Add(smart_ptr<I_Property> inProperty) {
  // A null is dropped without notice; names are not compared, so duplicates are kept.
  if (inProperty) mProperties->Append(std::move(inProperty));
}

smart_ptr<I_PropertyContainer> CreatePropertyContainer() {
  return smart_ptr<I_PropertyContainer>(new CountedPropertyContainer);
}

}  // namespace zel
