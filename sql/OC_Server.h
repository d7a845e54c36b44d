// The server administration proxies: osql::OC_Server (osql::I_Server), and the information
// proxies it hands out, osql::OC_ClientInfo (one connected client) and osql::OC_DatabaseInfo
// (one served database).
//
// All three address the server itself: their remote handle is the connection id (the server
// proxy's at its creation; an information proxy takes the handle of the proxy that made it).
// They are never entered in the registry of live proxies and send nothing when they go. A
// client or a database is named inside each request, by its client id or its name, which
// travels first.
#pragma once

#include <cstdint>

#include "platform/core/Noncopyable.h"
#include "platform/core/SmartPtr.h"
#include "platform/files/I_Location.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/sql/I_ClientInfo.h"
#include "platform/sql/I_DatabaseInfo.h"
#include "platform/sql/I_Server.h"
#include "platform/strings/String.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/ProxyIdentity.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"

namespace zel {

namespace arg {

// The client id every request of a client-information proxy carries first (32 or 64 bits by
// the handle width). It stands for no parameter of the slot: the proxy holds it.
struct LeadingClientId {
  using Params = remote::Types<>;
  void Put(I_PacketSnd& ioPacket) const { ioPacket.PutId(mClientId); }
  uint64_t mClientId;
};

// The database name every request of a database-information proxy carries first; it stands
// for no parameter of the slot either.
struct LeadingName {
  using Params = remote::Types<>;
  void Put(I_PacketSnd& ioPacket) const { ioPacket.PutString(mName); }
  const String& mName;
};

}  // namespace arg

namespace osql {

// Reply shapes of the operations that hand out information proxies.
// GetDatabaseInfo: bool found, then (when true) the database's name; null when not found.
struct DatabaseInfoReply {
  using Type = smart_ptr<I_DatabaseInfo>;
  static Type Read(const ReplyOf& inReply);
};
// GetClientInfo: the client id; 0 names no client and gives null.
struct ClientInfoReply {
  using Type = smart_ptr<I_ClientInfo>;
  static Type Read(const ReplyOf& inReply);
};

class OC_Gen_ClientInfo : public I_ClientInfo, public OC_Connectable_Imp {
 public:
  using I = I_ClientInfo;
  static constexpr uint32_t kGetString4 = 0xd5e8c8c1;
  static constexpr uint32_t kGetString5 = 0xbc2f1827;
  static constexpr uint32_t kGetString6 = 0x1bab95c7;
  static constexpr uint32_t kGetShort7 = 0x391cfd73;
  static constexpr uint32_t kGetLong9 = 0xc51cda74;
  static constexpr uint32_t kMethod10 = 0x2d1713cd;
  static constexpr uint32_t kGetLLong11 = 0x71d04cf4;
  static constexpr uint32_t kGetLLong12 = 0xd467a14c;
  // Every slot after I_Unknown's, in slot order (8 is answered on the client).
  static constexpr MethodSlot kMethods[] = {
      {4, kGetString4}, {5, kGetString5},       {6, kGetString6}, {7, kGetShort7},
      {8, kAnsweredLocally}, {9, kGetLong9},    {10, kMethod10},  {11, kGetLLong11},
      {12, kGetLLong12},
  };
};

class OC_ClientInfo final : public OC_Gen_ClientInfo, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_COUNTED_PROXY(OC_ClientInfo)

  explicit OC_ClientInfo(uint64_t inClientId) noexcept : mClientId(inClientId) {}

  const String& get_String4() override {                                                  // 4
    return Call<&I::get_String4>(this, kGetString4, Client());
  }
  const String& get_String5() override {                                                  // 5
    return Call<&I::get_String5>(this, kGetString5, Client());
  }
  const String& get_String6() override {                                                  // 6
    return Call<&I::get_String6>(this, kGetString6, Client());
  }
  int16_t get_Short7() override { return Call<&I::get_Short7>(this, kGetShort7, Client()); }  // 7
  uint64_t get_ClientID() override { return mClientId; }                                  // 8
  int32_t get_Long9() override { return Call<&I::get_Long9>(this, kGetLong9, Client()); }  // 9
  void Method10() override { local::Nothing(); }                                          // 10
  int64_t get_LLong11() override {                                                        // 11
    return Call<&I::get_LLong11>(this, kGetLLong11, Client());
  }
  int64_t get_LLong12() override {                                                        // 12
    return Call<&I::get_LLong12>(this, kGetLLong12, Client());
  }

