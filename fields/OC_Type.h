// zel::OC_Type_imp, the hand-written type part that keeps its String answers per object, and
// zel::OC_Type, the plain type proxy (interfaces 301, 608, 2004). Its maker is MakeTypeProxy
// (TypeMaker.h), which enters it in the registry after its first reference.
#pragma once

#include "fields/OC_Gen_Type.h"
#include "platform/core/Noncopyable.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/strings/String.h"
#include "runtime/remote/ProxyIdentity.h"

namespace zel {

class OC_Type_imp : public OC_Gen_Type, noncopyable {
 public:
  // Asked of the server on every call under the connection lock and read into this object's
  // own String for the operation; the reference stays valid until the same operation is
  // called again on this object.
  const String& get_Name() override;    // 10
  const String& get_Text17() override;  // 17

 protected:
  OC_Type_imp() = default;
  ~OC_Type_imp() override = default;

 private:
  String mName;
  String mText17;
};

class OC_Type final : public OC_Type_imp, public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  OC_Type() = default;

  ZEL_PROXY_IDENTITY(OC_Type)

 private:
  ~OC_Type() override = default;
};

}  // namespace zel
