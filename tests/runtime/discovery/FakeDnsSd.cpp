// The scripted DNS-SD library: each reference owns a pipe holding one byte per step still to
// deliver, so its socket is readable exactly while steps remain.
#include "tests/runtime/discovery/FakeDnsSd.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <thread>

struct zel::DnsSdServiceOpaque {
  int mRead = -1, mWrite = -1;
  std::deque<zel::test::FakeStep> mSteps;
  zel::DNSServiceBrowseReply mBrowse = nullptr;
  zel::DNSServiceResolveReply mResolve = nullptr;
  zel::DNSServiceQueryRecordReply mQuery = nullptr;
  void* mContext = nullptr;
};

namespace zel::test {

FakeDnsSd* FakeDnsSd::sCurrent = nullptr;

namespace {

DNSServiceRef MakeRef(const std::vector<FakeStep>& inSteps) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe2");
  auto* ref = new DnsSdServiceOpaque;
  ref->mRead = fds[0];
  ref->mWrite = fds[1];
  for (const FakeStep& step : inSteps) {
    ref->mSteps.push_back(step);
    const char byte = 1;
    if (write(ref->mWrite, &byte, 1) != 1) throw std::runtime_error("write");
  }
  ++FakeDnsSd::sCurrent->mLiveRefs;
  return ref;
}

DNSServiceErrorType Browse(DNSServiceRef* outRef, DNSServiceFlags inFlags, uint32_t inInterface,
                           const char* inType, const char* inDomain,
                           DNSServiceBrowseReply inReply, void* inContext) {
  FakeDnsSd& fake = *FakeDnsSd::sCurrent;
  fake.mCalls.push_back({"browse", inFlags, inInterface, inType ? inType : "<null>",
                         inDomain ? inDomain : "<null>", "", 0, 0});
  if (fake.mBrowseResult != 0) return fake.mBrowseResult;
  *outRef = MakeRef(fake.mBrowseSteps);
  (*outRef)->mBrowse = inReply;
  (*outRef)->mContext = inContext;
  return 0;
}

DNSServiceErrorType Resolve(DNSServiceRef* outRef, DNSServiceFlags inFlags, uint32_t inInterface,
                            const char* inName, const char* inType, const char* inDomain,
                            DNSServiceResolveReply inReply, void* inContext) {
  FakeDnsSd& fake = *FakeDnsSd::sCurrent;
  fake.mCalls.push_back({"resolve", inFlags, inInterface, inName, inType, inDomain, 0, 0});
  if (fake.mResolveResult != 0) return fake.mResolveResult;
  *outRef = MakeRef(fake.mResolveSteps);
  (*outRef)->mResolve = inReply;
  (*outRef)->mContext = inContext;
  return 0;
}

DNSServiceErrorType QueryRecord(DNSServiceRef* outRef, DNSServiceFlags inFlags,
                                uint32_t inInterface, const char* inFullName, uint16_t inType,
                                uint16_t inClass, DNSServiceQueryRecordReply inReply,
                                void* inContext) {
  FakeDnsSd& fake = *FakeDnsSd::sCurrent;
  fake.mCalls.push_back({"query", inFlags, inInterface, inFullName, "", "", inType, inClass});
  if (fake.mQueryResult != 0) return fake.mQueryResult;
  *outRef = MakeRef(fake.mQuerySteps);
  (*outRef)->mQuery = inReply;
  (*outRef)->mContext = inContext;
  return 0;
}

void Deliver(DNSServiceRef inRef, const FakeReply& inReply) {
  if (inRef->mBrowse) {
    inRef->mBrowse(inRef, inReply.mFlags, inReply.mInterface, inReply.mError, inReply.mName.c_str(),
                   inReply.mType.c_str(), inReply.mDomain.c_str(), inRef->mContext);
  } else if (inRef->mResolve) {
    const uint8_t network[2] = {static_cast<uint8_t>(inReply.mPort >> 8),
                                static_cast<uint8_t>(inReply.mPort & 0xFF)};
    uint16_t port;
    static_assert(sizeof port == sizeof network);
    std::memcpy(&port, network, sizeof port);
    inRef->mResolve(inRef, inReply.mFlags, inReply.mInterface, inReply.mError,
                    "full.name.", inReply.mHost.c_str(), port, 0, nullptr, inRef->mContext);
  } else {
    // The record in a buffer of exactly its length, so that reading past it is caught.
    const std::vector<uint8_t> record = inReply.mRecord;
    inRef->mQuery(inRef, inReply.mFlags, inReply.mInterface, inReply.mError, "host.local.",
                  inReply.mRecordType, kDnsSdClassIN, static_cast<uint16_t>(record.size()),
                  record.empty() ? nullptr : record.data(), 120, inRef->mContext);
  }
}

DNSServiceErrorType ProcessResult(DNSServiceRef inRef) {
  char byte;
  if (read(inRef->mRead, &byte, 1) != 1 || inRef->mSteps.empty()) return 0;
  const FakeStep step = inRef->mSteps.front();
  inRef->mSteps.pop_front();
  if (step.mResult != 0) return step.mResult;
  if (step.mStallMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(step.mStallMs));
  for (const FakeReply& reply : step.mReplies) Deliver(inRef, reply);
  return 0;
}

int RefSockFD(DNSServiceRef inRef) { return inRef->mRead; }

void RefDeallocate(DNSServiceRef inRef) {
  close(inRef->mRead);
  close(inRef->mWrite);
  delete inRef;
  --FakeDnsSd::sCurrent->mLiveRefs;
  ++FakeDnsSd::sCurrent->mDeallocated;
}

}  // namespace

void PrintTo(const FakeCall& inCall, std::ostream* outStream) {
  *outStream << inCall.mEntry << "(flags " << inCall.mFlags << ", interface " << inCall.mInterface
             << ", \"" << inCall.mFirst << "\", \"" << inCall.mSecond << "\", \"" << inCall.mThird
             << "\", type " << inCall.mRecordType << ", class " << inCall.mRecordClass << ")";
}

FakeDnsSd::FakeDnsSd()
    : mTable{&Browse, &Resolve, &QueryRecord, &ProcessResult, &RefSockFD, &RefDeallocate} {
  sCurrent = this;
  InstallDnsSdEntryPointsForTesting(&mTable);
}

FakeDnsSd::~FakeDnsSd() {
  InstallDnsSdEntryPointsForTesting(nullptr);
  sCurrent = nullptr;
}

}  // namespace zel::test
