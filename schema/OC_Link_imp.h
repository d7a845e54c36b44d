// zel::OC_Link_imp: the hand-written link, three stub parts (storage, link, link2) on one
// remote handle and one connection, and the name the link's server object last reported.
//
// Setting the connection or the handle through any of its three connectable parts sets all
// three, in the order link, link2, storage. The link part is the one a registry holds; the
// maker enters it (after taking the first reference) and its registration leaves with the
// most-derived class, so this level neither enters nor erases anything itself.
#pragma once

#include <cstdint>

#include "platform/core/Noncopyable.h"
#include "platform/strings/String.h"
#include "schema/OC_Gen_Link.h"
#include "schema/OC_Gen_Storage.h"

namespace zel {

class OC_Link_imp : public OC_Gen_Storage, public OC_Gen_Link, public OC_Gen_Link2, noncopyable {
 public:
  // I_Link's storage slots run on the storage part.
  bool get_Exists() override { return OC_Gen_Storage::get_Exists(); }            // 4
  bool get_IsOpen() override { return OC_Gen_Storage::get_IsOpen(); }            // 5
  bool get_IsReadOnly() override { return OC_Gen_Storage::get_IsReadOnly(); }    // 6
  void put_IsReadOnly(bool inValue) override { OC_Gen_Storage::put_IsReadOnly(inValue); }  // 7
  uint64_t get_Size() override { return OC_Gen_Storage::get_Size(); }            // 8
  void Create() override { OC_Gen_Storage::Create(); }                           // 9
  void Open() override { OC_Gen_Storage::Open(); }                               // 10
  void Close() override { OC_Gen_Storage::Close(); }                             // 11
  void Flush() override { OC_Gen_Storage::Flush(); }                             // 12
  void ThrowOut() override { OC_Gen_Storage::ThrowOut(); }                       // 13

  // Asks the server every time, under the connection lock, into this link's own name; a
  // reference handed out earlier shows the new name. A failed read leaves the name as it was.
  const String& get_Name() override;                                             // 22 (I_Link)
  // Sent with the level and whether a report is wanted; the reply is checked and read with
  // every level of the connection lock released, and the lock is taken back to its depth.
  bool Diagnose(smart_ptr<I_Location> inReport, int16_t inLevel) override;       // 61 (I_Link)
  using OC_Gen_Link::Diagnose;
  // No request of its own: whether I_Link::get_Table 2 and 1 are two different tables.
  bool get_JoinsDistinctTables() override;                                       // 6 (I_Link2)

  void put_Connection(smart_ptr<I_Connection> inConnection) override;            // 9 (I_Connectable)
  void put_RemoteID(uint64_t inRemoteID) override;                               // 11 (I_Connectable)

  OC_Gen_Link& LinkPart() noexcept { return *this; }

 protected:
  // The three parts on the handle and the connection.
  OC_Link_imp(uint64_t inRemoteID, smart_ptr<I_Connection> inConnection);
  ~OC_Link_imp() override;

 private:
  String mName;
};

}  // namespace zel
