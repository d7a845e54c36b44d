// Replies and errors: the reply check, the server's errors kept as the server said them, the
// login refused, and the connection-level messages of ThrowError.
#include "tests/runtime/connection/connection_fixture.h"

namespace zel::test {
namespace {

using Lines = std::vector<std::string>;

constexpr uint32_t kAnswered = 0x24DE7490;
constexpr uint32_t kRefused = 0x11223344;
constexpr uint32_t kBadCharset = 0x55667788;

class ConnectionReply : public ConnectionTest {
 protected:
  smart_ptr<I_Connection> OpenScripted() {
    peer::SessionSettings settings;
    settings.replies[kAnswered] = {};
    settings.replies[kRefused] = {.errorCode = 0xC0FFEE42, .errorMessage = "Table \"T\" does not exist."};
    settings.replies[kBadCharset] = {.errorCode = err::kInvalidCharset, .errorMessage = ""};
    smart_ptr<I_Connection> connection = Connect(settings);
    connection->Open();
    return connection;
  }
};

TEST_F(ConnectionReply, AnOrdinaryReplyPassesTheCheck) {
  smart_ptr<I_Connection> connection = OpenScripted();
  EXPECT_EQ(Call(*connection, kAnswered), 79u);
}

TEST_F(ConnectionReply, TheServersErrorKeepsItsCodeAndMessageAndTheSessionStaysOpen) {
  struct Case {
    uint32_t command;
    uint32_t code;
    const char* message;
  };
  const Case kErrors[] = {
      {kRefused, 0xC0FFEE42, "Table \"T\" does not exist."},
      {kBadCharset, err::kInvalidCharset, "Invalid character set."},
  };
  smart_ptr<I_Connection> connection = OpenScripted();
  for (const Case& c : kErrors) {
    SCOPED_TRACE(c.message);
    const xException error = Raised([&] { Call(*connection, c.command); });
    EXPECT_EQ(error.get_ErrorCode(), c.code);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), c.message);
    EXPECT_EQ(error.get_Connection(), connection.get());
    EXPECT_EQ(connection->get_ErrorString().toUtf8(), c.message);
    ASSERT_TRUE(connection->get_Mutex()->TryEnter());
    EXPECT_EQ(connection->get_Mutex()->Depth(), 1u) << "the failed call left the lock held";
    connection->get_Mutex()->Leave();
    EXPECT_TRUE(connection->get_IsAlive());
  }
}

TEST_F(ConnectionReply, ARefusedLoginClosesAndRaisesTheServersError) {
  peer::SessionSettings settings;
  settings.loginErrorCode = 0x0B0B0001;
  settings.loginErrorMessage = "User \"demo\" is not allowed here.";
  smart_ptr<I_Connection> connection = Connect(settings);
  const xException error = Raised([&] { connection->Open(); });
  EXPECT_EQ(error.get_ErrorCode(), 0x0B0B0001u);
  EXPECT_EQ(error.get_ErrorString().toUtf8(), "User \"demo\" is not allowed here.");
  EXPECT_EQ(connection->get_ConnectionID64(), 0u);
  EXPECT_EQ(mPeer->Trace(4), (Lines{"connect", "level 0x300", "login 0x378", "closed"}));
}

TEST_F(ConnectionReply, AWrongPasswordIsRefusedByTheServer) {
  peer::SessionSettings settings;
  settings.password = "another";
  smart_ptr<I_Connection> connection = Connect(settings);
  const xException error = Raised([&] { connection->Open(); });
  EXPECT_NE(error.get_ErrorCode(), 0u);
  // The password is never part of what the error says.
  EXPECT_EQ(error.get_ErrorString().toUtf8().find("demo"), std::string::npos);
}

TEST_F(ConnectionReply, ThrowErrorGivesTheConnectionLevelMessageOfEachKind) {
  struct Case {
    uint32_t kind;
    const char* message;
  };
  const Case kKinds[] = {
      {1, "Cannot connect to the notification port 0. \n"},
      {2, "Cannot establish OC_Connection with remote server. \n"
          "Make sure the server address and port number are correct."},
      {7, "Cannot establish OC_Connection with remote server. \nUnknown error."},
  };
  smart_ptr<I_Connection> connection = OpenScripted();
  for (const Case& c : kKinds) {
    SCOPED_TRACE(c.kind);
    const xException error = Raised([&] { connection->ThrowError(c.kind, nullptr); });
    EXPECT_EQ(error.get_ErrorCode(), err::kNotConnected);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), c.message);
    EXPECT_EQ(connection->get_ConnectionID64(), 0u);  // these kinds close the session
  }
  connection->ThrowError(3, nullptr);  // kind 3 without a reply does nothing
  EXPECT_EQ(connection->get_LastErrorString().toUtf8(),
            "Cannot establish OC_Connection with remote server. \nUnknown error.");
}

}  // namespace
}  // namespace zel::test
