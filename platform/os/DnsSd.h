// The DNS-SD client library of the system (libdns_sd.so.1), loaded when the shared runtime
// loads and reached through wrappers that carry the names and signatures of its entries.
//
// Each wrapper looks its entry up on first use and keeps it. When the library or the entry is
// missing, the first four fail with kDnsSdUnknown, DNSServiceRefSockFD returns -1 and
// DNSServiceRefDeallocate does nothing. Tests may put a table of their own in its place.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"

namespace zel {

using DNSServiceRef = struct DnsSdServiceOpaque*;
using DNSServiceFlags = uint32_t;
using DNSServiceErrorType = int32_t;

inline constexpr DNSServiceErrorType kDnsSdNoError = 0;
inline constexpr DNSServiceErrorType kDnsSdUnknown = -65537;   // failure without a closer code
inline constexpr DNSServiceErrorType kDnsSdBadParam = -65540;  // an argument is not acceptable
inline constexpr DNSServiceFlags kDnsSdMoreComing = 0x1;       // more results follow at once
inline constexpr DNSServiceFlags kDnsSdAdd = 0x2;              // a service appeared (else left)
inline constexpr uint16_t kDnsSdTypeA = 1;                     // IPv4 address record
inline constexpr uint16_t kDnsSdClassIN = 1;

// The replies, as the library calls them on the thread that processes the result. The port
// of a resolve reply is in network byte order.
using DNSServiceBrowseReply = void (*)(DNSServiceRef inRef, DNSServiceFlags inFlags,
                                       uint32_t inInterface, DNSServiceErrorType inError,
                                       const char* inName, const char* inType,
                                       const char* inDomain, void* inContext);
using DNSServiceResolveReply = void (*)(DNSServiceRef inRef, DNSServiceFlags inFlags,
                                        uint32_t inInterface, DNSServiceErrorType inError,
                                        const char* inFullName, const char* inHostTarget,
                                        uint16_t inPort, uint16_t inTextLength,
                                        const unsigned char* inText, void* inContext);
using DNSServiceQueryRecordReply = void (*)(DNSServiceRef inRef, DNSServiceFlags inFlags,
                                            uint32_t inInterface, DNSServiceErrorType inError,
                                            const char* inFullName, uint16_t inType,
                                            uint16_t inClass, uint16_t inLength,
                                            const void* inData, uint32_t inTtl, void* inContext);

// One pointer per entry; a null pointer is a missing entry.
struct DnsSdEntryPoints {
  DNSServiceErrorType (*mBrowse)(DNSServiceRef* outRef, DNSServiceFlags inFlags,
                                 uint32_t inInterface, const char* inType, const char* inDomain,
                                 DNSServiceBrowseReply inReply, void* inContext);
  DNSServiceErrorType (*mResolve)(DNSServiceRef* outRef, DNSServiceFlags inFlags,
                                  uint32_t inInterface, const char* inName, const char* inType,
                                  const char* inDomain, DNSServiceResolveReply inReply,
                                  void* inContext);
  DNSServiceErrorType (*mQueryRecord)(DNSServiceRef* outRef, DNSServiceFlags inFlags,
                                      uint32_t inInterface, const char* inFullName,
                                      uint16_t inType, uint16_t inClass,
                                      DNSServiceQueryRecordReply inReply, void* inContext);
  DNSServiceErrorType (*mProcessResult)(DNSServiceRef inRef);
  int (*mRefSockFD)(DNSServiceRef inRef);
  void (*mRefDeallocate)(DNSServiceRef inRef);
};

OSTRANA_EXPORT DNSServiceErrorType DNSServiceBrowse(DNSServiceRef* outRef, DNSServiceFlags inFlags,
                                                    uint32_t inInterface, const char* inType,
                                                    const char* inDomain,
                                                    DNSServiceBrowseReply inReply,
                                                    void* inContext);
OSTRANA_EXPORT DNSServiceErrorType DNSServiceResolve(DNSServiceRef* outRef, DNSServiceFlags inFlags,
                                                     uint32_t inInterface, const char* inName,
                                                     const char* inType, const char* inDomain,
                                                     DNSServiceResolveReply inReply,
                                                     void* inContext);
OSTRANA_EXPORT DNSServiceErrorType DNSServiceQueryRecord(DNSServiceRef* outRef,
                                                         DNSServiceFlags inFlags,
                                                         uint32_t inInterface,
                                                         const char* inFullName, uint16_t inType,
                                                         uint16_t inClass,
                                                         DNSServiceQueryRecordReply inReply,
                                                         void* inContext);
OSTRANA_EXPORT DNSServiceErrorType DNSServiceProcessResult(DNSServiceRef inRef);
OSTRANA_EXPORT int DNSServiceRefSockFD(DNSServiceRef inRef);
OSTRANA_EXPORT void DNSServiceRefDeallocate(DNSServiceRef inRef);

// Test seam: while a table is installed, every wrapper calls its entries instead of the
// system library's (the caller keeps the table alive). Null puts the system library back.
OSTRANA_EXPORT void InstallDnsSdEntryPointsForTesting(const DnsSdEntryPoints* inTable) noexcept;

}  // namespace zel
