// The two managers of the shared runtime: one each per process, never destroyed
// (objects they still hold at exit may belong to a library already unloaded).
#include "platform/managers/DatabaseManager.h"
#include "platform/managers/ProjectManager.h"

namespace zel {

DatabaseManager* DatabaseManager::get_DatabaseManager() {
  static DatabaseManager* const sManager = new DatabaseManager;  // outlives every static
  return sManager;
}

void DatabaseManager::Destroy_Databases(bool /*inForce*/) noexcept { ReleaseAll(); }

}  // namespace zel

namespace zel::osql {

ProjectManager* ProjectManager::get_ProjectManager() {
  static ProjectManager* const sManager = new ProjectManager;  // outlives every static
  return sManager;
}

void ProjectManager::Destroy_Projects(bool /*inForce*/) noexcept { ReleaseAll(); }

}  // namespace zel::osql
