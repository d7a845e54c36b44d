// The database tests' fixture: the peer's answer to a database's creation, and the created
// database's class.
#include "tests/schema/database_fixture.h"

#include <utility>

namespace zel::test {

// Builds what a database test runs on: a session with the peer whose handler answers database
// creation itself and passes other requests to the scripted methods. Start comes first, because
// NewDatabase and NewTable use the connection it opens. The handler and the test share mCreation,
// so its lock is held wherever the answer or the kept requests are touched.
const INTERFACE_ITEM CreatedDatabase::sInterfaces[] = {
    InterfaceEntry<CreatedDatabase, OC_Gen_Database, I_Connectable>(),
    InterfaceEntry<CreatedDatabase, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<CreatedDatabase, OC_Gen_Database, I_Database>(),
    InterfaceEntry<CreatedDatabase, OC_Localizable_Imp, I_Localizable>(),
    InterfaceEntry<CreatedDatabase, OC_Gen_Encryptable, I_Encryptable>(),
    kInterfaceEnd,
};

void DatabaseTest::Start(uint16_t inLevel) {
  mLevel = inLevel;
  peer::SessionSettings settings;
  settings.serverVersion = inLevel;
  mMethods.Serve(settings);
  // The old handler is moved into the lambda before the lambda takes its place, so scripted
  // methods still work. The captured shared_ptr keeps the answer alive as long as the handler.
  settings.methods = [table = std::move(settings.methods), creation = mCreation](
                         const peer::Request& inRequest, bool inWideIds) {
    if (inRequest.command != kCreateDatabase || inRequest.target != kConnectionId) {
      return table(inRequest, inWideIds);
    }
    std::lock_guard<std::mutex> hold(creation->lock);
    creation->requests.push_back(inRequest);
    peer::ScriptedReply reply;
    reply.errorCode = creation->errorCode;
    reply.errorMessage = creation->errorMessage;
    reply.target = creation->handle;
    return reply;
  };
  mPeer = peer::SessionPeer::Start(std::move(settings), peer::SessionPeer::Options{},
                                   mRows.Handler());
  ASSERT_NE(mPeer, nullptr);
  mConnection = oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"),
                                          nullptr, mPeer->port(), 5);
  ASSERT_NE(mConnection, nullptr);
  mConnection->Open();
}

smart_ptr<CreatedDatabase> DatabaseTest::NewDatabase() {
  smart_ptr<CreatedDatabase> database(new CreatedDatabase(mConnection));
  database->RegisterWithManager();
  return database;
}

smart_ptr<I_Table> DatabaseTest::NewTable(uint64_t inHandle) {
  // Making the table proxy already asks for the field list, so the reply has to be in place first.
  ServeFieldList(inHandle, TwoLongs(), 0);
  return MakeTableProxy(inHandle, mConnection);
}

}  // namespace zel::test
