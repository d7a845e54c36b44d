// zel::OC_Gen_Storage: the storage part of links, key-value stores and object-pointer fields,
// one I_Storage with a connectable part of its own. Its remote operations are not sent yet:
// every slot raises xFeatureError 0xA000 and sends nothing.
#pragma once

#include <cstdint>

#include "platform/schema/I_Storage.h"
#include "runtime/remote/Connectable.h"
#include "schema/NotOffered.h"

namespace zel {

class OC_Gen_Storage : public I_Storage, public OC_Connectable_Imp {
 public:
  bool get_Exists() override { NotOffered("I_Storage::get_Exists"); }          // 4
  bool get_IsOpen() override { NotOffered("I_Storage::get_IsOpen"); }          // 5
  bool get_IsReadOnly() override { NotOffered("I_Storage::get_IsReadOnly"); }  // 6
  void put_IsReadOnly(bool) override { NotOffered("I_Storage::put_IsReadOnly"); }  // 7
  uint64_t get_Size() override { NotOffered("I_Storage::get_Size"); }          // 8
  void Create() override { NotOffered("I_Storage::Create"); }                  // 9
  void Open() override { NotOffered("I_Storage::Open"); }                      // 10
  void Close() override { NotOffered("I_Storage::Close"); }                    // 11
  void Flush() override { NotOffered("I_Storage::Flush"); }                    // 12
  void ThrowOut() override { NotOffered("I_Storage::ThrowOut"); }              // 13

 protected:
  OC_Gen_Storage() = default;
  ~OC_Gen_Storage() override = default;
};

}  // namespace zel
