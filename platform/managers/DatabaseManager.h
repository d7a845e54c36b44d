// zel::DatabaseManager: the database objects the shared runtime knows; the library's last stop
// destroys them all.
#pragma once

#include "platform/core/Export.h"
#include "platform/managers/ObjectList.h"

namespace zel {

class OSTRANA_EXPORT DatabaseManager : public ObjectList {
 public:
  // The process's one manager, made on first use.
  static DatabaseManager* get_DatabaseManager();

  // Holds a reference to the database until UnRegisterDatabase or the last stop; one known
  // already, or null, is ignored.
  void RegisterDatabase(I_Unknown* inDatabase) { Register(inDatabase); }
  // Lets go of the database's reference; false when the manager did not hold the database.
  bool UnRegisterDatabase(I_Unknown* inDatabase) { return Unregister(inDatabase); }

  // Closes and lets go of every database object; one the application still holds lives on
  // (the flag is the shared runtime's; both values do this).
  void Destroy_Databases(bool inForce) noexcept;
};

}  // namespace zel
