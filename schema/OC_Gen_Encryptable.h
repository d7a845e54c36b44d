// zel::OC_Gen_Encryptable: the encryptable part of databases, tables and fields, one
// I_Encryptable with a connectable part of its own. Every slot is one remote call to the
// part's handle; the server does the work. Keys pass through the request as byte buffers
// (u32 size, then the bytes; a null key travels as size 0) and are let go when the call ends.
#pragma once

#include <cstdint>

#include "platform/schema/I_Encryptable.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"

namespace zel {

namespace arg {

// Another object's encryptable part, which travels as its handle. It must be the encryptable
// part of a proxy of this library on the caller's session: anything else (null included)
// raises xFeatureError 0xA000 and sends nothing.
class EncryptablePart {
 public:
  using Params = remote::Types<I_Encryptable*>;
  EncryptablePart(I_Encryptable* inObject, const char* inName) : mObject(inObject), mName(inName) {}
  uint64_t Check(const OC_Connectable_Imp& inCaller) const;
  void Put(I_PacketSnd& ioPacket, const OC_Connectable_Imp& inCaller) const {
    ioPacket.PutId(Check(inCaller));
  }

 private:
  I_Encryptable* mObject;
  const char* mName;
};

}  // namespace arg

class OC_Gen_Encryptable : public I_Encryptable, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetProperty4 = 0xE5A2117D;
  static constexpr uint32_t kGetProperty5 = 0x2D3B5103;
  static constexpr uint32_t kMethod6 = 0xA50E56AA;
  static constexpr uint32_t kMethod7 = 0xDC920638;
  static constexpr uint32_t kMethod8 = 0xABCEEB53;
  static constexpr uint32_t kMethod9 = 0xD89FE4DA;
  static constexpr uint32_t kMethod10 = 0x60D95C2C;
  static constexpr uint32_t kMethod11 = 0x6BBD54CC;
  static constexpr uint32_t kMethod12 = 0xFA6B2990;
  static constexpr uint32_t kMethod13 = 0xC002FC50;
  static constexpr uint32_t kMethod14 = 0x7722B028;
  static constexpr uint32_t kMethod15 = 0xB24E4C88;
  static constexpr uint32_t kMethod16 = 0x2F863894;
  static constexpr uint32_t kMethod17 = 0x17FAEEFE;
  static constexpr uint32_t kMethod18 = 0x9A52EFC1;
  static constexpr uint32_t kMethod19 = 0xE9B146E6;
  // Every slot after I_Unknown's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {4, kGetProperty4}, {5, kGetProperty5}, {6, kMethod6},   {7, kMethod7},   {8, kMethod8},
      {9, kMethod9},      {10, kMethod10},    {11, kMethod11}, {12, kMethod12}, {13, kMethod13},
      {14, kMethod14},    {15, kMethod15},    {16, kMethod16}, {17, kMethod17}, {18, kMethod18},
      {19, kMethod19},
  };

  bool get_Property4() override { return Call<&I::get_Property4>(this, kGetProperty4); }  // 4
  bool get_Property5() override { return Call<&I::get_Property5>(this, kGetProperty5); }  // 5
  void Method6(smart_ptr<ByteBuffer> inKey) override { Key<&I::Method6>(kMethod6, inKey); }  // 6
  bool Method7() override { return Call<&I::Method7>(this, kMethod7); }                  // 7
  bool Method8() override { return Call<&I::Method8>(this, kMethod8); }                  // 8
  void Method9(smart_ptr<ByteBuffer> inKey) override { Key<&I::Method9>(kMethod9, inKey); }  // 9
  void Method10(smart_ptr<ByteBuffer> inKey) override { Key<&I::Method10>(kMethod10, inKey); }  // 10
  void Method11(smart_ptr<ByteBuffer> inFirst, smart_ptr<ByteBuffer> inSecond) override {  // 11
    Call<&I::Method11>(this, kMethod11, arg::Write<WriteByteBuffer>(inFirst),
                       arg::Write<WriteByteBuffer>(inSecond));
  }
  void Method12(smart_ptr<ByteBuffer> inKey) override { Key<&I::Method12>(kMethod12, inKey); }  // 12
  void Method13(smart_ptr<ByteBuffer> inKey) override { Key<&I::Method13>(kMethod13, inKey); }  // 13
  void Method14(smart_ptr<ByteBuffer> inKey) override { Key<&I::Method14>(kMethod14, inKey); }  // 14
  void Method15(smart_ptr<ByteBuffer> inKey) override { Key<&I::Method15>(kMethod15, inKey); }  // 15
  void Method16(smart_ptr<ByteBuffer> inFirst, smart_ptr<ByteBuffer> inSecond) override {  // 16
    Call<&I::Method16>(this, kMethod16, arg::Write<WriteByteBuffer>(inFirst),
                       arg::Write<WriteByteBuffer>(inSecond));
  }
  void Method17(smart_ptr<ByteBuffer> inKey) override { Key<&I::Method17>(kMethod17, inKey); }  // 17
  uint32_t Method18(I_Encryptable* inOther) override {                                   // 18
    return Call<&I::Method18>(this, kMethod18, arg::EncryptablePart(inOther, "inEncryptable"));
  }
  uint32_t Method19(I_Encryptable* inOther) override {                                   // 19
    return Call<&I::Method19>(this, kMethod19, arg::EncryptablePart(inOther, "inEncryptable"));
  }

 protected:
  OC_Gen_Encryptable() = default;
  ~OC_Gen_Encryptable() override = default;

 private:
  using I = I_Encryptable;

  // A slot that sends one key.
  template <auto Slot>
  void Key(uint32_t inMethod, const smart_ptr<ByteBuffer>& inKey) {
    Call<Slot>(this, inMethod, arg::Write<WriteByteBuffer>(inKey));
  }
};

inline uint64_t arg::EncryptablePart::Check(const OC_Connectable_Imp& inCaller) const {
  const auto* part = dynamic_cast<const OC_Gen_Encryptable*>(mObject);
  if (part == nullptr) RefuseProxy(mName, mObject == nullptr ? " == null" : ": not a proxy");
  const char* refusal = nullptr;
  const uint64_t handle =
      HandleForCaller(static_cast<const OC_Connectable_Imp*>(part), inCaller, refusal);
  if (refusal != nullptr) RefuseProxy(mName, refusal);
  return handle;
}

}  // namespace zel
