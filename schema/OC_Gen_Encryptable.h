// zel::OC_Gen_Encryptable: the encryptable part of databases, tables and fields, one
// I_Encryptable with a connectable part of its own. Its remote operations are not sent yet:
// every slot raises xFeatureError 0xA000 and sends nothing.
#pragma once

#include <cstdint>

#include "platform/schema/I_Encryptable.h"
#include "runtime/remote/Connectable.h"
#include "schema/NotOffered.h"

namespace zel {

class OC_Gen_Encryptable : public I_Encryptable, public OC_Connectable_Imp {
 public:
  bool get_Property4() override { NotOffered("I_Encryptable::get_Property4"); }          // 4
  bool get_Property5() override { NotOffered("I_Encryptable::get_Property5"); }          // 5
  void Method6(smart_ptr<ByteBuffer>) override { NotOffered("I_Encryptable::Method6"); }  // 6
  bool Method7() override { NotOffered("I_Encryptable::Method7"); }                      // 7
  bool Method8() override { NotOffered("I_Encryptable::Method8"); }                      // 8
  void Method9(smart_ptr<ByteBuffer>) override { NotOffered("I_Encryptable::Method9"); }  // 9
  void Method10(smart_ptr<ByteBuffer>) override { NotOffered("I_Encryptable::Method10"); }  // 10
  void Method11(smart_ptr<ByteBuffer>, smart_ptr<ByteBuffer>) override {                 // 11
    NotOffered("I_Encryptable::Method11");
  }
  void Method12(smart_ptr<ByteBuffer>) override { NotOffered("I_Encryptable::Method12"); }  // 12
  void Method13(smart_ptr<ByteBuffer>) override { NotOffered("I_Encryptable::Method13"); }  // 13
  void Method14(smart_ptr<ByteBuffer>) override { NotOffered("I_Encryptable::Method14"); }  // 14
  void Method15(smart_ptr<ByteBuffer>) override { NotOffered("I_Encryptable::Method15"); }  // 15
  void Method16(smart_ptr<ByteBuffer>, smart_ptr<ByteBuffer>) override {                 // 16
    NotOffered("I_Encryptable::Method16");
  }
  void Method17(smart_ptr<ByteBuffer>) override { NotOffered("I_Encryptable::Method17"); }  // 17
  uint32_t Method18(I_Encryptable*) override { NotOffered("I_Encryptable::Method18"); }  // 18
  uint32_t Method19(I_Encryptable*) override { NotOffered("I_Encryptable::Method19"); }  // 19

 protected:
  OC_Gen_Encryptable() = default;
  ~OC_Gen_Encryptable() override = default;
};

}  // namespace zel
