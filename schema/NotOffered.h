// The body of a stub slot whose remote operation this library does not send yet: it raises
// zel::xFeatureError 0xA000 naming the operation, and sends nothing.
#pragma once

#include "runtime/errors/Errors.h"

namespace zel {

[[noreturn]] inline void NotOffered(const char* inOperation) {
  throw xFeatureError(err::kFeature, inOperation, " is not offered by this client yet");
}

}  // namespace zel
