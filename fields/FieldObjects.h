// The field objects: zel::OC_FieldObject<Imp, Interfaces>, the most-derived level of every
// field (its foreign-plugin part, its one atomic count and its registry entry), and the nine
// field classes as its instantiations, each with the interface table of its kind.
//
// AddRef, Release and QueryInterface are final here, so a count taken through any part is
// the object's one count; QueryInterface answers from the class's static table and takes no
// reference. The registry entry leaves first when the object is destroyed, while a racing
// lookup still reads a count of 0 (a miss), before any part of the field is gone.
#pragma once

#include <cstdint>
#include <utility>

#include "fields/ApproximatePolicies.h"
#include "fields/BinaryPolicies.h"
#include "fields/OC_Field_imp.h"
#include "fields/ObjectPtrPolicies.h"
#include "fields/ScalarPolicies.h"
#include "fields/TextPolicies.h"
#include "platform/records/ForeignPlugin.h"
#include "runtime/remote/ProxyIdentity.h"

namespace zel {

template <class Imp, class Interfaces>
class OC_FieldObject final : public Imp, public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM* const sInterfaces;

  OC_FieldObject(uint64_t inRemoteID, smart_ptr<I_Connection> inConnection)
      : Imp(inRemoteID, std::move(inConnection)) {}

  ZEL_PROXY_IDENTITY(OC_FieldObject)

 private:
  ~OC_FieldObject() override = default;
};

template <class Imp, class Interfaces>
const INTERFACE_ITEM* const OC_FieldObject<Imp, Interfaces>::sInterfaces =
    Interfaces::template kTable<OC_FieldObject<Imp, Interfaces>>;

// The interface tables, in table order. 301 is the object's first connectable part.
struct PlainFieldInterfaces {
  template <class C>
  static constexpr INTERFACE_ITEM kTable[] = {
      InterfaceEntry<C, OC_Gen_Field, I_Connectable>(),
      InterfaceEntry<C, ForeignPlugin_imp, I_ForeignPlugin>(),
      InterfaceEntry<C, OC_Gen_Field, I_Field>(),
      InterfaceEntry<C, OC_Gen_Encryptable, I_Encryptable>(),
      kInterfaceEnd,
  };
};

struct ApproximateFieldInterfaces {
  template <class C>
  static constexpr INTERFACE_ITEM kTable[] = {
      InterfaceEntry<C, OC_Gen_Field, I_Connectable>(),
      InterfaceEntry<C, OC_Gen_FldApproximate, I_FldApproximate>(),
      InterfaceEntry<C, OC_Gen_Field, I_Field>(),
      InterfaceEntry<C, OC_Gen_Encryptable, I_Encryptable>(),
      InterfaceEntry<C, ForeignPlugin_imp, I_ForeignPlugin>(),
      kInterfaceEnd,
  };
};

template <class KindPart, class KindInterface>
struct BinaryKindFieldInterfaces {
  template <class C>
  static constexpr INTERFACE_ITEM kTable[] = {
      InterfaceEntry<C, OC_Gen_Field, I_Connectable>(),
      InterfaceEntry<C, ForeignPlugin_imp, I_ForeignPlugin>(),
      InterfaceEntry<C, KindPart, KindInterface>(),
      InterfaceEntry<C, OC_Gen_Field, I_Field>(),
      InterfaceEntry<C, OC_Gen_Encryptable, I_Encryptable>(),
      kInterfaceEnd,
  };
};

struct StringFieldInterfaces {
  template <class C>
  static constexpr INTERFACE_ITEM kTable[] = {
      InterfaceEntry<C, OC_Gen_FldString, I_Connectable>(),
      InterfaceEntry<C, ForeignPlugin_imp, I_ForeignPlugin>(),
      InterfaceEntry<C, OC_Gen_FldString, I_FldString>(),
      InterfaceEntry<C, OC_Gen_Field, I_Field>(),
      InterfaceEntry<C, OC_Localizable_Imp, I_Localizable>(),
      InterfaceEntry<C, OC_Gen_Encryptable, I_Encryptable>(),
      kInterfaceEnd,
  };
};

