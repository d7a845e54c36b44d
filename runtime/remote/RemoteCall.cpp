// The steps of the remote call that do not depend on its arguments or result: the lock level,
// the packets, the reply check; proxy arguments and registry lookups.
#include "runtime/remote/RemoteCall.h"

#include "runtime/errors/Errors.h"

namespace zel {

namespace {

// A part without a connection or streams cannot reach a server: refused before anything is
// built, so nothing is locked or sent.
const OC_Connectable_Imp& Reachable(const OC_Connectable_Imp& inPart) {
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

smart_ptr<I_Connectable> FindLiveProxy(const OC_Connectable_Imp& inPart, uint64_t inHandle) {
  ProxyRegistry* registry = inPart.Connection() ? inPart.Connection()->get_StubRegistry() : nullptr;
  return registry != nullptr ? registry->Find(inHandle) : nullptr;
}

namespace arg {

Proxy::Proxy(I_Unknown* inObject, const char* inName) {
  if (inObject == nullptr) throw xFeatureError(err::kFeature, inName, " == null");
  const OC_Connectable_Imp* part = ConnectablePartOf(inObject);
  if (part == nullptr) {
    throw xFeatureError(err::kFeature, inName, " is not a proxy of this library");
  }
  mHandle = part->get_RemoteID();
}

}  // namespace arg

}  // namespace zel
