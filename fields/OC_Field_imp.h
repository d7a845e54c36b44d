// zel::OC_Field_imp<P>: a buffered policy made a field on one remote handle and connection,
// and the levels between it and the object-pointer, BLOB and string field objects
// (zel::OC_OObjectPtr_imp<P>, zel::OC_OBlob_imp<P>, zel::OC_OString_imp<P>).
//
// A field is built with its handle and connection in every part of its value-policy group;
// it is entered in the connection's registry only by its maker, after the first reference is
// taken (FieldFactory.h), and it leaves with its most-derived level (FieldObjects.h).
#pragma once

#include <cstdint>
#include <utility>

#include "platform/core/Noncopyable.h"
#include "platform/records/ForeignPlugin.h"
#include "fields/BlobFile.h"
#include "fields/OC_Gen_FieldKinds.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/RemoteCall.h"
#include "schema/DiagnoseCalls.h"
#include "schema/OC_Link_imp.h"
#include "schema/TableCache.h"

namespace zel {

template <class P>
class OC_Field_imp : public P, noncopyable {
 public:
  // The part the registry holds for this field.
  OC_Connectable_Imp& RegistryPart() noexcept { return this->FieldPart(); }

  void LocalAction6(smart_ptr<I_Unknown>, smart_ptr<I_Unknown>) override {}          // 6
  void LocalAction50() override {}                                                   // 50
  // Sent for every field, local-only too: the level, whether a report file is wanted; the
  // reply (a bool, then the file's contents when one is wanted) is checked and read with
  // every level of the connection lock released. With no location only the bool is read.
  bool Diagnose(smart_ptr<I_Location> inReport, int16_t inLevel) override {         // 71
    return DiagnoseWithReport(this->FieldPart(), OC_Gen_Field::kDiagnose, inReport, inLevel);
  }
  bool Diagnose(smart_ptr<I_OStream>, int16_t) override { return false; }           // 72

 protected:
  OC_Field_imp(uint64_t inRemoteID, smart_ptr<I_Connection> inConnection) {
    P::put_RemoteID(inRemoteID);
    P::put_Connection(std::move(inConnection));
  }
  ~OC_Field_imp() override = default;
};

// BLOB, text and picture fields: their data from and to a file (BlobFile.h).
template <class P>
class OC_OBlob_imp : public OC_Field_imp<P> {
 public:
  void FromFile(smart_ptr<I_Location> inLocation) override {                         // 14
    LoadFieldFile(*this, std::move(inLocation));
  }
  void ToFile(smart_ptr<I_Location> inLocation) override {                           // 15
    SaveFieldFile(*this, std::move(inLocation));
  }
  virtual void Reserved() {}

 protected:
  using OC_Field_imp<P>::OC_Field_imp;
  ~OC_OBlob_imp() override = default;
};

// String and VarChar fields: their localizable part, as a counted reference.
template <class P>
class OC_OString_imp : public OC_Field_imp<P> {
 public:
  virtual smart_ptr<I_Localizable> get_Localizable() {                              // 11
    return smart_ptr<I_Localizable>(static_cast<OC_Localizable_Imp*>(this));
  }

 protected:
  using OC_Field_imp<P>::OC_Field_imp;
  ~OC_OString_imp() override = default;
};

// An object-pointer field is also a link: its link parts, its object-pointer part and its
// field parts all name the same remote object. Setting the handle or the connection through
// the object-pointer part sets that part alone; through a link part, the three link parts;
// through the field-stub or encryptable part, the value-policy group.
template <class P>
class OC_OObjectPtr_imp : public OC_Gen_FldObjectPtr, public OC_Link_imp, public OC_Field_imp<P> {
 public:
  // The registry holds the link part, whichever maker built the field.
  OC_Connectable_Imp& RegistryPart() noexcept { return LinkPart(); }
  // The foreign-plugin object of the field's link role.
  const smart_ptr<ForeignPlugin>& LinkPlugin() const noexcept { return mLinkPlugin; }
  // The link role's own foreign-plugin object, one per field, counted; no request.
  smart_ptr<I_ForeignPlugin> get_ForeignPlugin() override {                          // 64 (I_Link)
    return smart_ptr<I_ForeignPlugin>(mLinkPlugin.get());
  }
  // The target table, then listed in the table cache of the database of the field's own table
  // (which the field a link is made as asks the server for).
  smart_ptr<I_Table> get_Target() override {                                         // 5
    smart_ptr<I_Table> target = OC_Gen_FldObjectPtr::get_Target();
    if (target) CacheInDatabaseOf(static_cast<P&>(*this).get_Table().get(), target);
    return target;
  }

 protected:
  OC_OObjectPtr_imp(uint64_t inRemoteID, smart_ptr<I_Connection> inConnection)
      : OC_Link_imp(inRemoteID, inConnection), OC_Field_imp<P>(inRemoteID, inConnection) {
    static_cast<OC_Gen_FldObjectPtr&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
    static_cast<OC_Gen_FldObjectPtr&>(*this).OC_Connectable_Imp::put_Connection(std::move(inConnection));
  }
  ~OC_OObjectPtr_imp() override = default;

 private:
  smart_ptr<ForeignPlugin> mLinkPlugin{new ForeignPlugin};
};

}  // namespace zel
