// zel::OC_Type_Enumerated_imp, the hand-written enumerated-type part, and
// zel::OC_Type_Enumerated, the enumerated type proxy (interfaces 301, 608, 2004, 2006): a type
// whose value names (numbered from 1) are kept on the client and loaded again only when the
// server's modification count of the type has changed.
//
// Its two connectable parts carry the same handle and connection: its maker (TypeMaker.h)
// gives them to the enumerated part, which is the registered one, and ConnectTypePart copies
// them to the type part. Setting either later through one part changes that part only.
#pragma once

#include <cstdint>

#include "fields/OC_Gen_Type.h"
#include "fields/OC_Type.h"
#include "platform/core/Noncopyable.h"
#include "platform/core/SmartPtr.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/strings/String.h"
#include "runtime/remote/ProxyIdentity.h"

namespace zel {

class OC_Type_Enumerated_imp : public OC_Gen_Type_Enumerated, noncopyable {
 public:
  // Each asked of the server on every call under the connection lock and read into this
  // object's own String for the operation, valid until the same operation is called again.
  const String& GetValueName(uint16_t inValue) override;                        // 10
  const String& get_Text11(const String& inText, uint16_t inValue) override;    // 11

 protected:
  OC_Type_Enumerated_imp() = default;
  ~OC_Type_Enumerated_imp() override = default;

  // Makes the text this object's last GetValueName answer and returns that String.
  const String& KeepValueName(const String& inName) {
    mValueName = inName;
    return mValueName;
  }

 private:
  String mValueName;
  String mText11;
};

class OC_Type_Enumerated final : public OC_Type_imp,
                                 public OC_Type_Enumerated_imp,
                                 public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  static constexpr int32_t kKind = 11;  // the type kind of an enumerated type

  OC_Type_Enumerated() = default;

  // Gives the type part the handle and the connection of the enumerated part.
  void ConnectTypePart();

  // Under the connection lock: asks the modification count, and when it differs from the one
  // kept, loads the value names and their number and only then keeps the new count (a load
  // that fails is tried again by the next refresh). Reached through either connectable part.
  void Refresh() override;                                                      // 6

  // Under the connection lock. With no names loaded the server is asked; otherwise name v
  // (from 1) of the loaded list, copied into this object's own String for the operation so
  // that a later refresh, which frees the list, cannot leave the caller a dangling reference;
  // a value outside the list gives the empty String without a request.
  const String& GetValueName(uint16_t inValue) override;                        // 10 (2006)
  // Under the connection lock: the server's answer with no names loaded, else the number
  // of values loaded with them.
  uint32_t get_ItemCount() override;                                            // 9 (2004)

  ZEL_PROXY_IDENTITY(OC_Type_Enumerated)

 private:
  ~OC_Type_Enumerated() override = default;

  uint32_t mModificationCount = 0;
  smart_ptr<Names> mNames;
  uint32_t mNameCount = 0;
};

}  // namespace zel
