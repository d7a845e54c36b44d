// zel::I_PropertyContainer (1602), a list of named properties, and zel::PropertyContainer,
// its implementation: a part of objects that carry properties (the most-derived class counts
// references), or a counted object of its own from zel::CreatePropertyContainer.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/Export.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/records/Property.h"

namespace zel {

class I_PropertyContainer : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1602;

  virtual uint32_t get_Count() const = 0;                                 // 4
  // By 1-based index; null outside 1 to the count.
  virtual smart_ptr<I_Property> get_Property(uint32_t inIndex) const = 0; // 7
  virtual void Add(smart_ptr<I_Property> inProperty) = 0;                 // 8
};

class OSTRANA_EXPORT PropertyContainer : public I_PropertyContainer {
 public:
  uint32_t get_Count() const override { return mProperties->get_Count(); }
  smart_ptr<I_Property> get_Property(uint32_t inIndex) const override;
  void Add(smart_ptr<I_Property> inProperty) override;

 protected:
  PropertyContainer();
  ~PropertyContainer() override;

 private:
  smart_ptr<ArrayOfSmartPtrs<I_Property>> mProperties;
};

OSTRANA_EXPORT smart_ptr<I_PropertyContainer> CreatePropertyContainer();

}  // namespace zel
