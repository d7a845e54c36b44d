// The exceptions an application catches: zel::xException (code, message) and the library's
// classes derived from it, with the codes the library raises itself (zel::err::k...).
#pragma once

#include "platform/errors/xException.h"
#include "runtime/errors/Errors.h"
