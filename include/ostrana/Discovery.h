// Finding servers that announce themselves by DNS-SD: browsing for the services of a type, and
// turning a service name into an IPv4 address and a port. All DNS-SD work of the process runs
// on the caller's thread, one operation at a time.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfPtrs.h"
#include "platform/core/Export.h"
#include "platform/core/SmartPtr.h"
#include "platform/strings/String.h"

namespace zel {

namespace oclient {

// Browses for about three seconds for the services of inType (such as "_ostrana._tcp") in
// inDomain (null: the default domains). Returns each service found once, as
// "name.type.domain" (for example "Main._ostrana._tcp.local."), in the order they appeared;
// null when inType is null or nothing was found. The list owns its strings.
// Raises xBonjourError 0x64501 (the DNS-SD error number as text) when DNS-SD fails, also when
// its library is not installed (-65537), and 0x64502 (the error number) when the wait fails.
OSTRANA_EXPORT smart_ptr<ArrayOfPtrs<String*>> LocateBonjourService(const char* inType,
                                                                    const char* inDomain);

}  // namespace oclient

// Resolves a full service name "name.type.protocol.domain" (for example
// "Main._ostrana._tcp.local") to its dotted IPv4 address, and sets outPort to its port.
// Without an answer within the waits (about two seconds each for the service and its address)
// returns the empty String and sets outPort to 0. Null gives the same. A name of fewer than
// four dot-separated parts raises xBonjourError 0x64501 ("-65540") without asking DNS-SD;
// DNS-SD failures raise as LocateBonjourService says. A failure leaves outPort unchanged.
OSTRANA_EXPORT String ResolveBonjour(const char* inServiceName, uint16_t& outPort);

}  // namespace zel
