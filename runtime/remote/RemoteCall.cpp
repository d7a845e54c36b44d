// The steps of the remote call that do not depend on its arguments or result: the lock level,
// the packets, the reply check; proxy arguments and registry lookups.
#include "runtime/remote/RemoteCall.h"

#include "runtime/errors/Errors.h"

namespace zel {

namespace {

// A part without a connection or streams cannot reach a server: refused before anything is
// built, so nothing is locked or sent.
const OC_Connectable_Imp& Reachable(const OC_Connectable_Imp& inPart) {
  if (inPart.Refusal() != nullptr) throw xFeatureError(err::kFeature, inPart.Refusal());
  if (!inPart.Connection() || inPart.OutputStream() == nullptr || inPart.InputStream() == nullptr) {
    throw xFeatureError(err::kFeature, "the proxy has no connection");
  }
  return inPart;
}

}  // namespace

RemoteExchange::Level::Level(const OC_Connectable_Imp& inPart)
    : mLock(ConnectionLockOf(Reachable(inPart).Connection().get())) {
  if (mLock == nullptr) throw xFeatureError(err::kFeature, "the connection has no lock");
  mLock->Enter();
  // A part is cut off under this lock (CutOff): asked again now that it is held.
  if (const char* refusal = inPart.Refusal()) {
    mLock->Leave();
    throw xFeatureError(err::kFeature, refusal);
  }
}

RemoteExchange::RemoteExchange(const OC_Connectable_Imp& inPart, uint32_t inMethod)
    : mPart(inPart),
      mMethod(inMethod),
      mLevel(inPart),
      mRequest(inPart.OutputStream(), inPart.get_RemoteID(), inMethod, inPart.Connection()),
      mReply(inPart.InputStream(), inPart.Connection()) {}

void RemoteExchange::Check(uint32_t inExpected) {
  mPart.Connection()->CheckReply(&CurrentReply(), inExpected);
}

// Under the connection lock, so that an Open on another thread cannot release the registry
// while a reader that runs without the lock searches it.
smart_ptr<I_Connectable> FindLiveProxy(const OC_Connectable_Imp& inPart, uint64_t inHandle) {
  const HoldConnectionLock hold(inPart.Connection().get());
  ProxyRegistry* registry = inPart.Connection() ? inPart.Connection()->get_StubRegistry() : nullptr;
  return registry != nullptr ? registry->Find(inHandle) : nullptr;
}

namespace arg {

const OC_Connectable_Imp* PartOfArgument(I_Unknown* inObject) noexcept {
  return ConnectablePartOf(inObject);
}

// Runs under the caller's connection lock, so no Close or Open comes between the check and the
// request.
uint64_t HandleForCaller(const OC_Connectable_Imp* inArgument, const OC_Connectable_Imp& inCaller,
                         const char*& outRefusal) {
  outRefusal = nullptr;
  if (inArgument == nullptr) {
    outRefusal = " is not a proxy of this library";
  } else if (inArgument->Connection() != inCaller.Connection()) {
    outRefusal = " belongs to another connection";
  } else if (!inArgument->IsOfCurrentSession()) {
    outRefusal = " belongs to an earlier session";
  }
  return outRefusal == nullptr ? inArgument->get_RemoteID() : 0;
}

void RefuseProxy(const char* inName, const char* inRefusal) {
  throw xFeatureError(err::kFeature, inName, inRefusal);
}

}  // namespace arg

}  // namespace zel
