// The body of a generated slot whose result needs a maker this library does not have yet: it
// raises zel::xFeatureError 0xA000 naming the operation, and sends nothing.
#pragma once

#include "runtime/errors/Errors.h"

namespace zel {

[[noreturn]] inline void NotBuilt(const char* inOperation) {
  throw xFeatureError(err::kFeature, inOperation, ": not built");
}

}  // namespace zel
