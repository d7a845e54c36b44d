// The SQL connection proxy's slots, each refusing until the SQL subsystem's remote operations
// stand in their place.
#include "sql/OC_SqlConnection.h"

#include "runtime/connection/SqlConnectionMaker.h"
#include "runtime/errors/Errors.h"

namespace zel::osql {

namespace {

[[noreturn]] void NotOffered(const char* inOperation) { throw xFeatureError(err::kFeature, inOperation); }

}  // namespace

const INTERFACE_ITEM OC_SqlConnection::sInterfaces[] = {{0, nullptr}};

OC_SqlConnection::OC_SqlConnection(smart_ptr<I_Connection> inConnection)
    : mConnection(inConnection.get()) {}

OC_SqlConnection::~OC_SqlConnection() = default;

smart_ptr<I_Cursor> OC_SqlConnection::SqlSelect(const String&, uint16_t, uint16_t, uint16_t,
                                                smart_ptr<BindingRow>) {
  NotOffered("SqlConnection.SqlSelect");
}
uint32_t OC_SqlConnection::SqlExecute(const String&, smart_ptr<BindingRow>) {
  NotOffered("SqlConnection.SqlExecute");
}
smart_ptr<QueryResult> OC_SqlConnection::SqlQuery(const String&, uint16_t, uint16_t, uint16_t,
                                                  smart_ptr<BindingRow>) {
  NotOffered("SqlConnection.SqlQuery");
}
smart_ptr<QueryResult> OC_SqlConnection::SqlQuery(const String&, uint16_t, uint16_t, uint16_t,
                                                  uint16_t, smart_ptr<BindingRow>) {
  NotOffered("SqlConnection.SqlQuery");
}
void OC_SqlConnection::put_Object(smart_ptr<I_SqlDatabase>) { NotOffered("SqlConnection.put_Object"); }
smart_ptr<I_SqlDatabase> OC_SqlConnection::get_Object() { NotOffered("SqlConnection.get_Object"); }
const String& OC_SqlConnection::get_String10() { NotOffered("SqlConnection.get_String10"); }
int16_t OC_SqlConnection::get_Short11() { NotOffered("SqlConnection.get_Short11"); }
const String& OC_SqlConnection::get_String12(uint16_t) { NotOffered("SqlConnection.get_String12"); }
uint32_t OC_SqlConnection::get_Long13(uint32_t) { NotOffered("SqlConnection.get_Long13"); }
uint32_t OC_SqlConnection::get_Long14(uint32_t) { NotOffered("SqlConnection.get_Long14"); }

I_SqlConnection* MakeSqlConnectionProxy(smart_ptr<I_Connection> inConnection) {
  auto* proxy = new OC_SqlConnection(inConnection);
  proxy->AddRef();
  return proxy;
}

namespace {

const bool kMakerRegistered = (RegisterSqlConnectionMaker(&MakeSqlConnectionProxy), true);

}  // namespace

}  // namespace zel::osql