 private:
  arg::LeadingClientId Client() const noexcept { return {mClientId}; }

  uint64_t mClientId;
};

inline const INTERFACE_ITEM OC_ClientInfo::sInterfaces[] = {
    InterfaceEntry<OC_ClientInfo, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_ClientInfo, OC_Gen_ClientInfo, I_Connectable>(),
    InterfaceEntry<OC_ClientInfo, OC_Gen_ClientInfo, I_ClientInfo>(),
    kInterfaceEnd,
};

class OC_Gen_DatabaseInfo : public I_DatabaseInfo, public OC_Connectable_Imp {
 public:
  using I = I_DatabaseInfo;
  static constexpr uint32_t kGetString5 = 0xebf318cf;
  static constexpr uint32_t kGetShort6 = 0x1491d445;
  static constexpr uint32_t kGetLong7 = 0x30d7fbff;
  static constexpr uint32_t kGetClientInfo = 0x5af551e3;
  static constexpr uint32_t kMethod9 = 0xd55d60de;
  // Every slot after I_Unknown's, in slot order (4 is answered on the client).
  static constexpr MethodSlot kMethods[] = {
      {4, kAnsweredLocally}, {5, kGetString5},    {6, kGetShort6},
      {7, kGetLong7},        {8, kGetClientInfo}, {9, kMethod9},
  };
};

class OC_DatabaseInfo final : public OC_Gen_DatabaseInfo, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_COUNTED_PROXY(OC_DatabaseInfo)

  explicit OC_DatabaseInfo(const String& inName) : mName(inName) {}

  const String& get_Name() override { return mName; }                                    // 4
  const String& get_String5() override {                                                  // 5
    return Call<&I::get_String5>(this, kGetString5, Name());
  }
  int16_t get_Short6() override { return Call<&I::get_Short6>(this, kGetShort6, Name()); }  // 6
  int32_t get_Long7() override { return Call<&I::get_Long7>(this, kGetLong7, Name()); }    // 7
  smart_ptr<I_ClientInfo> GetClientInfo(uint16_t inNumber) override {                     // 8
    return Call<&I::GetClientInfo, ClientInfoReply>(this, kGetClientInfo, Name(), inNumber);
  }
  void Method9() override { local::Nothing(); }                                           // 9

 private:
  arg::LeadingName Name() const noexcept { return {mName}; }

  const String mName;  // as the server gave it, never changed
};

inline const INTERFACE_ITEM OC_DatabaseInfo::sInterfaces[] = {
    InterfaceEntry<OC_DatabaseInfo, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_DatabaseInfo, OC_Gen_DatabaseInfo, I_Connectable>(),
    InterfaceEntry<OC_DatabaseInfo, OC_Gen_DatabaseInfo, I_DatabaseInfo>(),
    kInterfaceEnd,
};

