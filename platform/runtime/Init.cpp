// The runtime's set-up: its managers exist from the first start on.
#include "platform/runtime/Init.h"

#include "platform/managers/DatabaseManager.h"
#include "platform/managers/ProjectManager.h"

namespace zel {

void Init_OstranaDlls(bool /*inFull*/) {
  DatabaseManager::get_DatabaseManager();
  osql::ProjectManager::get_ProjectManager();
}

}  // namespace zel
