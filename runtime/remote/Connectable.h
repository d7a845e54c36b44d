// zel::OC_Connectable_Imp: the part of every proxy that ties it to its remote handle and its
// connection, and the small lookups every remote call makes through it (lock and registry).
//
// Every generated stub derives first from its interface and second from this part. A proxy
// that combines several stubs has one part per stub, all on the same handle and connection;
// its AddRef, Release and QueryInterface come from the concrete class (ProxyIdentity.h).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/connection/I_Connectable.h"
#include "platform/connection/I_Connection.h"
#include "platform/core/Export.h"
#include "platform/core/Mutex.h"
#include "platform/core/Noncopyable.h"
#include "platform/core/SmartPtr.h"
#include "platform/streams/Stream.h"
#include "platform/strings/String.h"
#include "runtime/remote/StubRegistry.h"

namespace zel {

class OC_Connectable_Imp : public I_Connectable {
 public:
  void ReadRemoteID() override;                                            // 4
  void WriteRemoteID() override;                                           // 5
  void Refresh() override {}                                               // 6
  void Reserved7() override {}                                             // 7
  smart_ptr<I_Connection> get_Connection() override { return mConnection; }  // 8
  void put_Connection(smart_ptr<I_Connection> inConnection) override;      // 9
  uint64_t get_RemoteID() const override { return mRemoteID; }             // 10
  void put_RemoteID(uint64_t inRemoteID) override { mRemoteID = inRemoteID; }  // 11
  bool get_Property12() override { return mProperty12; }                   // 12

  // Not slots: what the library itself needs of a part.

  // Takes a reference only while the object's count is above 0; the identity piece supplies
  // it from the object's one count.
  virtual bool AddRefIfLive() noexcept = 0;

  // The part's own references, uncounted, for the remote call.
  const smart_ptr<I_Connection>& Connection() const noexcept { return mConnection; }
  I_IStream* InputStream() const noexcept { return mInputStream.get(); }
  I_OStream* OutputStream() const noexcept { return mOutputStream.get(); }

  // Whether the part belongs to the session its connection has open now. A part remembers the
  // session it was given its connection in (the connection id and the connection's streams,
  // which the part keeps counted, so no later session can show the same ones); after a Close
  // and an Open its handle may name another object of the new session.
  bool IsOfCurrentSession() const;

  // The String this object keeps for the String result of one operation: made empty on the
  // operation's first call, the same String on every later call, gone with the object. Used
  // only under the connection's lock.
  String& StringResult(uint32_t inMethod) const;

  // The refusal of a part cut off from its server object (CutOff), or null.
  const char* Refusal() const noexcept { return mRefusal.load(); }

 protected:
  OC_Connectable_Imp() = default;
  // Releases the output stream, then the input stream, then the connection.
  ~OC_Connectable_Imp() override;

 private:
  // Declared in this order so that they go in the order the destructor promises.
  uint64_t mRemoteID = 0;
  smart_ptr<I_Connection> mConnection;
  smart_ptr<I_IStream> mInputStream;
  smart_ptr<I_OStream> mOutputStream;
  uint64_t mSessionId = 0;  // the connection id when the connection was given
  bool mProperty12 = false;  // slot 12; nothing here changes it
  std::atomic<const char*> mRefusal{nullptr};  // set by CutOff, cleared by a new connection
  // A few operations per object at most: a short list beats a map.
  mutable std::vector<std::pair<uint32_t, std::unique_ptr<String>>> mStringResults;
};

// The registry keeps I_Connectable parts; only parts of this library's proxies can be counted
// without reviving a dying object, so anything else registered is never found.
template <>
struct StubRegistryTraits<I_Connectable*> {
  static uint64_t KeyOf(I_Connectable* inPart) { return inPart->get_RemoteID(); }
  static bool AddRefIfLive(I_Connectable* inPart) noexcept {
    auto* part = dynamic_cast<OC_Connectable_Imp*>(inPart);
    return part != nullptr && part->AddRefIfLive();
  }
};

// Cuts an object off its server object for good: every remote call through a connectable part
// that the object's put_Connection called through ioObject reaches (for most objects all of
// them; an object whose parts take their connection in groups needs one call per group) is
// refused with xFeatureError 0xA000 naming inRefusal (a static text); nothing is sent to the
// handle, not even a release. Called holding the connection's lock: the parts keep their
// connection, so a call on another thread that is waiting for that lock still finds it, and
// refuses once it holds it.
void CutOff(I_Connectable& ioObject, const char* inRefusal) noexcept;

// The connectable part of one of this library's proxies (the part the object answers for
// I_Connectable), or null for a null or foreign object.
OC_Connectable_Imp* ConnectablePartOf(I_Unknown* inObject) noexcept;

// The connection's registry of live proxies, no reference taken; null for a null connection or
// one that was never opened. The connection reference given is released.
ProxyRegistry* GetStubRegistry(smart_ptr<I_Connection> inConnection);
// The connection's lock; the connection reference given is released.
Thread_Mutex_Win* GetConnectionLock(smart_ptr<I_Connection> inConnection);
// The connection's lock, with no counting; null for a null connection.
inline Thread_Mutex_Win* ConnectionLockOf(I_Connection* inConnection) {
  return inConnection != nullptr ? inConnection->get_Mutex() : nullptr;
}

// The connection's lock for a scope; nothing for a null connection or one without a lock.
class HoldConnectionLock : noncopyable {
 public:
  explicit HoldConnectionLock(I_Connection* inConnection) : mLock(ConnectionLockOf(inConnection)) {
    if (mLock != nullptr) mLock->Enter();
  }
  ~HoldConnectionLock() {
    if (mLock != nullptr) mLock->Leave();
  }

 private:
  Thread_Mutex_Win* mLock;
};

}  // namespace zel
