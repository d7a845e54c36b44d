// zel::OC_Localizable, the process-wide system localizable: bound to no connection, it holds
// the converter of the system's default code page. InitBackpointers installs its getter into
// the shared runtime, and the collation routines ask it for a collator when given none.
#pragma once

#include <memory>

#include "platform/strings/I_Converter.h"
#include "runtime/locale/Localizable.h"

namespace zel {

class OC_Localizable final : public OC_Localizable_Imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  // Takes the converter over; the part answers it from get_Converter.
  explicit OC_Localizable(std::unique_ptr<I_Converter> inConverter);

  ZEL_COUNTED_PROXY(OC_Localizable)

 private:
  ~OC_Localizable() override;

  std::unique_ptr<I_Converter> mConverter;
};

// The one system localizable of the process, made on the first call, as a counted reference.
// The process keeps a reference of its own until it exits; after that the getter answers null.
smart_ptr<I_Localizable> GetLocalizableSys();

// The collator that the system localizable answers (get_Collator); null while it has none.
I_Collator* SystemCollator();

}  // namespace zel
