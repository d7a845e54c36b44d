// The object-pointer policies: OC_ObjectPtr_BufferedPolicy (ScalarPolicies.h), the field of
// code 30 that the factory makes, and OC_ObjectPtr_DataBufferedPolicy, the field a link of
// kind 0 is made as. No field list describes the latter: its Init asks the server whether it
// is nullable, and its name, table and null state are asked every time.
#pragma once

#include <cstdint>

#include "fields/ScalarPolicies.h"
#include "runtime/remote/Connectable.h"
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

  // Read into the cached name, under the connection lock, which the cached-name operations
  // then answer; a reference handed out earlier shows the new name.
  const String& get_Name() override {                                    // 23
    const HoldConnectionLock hold(FieldPart().Connection().get());
    mName = OC_Gen_Field::get_Name();
    return mName;
  }
  // The field's table: the registered proxy of the handle (refreshed) or a new one.
  smart_ptr<I_Table> get_Table() override { return OC_Gen_Field::get_Table(); }  // 27
  bool get_IsNull() override { return OC_Gen_Field::get_IsNull(); }      // 40

 protected:
  uint32_t KindCode() const override { return kTypeObjectPtr; }
};

}  // namespace zel