// The slots whose requests are the same in every form of the server proxy; OC_Server adds the
// others.
class OC_Gen_Server : public I_Server, public OC_Connectable_Imp {
 public:
  using I = I_Server;
  static constexpr uint32_t kGetVersionString = 0xa7a66153;
  static constexpr uint32_t kGetString5 = 0xd2f69eda;
  static constexpr uint32_t kGetString5W = 0x16a75557;
  static constexpr uint32_t kMethod7 = 0xb2ae86d4;
  static constexpr uint32_t kMethod7W = 0xba693c24;
  static constexpr uint32_t kGetLong9 = 0x680991c5;
  static constexpr uint32_t kMethod10 = 0xe7348dee;
  static constexpr uint32_t kMethod10W = 0x8f0bd4c2;
  static constexpr uint32_t kMethod12 = 0x0d6ff79a;
  static constexpr uint32_t kMethod12W = 0x7390b019;
  static constexpr uint32_t kMethod14 = 0xae5ae6a7;
  static constexpr uint32_t kMethod15 = 0x63a40f6f;
  static constexpr uint32_t kMethod15W = 0x467ffb24;
  static constexpr uint32_t kMethod17 = 0x178e9a9e;
  static constexpr uint32_t kMethod17W = 0xb84ad4fb;
  static constexpr uint32_t kGetShort19 = 0x8083f904;
  static constexpr uint32_t kGetShort20 = 0x254d1b50;
  static constexpr uint32_t kGetDatabaseInfo = 0x11cf1a97;
  static constexpr uint32_t kGetDatabaseInfoN = 0x6b21595a;
  static constexpr uint32_t kGetClientInfo = 0x6802f39c;
  static constexpr uint32_t kMethod24 = 0x51d95ff8;
  static constexpr uint32_t kMethod24W = 0xc1bc438d;
  static constexpr uint32_t kMethod26 = 0xead2a9bd;
  static constexpr uint32_t kMethod26W = 0xdd09e4ac;
  static constexpr uint32_t kMethod28 = 0xea1702aa;
  static constexpr uint32_t kMethod28W = 0x787f9b0c;
  static constexpr uint32_t kGetLong30 = 0xe7705b11;
  static constexpr uint32_t kMethod31 = 0x46fca8f4;
  static constexpr uint32_t kMethod32 = 0x05adec9b;
  static constexpr uint32_t kMethod33 = 0x73e9be07;
  static constexpr uint32_t kMethod34 = 0x342c265f;
  static constexpr uint32_t kMethod35 = 0xa2e431c4;
  static constexpr uint32_t kDownloadFiles = 0xf82924f2;
  static constexpr uint32_t kMethod37 = 0x4764d5eb;
  // Every slot after I_Unknown's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {4, kGetVersionString}, {5, kGetString5},     {6, kGetString5W},      {7, kMethod7},
      {8, kMethod7W},         {9, kGetLong9},       {10, kMethod10},        {11, kMethod10W},
      {12, kMethod12},        {13, kMethod12W},     {14, kMethod14},        {15, kMethod15},
      {16, kMethod15W},       {17, kMethod17},      {18, kMethod17W},       {19, kGetShort19},
      {20, kGetShort20},      {21, kGetDatabaseInfo}, {22, kGetDatabaseInfoN}, {23, kGetClientInfo},
      {24, kMethod24},        {25, kMethod24W},     {26, kMethod26},        {27, kMethod26W},
      {28, kMethod28},        {29, kMethod28W},     {30, kGetLong30},       {31, kMethod31},
      {32, kMethod32},        {33, kMethod33},      {34, kMethod34},        {35, kMethod35},
      {36, kDownloadFiles},   {37, kMethod37},
  };

  const String& get_VersionString() override {                                            // 4
    return Call<&I::get_VersionString>(this, kGetVersionString);
  }
  const String& get_String5(const String& inText) override {                              // 5
    return Call<Overload<const String&>(&I::get_String5)>(this, kGetString5, inText);
  }
  const String& get_String5(const char16_t* inText) override {                            // 6
    return Call<Overload<const char16_t*>(&I::get_String5)>(this, kGetString5W,
                                                            arg::TextW(inText));
  }
  int32_t Method7(const String& inFirst, const String& inSecond) override {               // 7
    return Call<Overload<const String&, const String&>(&I::Method7)>(this, kMethod7, inFirst,
                                                                     inSecond);
  }
  int32_t Method7(const char16_t* inFirst, const char16_t* inSecond) override {           // 8
    return Call<Overload<const char16_t*, const char16_t*>(&I::Method7)>(
        this, kMethod7W, arg::TextW(inFirst), arg::TextW(inSecond));
  }
  void Method10(const String& inFirst, const String& inSecond) override {                 // 10
    Call<Overload<const String&, const String&>(&I::Method10)>(this, kMethod10, inFirst,
                                                               inSecond);
  }
  void Method10(const char16_t* inFirst, const char16_t* inSecond) override {             // 11
    Call<Overload<const char16_t*, const char16_t*>(&I::Method10)>(
        this, kMethod10W, arg::TextW(inFirst), arg::TextW(inSecond));
  }
  bool Method12(const String& inText) override {                                          // 12
    return Call<Overload<const String&>(&I::Method12)>(this, kMethod12, inText);
  }
  bool Method12(const char16_t* inText) override {                                        // 13
    return Call<Overload<const char16_t*>(&I::Method12)>(this, kMethod12W, arg::TextW(inText));
  }
  void Method14(const String& inText) override {                                          // 14
    Call<&I::Method14>(this, kMethod14, inText);
  }
  void Method15(const String& inFirst, const String& inSecond) override {                 // 15
    Call<Overload<const String&, const String&>(&I::Method15)>(this, kMethod15, inFirst,
                                                               inSecond);
  }
  void Method15(const char16_t* inFirst, const char16_t* inSecond) override {             // 16
    Call<Overload<const char16_t*, const char16_t*>(&I::Method15)>(
        this, kMethod15W, arg::TextW(inFirst), arg::TextW(inSecond));
  }
  bool Method17(const String& inText) override {                                          // 17
    return Call<Overload<const String&>(&I::Method17)>(this, kMethod17, inText);
  }
  bool Method17(const char16_t* inText) override {                                        // 18
    return Call<Overload<const char16_t*>(&I::Method17)>(this, kMethod17W, arg::TextW(inText));
  }
  uint16_t get_Short19() override { return Call<&I::get_Short19>(this, kGetShort19); }    // 19
  uint16_t get_Short20() override { return Call<&I::get_Short20>(this, kGetShort20); }    // 20
  void Method26(const String& inText) override {                                          // 26
    Call<Overload<const String&>(&I::Method26)>(this, kMethod26, inText);
  }
  void Method26(const char16_t* inText) override {                                        // 27
    Call<Overload<const char16_t*>(&I::Method26)>(this, kMethod26W, arg::TextW(inText));
  }
  uint32_t get_Long30() override { return Call<&I::get_Long30>(this, kGetLong30); }       // 30
  void Method32(uint32_t inNumber) override {                                             // 32
    Call<&I::Method32>(this, kMethod32, inNumber);
  }
};

