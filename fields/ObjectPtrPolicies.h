// The object-pointer policies: OC_ObjectPtr_BufferedPolicy (ScalarPolicies.h), the field of
// code 30 that the factory makes, and OC_ObjectPtr_DataBufferedPolicy, the field a link of
// kind 0 is made as, whose Init asks the server whether it is nullable.
#pragma once

#include <cstdint>

#include "fields/ScalarPolicies.h"
#include "runtime/remote/RemoteCall.h"

namespace zel {

class OC_ObjectPtr_DataBufferedPolicy : public OC_ULongElement {
 public:
  static constexpr uint32_t kGetNullable = 0xA055C3AE;  // I_Field::get_Nullable

  // Keeps its owner, local-only flag and enum type name: it has none of its own.
  void Init(I_Table*, bool, const String&) override {                    // 77
    mNullable = Call<&I_Field::get_Nullable>(&FieldPart(), kGetNullable);
    TakeNewValue(internal::CreateValue(kTypeObjectPtr, NullableFlag(), nullptr, nullptr, true));
    mOldValue.reset();
  }

 protected:
  uint32_t KindCode() const override { return kTypeObjectPtr; }
};

}  // namespace zel
