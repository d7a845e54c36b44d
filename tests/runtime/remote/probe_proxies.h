// Test proxies on made-up interfaces and method ids: a stub with one operation of each
// argument form and result shape, written the way every generated stub is, a proxy of one
// stub and a proxy that combines two, and their makers.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/containers/ArrayOfSimples.h"
#include "platform/core/Noncopyable.h"
#include "platform/records/ForeignPlugin.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/ProxyIdentity.h"
#include "runtime/remote/ProxyMakers.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/packets/CompoundValues.h"
#include "tests/support/spy_location.h"

namespace zel::test {

using Numbers = ArrayOfSimples<uint32_t>;  // a compound value: u32 count, then the u32s

// A result shape of the tests' own: asks another thread whether the connection lock is free
// while the reply is read, then reads a u32. Answers whether it was free.
struct LockFreeWhileRead {
  using Type = bool;
  static Type Read(const zel::ReplyOf& inReply);
};

class I_ProbeExtra : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 0x7F02;
  virtual uint32_t get_Extra() = 0;  // 4
};

class I_Probe : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 0x7F01;

  virtual void Touch() = 0;
  virtual bool get_Flag() = 0;
  virtual int8_t get_I8() = 0;
  virtual uint8_t get_U8() = 0;
  virtual char16_t get_Char() = 0;
  virtual int16_t get_I16() = 0;
  virtual uint16_t get_U16() = 0;
  virtual int32_t get_I32() = 0;
  virtual uint32_t get_U32() = 0;
  virtual int64_t get_I64() = 0;
  virtual uint64_t get_U64() = 0;
  virtual float get_F32() = 0;
  virtual double get_F64() = 0;
  virtual uint64_t get_Handle() = 0;
  virtual const String& get_Name() = 0;
  virtual const String& get_Title() = 0;
  virtual smart_ptr<Numbers> get_Numbers() = 0;
  virtual smart_ptr<I_Probe> get_Child() = 0;
  virtual smart_ptr<I_Probe> get_KindChild() = 0;
  virtual smart_ptr<I_Probe> CreateChild() = 0;
  virtual smart_ptr<I_Probe> get_Known() = 0;
  virtual smart_ptr<I_ProbeExtra> get_ExtraChild() = 0;

  virtual void put_Scalars(bool, int8_t, uint8_t, char16_t, int16_t, uint16_t, int32_t, uint32_t,
                           int64_t, uint64_t, float, double) = 0;
  virtual void put_Name(const String& inName) = 0;
  virtual void put_NameA(const char* inName) = 0;
  virtual void put_NameW(const char16_t* inName, uint32_t inLength) = 0;
  virtual void put_Level(int16_t inLevel) = 0;
  virtual void put_Target(uint64_t inHandle) = 0;
  virtual void put_Key(const uint8_t* inKey, uint32_t inLength) = 0;
  virtual void put_Raw(const uint8_t* inBytes, uint32_t inCount) = 0;  // no count on the wire
  virtual void put_Peer(smart_ptr<I_Probe> inPeer) = 0;
  virtual void put_PeerOrZero(smart_ptr<I_Probe> inPeer) = 0;  // a null or foreign one as 0
  virtual void put_Numbers(smart_ptr<Numbers> inNumbers) = 0;

  virtual uint32_t CountReleased() = 0;  // every lock level released while it reads
  virtual bool ReadWithLockFree() = 0;   // likewise, reporting whether the lock was free
  // A file received in chunks before the final reply.
  virtual uint32_t Download(smart_ptr<I_Location> inTarget, uint32_t inChunks) = 0;

  virtual bool get_Local() = 0;               // answered on the client
  virtual const String& get_LocalName() = 0;  // likewise
  virtual smart_ptr<Numbers> get_LocalList() = 0;
};

