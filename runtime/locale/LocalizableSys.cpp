// The system localizable: made once per process, whichever thread asks first, with the
// converter the shared runtime's hook makes for the empty encoding name (the system's default
// code page); released when the process exits.
#include "runtime/locale/LocalizableSys.h"

#include <atomic>

#include "platform/strings/Routines.h"

namespace zel {

namespace {

// Set once the process's own reference has gone; trivially destructible, so it can still be
// read by whatever runs later in the process's exit.
std::atomic<bool> sSystemLocalizableGone{false};

std::unique_ptr<I_Converter> DefaultCodePageConverter() {
  return std::unique_ptr<I_Converter>(
      internal::pCreateConverter_a != nullptr ? internal::pCreateConverter_a("") : nullptr);
}

// The process's own reference.
struct SystemLocalizable {
  SystemLocalizable() : mObject(new OC_Localizable(DefaultCodePageConverter())) {}
  ~SystemLocalizable() { sSystemLocalizableGone.store(true); }
  smart_ptr<OC_Localizable> mObject;
};

OC_Localizable* TheSystemLocalizable() {
  if (sSystemLocalizableGone.load()) return nullptr;
  static SystemLocalizable sInstance;  // made once, also when threads ask at the same time
  return sInstance.mObject.get();
}

}  // namespace

const INTERFACE_ITEM OC_Localizable::sInterfaces[] = {
    {I_Localizable::kInterfaceId, &InterfaceCast<OC_Localizable, I_Localizable>},
    {0, nullptr},
};

OC_Localizable::OC_Localizable(std::unique_ptr<I_Converter> inConverter)
    : mConverter(std::move(inConverter)) {
  put_Converter(mConverter.get());
}

OC_Localizable::~OC_Localizable() { put_Converter(nullptr); }

smart_ptr<I_Localizable> GetLocalizableSys() {
  return smart_ptr<I_Localizable>(TheSystemLocalizable());
}

I_Collator* SystemCollator() {
  OC_Localizable* system = TheSystemLocalizable();
  return system != nullptr ? system->get_Collator() : nullptr;
}

}  // namespace zel
