// zel::OC_Gen_FldObjectPtr: the generated stub of zel::I_FldObjectPtr, one remote call per
// slot to the field's handle, for local-only fields too. Table and field arguments travel as
// the handles of their own proxies and must be this session's proxies: a null or foreign one
// raises xFeatureError 0xA000 before anything is sent.
#pragma once

#include <cstdint>

#include "platform/fields/I_Field.h"
#include "platform/fields/I_FieldKinds.h"
#include "platform/schema/I_Table.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"
#include "schema/TableMaker.h"

namespace zel {

class OC_Gen_FldObjectPtr : public I_FldObjectPtr, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kObjectPtrCall4 = 0x2C77A9D1;
  static constexpr uint32_t kGetTarget = 0xA7F4F749;
  static constexpr uint32_t kPutTarget = 0xF4B8536F;
  static constexpr uint32_t kGetProperty7 = 0x84C087BE;
  static constexpr uint32_t kPutProperty7 = 0x8056D8BA;
  static constexpr uint32_t kGetProperty9 = 0x7B110C50;
  static constexpr uint32_t kPutProperty9 = 0xDC1FCB37;
  static constexpr uint32_t kObjectPtrCall11 = 0x911B4A10;
  // Every slot after I_Unknown's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {4, kObjectPtrCall4}, {5, kGetTarget}, {6, kPutTarget}, {7, kGetProperty7},
      {8, kPutProperty7}, {9, kGetProperty9}, {10, kPutProperty9}, {11, kObjectPtrCall11},
  };

  void ObjectPtrCall4(bool inValue) override {                                               // 4
    Call<&I::ObjectPtrCall4>(this, kObjectPtrCall4, inValue);
  }
  // The registered proxy of the handle (refreshed) or a new table proxy; handle 0 gives null.
  smart_ptr<I_Table> get_Target() override {                                                 // 5
    return Call<&I::get_Target, Object<MakeTableProxy>>(this, kGetTarget);
  }
  void put_Target(smart_ptr<I_Table> inTable) override {                                     // 6
    Call<&I::put_Target>(this, kPutTarget, arg::Proxy(inTable, "inTable"));
  }
  int16_t get_Property7() override { return Call<&I::get_Property7>(this, kGetProperty7); }  // 7
  void put_Property7(int16_t inValue) override {                                             // 8
    Call<&I::put_Property7>(this, kPutProperty7, inValue);
  }
  uint32_t get_Property9() override { return Call<&I::get_Property9>(this, kGetProperty9); }  // 9
  void put_Property9(uint32_t inValue) override {                                            // 10
    Call<&I::put_Property9>(this, kPutProperty9, inValue);
  }
  void ObjectPtrCall11(smart_ptr<I_Field> inFirst, smart_ptr<I_Field> inSecond) override {   // 11
    Call<&I::ObjectPtrCall11>(this, kObjectPtrCall11, arg::Proxy(inFirst, "inFirst"),
                              arg::Proxy(inSecond, "inSecond"));
  }

 protected:
  OC_Gen_FldObjectPtr() = default;
  ~OC_Gen_FldObjectPtr() override = default;

 private:
  using I = I_FldObjectPtr;
};

}  // namespace zel
