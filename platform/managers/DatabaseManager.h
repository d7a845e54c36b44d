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

  // Closes and lets go of every database object; one the application still holds lives on
  // (the flag is the shared runtime's; both values do this).
  void Destroy_Databases(bool inForce) noexcept;
};

}  // namespace zel