// Method ids of the tests, in no product's range.
namespace probe {
inline constexpr uint32_t kTouch = 0x7E000001, kFlag = 0x7E000002, kI8 = 0x7E000003,
                          kU8 = 0x7E000004, kChar = 0x7E000005, kI16 = 0x7E000006,
                          kU16 = 0x7E000007, kI32 = 0x7E000008, kU32 = 0x7E000009,
                          kI64 = 0x7E00000A, kU64 = 0x7E00000B, kF32 = 0x7E00000C,
                          kF64 = 0x7E00000D, kHandle = 0x7E00000E, kName = 0x7E00000F,
                          kTitle = 0x7E000010, kNumbers = 0x7E000011, kChild = 0x7E000012,
                          kKindChild = 0x7E000013, kCreateChild = 0x7E000014, kKnown = 0x7E000015,
                          kExtraChild = 0x7E000016, kPutScalars = 0x7E000020, kPutName = 0x7E000021,
                          kPutNameA = 0x7E000022, kPutNameW = 0x7E000023, kPutLevel = 0x7E000024,
                          kPutTarget = 0x7E000025, kPutKey = 0x7E000026, kPutPeer = 0x7E000027,
                          kPutNumbers = 0x7E000028, kPutPeerOrZero = 0x7E000029, kPutRaw = 0x7E00002A,
                          kCountReleased = 0x7E000030,
                          kReadWithLockFree = 0x7E000031, kDownload = 0x7E000032,
                          kExtra = 0x7E000040;
}  // namespace probe

// Makers; the kind (an i16 after the handle) 2 makes the two-stub proxy, any other the plain one.
smart_ptr<I_Probe> MakeProbeProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection);
smart_ptr<I_Probe> MakeKindProbeProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                                      int16_t inKind);

// What the makers did, for the tests to read.
struct MakerLog {
  std::atomic<uint32_t> made{0};
  std::atomic<int32_t> lastKind{-1};
  std::function<void()> beforeBinding;  // run by MakeProbeProxy before it binds the proxy
};
MakerLog& Makers();

class OC_Gen_Probe : public I_Probe, public OC_Connectable_Imp {
 public:
  void Touch() override { Call<&I_Probe::Touch>(this, probe::kTouch); }
  bool get_Flag() override { return Call<&I_Probe::get_Flag>(this, probe::kFlag); }
  int8_t get_I8() override { return Call<&I_Probe::get_I8>(this, probe::kI8); }
  uint8_t get_U8() override { return Call<&I_Probe::get_U8>(this, probe::kU8); }
  char16_t get_Char() override { return Call<&I_Probe::get_Char>(this, probe::kChar); }
  int16_t get_I16() override { return Call<&I_Probe::get_I16>(this, probe::kI16); }
  uint16_t get_U16() override { return Call<&I_Probe::get_U16>(this, probe::kU16); }
  int32_t get_I32() override { return Call<&I_Probe::get_I32>(this, probe::kI32); }
  uint32_t get_U32() override { return Call<&I_Probe::get_U32>(this, probe::kU32); }
  int64_t get_I64() override { return Call<&I_Probe::get_I64>(this, probe::kI64); }
  uint64_t get_U64() override { return Call<&I_Probe::get_U64>(this, probe::kU64); }
  float get_F32() override { return Call<&I_Probe::get_F32>(this, probe::kF32); }
  double get_F64() override { return Call<&I_Probe::get_F64>(this, probe::kF64); }
  uint64_t get_Handle() override {
    return Call<&I_Probe::get_Handle, RemoteId>(this, probe::kHandle);
  }
  const String& get_Name() override { return Call<&I_Probe::get_Name>(this, probe::kName); }
  const String& get_Title() override { return Call<&I_Probe::get_Title>(this, probe::kTitle); }
  smart_ptr<Numbers> get_Numbers() override {
    return Call<&I_Probe::get_Numbers, Compound<ReadULongArray>>(this, probe::kNumbers);
  }
  smart_ptr<I_Probe> get_Child() override {
    return Call<&I_Probe::get_Child, Object<MakeProbeProxy>>(this, probe::kChild);
  }
  smart_ptr<I_Probe> get_KindChild() override {
    return Call<&I_Probe::get_KindChild, Object<MakeKindProbeProxy>>(this, probe::kKindChild);
  }
  smart_ptr<I_Probe> CreateChild() override {
    return Call<&I_Probe::CreateChild, NewObject<MakeKindProbeProxy>>(this, probe::kCreateChild);
  }
  smart_ptr<I_Probe> get_Known() override {
    return Call<&I_Probe::get_Known, Object<MakeNullProxy<I_Probe>>>(this, probe::kKnown);
  }
  smart_ptr<I_ProbeExtra> get_ExtraChild() override {
    return Call<&I_Probe::get_ExtraChild, Object<MakeNullProxy<I_ProbeExtra>>>(this,
                                                                              probe::kExtraChild);
  }

