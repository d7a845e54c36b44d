// Stand-ins for the system localizable until the localization settings are built: they
// replace both definitions with the real object and its get_Collator.
#include "runtime/connection/LocalizableSys.h"

namespace zel {

I_Localizable* GetLocalizableSys() { return nullptr; }

I_Collator* SystemCollator() { return nullptr; }

}  // namespace zel
