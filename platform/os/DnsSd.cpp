// The DNS-SD wrappers: the system library loaded by soname at load time, each entry looked up
// with dlsym on first use, or the table a test installed.
#include "platform/os/DnsSd.h"

#include <atomic>

#include "platform/os/Library.h"

namespace zel {

namespace {

// Avahi's compatibility library on Debian (libavahi-compat-libdnssd1). A namespace-scope
// object: loaded when the shared runtime is loaded, freed when it is unloaded.
const os::Library gModule("libdns_sd.so.1");

std::atomic<const DnsSdEntryPoints*> gTestTable{nullptr};

// One entry of the system library: its name and the address found on first use.
struct SystemEntry {
  const char* mName;
  std::atomic<void*> mAddress{nullptr};
};

SystemEntry gBrowse{"DNSServiceBrowse"};
SystemEntry gResolve{"DNSServiceResolve"};
SystemEntry gQueryRecord{"DNSServiceQueryRecord"};
SystemEntry gProcessResult{"DNSServiceProcessResult"};
SystemEntry gRefSockFD{"DNSServiceRefSockFD"};
SystemEntry gRefDeallocate{"DNSServiceRefDeallocate"};

// The entry in force for one field of the table: the test table's, else the system
// library's. Null when it is missing.
template <class Fn>
Fn Entry(Fn DnsSdEntryPoints::*inField, SystemEntry& ioSystem) noexcept {
  if (const DnsSdEntryPoints* table = gTestTable.load(std::memory_order_acquire)) {
    return table->*inField;
  }
  void* address = ioSystem.mAddress.load(std::memory_order_acquire);
  if (address == nullptr) {
    address = gModule.Symbol(ioSystem.mName);
    ioSystem.mAddress.store(address, std::memory_order_release);
  }
  return reinterpret_cast<Fn>(address);
}

}  // namespace

DNSServiceErrorType DNSServiceBrowse(DNSServiceRef* outRef, DNSServiceFlags inFlags,
                                     uint32_t inInterface, const char* inType,
                                     const char* inDomain, DNSServiceBrowseReply inReply,
                                     void* inContext) {
  const auto entry = Entry(&DnsSdEntryPoints::mBrowse, gBrowse);
  if (!entry) return kDnsSdUnknown;
  return entry(outRef, inFlags, inInterface, inType, inDomain, inReply, inContext);
}

DNSServiceErrorType DNSServiceResolve(DNSServiceRef* outRef, DNSServiceFlags inFlags,
                                      uint32_t inInterface, const char* inName,
                                      const char* inType, const char* inDomain,
                                      DNSServiceResolveReply inReply, void* inContext) {
  const auto entry = Entry(&DnsSdEntryPoints::mResolve, gResolve);
  if (!entry) return kDnsSdUnknown;
  return entry(outRef, inFlags, inInterface, inName, inType, inDomain, inReply, inContext);
}

DNSServiceErrorType DNSServiceQueryRecord(DNSServiceRef* outRef, DNSServiceFlags inFlags,
                                          uint32_t inInterface, const char* inFullName,
                                          uint16_t inType, uint16_t inClass,
                                          DNSServiceQueryRecordReply inReply, void* inContext) {
  const auto entry = Entry(&DnsSdEntryPoints::mQueryRecord, gQueryRecord);
  if (!entry) return kDnsSdUnknown;
  return entry(outRef, inFlags, inInterface, inFullName, inType, inClass, inReply, inContext);
}

DNSServiceErrorType DNSServiceProcessResult(DNSServiceRef inRef) {
  const auto entry = Entry(&DnsSdEntryPoints::mProcessResult, gProcessResult);
  return entry ? entry(inRef) : kDnsSdUnknown;
}

int DNSServiceRefSockFD(DNSServiceRef inRef) {
  const auto entry = Entry(&DnsSdEntryPoints::mRefSockFD, gRefSockFD);
  return entry ? entry(inRef) : -1;
}

void DNSServiceRefDeallocate(DNSServiceRef inRef) {
  if (const auto entry = Entry(&DnsSdEntryPoints::mRefDeallocate, gRefDeallocate)) entry(inRef);
}

void InstallDnsSdEntryPointsForTesting(const DnsSdEntryPoints* inTable) noexcept {
  gTestTable.store(inTable, std::memory_order_release);
}

}  // namespace zel
