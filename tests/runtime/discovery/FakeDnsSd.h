// A DNS-SD library for the tests: scripted replies, delivered through a pipe per service
// reference so that the library's wait on the reference's socket is the real one.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/os/DnsSd.h"

namespace zel::test {

// One reply callback: its flags, interface and error, and the fields of its kind.
struct FakeReply {
  DNSServiceFlags mFlags = 0;
  uint32_t mInterface = 1;
  DNSServiceErrorType mError = 0;
  // Browse: name, type, domain. Resolve: host target, port (host order). Query: the record.
  std::string mName, mType, mDomain;
  std::string mHost;
  uint16_t mPort = 0;
  uint16_t mRecordType = kDnsSdTypeA;
  std::vector<uint8_t> mRecord;
};

// What one DNSServiceProcessResult delivers: no reply at all (as some libraries do), one or
// several, possibly after a stall; or a failure of the processing itself.
struct FakeStep {
  std::vector<FakeReply> mReplies;
  DNSServiceErrorType mResult = 0;
  int mStallMs = 0;  // how long the processing takes before it delivers
};

// A call that made a service reference, as the fake saw it.
struct FakeCall {
  std::string mEntry;  // "browse", "resolve", "query"
  DNSServiceFlags mFlags;
  uint32_t mInterface;
  std::string mFirst, mSecond, mThird;  // browse: type, domain; resolve: name, type, domain;
                                        // query: full name
  uint16_t mRecordType = 0, mRecordClass = 0;

  bool operator==(const FakeCall&) const = default;
};
void PrintTo(const FakeCall& inCall, std::ostream* outStream);

// Installs itself as the DNS-SD library for its lifetime.
class FakeDnsSd {
 public:
  FakeDnsSd();
  ~FakeDnsSd();
  FakeDnsSd(const FakeDnsSd&) = delete;
  FakeDnsSd& operator=(const FakeDnsSd&) = delete;

  // The entries in force; a test clears one to make it missing. Takes effect at once.
  DnsSdEntryPoints mTable;

  // Scripts per kind of call: the call's own result, then the steps of its reference.
  DNSServiceErrorType mBrowseResult = 0, mResolveResult = 0, mQueryResult = 0;
  std::vector<FakeStep> mBrowseSteps, mResolveSteps, mQuerySteps;

  std::vector<FakeCall> mCalls;
  int mLiveRefs = 0;
  int mDeallocated = 0;

  static FakeDnsSd* sCurrent;
};

}  // namespace zel::test
