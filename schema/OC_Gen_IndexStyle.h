// zel::OC_Gen_IndexStyle: the generated stub of zel::I_IndexStyle, one remote call per slot to
// the index style's handle.
#pragma once

#include <cstdint>

#include "platform/schema/I_IndexStyle.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"

namespace zel {

class OC_Gen_IndexStyle : public I_IndexStyle, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetProperty4 = 0x77451AD8;
  static constexpr uint32_t kGetName = 0xB5B9E0D0;
  static constexpr uint32_t kGetProperty6 = 0xEA5CD10F;
  static constexpr uint32_t kPutName = 0x32B06620;
  // Every slot after I_Unknown's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {4, kGetProperty4}, {5, kGetName}, {6, kGetProperty6}, {7, kPutName},
  };

  uint32_t get_Property4() override { return Call<&I::get_Property4>(this, kGetProperty4); }  // 4
  // Read into this part's own String for the slot, shared by every caller of it.
  const String& get_Name() override { return Call<&I::get_Name>(this, kGetName); }           // 5
  bool get_Property6() override { return Call<&I::get_Property6>(this, kGetProperty6); }     // 6
  void put_Name(const String& inName) override { Call<&I::put_Name>(this, kPutName, inName); }  // 7

 protected:
  OC_Gen_IndexStyle() = default;
  ~OC_Gen_IndexStyle() override = default;

 private:
  using I = I_IndexStyle;
};

}  // namespace zel
