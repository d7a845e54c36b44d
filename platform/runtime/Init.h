// zel::Init_OstranaDlls: the shared runtime's own set-up, run by the library's first start.
#pragma once

#include "platform/core/Export.h"

namespace zel {

// Makes the runtime's process-wide objects (the database and project managers). Harmless when
// called again.
OSTRANA_EXPORT void Init_OstranaDlls(bool inFull);

}  // namespace zel
