// osql::ProjectManager: the report project objects the shared runtime knows; the library's last
// stop destroys them all.
#pragma once

#include "platform/core/Export.h"
#include "platform/managers/ObjectList.h"

namespace zel::osql {

class OSTRANA_EXPORT ProjectManager : public ObjectList {
 public:
  // The process's one manager, made on first use.
  static ProjectManager* get_ProjectManager();

  // Lets go of every project object (the flag is the shared runtime's; both values do this).
  void Destroy_Projects(bool inForce) noexcept;
};

}  // namespace zel::osql

namespace osql = zel::osql;
