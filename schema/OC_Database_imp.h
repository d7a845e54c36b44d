// zel::OC_Database_imp: the database stub plus what the client keeps: whether this proxy opened
// or created its database, the database's date/time format, and the schema objects it handed
// out (types, tables, key-value stores, links, index styles), each listed once. The caches only
// record: every lookup still asks the server. The SQL database proxy builds on it too.
//
// Locks: the caches and the opened flag change only under the connection's lock (two threads
// using one database would otherwise write one array at once). The date/time format has a
// small lock of its own, because the SQL requests read it with the connection lock released;
// every reader and writer of the record here takes it, and code elsewhere reads the record
// through CurrentDTFormat.
#pragma once

#include <cstdint>
#include <mutex>

#include "platform/containers/ArrayOfSimples.h"
#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/Noncopyable.h"
#include "platform/core/SmartPtr.h"
#include "platform/fields/I_Type.h"
#include "platform/records/DTFormat.h"
#include "platform/schema/I_Table.h"
#include "runtime/locale/Localizable.h"
#include "schema/OC_Gen_Database.h"
#include "schema/OC_Gen_Encryptable.h"

namespace zel {

class OC_Database_imp : public OC_Gen_Database,
                        public OC_Localizable_Imp,
                        public OC_Gen_Encryptable,
                        noncopyable {
 public:
  static constexpr uint32_t kCreateDatabase = 6;    // system method, to the session
  static constexpr uint16_t kFormatInCreateLevel = 0x352;  // 850: the creation sends the format
  static constexpr uint16_t kFieldOrderLevel = 0x372;      // 882: Open reloads the tables

  // I_Connectable, through any of the three parts: all three keep one handle and connection.
  void put_Connection(smart_ptr<I_Connection> inConnection) override;                // 9
  void put_RemoteID(uint64_t inRemoteID) override;                                    // 11

  // The date/time format: the server's answer or the value sent is kept in the record.
  int16_t get_DateFormat() override;                                                  // 15
  // The record keeps the 16 bits that were sent, widened with their sign.
  void put_DateFormat(int16_t inFormat) override;                                     // 16
  char16_t get_DateSeparator() override;                                              // 17
  void put_DateSeparator(char16_t inSeparator) override;                              // 18
  char16_t get_TimeSeparator() override;                                              // 19
  void put_TimeSeparator(char16_t inSeparator) override;                              // 20
  uint16_t get_CenturyBound() override;                                               // 21
  void put_CenturyBound(uint16_t inBound) override;                                   // 22
  uint32_t get_CenturyAboveBound() override;                                          // 23
  void put_CenturyAboveBound(uint32_t inCentury) override;                            // 24
  uint32_t get_CenturyBelowBound() override;                                          // 25
  void put_CenturyBelowBound(uint32_t inCentury) override;                            // 26
  // The record inside this proxy, valid while it lives. A reader on another thread than the
  // writers takes CurrentDTFormat instead.
  DTFormat* get_DTFormat() override;                                                  // 27

  // A ping, always; then the opened flag.
  bool get_IsOpen() override;                                                         // 31
  bool get_IsRemote() override;                                                       // 34
  // Every level of the connection lock is released while the reply is read.
  smart_ptr<I_Location> get_Location() override;                                      // 35

  // Then the opened flag is set and every cached table reloads its field list.
  void Create() override;                                                             // 50
  // Then the opened flag is set; from server version 882 every cached table reloads its field
  // list and its field order.
  void Open() override;                                                               // 51
  // Sent only when this proxy created or opened the database; the flag is cleared.
  void Close() override;                                                              // 52

  smart_ptr<I_IndexStyle> get_Property58(uint32_t inValue) override;                  // 58
  smart_ptr<I_IndexStyle> get_IndexStyle(const String& inName) override;              // 59
  smart_ptr<I_IndexStyle> get_IndexStyle(uint32_t inIndex) override;                  // 60
  smart_ptr<ArrayOfSmartPtrs<I_IndexStyle>> get_IndexStyles() override;               // 61
  // Sent from here: the registered proxy of the handle (refreshed) or a new one of the kind
  // that follows the handle, listed once in the key-value cache.
  smart_ptr<I_KeyValue> get_KeyValue(const String& inName) override;                  // 62
  smart_ptr<I_KeyValue> get_KeyValue(uint32_t inIndex) override;                      // 63
  smart_ptr<I_KeyValue> GetKeyValueByID(int32_t inID) override;                       // 64
  smart_ptr<ArrayOfSmartPtrs<I_KeyValue>> get_KeyValues() override;                   // 65
  // Listed once in the link cache.
  smart_ptr<I_Link> get_Link(const String& inName) override;                          // 66
  smart_ptr<I_Link> get_Link(uint32_t inIndex) override;                              // 67
  smart_ptr<I_Link> GetLinkByID(int32_t inID) override;                               // 68
  smart_ptr<ArrayOfSmartPtrs<I_Link>> get_Links() override;                           // 69
  smart_ptr<I_Table> get_Table(const String& inName) override;                        // 70
  smart_ptr<I_Table> get_Table(uint32_t inIndex) override;                            // 71
  smart_ptr<I_Table> GetTableByID(int32_t inID) override;                             // 72
  smart_ptr<ArrayOfSmartPtrs<I_Table>> get_Tables() override;                         // 73
  smart_ptr<I_Type> get_Type(const String& inName) override;                          // 74
  smart_ptr<I_Type> get_Type(uint32_t inIndex) override;                              // 75
  smart_ptr<ArrayOfSmartPtrs<I_Type>> get_Types() override;                           // 77
  smart_ptr<I_IndexStyle> CreateIndexStyle(const String& inName, bool inFlag) override;  // 78
  void DropIndexStyle(smart_ptr<I_IndexStyle> inStyle) override;                      // 79
  // Sent from here: a new proxy for every handle that is not 0, appended to the key-value
  // cache.
  smart_ptr<I_KeyValue> CreateKeyValue(const String& inName, uint64_t inValue) override;  // 80
  smart_ptr<I_KeyValue> CreateKeyValue(const String& inName, const String& inText,
                                       uint64_t inValue) override;                    // 81
  smart_ptr<I_KeyValue> CreateKeyValue(const String& inName,
                                       smart_ptr<ArrayOfSimples<uint32_t>> inNumbers,
                                       uint64_t inValue) override;                    // 82
  void DropKeyValue(smart_ptr<I_KeyValue> inKeyValue) override;                       // 83
  // The new link is appended to the link cache.
  smart_ptr<I_Link> CreateLink(const String& inName, int16_t inKind,
                               smart_ptr<I_PropertyContainer> inProperties, bool inFirst,
                               bool inSecond) override;                               // 84
  void DropLink(smart_ptr<I_Link> inLink) override;                                   // 85
  smart_ptr<I_Table> CreateTable(const String& inName, int16_t inKind, int16_t inStorage,
                                 uint32_t inValue) override;                          // 86
  void DropTable(smart_ptr<I_Table> inTable) override;                                // 87
  smart_ptr<I_Type> CreateType(const String& inName, uint32_t inKind) override;       // 88
  // Removed from the type cache after the call, not before.
  void DropType(smart_ptr<I_Type> inType) override;                                   // 89
  smart_ptr<I_Value> CreateValue(uint32_t inType, uint16_t inParameter,
                                 void* inPointer) override;                           // 90
  bool Diagnose(smart_ptr<I_Location> inLocation, uint16_t inLevel) override;         // 93
  bool Diagnose(smart_ptr<I_OStream> inStream, uint16_t inLevel) override;            // 94
  void Dump(smart_ptr<I_Location> inLocation, int8_t inKind, uint16_t inFirst, bool inFlag,
            uint16_t inSecond, const char* inText) override;                          // 98
  smart_ptr<DumpResult> LoadDump(uint16_t inValue, smart_ptr<I_Location> inDumpFile,
                                 smart_ptr<I_Location> inSecond, int8_t inKind,
                                 const char* inText) override;                        // 99
  void LoadDump(smart_ptr<I_Location> inDumpFile, smart_ptr<I_Location> inSecond,
                uint8_t inKind, const char* inText) override;                         // 100

  // Own slots after I_Database's: the name as zero-terminated text.
  virtual smart_ptr<I_Table> CreateTable(const char* inName, int16_t inKind, int16_t inStorage,
                                         uint32_t inValue);                           // 102
  virtual smart_ptr<I_Table> CreateTable(const char16_t* inName, int16_t inKind,
                                         int16_t inStorage, uint32_t inValue);        // 103
  virtual smart_ptr<I_Link> CreateLink(const char* inName, int16_t inKind,
                                       smart_ptr<I_PropertyContainer> inProperties,
                                       bool inFirst, bool inSecond);                  // 104
  virtual smart_ptr<I_Link> CreateLink(const char16_t* inName, int16_t inKind,
                                       smart_ptr<I_PropertyContainer> inProperties,
                                       bool inFirst, bool inSecond);                  // 105
  virtual smart_ptr<I_Table> get_Table(const char* inName);                           // 106
  virtual smart_ptr<I_Table> get_Table(const char16_t* inName);                       // 107
  virtual smart_ptr<I_Link> get_Link(const char* inName);                             // 108
  virtual smart_ptr<I_Link> get_Link(const char16_t* inName);                         // 109

  // Lists a table or type handed out by this database once (null and one already listed do
  // nothing); an object-pointer field lists the table it points to here.
  void CacheTable(smart_ptr<I_Table> inTable);
  void CacheType(smart_ptr<I_Type> inType);

  // A copy of the date/time format, taken under its lock.
  DTFormat CurrentDTFormat() const;
  // Replaces the whole format record under its lock (the SQL database's query replies bring
  // one while the connection lock is released).
  void SetDTFormat(const DTFormat& inFormat);

  // Registers this database with the shared runtime's database manager, which keeps a
  // reference to it until the library's last stop. Called by the maker of a class built with
  // the connection-taking constructor, once the new object holds its first reference.
  void RegisterWithManager();

  // Parts, for the code that needs one by name.
  OC_Connectable_Imp& DatabasePart() noexcept { return static_cast<OC_Gen_Database&>(*this); }
  const OC_Connectable_Imp& DatabasePart() const noexcept {
    return static_cast<const OC_Gen_Database&>(*this);
  }
  OC_Connectable_Imp& LocalizablePart() noexcept { return static_cast<OC_Gen_Localizable&>(*this); }
  OC_Connectable_Imp& EncryptablePart() noexcept { return static_cast<OC_Gen_Encryptable&>(*this); }

 protected:
  // No connection and handle 0: the proxy of an existing database, which the maker connects.
  // The date/time format starts from its defaults with the current separators written over
  // them (GetCurrentDateTimeFormat); the other constructor starts from this one.
  OC_Database_imp();
  // Creates the database object on the server (CreateRemote). The server's error, or a reply
  // that names no database, leaves the constructor.
  explicit OC_Database_imp(smart_ptr<I_Connection> inConnection);
  // Leaves the database manager and lets go of the caches; nothing is sent.
  ~OC_Database_imp() override;

  // System method 6 to the session, with the date/time format from protocol level 850; the
  // reply's target is the new database's handle. The reply code is checked: the server's
  // error is raised, and handle 0 is a malformed reply (0x82515). Not entered in the registry.
  void CreateRemote();

 private:
  I_Connection* LockedConnection() const noexcept { return DatabasePart().Connection().get(); }
  const OC_Gen_Database* Stub() const noexcept { return this; }
  // Every cached table reloads its field list (and, when asked, its field order); the tables
  // are taken from the cache first, since a reload frees the connection lock while it reads.
  void RefreshTables(bool inFieldOrder);
  template <class T>
  void KeepOnce(const smart_ptr<ArrayOfSmartPtrs<T>>& ioCache, const smart_ptr<T>& inObject);
  template <class T>
  void Append(const smart_ptr<ArrayOfSmartPtrs<T>>& ioCache, const smart_ptr<T>& inObject);
  template <class T>
  void Forget(const smart_ptr<ArrayOfSmartPtrs<T>>& ioCache, const smart_ptr<T>& inObject);

  bool mOpened = false;
  mutable std::mutex mFormatLock;  // guards mFormat only; nothing else is taken while held
  DTFormat mFormat;
  smart_ptr<ArrayOfSmartPtrs<I_Type>> mTypes;
  smart_ptr<ArrayOfSmartPtrs<I_Table>> mTables;
  smart_ptr<ArrayOfSmartPtrs<I_KeyValue>> mKeyValues;
  smart_ptr<ArrayOfSmartPtrs<I_Link>> mLinks;
  smart_ptr<ArrayOfSmartPtrs<I_IndexStyle>> mIndexStyles;
};

}  // namespace zel