  void put_Scalars(bool a, int8_t b, uint8_t c, char16_t d, int16_t e, uint16_t f, int32_t g,
                   uint32_t h, int64_t i, uint64_t j, float k, double l) override {
    Call<&I_Probe::put_Scalars>(this, probe::kPutScalars, a, b, c, d, e, f, g, h, i, j, k, l);
  }
  void put_Name(const String& inName) override {
    Call<&I_Probe::put_Name>(this, probe::kPutName, inName);
  }
  void put_NameA(const char* inName) override {
    Call<&I_Probe::put_NameA>(this, probe::kPutNameA, arg::TextA(inName));
  }
  void put_NameW(const char16_t* inName, uint32_t inLength) override {
    Call<&I_Probe::put_NameW>(this, probe::kPutNameW, arg::TextW(inName, inLength));
  }
  void put_Level(int16_t inLevel) override {
    Call<&I_Probe::put_Level>(this, probe::kPutLevel, inLevel);
  }
  void put_Target(uint64_t inHandle) override {
    Call<&I_Probe::put_Target>(this, probe::kPutTarget, arg::Id(inHandle));
  }
  void put_Key(const uint8_t* inKey, uint32_t inLength) override {
    Call<&I_Probe::put_Key>(this, probe::kPutKey, arg::CountedBytes(inKey, inLength));
  }
  void put_Raw(const uint8_t* inBytes, uint32_t inCount) override {
    Call<&I_Probe::put_Raw>(this, probe::kPutRaw, arg::Bytes(inBytes, inCount));
  }
  void put_Peer(smart_ptr<I_Probe> inPeer) override {
    Call<&I_Probe::put_Peer>(this, probe::kPutPeer, arg::Proxy(inPeer, "inPeer"));
  }
  void put_PeerOrZero(smart_ptr<I_Probe> inPeer) override {
    Call<&I_Probe::put_PeerOrZero>(this, probe::kPutPeerOrZero, arg::ProxyOrZero(inPeer));
  }
  void put_Numbers(smart_ptr<Numbers> inNumbers) override {
    Call<&I_Probe::put_Numbers>(this, probe::kPutNumbers, arg::Write<WriteULongArray>(inNumbers));
  }

  uint32_t CountReleased() override {
    return Call<&I_Probe::CountReleased, uint32_t, LevelsReleased>(this, probe::kCountReleased);
  }
  bool ReadWithLockFree() override {
    return Call<&I_Probe::ReadWithLockFree, LockFreeWhileRead, LevelsReleased>(
        this, probe::kReadWithLockFree);
  }
  uint32_t Download(smart_ptr<I_Location> inTarget, uint32_t inChunks) override {
    return CallWithTransfer<&I_Probe::Download>(
        this, probe::kDownload, DownloadInto{inTarget, FileForm::kChunks}, inChunks);
  }

  bool get_Local() override { return local::True(); }
  const String& get_LocalName() override { return local::EmptyString(); }
  smart_ptr<Numbers> get_LocalList() override { return local::EmptyList<Numbers>(); }
};

class OC_Gen_ProbeExtra : public I_ProbeExtra, public OC_Connectable_Imp {
 public:
  uint32_t get_Extra() override { return Call<&I_ProbeExtra::get_Extra>(this, probe::kExtra); }
};

// A proxy of one stub; it counts its refreshes.
class OC_Probe final : public OC_Gen_Probe, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  void Refresh() override { ++mRefreshes; }
  uint32_t Refreshes() const { return mRefreshes; }
  ZEL_PROXY_IDENTITY(OC_Probe)

 private:
  uint32_t mRefreshes = 0;
};

// A proxy that combines two stubs, keeping both parts on one handle and one connection.
class OC_ProbePair final : public OC_Gen_Probe,
                           public OC_Gen_ProbeExtra,
                           public ForeignPlugin_imp,
                           noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  void put_RemoteID(uint64_t inRemoteID) override;
  void put_Connection(smart_ptr<I_Connection> inConnection) override;
  void Refresh() override { ++mRefreshes; }
  uint32_t Refreshes() const { return mRefreshes; }
  ZEL_PROXY_IDENTITY(OC_ProbePair)

 private:
  uint32_t mRefreshes = 0;
};

// A probe whose interface table has no I_Connectable entry: to the library, an object that is
// no proxy of its own.
class OC_UnlinkedProbe final : public OC_Gen_Probe, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(OC_UnlinkedProbe)
};

// Refreshes of whichever probe proxy this is.
uint32_t RefreshesOf(I_Probe* inProbe);

}  // namespace zel::test
