// Service discovery inside the library: the exported browse and resolve (ostrana/Discovery.h)
// and the test that tells a DNS-SD service name from a host name.
//
// A connection made with a host text for which IsBonjourServiceName is true connects to the
// address that ResolveBonjour returns, on the port it sets; any other host text never reaches
// DNS-SD.
#pragma once

#include "ostrana/Discovery.h"

namespace zel {

// True when the text contains "._tcp." (a service type inside a full service name); null is
// false.
bool IsBonjourServiceName(const char* inText) noexcept;

}  // namespace zel
