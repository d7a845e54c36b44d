// zel::OC_Connection: the client's session with one server: its socket streams, protocol level,
// login, reply check, error raising, liveness, closing, and the registry of live proxies.
//
// Lock order: the connection lock, then sNetworkLock, then the registry's lock. The opening
// sequence and every remote call run under the connection lock; closing and error raising take
// sNetworkLock after it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/compress/ZipCompressor.h"
#include "platform/connection/I_Connection.h"
#include "platform/connection/I_NotificationCenter.h"
#include "platform/core/Mutex.h"
#include "platform/core/Noncopyable.h"
#include "platform/core/RefCount.h"
#include "platform/sql/I_SqlConnection.h"
#include "platform/streams/Stream.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/records/NotificationQueue.h"
#include "runtime/net/StreamDeadline.h"
#include "runtime/notify/NotificationCenter.h"
#include "runtime/notify/NotificationChannel.h"
#include "runtime/remote/StubRegistry.h"

namespace zel {

class SOCK_Stream;

class OC_Connection final : public I_Connection,
                            public osql::I_SqlConnection,
                            public ForeignPlugin_imp,
                            public CenterHost,
                            noncopyable {
 public:
  I_Connection& HostConnection() noexcept override { return *this; }

  // Whether the notification thread still reads its socket (for tests and diagnostics).
  bool get_NotificationsReading() const noexcept { return mNotificationChannel.IsReading(); }

  static constexpr uint16_t kDefaultServerPort = 15432;    // the only port that is retried
  static constexpr uint16_t kAlternateServerPort = 15433;  // the retry port, kept once it worked
  static constexpr uint32_t kGreetingRefused = 0xDDDDDDDD;
  static constexpr uint32_t kGreetingWideIds = 0x64646464;  // a u64 connection id follows
  static constexpr uint32_t kSocketWriteBuffer = 1440;
  static constexpr uint16_t kProtocolCap = 0x378;           // 888
  static constexpr uint16_t kInitialServerVersion = 0x256;
  static constexpr uint16_t kVersionQueryLevel = 0x300;
  static constexpr uint32_t kReplyOk = 79;

  // System methods sent to the session (target = the connection id).
  static constexpr uint32_t kLogin = 1;
  static constexpr uint32_t kDisconnect = 2;
  static constexpr uint32_t kPing = 3;
  static constexpr uint32_t kProtocolLevel = 16;
  static constexpr uint32_t kVersionText = 0xA7A66153;  // the older version query

  // Kinds of ThrowError.
  static constexpr uint32_t kErrorNotificationPort = 1;
  static constexpr uint32_t kErrorCannotConnect = 2;
  static constexpr uint32_t kErrorServerReply = 3;

  static const INTERFACE_ITEM sInterfaces[];

  // Copies everything; nothing is sent and no socket exists yet. A null encoding means: the
  // system's default code page at login.
  OC_Connection(const String& inHost, const String& inUser, const String& inPassword,
                const char* inEncoding, uint16_t inPort, uint16_t inTimeoutSeconds);
  ~OC_Connection() override;

  // zel::I_Connection
  uint64_t Open() override;                                              // 4
  void Close(bool inNotifyServer) override;                              // 5
  smart_ptr<I_NotificationCenter> GetNotificationCenter() override;      // 6
  smart_ptr<NotificationQueue> GetNotificationQueue() override;          // 7
  void UseSSL() override;                                                // 8
  void UseNotifications() override;                                      // 9
  void SetNotificationPort(uint16_t inPort) override;                    // 10
  const char* get_Encoding() const override;                             // 11
  bool get_IsSingleByte() const override;                                // 12
  smart_ptr<I_IStream> get_InputStream() override;                       // 13
  smart_ptr<I_OStream> get_OutputStream() override;                      // 14
  bool get_IsAlive() override;                                           // 15
  bool get_WideIDs() const override;                                     // 16
  const String& get_Host() const override;                               // 17
  const String& get_UserName() const override;                           // 18
  const String& get_Password() const override;                           // 19
  uint16_t get_Port() const override;                                    // 20
  uint32_t get_ConnectionID() const override;                            // 21
  uint64_t get_ConnectionID64() const override;                          // 22
  uint16_t get_ServerVersion() const override;                           // 23
  void put_ServerVersion(uint16_t inVersion) override;                   // 24
  uint16_t get_ProtocolVersion() const override;                         // 25
  uint32_t get_ReceiveTimeout() override;                                // 26
  void OnConnect(uint16_t inTimeoutSeconds) override;                    // 27
  void ThrowError(uint32_t inKind, PacketRcv* inReply) override;         // 28
  uint32_t CheckReply(PacketRcv* inReply, uint32_t inExpected) override; // 29
  const String& get_ErrorString() const override;                        // 30
  const String& get_LastErrorString() const override;                    // 31
  uint32_t get_Property32(int32_t inIndex) const override;               // 32
  void Reserved33() override {}                                          // 33
  ProxyRegistry* get_StubRegistry() const override;                      // 34
  smart_ptr<ZipCompressor> get_Compressor() override;                    // 35
  Thread_Mutex_Win* get_Mutex() override;                                // 36
  void ConnectSocket() override;                                         // 37
  void Reserved38() override {}                                          // 38
  void UploadFile(smart_ptr<I_Location> inFile, uint32_t inKind) override;  // 39
  void DownloadFile(const String& inRemote, const String& inName,
                    smart_ptr<I_Location> inTarget) override;            // 40
  void Reserved41() override {}                                          // 41
  void Reserved42() override {}                                          // 42
  void Reserved43() override {}                                          // 43

  // osql::I_SqlConnection: each slot hands the call to the SQL connection proxy, made on first
  // use, and returns its result unchanged.
  smart_ptr<osql::I_Cursor> SqlSelect(const String& inSql, uint16_t inLocation, uint16_t inKind,
                                      uint16_t inOption,
                                      smart_ptr<osql::BindingRow> inBindings) override;  // 4
  uint32_t SqlExecute(const String& inSql, smart_ptr<osql::BindingRow> inBindings) override;  // 5
  smart_ptr<osql::QueryResult> SqlQuery(const String& inSql, uint16_t inLocation,
                                        uint16_t inKind, uint16_t inOption,
                                        smart_ptr<osql::BindingRow> inBindings) override;  // 6
  smart_ptr<osql::QueryResult> SqlQuery(const String& inSql, uint16_t inLeading,
                                        uint16_t inLocation, uint16_t inKind, uint16_t inOption,
                                        smart_ptr<osql::BindingRow> inBindings) override;  // 7
  void put_Object(smart_ptr<osql::I_SqlDatabase> inDatabase) override;                   // 8
  smart_ptr<osql::I_SqlDatabase> get_Object() override;                                  // 9
  const String& get_String10() override;                                                 // 10
  int16_t get_Short11() override;                                                        // 11
  const String& get_String12(uint16_t inIndex) override;                                 // 12
  uint32_t get_Long13(uint32_t inValue) override;                                        // 13
  uint32_t get_Long14(uint32_t inValue) override;                                        // 14

  ZEL_COUNTED_PROXY(OC_Connection)

 private:
  // Opening (ConnectionOpen.cpp).
  bool ConnectTo(uint16_t inPort);
  void ReadGreeting();
  void QueryServerVersion();
  void QueryServerVersionString();
  void Login(uint64_t inQueryMilliseconds);
  void ReadLoginReply();
  uint16_t LoginLevel() const;
  void MakeSocketStream();
  void BindOpeningDeadline();

  // Closing (ConnectionClose.cpp).
  void CloseSession(bool inNotifyServer);
  void DeleteSqlConnection() noexcept;

  // The notification channel (ConnectionNotifications.cpp). Close stops it first, under both
  // locks; its thread takes no lock of the connection, so it may be joined by a closer that
  // holds them.
  void StartNotifications();
  void StopNotifications(bool inNotifyServer);
  void CloseNotificationChannel(bool inNotifyServer);

  smart_ptr<osql::I_SqlConnection> SqlConnection();

  bool mUseSSL = false;
  bool mNotificationsWanted = false;
  String mHost;
  String mUserName;
  String mPassword;  // kept for reopening; wiped when the connection is destroyed
  uint16_t mPort;
  uint16_t mTimeoutSeconds;
  std::unique_ptr<char[]> mEncoding;  // null: the system's default code page at login
  smart_ptr<I_IStream> mInputStream;
  smart_ptr<I_OStream> mOutputStream;
  std::atomic<uint64_t> mConnectionId{0};  // 0: not connected
  uint16_t mServerVersion = kInitialServerVersion;
  uint32_t mLastErrorCode = 0;
  String mLastErrorMessage;
  uint32_t mProperties[2] = {1, 0};
  smart_ptr<ProxyRegistry> mRegistry;
  smart_ptr<ZipCompressor> mCompressor;
  osql::I_SqlConnection* mSqlConnection = nullptr;  // holds one reference; see SqlConnection
  bool mWideIds = false;
  std::atomic<uint16_t> mNotificationPort{0};  // 0: taken from the login reply
  uint16_t mNotificationPortTried = 0;  // named by the error when the channel cannot open
  // While Open runs: the greeting and the rest of the opening sequence share one deadline of
  // the connection's time-out, counted from the connect (0 seconds: none).
  StreamDeadline mOpeningBound;
  bool mOpening = false;
  NotificationChannel mNotificationChannel;  // the second socket and its thread
  smart_ptr<I_NotificationCenter> mNotificationCenter;  // under both locks; dropped by Close
  smart_ptr<NotificationQueue> mNotificationQueue;       // under sNetworkLock; made once
  mutable Thread_Mutex_Win mLock;  // mutable: the const getters take it too
};

// Whether the server answers the older version query (0xA7A66153 at header level 0x300, no
// parameters) with exactly the text "3.0"; server errors are raised. Stores nothing: the server
// administration asks it of an open connection.
bool IsServerVersion30(smart_ptr<I_Connection> inConnection);

}  // namespace zel
