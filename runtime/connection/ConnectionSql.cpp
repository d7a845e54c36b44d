// The connection's osql::I_SqlConnection slots: each makes the SQL connection proxy on first use
// and hands the call to the same slot of that proxy, returning its result unchanged.
#include "runtime/connection/Connection.h"
#include "runtime/locks/ProcessLocks.h"
#include "runtime/connection/SqlConnectionMaker.h"
#include "runtime/errors/Errors.h"

#include <atomic>

namespace zel {

namespace {

std::atomic<SqlConnectionMaker> gSqlConnectionMaker{nullptr};

}  // namespace

void RegisterSqlConnectionMaker(SqlConnectionMaker inMaker) noexcept { gSqlConnectionMaker.store(inMaker); }

SqlConnectionMaker RegisteredSqlConnectionMaker() noexcept { return gSqlConnectionMaker.load(); }

// Made under the connection lock and sNetworkLock, so that two first calls make one proxy.
// The field holds one reference and each slot another for the length of its call, so a Close
// on another thread, which lets the field's go under both locks, never frees a proxy in use.
smart_ptr<osql::I_SqlConnection> OC_Connection::SqlConnection() {
  MutexLock connection(mLock);
  MutexLock network(sNetworkLock());
  if (mSqlConnection == nullptr) {
    const SqlConnectionMaker maker = RegisteredSqlConnectionMaker();
    if (maker == nullptr) throw xFeatureError(err::kFeature, "SqlConnection");
    mSqlConnection = maker(smart_ptr<I_Connection>(this));
  }
  return smart_ptr<osql::I_SqlConnection>(mSqlConnection);
}

smart_ptr<osql::I_Cursor> OC_Connection::SqlSelect(const String& inSql, uint16_t inLocation,
                                                   uint16_t inKind, uint16_t inOption,
                                                   smart_ptr<osql::BindingRow> inBindings) {
  return SqlConnection()->SqlSelect(inSql, inLocation, inKind, inOption, inBindings);
}

uint32_t OC_Connection::SqlExecute(const String& inSql, smart_ptr<osql::BindingRow> inBindings) {
  return SqlConnection()->SqlExecute(inSql, inBindings);
}

smart_ptr<osql::QueryResult> OC_Connection::SqlQuery(const String& inSql, uint16_t inLocation,
                                                     uint16_t inKind, uint16_t inOption,
                                                     smart_ptr<osql::BindingRow> inBindings) {
  return SqlConnection()->SqlQuery(inSql, inLocation, inKind, inOption, inBindings);
}

smart_ptr<osql::QueryResult> OC_Connection::SqlQuery(const String& inSql, uint16_t inLeading,
                                                     uint16_t inLocation, uint16_t inKind,
                                                     uint16_t inOption,
                                                     smart_ptr<osql::BindingRow> inBindings) {
  return SqlConnection()->SqlQuery(inSql, inLeading, inLocation, inKind, inOption, inBindings);
}

void OC_Connection::put_Object(smart_ptr<osql::I_SqlDatabase> inDatabase) {
  SqlConnection()->put_Object(inDatabase);
}

smart_ptr<osql::I_SqlDatabase> OC_Connection::get_Object() { return SqlConnection()->get_Object(); }

const String& OC_Connection::get_String10() { return SqlConnection()->get_String10(); }

int16_t OC_Connection::get_Short11() { return SqlConnection()->get_Short11(); }

const String& OC_Connection::get_String12(uint16_t inIndex) {
  return SqlConnection()->get_String12(inIndex);
}

uint32_t OC_Connection::get_Long13(uint32_t inValue) { return SqlConnection()->get_Long13(inValue); }

uint32_t OC_Connection::get_Long14(uint32_t inValue) { return SqlConnection()->get_Long14(inValue); }

// Lets go of the field's reference, which deletes the proxy unless a slot's call still holds
// it; the field is cleared first, so that the destructor's own calls on this connection cannot
// reach it again.
void OC_Connection::DeleteSqlConnection() noexcept {
  if (osql::I_SqlConnection* gone = std::exchange(mSqlConnection, nullptr)) gone->Release();
}

}  // namespace zel
