// Service discovery: the browse for the services of a type and the resolution of a service
// name to an IPv4 address and a port, over the system's DNS-SD library, under sBonjourLock.
#include "runtime/discovery/Discovery.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Mutex.h"
#include "runtime/discovery/BonjourEvents.h"
#include "runtime/locks/ProcessLocks.h"

namespace zel {

namespace {

constexpr size_t kFullNameBytes = 1009;  // the DNS-SD limit of a full name, with its 0 byte

// A reply callback runs inside the DNS-SD library, so nothing may leave it by an exception:
// a failure is kept and raised once the library has returned.
class CallbackFailure {
 public:
  template <class Body>
  void Guard(Body inBody) noexcept {
    try {
      inBody();
    } catch (...) {
      if (!mFailure) mFailure = std::current_exception();
    }
  }
  void RaiseIfAny() const {
    if (mFailure) std::rethrow_exception(mFailure);
  }

 private:
  std::exception_ptr mFailure;
};

// A browse result: one service, and the interfaces on which it is present. DNS-SD reports a
// service once per interface; it is listed once, and leaves the list with its last interface.
struct FoundService {
  std::string mName;
  std::vector<uint32_t> mInterfaces;
};

struct BrowseResults {
  std::vector<FoundService> mServices;  // in the order they first appeared
  bool mMoreComing = false;
  CallbackFailure mFailure;
};

// Cuts a UTF-8 text to at most inBytes bytes without splitting a character.
void CutUtf8(std::string& ioText, size_t inBytes) {
  if (ioText.size() <= inBytes) return;
  size_t end = inBytes;
  while (end > 0 && (static_cast<unsigned char>(ioText[end]) & 0xC0) == 0x80) --end;
  ioText.resize(end);
}

void NoteBrowseReply(BrowseResults& ioResults, DNSServiceFlags inFlags, uint32_t inInterface,
                     const char* inName, const char* inType, const char* inDomain) {
  if (inFlags & kDnsSdMoreComing) ioResults.mMoreComing = true;
  std::string name = std::string(inName ? inName : "") + "." + (inType ? inType : "") +
                     (inDomain ? inDomain : "");
  CutUtf8(name, kFullNameBytes - 1);

  auto& services = ioResults.mServices;
  const auto found = std::find_if(services.begin(), services.end(),
                                  [&](const FoundService& inSeen) { return inSeen.mName == name; });
  if (inFlags & kDnsSdAdd) {
    if (found == services.end()) {
      services.push_back(FoundService{std::move(name), {inInterface}});
    } else if (std::find(found->mInterfaces.begin(), found->mInterfaces.end(), inInterface) ==
               found->mInterfaces.end()) {
      found->mInterfaces.push_back(inInterface);
    }
  } else if (found != services.end()) {
    std::erase(found->mInterfaces, inInterface);
    if (found->mInterfaces.empty()) services.erase(found);
  }
}

void OnBrowseReply(DNSServiceRef, DNSServiceFlags inFlags, uint32_t inInterface,
                   DNSServiceErrorType inError, const char* inName, const char* inType,
                   const char* inDomain, void* inContext) noexcept {
  if (inError != kDnsSdNoError) return;
  auto& results = *static_cast<BrowseResults*>(inContext);
  results.mFailure.Guard(
      [&] { NoteBrowseReply(results, inFlags, inInterface, inName, inType, inDomain); });
}

struct ResolveResult {
  bool mAnswered = false;
  uint16_t mPort = 0;
  std::string mHost;
  CallbackFailure mFailure;
};

void OnResolveReply(DNSServiceRef, DNSServiceFlags, uint32_t, DNSServiceErrorType inError,
                    const char*, const char* inHostTarget, uint16_t inPort, uint16_t,
                    const unsigned char*, void* inContext) noexcept {
  if (inError != kDnsSdNoError || inHostTarget == nullptr) return;
  auto& result = *static_cast<ResolveResult*>(inContext);
  result.mFailure.Guard([&] {
    // The port arrives in network byte order: its first byte in memory is the high one.
    unsigned char bytes[2];
    std::memcpy(bytes, &inPort, sizeof bytes);
    result.mPort = static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
    result.mHost = inHostTarget;
    result.mAnswered = true;
  });
}

struct AddressResult {
  bool mAnswered = false;
  char mAddress[16] = {};  // "%u.%u.%u.%u"
};

// Only an IPv4 address record counts: type 1 with exactly four bytes.
void OnQueryRecordReply(DNSServiceRef, DNSServiceFlags, uint32_t, DNSServiceErrorType inError,
                        const char*, uint16_t inType, uint16_t, uint16_t inLength,
                        const void* inData, uint32_t, void* inContext) noexcept {
  if (inError != kDnsSdNoError || inType != kDnsSdTypeA || inLength != 4 || inData == nullptr) {
    return;
  }
  auto& result = *static_cast<AddressResult*>(inContext);
  const auto* bytes = static_cast<const unsigned char*>(inData);
  std::snprintf(result.mAddress, sizeof result.mAddress, "%u.%u.%u.%u", bytes[0], bytes[1],
                bytes[2], bytes[3]);
  result.mAnswered = true;
}

// Results for the browse wait as they arrive, then as long as DNS-SD announces more coming.
void CollectBrowseResults(DNSServiceRef inRef, BrowseResults& ioResults) {
  const BonjourDeadline window(kBrowseWaitMs);
  while (const int32_t left = window.Left()) {
    ioResults.mMoreComing = false;
    ProcessBonjourEvents(inRef, std::min(left, kBonjourWaitMs));
    ioResults.mFailure.RaiseIfAny();
  }
  while (ioResults.mMoreComing) {
    ioResults.mMoreComing = false;
    const bool delivered = ProcessBonjourEvents(inRef, kBonjourWaitMs);
    ioResults.mFailure.RaiseIfAny();
    if (!delivered) break;
  }
}

smart_ptr<ArrayOfPtrs<String*>> BrowseServices(const char* inType, const char* inDomain) {
  MutexLock lock(sBonjourLock());
  BrowseResults results;
  BonjourRef ref;
  if (const DNSServiceErrorType error = DNSServiceBrowse(ref.Out(), 0, 0, inType, inDomain,
                                                         &OnBrowseReply, &results)) {
    ref.Forget();
    ThrowBonjourError(error);
  }
  CollectBrowseResults(ref.get(), results);
  ref.Reset();
  if (results.mServices.empty()) return nullptr;

  smart_ptr<ArrayOfPtrs<String*>> list(
      new ArrayOfPtrs<String*>(static_cast<uint32_t>(results.mServices.size()), true));
  for (const FoundService& service : results.mServices) {
    auto name = std::make_unique<String>(String::FromUtf8(service.mName));
    list->Append(name.get());
    name.release();  // the list owns it now
  }
  return list;
}

// The parts of a full service name: "name.type.protocol.domain..." with empty parts skipped.
struct ServiceName {
  std::string mName;
  std::string mType;    // "type.protocol"
  std::string mDomain;  // each remaining part followed by "."
};

bool SplitServiceName(const char* inFullName, ServiceName& outParts) {
  std::vector<std::string> parts;
  for (const char* at = inFullName; *at;) {
    const char* end = std::strchr(at, '.');
    if (end == nullptr) end = at + std::strlen(at);
    if (end > at) parts.emplace_back(at, end);
    at = *end ? end + 1 : end;
  }
  if (parts.size() < 4) return false;
  outParts.mName = parts[0];
  outParts.mType = parts[1] + "." + parts[2];
  for (size_t i = 3; i < parts.size(); ++i) outParts.mDomain += parts[i] + ".";
  return true;
}

}  // namespace

bool IsBonjourServiceName(const char* inText) noexcept {
  return inText != nullptr && std::strstr(inText, "._tcp.") != nullptr;
}

namespace oclient {

smart_ptr<ArrayOfPtrs<String*>> LocateBonjourService(const char* inType, const char* inDomain) {
  return inType ? BrowseServices(inType, inDomain) : nullptr;
}

}  // namespace oclient

String ResolveBonjour(const char* inServiceName, uint16_t& outPort) {
  MutexLock lock(sBonjourLock());
  // Without an answer the port becomes 0; a failure leaves it as it was.
  const auto noAnswer = [&] {
    outPort = 0;
    return String();
  };
  if (inServiceName == nullptr) return noAnswer();
  ServiceName parts;
  if (!SplitServiceName(inServiceName, parts)) ThrowBonjourError(kDnsSdBadParam);

  ResolveResult service;
  BonjourRef resolve;
  if (const DNSServiceErrorType error =
          DNSServiceResolve(resolve.Out(), 0, 0, parts.mName.c_str(), parts.mType.c_str(),
                            parts.mDomain.c_str(), &OnResolveReply, &service)) {
    resolve.Forget();
    ThrowBonjourError(error);
  }
  ProcessBonjourEventsUntil(resolve.get(), kBonjourWaitMs, [&] {
    service.mFailure.RaiseIfAny();
    return service.mAnswered;
  });
  // The resolution is done with its first answer; later ones must not hold up the address.
  resolve.Reset();
  if (!service.mAnswered) return noAnswer();

  AddressResult address;
  BonjourRef query;
  if (const DNSServiceErrorType error =
          DNSServiceQueryRecord(query.Out(), 0, 0, service.mHost.c_str(), kDnsSdTypeA,
                                kDnsSdClassIN, &OnQueryRecordReply, &address)) {
    query.Forget();
    ThrowBonjourError(error);
  }
  ProcessBonjourEventsUntil(query.get(), kBonjourWaitMs, [&] { return address.mAnswered; });
  if (!address.mAnswered) return noAnswer();
  outPort = service.mPort;
  return String(address.mAddress);
}

}  // namespace zel
