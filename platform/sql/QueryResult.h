// osql::QueryResult: the shared runtime's counted result of an SQL query. Its contents and
// setters come with the SQL subsystem's readers; the connection only hands results on.
#pragma once

#include "platform/core/Unknown.h"

namespace zel::osql {

class QueryResult : public I_Unknown {};

}  // namespace zel::osql