struct BlobFieldInterfaces {
  template <class C>
  static constexpr INTERFACE_ITEM kTable[] = {
      InterfaceEntry<C, OC_Gen_FldBlob, I_Connectable>(),
      InterfaceEntry<C, ForeignPlugin_imp, I_ForeignPlugin>(),
      InterfaceEntry<C, OC_Gen_FldBlob, I_FldBlob>(),
      InterfaceEntry<C, OC_Gen_Field, I_Field>(),
      InterfaceEntry<C, OC_Gen_Encryptable, I_Encryptable>(),
      kInterfaceEnd,
  };
};

struct TextFieldInterfaces {
  template <class C>
  static constexpr INTERFACE_ITEM kTable[] = {
      InterfaceEntry<C, OC_Gen_FldBlob, I_Connectable>(),
      InterfaceEntry<C, ForeignPlugin_imp, I_ForeignPlugin>(),
      InterfaceEntry<C, OC_Gen_FldBlob, I_FldBlob>(),
      InterfaceEntry<C, OC_Gen_Field, I_Field>(),
      InterfaceEntry<C, OC_Localizable_Imp, I_Localizable>(),
      InterfaceEntry<C, OC_Gen_Encryptable, I_Encryptable>(),
      InterfaceEntry<C, OC_Gen_FldString, I_FldString>(),
      kInterfaceEnd,
  };
};

struct PictureFieldInterfaces {
  template <class C>
  static constexpr INTERFACE_ITEM kTable[] = {
      InterfaceEntry<C, OC_Gen_FldPicture, I_Connectable>(),
      InterfaceEntry<C, ForeignPlugin_imp, I_ForeignPlugin>(),
      InterfaceEntry<C, OC_Gen_FldBlob, I_FldBlob>(),
      InterfaceEntry<C, OC_Gen_Field, I_Field>(),
      InterfaceEntry<C, OC_Gen_Encryptable, I_Encryptable>(),
      InterfaceEntry<C, OC_Gen_FldPicture, I_FldPicture>(),
      kInterfaceEnd,
  };
};

// No 1004, and no id for the link's storage part (reached as the base of I_Link).
struct ObjectPtrFieldInterfaces {
  template <class C>
  static constexpr INTERFACE_ITEM kTable[] = {
      InterfaceEntry<C, OC_Gen_FldObjectPtr, I_Connectable>(),
      InterfaceEntry<C, ForeignPlugin_imp, I_ForeignPlugin>(),
      InterfaceEntry<C, OC_Gen_FldObjectPtr, I_FldObjectPtr>(),
      InterfaceEntry<C, OC_Gen_Link, I_Link>(),
      InterfaceEntry<C, OC_Gen_Link2, I_Link2>(),
      InterfaceEntry<C, OC_Gen_Field, I_Field>(),
      InterfaceEntry<C, OC_Gen_Encryptable, I_Encryptable>(),
      kInterfaceEnd,
  };
};

template <class P>
using OC_OField = OC_FieldObject<OC_Field_imp<P>, PlainFieldInterfaces>;
template <class P>
using OC_OApproximate = OC_FieldObject<OC_Field_imp<P>, ApproximateFieldInterfaces>;
template <class P>
using OC_OVariant =
    OC_FieldObject<OC_Field_imp<P>, BinaryKindFieldInterfaces<OC_Gen_FldVariant, I_FldVariant>>;
template <class P>
using OC_OArray =
    OC_FieldObject<OC_Field_imp<P>, BinaryKindFieldInterfaces<OC_Gen_FldArray, I_FldArray>>;
template <class P>
using OC_OString = OC_FieldObject<OC_OString_imp<P>, StringFieldInterfaces>;
template <class P>
using OC_OBlob = OC_FieldObject<OC_OBlob_imp<P>, BlobFieldInterfaces>;
template <class P>
using OC_OText = OC_FieldObject<OC_OBlob_imp<P>, TextFieldInterfaces>;
template <class P>
using OC_OPicture = OC_FieldObject<OC_OBlob_imp<P>, PictureFieldInterfaces>;
template <class P>
using OC_OObjectPtr = OC_FieldObject<OC_OObjectPtr_imp<P>, ObjectPtrFieldInterfaces>;

}  // namespace zel
