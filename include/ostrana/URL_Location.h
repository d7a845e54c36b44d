// zel::URL_Location: the location of a database on a server (host address, database name and
// port), for the application to name a remote database with. A remote location has nothing
// below or above it, so the folder operations answer with nothing.
#pragma once

#include <cstdint>

#include "platform/core/Export.h"
#include "platform/core/RefCount.h"
#include "platform/files/I_Location.h"

namespace zel {

class OSTRANA_EXPORT URL_Location final : public I_Location {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  // An empty host address means "localhost". Made with new; Release deletes it.
  URL_Location(const String& inHostAddress, const String& inDbName, uint16_t inPort);
  URL_Location(const URL_Location&) = delete;
  URL_Location& operator=(const URL_Location&) = delete;

  smart_ptr<I_Location> Clone() const override;                                   // 4
  // The database name.
  const String& get_Path() const override { return mDbName; }                      // 5
  void put_Path(const String& inPath) override;                                   // 6
  // Does nothing: the database name changes with put_DbName.
  void put_Path(const char16_t* inPath) override;                                 // 7
  bool get_IsUndefined() const override;                                          // 8
  smart_ptr<I_Location> get_ChildLocation(const String& inName) const override;   // 9
  smart_ptr<I_Location> get_ChildLocation(const char* inName) const override;     // 10
  smart_ptr<I_Location> get_ChildLocation(const char16_t* inName) const override; // 11
  smart_ptr<I_Location> get_ParentDirectory() const override;                     // 12
  bool get_IsEmpty() const override { return true; }                              // 13
  // Names no file and no disk entry: the empty String, and false.
  String get_FileName() const override { return String(); }                       // 14
  bool get_Exists() const override { return false; }                              // 15

  const String& get_HostAddress() const noexcept { return mHostAddress; }
  const String& get_DbName() const noexcept { return mDbName; }
  uint16_t get_Port() const noexcept { return mPort; }
  void put_DbName(const String& inDbName) { mDbName = inDbName; }
  void put_DbName(const char* inDbName);
  void put_DbName(const char16_t* inDbName);
  void put_Port(uint16_t inPort) noexcept { mPort = inPort; }

  static const INTERFACE_ITEM* GetInterfaceTable() noexcept { return sInterfaces; }

  ZEL_COUNTED_OBJECT(URL_Location)

 private:
  ~URL_Location() override;

  String mHostAddress;
  String mDbName;
  uint16_t mPort;
};

}  // namespace zel
