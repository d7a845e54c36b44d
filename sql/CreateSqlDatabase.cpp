// zel::oclient::CreateSqlDatabase: a new SQL database object on the session, and its proxy.
#include "ostrana/SqlDatabase.h"

#include "runtime/errors/Errors.h"
#include "runtime/remote/Connectable.h"
#include "sql/OC_SqlDatabase.h"

namespace zel::oclient {

smart_ptr<osql::I_SqlDatabase> CreateSqlDatabase(smart_ptr<I_Connection> inConnection) {
  if (!inConnection) throw xFeatureError(err::kNullConnection);
  if (!inConnection->get_IsAlive()) inConnection->Open();
  // Whole before it is entered: the constructor's creation raised nothing, so the server named
  // a database.
  smart_ptr<osql::OC_SqlDatabase> database(new osql::OC_SqlDatabase(inConnection));
  {
    HoldConnectionLock hold(inConnection.get());
    database->Registration().Enter(inConnection->get_StubRegistry(), database->StubPart());
  }
  database->RegisterWithManager();
  return smart_ptr<osql::I_SqlDatabase>(static_cast<osql::I_SqlDatabase*>(database.get()));
}

}  // namespace zel::oclient
