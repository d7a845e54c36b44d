// Anchors of the exception classes: their vtables and type information live in this library.
#include "runtime/errors/Errors.h"

namespace zel {

xConnectionError::~xConnectionError() = default;
xFeatureError::~xFeatureError() = default;
xDBError::~xDBError() = default;
xTableError::~xTableError() = default;
xKeyValueError::~xKeyValueError() = default;
xBonjourError::~xBonjourError() = default;
xOSFileError::~xOSFileError() = default;
xStreamError::~xStreamError() = default;
xSSLError::~xSSLError() = default;
xExternalError::~xExternalError() = default;
xInsufficientError::~xInsufficientError() = default;
osql::xSqliteError::~xSqliteError() = default;
osql::xCursorError::~xCursorError() = default;

}  // namespace zel
