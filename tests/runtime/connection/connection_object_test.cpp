// The connection object itself: one count behind its three interfaces, its fixed answers, and
// the SQL connection slots handed to the SQL connection proxy.
#include "tests/runtime/connection/connection_fixture.h"

#include <functional>

#include "platform/records/ForeignPlugin.h"
#include "platform/sql/I_SqlConnection.h"

namespace zel::test {
namespace {

// gtest builds a new fixture for each test, so each starts with its own connection. None of these
// tests opens it, so the host name is never looked up.
class ConnectionObject : public ConnectionTest {
 protected:
  smart_ptr<I_Connection> mConnection = oclient::CreateConnection(
      String("db.example"), String("demo"), String("demo"), nullptr, 15432, 7);
};

// Starting from one interface, a query must lead back to the same object, and the counting calls
// on two different interfaces must change the same number.
TEST_F(ConnectionObject, ItsThreeInterfacesShareOneCount) {
  osql::I_SqlConnection* sql = QueryAs<osql::I_SqlConnection>(mConnection.get());
  I_ForeignPlugin* plugin = QueryAs<I_ForeignPlugin>(mConnection.get());
  ASSERT_NE(sql, nullptr);
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(QueryAs<I_Connection>(sql), mConnection.get());
  EXPECT_EQ(QueryAs<I_Connection>(plugin), mConnection.get());
  EXPECT_EQ(mConnection->QueryInterface(301), nullptr);
  // The fixture's pointer holds the only count so far, which means the queries above added none.
  // AddRef through one interface gives 2, and Release through another brings it back to 1.
  EXPECT_EQ(sql->AddRef(), 2u);
  EXPECT_EQ(plugin->Release(), 1u);
}

TEST_F(ConnectionObject, ANewConnectionHoldsItsConfigurationAndNothingElse) {
  EXPECT_EQ(mConnection->get_Host().toUtf8(), "db.example");
  EXPECT_EQ(mConnection->get_UserName().toUtf8(), "demo");
  EXPECT_EQ(mConnection->get_Port(), 15432);
  // Before a server has been asked, both versions already read 0x256 instead of 0.
  EXPECT_EQ(mConnection->get_ServerVersion(), 0x256);
  EXPECT_EQ(mConnection->get_ProtocolVersion(), 0x256);
  EXPECT_EQ(mConnection->get_ConnectionID64(), 0u);
  EXPECT_EQ(mConnection->get_InputStream(), nullptr);
  EXPECT_EQ(mConnection->get_OutputStream(), nullptr);
  EXPECT_EQ(mConnection->get_StubRegistry(), nullptr);
  EXPECT_NE(mConnection->get_Compressor(), nullptr);
  EXPECT_FALSE(mConnection->get_WideIDs());
  EXPECT_EQ(mConnection->get_Property32(0), 1u);
  // 0x3A0 is 928, above the cap, so the protocol version stops at 0x378 while the server version
  // is set higher.
  mConnection->put_ServerVersion(0x3A0);
  EXPECT_EQ(mConnection->get_ProtocolVersion(), 0x378);  // capped at 888
}

TEST_F(ConnectionObject, EverySqlSlotReachesTheSqlConnectionProxy) {
  osql::I_SqlConnection& sql = *QueryAs<osql::I_SqlConnection>(mConnection.get());
  const String text("select 1");
  // Each call is wrapped so that the loop can run it by itself and catch its error; the arguments
  // only need to fit the signatures. The two SqlQuery entries are separate overloads and need an
  // entry each.
  const std::function<void()> kSlots[] = {
      [&] { sql.SqlSelect(text, 1, 1, 0, nullptr); },
      [&] { sql.SqlExecute(text, nullptr); },
      [&] { sql.SqlQuery(text, 1, 1, 0, nullptr); },
      [&] { sql.SqlQuery(text, 0, 1, 1, 0, nullptr); },
      [&] { sql.put_Object(nullptr); },
      [&] { sql.get_Object(); },
      [&] { sql.get_String10(); },
      [&] { sql.get_Short11(); },
      [&] { sql.get_String12(3); },
      [&] { sql.get_Long13(4); },
      [&] { sql.get_Long14(5); },
  };
  for (const auto& slot : kSlots) {
    const xException error = Raised(slot);
    EXPECT_EQ(error.get_ErrorCode(), err::kFeature);  // the proxy's slots are not offered yet
    // The error code alone would not show who refused the call. The prefix in the text shows that
    // the connection passed it on to the proxy.
    EXPECT_NE(error.get_ErrorString().toUtf8().find("SqlConnection."), std::string::npos);
  }
  mConnection->Close(false);  // deletes the proxy
}

}  // namespace
}  // namespace zel::test
