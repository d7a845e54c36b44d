// The system localizable as the text routines reach it: its getter, which InitBackpointers
// installs into the shared runtime, and its collator.
#pragma once

namespace zel {

class I_Collator;
class I_Localizable;

// The one system localizable of the process, as a counted reference the caller releases.
I_Localizable* GetLocalizableSys();

// The collator that the system localizable answers (get_Collator); null while it has none.
I_Collator* SystemCollator();

}  // namespace zel
