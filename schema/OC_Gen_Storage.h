// zel::OC_Gen_Storage: the storage part of links, key-value stores and object-pointer fields,
// one I_Storage with a connectable part of its own, addressed to the owner's handle. Every
// slot is one remote call; nothing is kept on the client, so get_IsOpen asks the server also
// right after Open.
#pragma once

#include <cstdint>

#include "platform/schema/I_Storage.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"

namespace zel {

class OC_Gen_Storage : public I_Storage, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetExists = 0x20AB33D9;
  static constexpr uint32_t kGetIsOpen = 0x39FAD6B7;
  static constexpr uint32_t kGetIsReadOnly = 0x28880717;
  static constexpr uint32_t kPutIsReadOnly = 0x2CA33A0D;
  static constexpr uint32_t kGetSize = 0x91F0FCA3;
  static constexpr uint32_t kCreate = 0x62604270;
  static constexpr uint32_t kOpen = 0x21D23452;
  static constexpr uint32_t kClose = 0xC161314B;
  static constexpr uint32_t kFlush = 0x48C7236D;
  static constexpr uint32_t kThrowOut = 0x5BD27680;
  // Every slot after I_Unknown's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {4, kGetExists}, {5, kGetIsOpen}, {6, kGetIsReadOnly}, {7, kPutIsReadOnly},
      {8, kGetSize},   {9, kCreate},    {10, kOpen},         {11, kClose},
      {12, kFlush},    {13, kThrowOut},
  };

  bool get_Exists() override { return Call<&I::get_Exists>(this, kGetExists); }            // 4
  bool get_IsOpen() override { return Call<&I::get_IsOpen>(this, kGetIsOpen); }            // 5
  bool get_IsReadOnly() override { return Call<&I::get_IsReadOnly>(this, kGetIsReadOnly); }  // 6
  void put_IsReadOnly(bool inReadOnly) override {                                          // 7
    Call<&I::put_IsReadOnly>(this, kPutIsReadOnly, inReadOnly);
  }
  uint64_t get_Size() override { return Call<&I::get_Size>(this, kGetSize); }              // 8
  void Create() override { Call<&I::Create>(this, kCreate); }                              // 9
  void Open() override { Call<&I::Open>(this, kOpen); }                                    // 10
  void Close() override { Call<&I::Close>(this, kClose); }                                 // 11
  void Flush() override { Call<&I::Flush>(this, kFlush); }                                 // 12
  void ThrowOut() override { Call<&I::ThrowOut>(this, kThrowOut); }                        // 13

 protected:
  OC_Gen_Storage() = default;
  ~OC_Gen_Storage() override = default;

 private:
  using I = I_Storage;
};

}  // namespace zel
