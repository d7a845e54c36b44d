// zel::I_Connection (302): the session with one server, as every proxy and packet sees it
// (lock, streams, protocol level, handle width, compressor, reply check, registry).
#pragma once

#include <cstdint>

#include "platform/core/Mutex.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/strings/String.h"

namespace zel {

// Declares the purely abstract contract of a session, so callers depend on no concrete class.
// Objects handed out as smart_ptr carry a reference of their own, while the registry and the lock
// come back as plain pointers and the texts as references, none of which keeps the session alive.
// A caller therefore has to hold the connection for as long as it uses those. The forward-declared
// types are only named here; code that copies or drops a smart_ptr to one needs its full
// definition, because that calls AddRef or Release.
class I_IStream;
class I_OStream;
class I_Connectable;
class I_NotificationCenter;
class I_Location;
class NotificationQueue;
class ZipCompressor;
class PacketRcv;
// The registry's values are plain pointers, so an entry by its type holds no reference on the
// proxy it names.
template <class Key, class Value>
class StubRegistry;

using ProxyRegistry = StubRegistry<uint64_t, I_Connectable*>;

// The number after each method is its position among the virtual methods, counted on from 0 to 3
// in I_Unknown. Inserting, removing or moving one shifts all that follow, and callers built
// against the former order would reach the wrong method.
class I_Connection : public I_Unknown {
 public:
  // QueryAs passes this id to QueryInterface and casts the untyped result straight to
  // I_Connection, so a class's table entry for 302 must yield exactly that part.
  static constexpr uint32_t kInterfaceId = 302;

  virtual uint64_t Open() = 0;                                              // 4
  virtual void Close(bool inNotifyServer) = 0;                              // 5
  virtual smart_ptr<I_NotificationCenter> GetNotificationCenter() = 0;      // 6
  virtual smart_ptr<NotificationQueue> GetNotificationQueue() = 0;          // 7
  virtual void UseSSL() = 0;                                                // 8
  virtual void UseNotifications() = 0;                                      // 9
  virtual void SetNotificationPort(uint16_t inPort) = 0;                    // 10
  virtual const char* get_Encoding() const = 0;                             // 11
  virtual bool get_IsSingleByte() const = 0;                                // 12
  virtual smart_ptr<I_IStream> get_InputStream() = 0;                       // 13
  virtual smart_ptr<I_OStream> get_OutputStream() = 0;                      // 14
  virtual bool get_IsAlive() = 0;                                           // 15
  virtual bool get_WideIDs() const = 0;                                     // 16
  virtual const String& get_Host() const = 0;                               // 17
  virtual const String& get_UserName() const = 0;                           // 18
  virtual const String& get_Password() const = 0;                           // 19
  virtual uint16_t get_Port() const = 0;                                    // 20
  virtual uint32_t get_ConnectionID() const = 0;                            // 21
  virtual uint64_t get_ConnectionID64() const = 0;                          // 22
  virtual uint16_t get_ServerVersion() const = 0;                           // 23
  virtual void put_ServerVersion(uint16_t inVersion) = 0;                   // 24
  virtual uint16_t get_ProtocolVersion() const = 0;                         // 25
  virtual uint32_t get_ReceiveTimeout() = 0;                                // 26
  virtual void OnConnect(uint16_t inTimeoutSeconds) = 0;                    // 27
  virtual void ThrowError(uint32_t inKind, PacketRcv* inReply) = 0;         // 28
  virtual uint32_t CheckReply(PacketRcv* inReply, uint32_t inExpected) = 0; // 29
  virtual const String& get_ErrorString() const = 0;                        // 30
  virtual const String& get_LastErrorString() const = 0;                    // 31
  virtual uint32_t get_Property32(int32_t inIndex) const = 0;               // 32
  virtual void Reserved33() = 0;                                            // 33
  virtual ProxyRegistry* get_StubRegistry() const = 0;                      // 34
  virtual smart_ptr<ZipCompressor> get_Compressor() = 0;                    // 35
  // ReleaseAllLevels takes this pointer as it stands, null included; MutexLock takes a reference,
  // so there it must not be null.
  virtual Thread_Mutex_Win* get_Mutex() = 0;                                // 36
  virtual void ConnectSocket() = 0;                                         // 37
  virtual void Reserved38() = 0;                                            // 38
  virtual void UploadFile(smart_ptr<I_Location> inFile, uint32_t inKind) = 0;  // 39
  virtual void DownloadFile(const String& inRemote, const String& inName,
                            smart_ptr<I_Location> inTarget) = 0;            // 40
  virtual void Reserved41() = 0;                                            // 41
  virtual void Reserved42() = 0;                                            // 42
  virtual void Reserved43() = 0;                                            // 43
};

}  // namespace zel
