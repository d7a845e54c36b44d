// The key-value proxies: zel::OC_KeyValue_imp, the storage and key-value stubs on one handle
// and connection with the name the store last reported, and the three concrete classes,
// zel::OC_KeyValue (a plain store), zel::OC_KeyValue_ForTable and zel::OC_KeyValue_ForLink
// (stores that answer their owner). MakeKeyValueProxy, their maker, is declared in
// SchemaMakers.h.
//
// Setting the connection or the handle through any connectable part of a store sets every
// part, the owner part of a table's or link's store too. The key-value part is the one a
// registry holds; the maker enters it after taking the first reference.
#pragma once

#include <cstdint>

#include "platform/core/Noncopyable.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/strings/String.h"
#include "runtime/remote/ProxyIdentity.h"
#include "schema/OC_Gen_KeyValue.h"
#include "schema/OC_Gen_Storage.h"

namespace zel {

class OC_KeyValue_imp : public OC_Gen_Storage, public OC_Gen_KeyValue, noncopyable {
 public:
  // I_KeyValue's storage slots run on the storage part.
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

  // Asks the server every time, under the connection lock, into this store's own name; a
  // reference handed out earlier shows the new name. A failed read leaves the name as it was.
  const String& get_Name() override;                                             // 21
  // The reply is checked and read with every level of the connection lock released, which is
  // taken back to its depth afterwards, also on an error. With a report, the reply's file
  // contents go into a file at the location; the stream is not written to.
  bool Diagnose(smart_ptr<I_Location> inReport, int16_t inLevel) override;       // 34
  bool Diagnose(smart_ptr<I_OStream> inStream, int16_t inLevel) override;        // 35

  void put_Connection(smart_ptr<I_Connection> inConnection) override;            // 9 (I_Connectable)
  void put_RemoteID(uint64_t inRemoteID) override;                               // 11 (I_Connectable)

  OC_Gen_KeyValue& KeyValuePart() noexcept { return *this; }

 protected:
  OC_KeyValue_imp() = default;
  ~OC_KeyValue_imp() override = default;

 private:
  String mName;
};

class OC_KeyValue final : public OC_KeyValue_imp, public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  OC_KeyValue() = default;
  ZEL_PROXY_IDENTITY(OC_KeyValue)

 private:
  ~OC_KeyValue() override = default;
};

class OC_KeyValue_ForTable final : public OC_KeyValue_imp,
                                   public OC_Gen_KeyValue_ForTable,
                                   public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  OC_KeyValue_ForTable() = default;

  // The storage, key-value and owner parts together.
  void put_Connection(smart_ptr<I_Connection> inConnection) override;            // 9 (I_Connectable)
  void put_RemoteID(uint64_t inRemoteID) override;                               // 11 (I_Connectable)

  ZEL_PROXY_IDENTITY(OC_KeyValue_ForTable)

 private:
  ~OC_KeyValue_ForTable() override = default;
};

class OC_KeyValue_ForLink final : public OC_KeyValue_imp,
                                  public OC_Gen_KeyValue_ForLink,
                                  public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  OC_KeyValue_ForLink() = default;

  // The storage, key-value and owner parts together.
  void put_Connection(smart_ptr<I_Connection> inConnection) override;            // 9 (I_Connectable)
  void put_RemoteID(uint64_t inRemoteID) override;                               // 11 (I_Connectable)

  ZEL_PROXY_IDENTITY(OC_KeyValue_ForLink)

 private:
  ~OC_KeyValue_ForLink() override = default;
};

}  // namespace zel
