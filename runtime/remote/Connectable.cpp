// The connectable part of every proxy, and the lookups of lock and registry through a
// connection.
#include "runtime/remote/Connectable.h"

namespace zel {

namespace {

// The refusal that the parts of the object being cut off take in place of a null connection.
thread_local const char* tCutOffRefusal = nullptr;

}  // namespace

OC_Connectable_Imp::~OC_Connectable_Imp() = default;

void OC_Connectable_Imp::ReadRemoteID() {
  if (mInputStream) mInputStream->get(mRemoteID);
}

void OC_Connectable_Imp::WriteRemoteID() {
  if (mOutputStream) mOutputStream->put(mRemoteID);
}

// A null connection is kept too, but then the streams stay as they were. The streams and the
// session are read under the connection's lock, so they are all of one session even while
// another thread closes and opens the connection.
void OC_Connectable_Imp::put_Connection(smart_ptr<I_Connection> inConnection) {
  if (!inConnection && tCutOffRefusal != nullptr) {
    mRefusal.store(tCutOffRefusal);  // cut off: the connection stays, for calls already on it
    return;
  }
  mConnection = std::move(inConnection);
  mRefusal.store(nullptr);
  if (mConnection) {
    const HoldConnectionLock hold(mConnection.get());
    mInputStream = mConnection->get_InputStream();
    mOutputStream = mConnection->get_OutputStream();
    mSessionId = mConnection->get_ConnectionID64();
  }
}

bool OC_Connectable_Imp::IsOfCurrentSession() const {
  if (!mConnection || !mOutputStream) return false;
  const HoldConnectionLock hold(mConnection.get());
  return mConnection->get_ConnectionID64() == mSessionId &&
         mConnection->get_OutputStream().get() == mOutputStream.get();
}

String& OC_Connectable_Imp::StringResult(uint32_t inMethod) const {
  for (auto& [method, text] : mStringResults) {
    if (method == inMethod) return *text;
  }
  return *mStringResults.emplace_back(inMethod, std::make_unique<String>()).second;
}

void CutOff(I_Connectable& ioObject, const char* inRefusal) noexcept {
  tCutOffRefusal = inRefusal;
  try {
    ioObject.put_Connection(nullptr);
  } catch (...) {
    // A null connection takes no lock and reads nothing: nothing raises.
  }
  tCutOffRefusal = nullptr;
}

OC_Connectable_Imp* ConnectablePartOf(I_Unknown* inObject) noexcept {
  if (inObject == nullptr) return nullptr;
  auto* part = static_cast<I_Connectable*>(inObject->QueryInterface(I_Connectable::kInterfaceId));
  return dynamic_cast<OC_Connectable_Imp*>(part);
}

ProxyRegistry* GetStubRegistry(smart_ptr<I_Connection> inConnection) {
  return inConnection ? inConnection->get_StubRegistry() : nullptr;
}

Thread_Mutex_Win* GetConnectionLock(smart_ptr<I_Connection> inConnection) {
  return ConnectionLockOf(inConnection.get());
}

}  // namespace zel
