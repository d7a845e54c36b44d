// The two managers of the shared runtime: one each per process, never destroyed
// (objects they still hold at exit may belong to a library already unloaded).
#include "platform/managers/DatabaseManager.h"
#include "platform/managers/ProjectManager.h"
#include "platform/schema/I_Database.h"

namespace zel {

DatabaseManager* DatabaseManager::get_DatabaseManager() {
  static DatabaseManager* const sManager = new DatabaseManager;  // outlives every static
  return sManager;
}

namespace {

// A database the library's last stop lets go of is closed first; what the application still
// holds lives on, closed. A failure to close (the server is gone) changes nothing.
void CloseDatabase(I_Unknown* inObject) noexcept {
  auto* database = static_cast<I_Database*>(inObject->QueryInterface(I_Database::kInterfaceId));
  if (database == nullptr) return;
  try {
    database->Close();
  } catch (...) {
    // Stopping goes on.
  }
}

}  // namespace

void DatabaseManager::Destroy_Databases(bool /*inForce*/) noexcept { ReleaseAll(&CloseDatabase); }

}  // namespace zel

namespace zel::osql {

ProjectManager* ProjectManager::get_ProjectManager() {
  static ProjectManager* const sManager = new ProjectManager;  // outlives every static
  return sManager;
}

void ProjectManager::Destroy_Projects(bool /*inForce*/) noexcept { ReleaseAll(); }

}  // namespace zel::osql
