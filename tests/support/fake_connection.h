// zel::test::FakeConnection: a connection that answers what packets and proxies ask of one
// (protocol level, handle width, compressor, whether its text is single-byte, its registry of
// live proxies) from plain fields, and nothing else.
#pragma once

#include <stdexcept>

#include "platform/compress/ZipCompressor.h"
#include "platform/connection/I_Connection.h"
#include "platform/core/RefCount.h"

namespace zel::test {

// Tests set the public fields directly, and the getters read them anew on each call, so a change
// made between two calls shows in the second. The remaining methods do nothing, throw, or return a
// fixed neutral value.
class FakeConnection final : public I_Connection {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  // Both versions start equal but are independent: put_ServerVersion changes only the server's, so
  // a test that needs another protocol level must assign this field itself.
  uint16_t mProtocolVersion = 0x378;
  uint16_t mServerVersion = 0x378;
  bool mWideIds = false;
  smart_ptr<ZipCompressor> mCompressor;
  bool mSingleByte = true;
  // A raw pointer that owns nothing: the test must keep the registry alive for as long as proxies
  // may reach it through this connection. Left null, get_StubRegistry returns null.
  ProxyRegistry* mRegistry = nullptr;  // the test's own, not counted here

  uint64_t Open() override { return 0; }
  void Close(bool) override {}
  // Types that are only declared here cannot be handed out.
  smart_ptr<I_NotificationCenter> GetNotificationCenter() override { throw std::logic_error("fake"); }
  smart_ptr<NotificationQueue> GetNotificationQueue() override { throw std::logic_error("fake"); }
  void UseSSL() override {}
  void UseNotifications() override {}
  void SetNotificationPort(uint16_t) override {}
  const char* get_Encoding() const override { return ""; }
  bool get_IsSingleByte() const override { return mSingleByte; }
  smart_ptr<I_IStream> get_InputStream() override { return nullptr; }
  smart_ptr<I_OStream> get_OutputStream() override { return nullptr; }
  // Stays true even after Close, which changes no state here.
  bool get_IsAlive() override { return true; }
  bool get_WideIDs() const override { return mWideIds; }
  // The text getters return references, so they share the member mEmpty; a temporary String would
  // dangle once the call returned.
  const String& get_Host() const override { return mEmpty; }
  const String& get_UserName() const override { return mEmpty; }
  const String& get_Password() const override { return mEmpty; }
  uint16_t get_Port() const override { return 0; }
  uint32_t get_ConnectionID() const override { return 0; }
  uint64_t get_ConnectionID64() const override { return 0; }
  uint16_t get_ServerVersion() const override { return mServerVersion; }
  void put_ServerVersion(uint16_t inVersion) override { mServerVersion = inVersion; }
  uint16_t get_ProtocolVersion() const override { return mProtocolVersion; }
  uint32_t get_ReceiveTimeout() override { return 0; }
  void OnConnect(uint16_t) override {}
  // Returns normally despite its name, so a caller that reports an error through it carries on
  // with its next statement.
  void ThrowError(uint32_t, PacketRcv*) override {}
  // Echoes the expected code without looking at the packet: a caller expecting 5 gets 5, even for
  // a null or malformed reply.
  uint32_t CheckReply(PacketRcv*, uint32_t inExpected) override { return inExpected; }
  const String& get_ErrorString() const override { return mEmpty; }
  const String& get_LastErrorString() const override { return mEmpty; }
  uint32_t get_Property32(int32_t) const override { return 0; }
  void Reserved33() override {}
  ProxyRegistry* get_StubRegistry() const override { return mRegistry; }
  smart_ptr<ZipCompressor> get_Compressor() override { return mCompressor; }
  // There is no lock to hand out, so code that dereferences the result without a check cannot run
  // on this fake.
  Thread_Mutex_Win* get_Mutex() override { return nullptr; }
  void ConnectSocket() override {}
  void Reserved38() override {}
  void UploadFile(smart_ptr<I_Location>, uint32_t) override {}
  void DownloadFile(const String&, const String&, smart_ptr<I_Location>) override {}
  void Reserved41() override {}
  void Reserved42() override {}
  void Reserved43() override {}

  ZEL_COUNTED_OBJECT(FakeConnection)

 private:
  String mEmpty;
};

// The zero id with a null cast ends the table. It is inline so that several test sources can
// include this header and still share one definition.
inline const INTERFACE_ITEM FakeConnection::sInterfaces[] = {
    {I_Connection::kInterfaceId, &InterfaceCast<FakeConnection, I_Connection>},
    {0, nullptr},
};

}  // namespace zel::test