class OC_Server final : public OC_Gen_Server, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_COUNTED_PROXY(OC_Server)

  int32_t get_Long9() override { return Call<&I::get_Long9>(this, kGetLong9); }          // 9
  smart_ptr<I_DatabaseInfo> GetDatabaseInfo(const String& inName) override {              // 21
    return Call<Overload<const String&>(&I::GetDatabaseInfo), DatabaseInfoReply>(
        this, kGetDatabaseInfo, inName);
  }
  smart_ptr<I_DatabaseInfo> GetDatabaseInfo(uint16_t inNumber) override {                 // 22
    return Call<Overload<uint16_t>(&I::GetDatabaseInfo), DatabaseInfoReply>(
        this, kGetDatabaseInfoN, arg::SentAs<uint32_t>(inNumber));
  }
  smart_ptr<I_ClientInfo> GetClientInfo(uint16_t inNumber) override {                     // 23
    return Call<&I::GetClientInfo, ClientInfoReply>(this, kGetClientInfo,
                                                    arg::SentAs<uint32_t>(inNumber));
  }
  // The password operations (PasswordForm.h): the password as text to a server of version
  // 3.0, else its digest; the request is wiped once sent.
  void Method24(const String& inUser, const String& inPassword, bool inFlag) override;     // 24
  void Method24(const char16_t* inUser, const char16_t* inPassword, bool inFlag) override;  // 25
  void Method28(const String& inUser, const String& inPassword) override;                  // 28
  void Method28(const char16_t* inUser, const char16_t* inPassword) override;              // 29
  bool Method31(uint32_t inNumber, ServerRecord31& outRecord) override;                   // 31
  void Method33(uint16_t inFirst, uint32_t inSecond) override;                            // 33
  bool Method34(uint16_t inFirst, uint32_t inSecond) override;                            // 34
  void Method35(const String& inText) override {                                          // 35
    Call<&I::Method35>(this, kMethod35, inText);
  }
  void DownloadFiles(const String& inSource, uint32_t inNumber, const String& inText,
                     smart_ptr<I_Location> inFolder) override;                            // 36
  void Method37() override { local::Nothing(); }                                          // 37

 private:
  // One password request: the user, the password in the form the server takes, and the flag
  // when there is one.
  void SendPassword(uint32_t inMethod, const String& inUser, const String& inPassword,
                    bool inAsText, const bool* inFlag);
  // Sends the request of Method33 or Method34 and closes the connection with notice to the
  // server; no reply is awaited.
  void SendAndClose(uint32_t inMethod, uint16_t inFirst, uint32_t inSecond);
};

inline const INTERFACE_ITEM OC_Server::sInterfaces[] = {
    InterfaceEntry<OC_Server, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_Server, OC_Gen_Server, I_Server>(),
    InterfaceEntry<OC_Server, OC_Gen_Server, I_Connectable>(),
    kInterfaceEnd,
};

// Method31's reply after its code: bool, and when true a String and a bool for the record.
// Both are read before the record changes, so a short reply (0x82515) leaves it as it was.
bool ReadServerRecord31(I_PacketRcv& ioReply, ServerRecord31& outRecord);

// Whether a name the server gave can be a file of the folder: not empty, not "." or "..", no
// "..", no separator ('/', '\\'), no drive colon and no 0 character.
bool IsPlainFileName(const String& inName);

}  // namespace osql

}  // namespace zel
