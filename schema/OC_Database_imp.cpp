// The database proxy's client-side state: its creation on the server, the date/time format,
// the opened flag with the table refresh, the schema caches and the hand-written operations.
#include "schema/OC_Database_imp.h"

#include <utility>
#include <vector>

#include "platform/managers/DatabaseManager.h"
#include "platform/values/ValueFactory.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"
#include "schema/DatabaseFiles.h"
#include "schema/OC_Table_imp.h"
#include "schema/SchemaMakers.h"
#include "schema/TableCache.h"

namespace zel {

namespace {

constexpr uint32_t kCacheRoom = 10;

}  // namespace

OC_Database_imp::OC_Database_imp()
    : mTypes(new ArrayOfSmartPtrs<I_Type>(kCacheRoom)),
      mTables(new ArrayOfSmartPtrs<I_Table>(kCacheRoom)),
      mKeyValues(new ArrayOfSmartPtrs<I_KeyValue>(kCacheRoom)),
      mLinks(new ArrayOfSmartPtrs<I_Link>(kCacheRoom)),
      mIndexStyles(new ArrayOfSmartPtrs<I_IndexStyle>(kCacheRoom)) {
  // The record starts from its defaults; the current format's separators go over them.
  GetCurrentDateTimeFormat(&mFormat);
}

OC_Database_imp::OC_Database_imp(smart_ptr<I_Connection> inConnection) : OC_Database_imp() {
  put_Connection(std::move(inConnection));
  CreateRemote();
}

OC_Database_imp::~OC_Database_imp() {
  // Never found for a live registration: the manager's reference keeps such a database alive.
  DatabaseManager::get_DatabaseManager()->UnRegisterDatabase(static_cast<I_Database*>(this));
  mIndexStyles.reset();
  mLinks.reset();
  mKeyValues.reset();
  mTables.reset();
  mTypes.reset();
}

void OC_Database_imp::RegisterWithManager() {
  DatabaseManager::get_DatabaseManager()->RegisterDatabase(static_cast<I_Database*>(this));
}

void OC_Database_imp::CreateRemote() {
  const smart_ptr<I_Connection> connection = DatabasePart().get_Connection();
  if (!connection) throw xFeatureError(err::kNullConnection);
  MutexLock hold(*connection->get_Mutex());
  const smart_ptr<I_OStream> output = connection->get_OutputStream();
  const smart_ptr<I_IStream> input = connection->get_InputStream();
  if (!output || !input) throw xConnectionError(err::kNotConnected, "The connection is not open.");
  PacketSnd request(output.get(), connection->get_ConnectionID64(), kCreateDatabase, connection);
  if (connection->get_ProtocolVersion() >= kFormatInCreateLevel) {
    WriteDTFormat(&request, CurrentDTFormat());
  }
  request.Send();
  PacketRcv reply(input.get(), connection);
  reply.Receive();
  connection->CheckReply(&reply, kReplyOk);
  const uint64_t handle = reply.get_TargetId();
  if (handle == 0) {
    throw xConnectionError(err::kMalformedFrame, "malformed reply: the server named no database");
  }
  put_RemoteID(handle);
}

void OC_Database_imp::put_Connection(smart_ptr<I_Connection> inConnection) {
  DatabasePart().OC_Connectable_Imp::put_Connection(inConnection);
  LocalizablePart().OC_Connectable_Imp::put_Connection(inConnection);
  EncryptablePart().OC_Connectable_Imp::put_Connection(std::move(inConnection));
}

void OC_Database_imp::put_RemoteID(uint64_t inRemoteID) {
  DatabasePart().OC_Connectable_Imp::put_RemoteID(inRemoteID);
  LocalizablePart().OC_Connectable_Imp::put_RemoteID(inRemoteID);
  EncryptablePart().OC_Connectable_Imp::put_RemoteID(inRemoteID);
}

// ---- The date/time format --------------------------------------------------------------

DTFormat OC_Database_imp::CurrentDTFormat() const {
  const std::lock_guard<std::mutex> guard(mFormatLock);
  return mFormat;
}

void OC_Database_imp::SetDTFormat(const DTFormat& inFormat) {
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat = inFormat;
}

DTFormat* OC_Database_imp::get_DTFormat() { return &mFormat; }

int16_t OC_Database_imp::get_DateFormat() {
  const int16_t format = OC_Gen_Database::get_DateFormat();
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat.mDateFormat = static_cast<uint32_t>(int32_t{format});
  return format;
}

void OC_Database_imp::put_DateFormat(int16_t inFormat) {
  OC_Gen_Database::put_DateFormat(inFormat);
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat.mDateFormat = static_cast<uint32_t>(int32_t{inFormat});
}

char16_t OC_Database_imp::get_DateSeparator() {
  const char16_t separator = OC_Gen_Database::get_DateSeparator();
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat.mDateSeparator = separator;
  return separator;
}

void OC_Database_imp::put_DateSeparator(char16_t inSeparator) {
  OC_Gen_Database::put_DateSeparator(inSeparator);
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat.mDateSeparator = inSeparator;
}

char16_t OC_Database_imp::get_TimeSeparator() {
  const char16_t separator = OC_Gen_Database::get_TimeSeparator();
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat.mTimeSeparator = separator;
  return separator;
}

void OC_Database_imp::put_TimeSeparator(char16_t inSeparator) {
  OC_Gen_Database::put_TimeSeparator(inSeparator);
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat.mTimeSeparator = inSeparator;
}

uint16_t OC_Database_imp::get_CenturyBound() {
  const uint16_t bound = OC_Gen_Database::get_CenturyBound();
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat.mCenturyBound = bound;
  return bound;
}

void OC_Database_imp::put_CenturyBound(uint16_t inBound) {
  OC_Gen_Database::put_CenturyBound(inBound);
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat.mCenturyBound = inBound;
}

uint32_t OC_Database_imp::get_CenturyAboveBound() {
  const uint32_t century = OC_Gen_Database::get_CenturyAboveBound();
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat.mCenturyAboveBound = century;
  return century;
}

void OC_Database_imp::put_CenturyAboveBound(uint32_t inCentury) {
  OC_Gen_Database::put_CenturyAboveBound(inCentury);
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat.mCenturyAboveBound = inCentury;
}

uint32_t OC_Database_imp::get_CenturyBelowBound() {
  const uint32_t century = OC_Gen_Database::get_CenturyBelowBound();
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat.mCenturyBelowBound = century;
  return century;
}

void OC_Database_imp::put_CenturyBelowBound(uint32_t inCentury) {
  OC_Gen_Database::put_CenturyBelowBound(inCentury);
  const std::lock_guard<std::mutex> guard(mFormatLock);
  mFormat.mCenturyBelowBound = inCentury;
}

// ---- Opening and closing ---------------------------------------------------------------

bool OC_Database_imp::get_IsOpen() {
  const smart_ptr<I_Connection> connection = DatabasePart().get_Connection();
  const bool alive = connection && connection->get_IsAlive();
  const HoldConnectionLock hold(connection.get());
  return alive && mOpened;
}

bool OC_Database_imp::get_IsRemote() { return true; }

smart_ptr<I_Location> OC_Database_imp::get_Location() {
  return Call<&I_Database::get_Location, LocationFromPath, LevelsReleased>(
      static_cast<const OC_Gen_Database*>(this), kGetLocation);
}

void OC_Database_imp::Create() {
  const HoldConnectionLock hold(LockedConnection());
  OC_Gen_Database::Create();
  mOpened = true;
  RefreshTables(false);
}

void OC_Database_imp::Open() {
  const HoldConnectionLock hold(LockedConnection());
  OC_Gen_Database::Open();
  mOpened = true;
  const smart_ptr<I_Connection>& connection = DatabasePart().Connection();
  if (connection && connection->get_ServerVersion() >= kFieldOrderLevel) RefreshTables(true);
}

void OC_Database_imp::Close() {
  const HoldConnectionLock hold(LockedConnection());
  if (mOpened) OC_Gen_Database::Close();
  mOpened = false;
}

void OC_Database_imp::RefreshTables(bool inFieldOrder) {
  std::vector<smart_ptr<I_Table>> tables;
  {
    const HoldConnectionLock hold(LockedConnection());
    tables.assign(mTables->begin(), mTables->end());
  }
  for (const smart_ptr<I_Table>& table : tables) {
    auto* proxy = dynamic_cast<OC_Table_imp*>(table.get());
    if (proxy == nullptr) continue;  // not a table proxy of this library: nothing to reload
    proxy->LoadFieldList(true);
    if (inFieldOrder) proxy->LoadFieldOrder();
  }
}

// ---- The caches ------------------------------------------------------------------------

template <class T>
void OC_Database_imp::KeepOnce(const smart_ptr<ArrayOfSmartPtrs<T>>& ioCache,
                               const smart_ptr<T>& inObject) {
  if (!inObject) return;
  const HoldConnectionLock hold(LockedConnection());
  if (!ioCache->Include(inObject.get())) ioCache->Append(inObject);
}

template <class T>
void OC_Database_imp::Append(const smart_ptr<ArrayOfSmartPtrs<T>>& ioCache,
                             const smart_ptr<T>& inObject) {
  if (!inObject) return;
  const HoldConnectionLock hold(LockedConnection());
  ioCache->Append(inObject);
}

template <class T>
void OC_Database_imp::Forget(const smart_ptr<ArrayOfSmartPtrs<T>>& ioCache,
                             const smart_ptr<T>& inObject) {
  if (!inObject) return;
  const HoldConnectionLock hold(LockedConnection());
  ioCache->Remove(inObject.get());
}

void OC_Database_imp::CacheTable(smart_ptr<I_Table> inTable) { KeepOnce(mTables, inTable); }
void OC_Database_imp::CacheType(smart_ptr<I_Type> inType) { KeepOnce(mTypes, inType); }

void CacheInDatabaseOf(I_Table* inOwner, smart_ptr<I_Table> inTable) {
  if (inOwner == nullptr || !inTable) return;
  const smart_ptr<I_Database> database = inOwner->get_Database();
  if (auto* proxy = dynamic_cast<OC_Database_imp*>(database.get())) {
    proxy->CacheTable(std::move(inTable));
  }
}

smart_ptr<ArrayOfSmartPtrs<I_IndexStyle>> OC_Database_imp::get_IndexStyles() { return mIndexStyles; }
smart_ptr<ArrayOfSmartPtrs<I_KeyValue>> OC_Database_imp::get_KeyValues() { return mKeyValues; }
smart_ptr<ArrayOfSmartPtrs<I_Link>> OC_Database_imp::get_Links() { return mLinks; }
smart_ptr<ArrayOfSmartPtrs<I_Table>> OC_Database_imp::get_Tables() { return mTables; }
smart_ptr<ArrayOfSmartPtrs<I_Type>> OC_Database_imp::get_Types() { return mTypes; }

smart_ptr<I_IndexStyle> OC_Database_imp::get_Property58(uint32_t inValue) {
  smart_ptr<I_IndexStyle> style = OC_Gen_Database::get_Property58(inValue);
  KeepOnce(mIndexStyles, style);
  return style;
}

smart_ptr<I_IndexStyle> OC_Database_imp::get_IndexStyle(const String& inName) {
  smart_ptr<I_IndexStyle> style = OC_Gen_Database::get_IndexStyle(inName);
  KeepOnce(mIndexStyles, style);
  return style;
}

smart_ptr<I_IndexStyle> OC_Database_imp::get_IndexStyle(uint32_t inIndex) {
  smart_ptr<I_IndexStyle> style = OC_Gen_Database::get_IndexStyle(inIndex);
  KeepOnce(mIndexStyles, style);
  return style;
}

smart_ptr<I_IndexStyle> OC_Database_imp::CreateIndexStyle(const String& inName, bool inFlag) {
  smart_ptr<I_IndexStyle> style = OC_Gen_Database::CreateIndexStyle(inName, inFlag);
  Append(mIndexStyles, style);
  return style;
}

void OC_Database_imp::DropIndexStyle(smart_ptr<I_IndexStyle> inStyle) {
  Forget(mIndexStyles, inStyle);
  OC_Gen_Database::DropIndexStyle(std::move(inStyle));
}

// The key-value lookups and creations are sent from here and list their store while the
// connection lock is still held.
smart_ptr<I_KeyValue> OC_Database_imp::get_KeyValue(const String& inName) {
  const HoldConnectionLock hold(LockedConnection());
  smart_ptr<I_KeyValue> store =
      Call<Overload<const String&>(&I_Database::get_KeyValue), Object<MakeKeyValueOfWireKind>>(
          Stub(), kGetKeyValueByName, inName);
  KeepOnce(mKeyValues, store);
  return store;
}

smart_ptr<I_KeyValue> OC_Database_imp::get_KeyValue(uint32_t inIndex) {
  const HoldConnectionLock hold(LockedConnection());
  smart_ptr<I_KeyValue> store =
      Call<Overload<uint32_t>(&I_Database::get_KeyValue), Object<MakeKeyValueOfWireKind>>(
          Stub(), kGetKeyValueByIndex, inIndex);
  KeepOnce(mKeyValues, store);
  return store;
}

smart_ptr<I_KeyValue> OC_Database_imp::GetKeyValueByID(int32_t inID) {
  const HoldConnectionLock hold(LockedConnection());
  smart_ptr<I_KeyValue> store = Call<&I_Database::GetKeyValueByID, Object<MakeKeyValueOfWireKind>>(
      Stub(), kGetKeyValueByID, inID);
  KeepOnce(mKeyValues, store);
  return store;
}

smart_ptr<I_KeyValue> OC_Database_imp::CreateKeyValue(const String& inName, uint64_t inValue) {
  const HoldConnectionLock hold(LockedConnection());
  smart_ptr<I_KeyValue> store =
      Call<Overload<const String&, uint64_t>(&I_Database::CreateKeyValue),
           NewObject<MakeKeyValueOfWireKind>>(Stub(), kCreateKeyValue, inName, inValue);
  Append(mKeyValues, store);
  return store;
}

smart_ptr<I_KeyValue> OC_Database_imp::CreateKeyValue(const String& inName, const String& inText,
                                                      uint64_t inValue) {
  const HoldConnectionLock hold(LockedConnection());
  smart_ptr<I_KeyValue> store =
      Call<Overload<const String&, const String&, uint64_t>(&I_Database::CreateKeyValue),
           NewObject<MakeKeyValueOfWireKind>>(Stub(), kCreateKeyValueWithText, inName, inText,
                                              inValue);
  Append(mKeyValues, store);
  return store;
}

smart_ptr<I_KeyValue> OC_Database_imp::CreateKeyValue(
    const String& inName, smart_ptr<ArrayOfSimples<uint32_t>> inNumbers, uint64_t inValue) {
  const HoldConnectionLock hold(LockedConnection());
  smart_ptr<I_KeyValue> store =
      Call<Overload<const String&, smart_ptr<ArrayOfSimples<uint32_t>>, uint64_t>(
               &I_Database::CreateKeyValue),
           NewObject<MakeKeyValueOfWireKind>>(Stub(), kCreateKeyValueWithNumbers, inName,
                                              arg::Write<WriteULongArray>(inNumbers), inValue);
  Append(mKeyValues, store);
  return store;
}

void OC_Database_imp::DropKeyValue(smart_ptr<I_KeyValue> inKeyValue) {
  Forget(mKeyValues, inKeyValue);
  Call<&I_Database::DropKeyValue>(static_cast<const OC_Gen_Database*>(this), kDropKeyValue,
                                  arg::Proxy(inKeyValue, "inKeyValue"));
}

smart_ptr<I_Link> OC_Database_imp::get_Link(const String& inName) {
  smart_ptr<I_Link> link = OC_Gen_Database::get_Link(inName);
  KeepOnce(mLinks, link);
  return link;
}

smart_ptr<I_Link> OC_Database_imp::get_Link(uint32_t inIndex) {
  smart_ptr<I_Link> link = OC_Gen_Database::get_Link(inIndex);
  KeepOnce(mLinks, link);
  return link;
}

smart_ptr<I_Link> OC_Database_imp::GetLinkByID(int32_t inID) {
  smart_ptr<I_Link> link = OC_Gen_Database::GetLinkByID(inID);
  KeepOnce(mLinks, link);
  return link;
}

smart_ptr<I_Link> OC_Database_imp::CreateLink(const String& inName, int16_t inKind,
                                              smart_ptr<I_PropertyContainer> inProperties,
                                              bool inFirst, bool inSecond) {
  smart_ptr<I_Link> link =
      OC_Gen_Database::CreateLink(inName, inKind, std::move(inProperties), inFirst, inSecond);
  Append(mLinks, link);
  return link;
}

void OC_Database_imp::DropLink(smart_ptr<I_Link> inLink) {
  Forget(mLinks, inLink);
  OC_Gen_Database::DropLink(std::move(inLink));
}

smart_ptr<I_Table> OC_Database_imp::get_Table(const String& inName) {
  smart_ptr<I_Table> table = OC_Gen_Database::get_Table(inName);
  CacheTable(table);
  return table;
}

smart_ptr<I_Table> OC_Database_imp::get_Table(uint32_t inIndex) {
  smart_ptr<I_Table> table = OC_Gen_Database::get_Table(inIndex);
  CacheTable(table);
  return table;
}

smart_ptr<I_Table> OC_Database_imp::GetTableByID(int32_t inID) {
  smart_ptr<I_Table> table = OC_Gen_Database::GetTableByID(inID);
  CacheTable(table);
  return table;
}

smart_ptr<I_Table> OC_Database_imp::CreateTable(const String& inName, int16_t inKind,
                                                int16_t inStorage, uint32_t inValue) {
  smart_ptr<I_Table> table = OC_Gen_Database::CreateTable(inName, inKind, inStorage, inValue);
  Append(mTables, table);
  return table;
}

void OC_Database_imp::DropTable(smart_ptr<I_Table> inTable) {
  Forget(mTables, inTable);
  OC_Gen_Database::DropTable(std::move(inTable));
}

smart_ptr<I_Type> OC_Database_imp::get_Type(const String& inName) {
  smart_ptr<I_Type> type = OC_Gen_Database::get_Type(inName);
  CacheType(type);
  return type;
}

smart_ptr<I_Type> OC_Database_imp::get_Type(uint32_t inIndex) {
  smart_ptr<I_Type> type = OC_Gen_Database::get_Type(inIndex);
  CacheType(type);
  return type;
}

smart_ptr<I_Type> OC_Database_imp::CreateType(const String& inName, uint32_t inKind) {
  smart_ptr<I_Type> type = OC_Gen_Database::CreateType(inName, inKind);
  Append(mTypes, type);
  return type;
}

void OC_Database_imp::DropType(smart_ptr<I_Type> inType) {
  OC_Gen_Database::DropType(inType);
  Forget(mTypes, inType);
}

smart_ptr<I_Value> OC_Database_imp::CreateValue(uint32_t inType, uint16_t inParameter,
                                                void* inPointer) {
  return internal::CreateValue(inType, inParameter, inPointer, static_cast<I_Database*>(this),
                               true);
}

// ---- The own slots: names as zero-terminated text ----------------------------------------

smart_ptr<I_Table> OC_Database_imp::CreateTable(const char* inName, int16_t inKind,
                                                int16_t inStorage, uint32_t inValue) {
  return CreateTable(String(inName), inKind, inStorage, inValue);
}

smart_ptr<I_Table> OC_Database_imp::CreateTable(const char16_t* inName, int16_t inKind,
                                                int16_t inStorage, uint32_t inValue) {
  return CreateTable(String(inName), inKind, inStorage, inValue);
}

smart_ptr<I_Link> OC_Database_imp::CreateLink(const char* inName, int16_t inKind,
                                              smart_ptr<I_PropertyContainer> inProperties,
                                              bool inFirst, bool inSecond) {
  return CreateLink(String(inName), inKind, std::move(inProperties), inFirst, inSecond);
}

smart_ptr<I_Link> OC_Database_imp::CreateLink(const char16_t* inName, int16_t inKind,
                                              smart_ptr<I_PropertyContainer> inProperties,
                                              bool inFirst, bool inSecond) {
  return CreateLink(String(inName), inKind, std::move(inProperties), inFirst, inSecond);
}

smart_ptr<I_Table> OC_Database_imp::get_Table(const char* inName) { return get_Table(String(inName)); }
smart_ptr<I_Table> OC_Database_imp::get_Table(const char16_t* inName) {
  return get_Table(String(inName));
}
smart_ptr<I_Link> OC_Database_imp::get_Link(const char* inName) { return get_Link(String(inName)); }
smart_ptr<I_Link> OC_Database_imp::get_Link(const char16_t* inName) {
  return get_Link(String(inName));
}

// ---- Diagnosis, dump and loading a dump ------------------------------------------------

bool OC_Database_imp::Diagnose(smart_ptr<I_Location> inLocation, uint16_t inLevel) {
  return database_files::Diagnose(*this, std::move(inLocation), inLevel);
}

bool OC_Database_imp::Diagnose(smart_ptr<I_OStream> inStream, uint16_t inLevel) {
  return database_files::Diagnose(*this, std::move(inStream), inLevel);
}

void OC_Database_imp::Dump(smart_ptr<I_Location> inLocation, int8_t inKind, uint16_t inFirst,
                           bool inFlag, uint16_t inSecond, const char* inText) {
  database_files::Dump(*this, std::move(inLocation), inKind, inFirst, inFlag, inSecond, inText);
}

smart_ptr<DumpResult> OC_Database_imp::LoadDump(uint16_t inValue, smart_ptr<I_Location> inDumpFile,
                                                smart_ptr<I_Location> inSecond, int8_t inKind,
                                                const char* inText) {
  return database_files::LoadDump(*this, inValue, std::move(inDumpFile), std::move(inSecond),
                                  inKind, inText);
}

void OC_Database_imp::LoadDump(smart_ptr<I_Location> inDumpFile, smart_ptr<I_Location> inSecond,
                               uint8_t inKind, const char* inText) {
  database_files::LoadDump(*this, std::move(inDumpFile), std::move(inSecond), inKind, inText);
}

}  // namespace zel
