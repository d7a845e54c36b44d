// The stub parts of the field kinds: zel::OC_Gen_FldString, OC_Gen_FldBlob, OC_Gen_FldPicture,
// OC_Gen_FldObjectPtr (its own file), OC_Gen_FldApproximate, OC_Gen_FldVariant and
// OC_Gen_FldArray, each its kind's interface with a connectable part of its own. Their remote
// operations are not sent yet: every slot raises xFeatureError 0xA000 and sends nothing.
#pragma once

#include <cstdint>

#include "fields/OC_Gen_FldObjectPtr.h"
#include "platform/fields/I_FieldKinds.h"
#include "runtime/remote/Connectable.h"
#include "schema/NotOffered.h"

namespace zel {

// The stub of a kind whose interface declares no slot yet.
template <class Interface>
class OC_Gen_FieldKind : public Interface, public OC_Connectable_Imp {
 protected:
  OC_Gen_FieldKind() = default;
  ~OC_Gen_FieldKind() override = default;
};

using OC_Gen_FldString = OC_Gen_FieldKind<I_FldString>;
using OC_Gen_FldBlob = OC_Gen_FieldKind<I_FldBlob>;
using OC_Gen_FldPicture = OC_Gen_FieldKind<I_FldPicture>;

class OC_Gen_FldApproximate : public I_FldApproximate, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetPrecision = 0xA6085363;
  static constexpr uint32_t kGetScale = 0xCD55861E;

  uint16_t get_Precision() override { NotOffered("I_FldApproximate::get_Precision"); }   // 4
  void put_Precision(uint16_t) override { NotOffered("I_FldApproximate::put_Precision"); }  // 5
  uint16_t get_Scale() override { NotOffered("I_FldApproximate::get_Scale"); }           // 6
  void put_Scale(uint16_t) override { NotOffered("I_FldApproximate::put_Scale"); }       // 7

 protected:
  OC_Gen_FldApproximate() = default;
  ~OC_Gen_FldApproximate() override = default;
};

class OC_Gen_FldArray : public I_FldArray, public OC_Connectable_Imp {
 public:
  bool get_Flag4() override { NotOffered("I_FldArray::get_Flag4"); }                     // 4
  void put_Flag4(bool) override { NotOffered("I_FldArray::put_Flag4"); }                 // 5
  uint32_t get_Property6() override { NotOffered("I_FldArray::get_Property6"); }         // 6
  void put_Property6(uint32_t) override { NotOffered("I_FldArray::put_Property6"); }     // 7
  uint32_t get_Property8() override { NotOffered("I_FldArray::get_Property8"); }         // 8
  void put_Property8(uint32_t) override { NotOffered("I_FldArray::put_Property8"); }     // 9

 protected:
  OC_Gen_FldArray() = default;
  ~OC_Gen_FldArray() override = default;
};

class OC_Gen_FldVariant : public I_FldVariant, public OC_Connectable_Imp {
 public:
  bool get_Flag4() override { NotOffered("I_FldVariant::get_Flag4"); }                   // 4
  void put_Flag4(bool) override { NotOffered("I_FldVariant::put_Flag4"); }               // 5

 protected:
  OC_Gen_FldVariant() = default;
  ~OC_Gen_FldVariant() override = default;
};

}  // namespace zel
