// The connection's UploadFile and DownloadFile: what they refuse before sending anything, the
// session requests with their parameters, the whole exchange, and the server's errors.
#include "tests/runtime/packets/transfer_fixture.h"

namespace zel::test {
namespace {

using Commands = std::vector<uint32_t>;
using Direction = peer::TransferScript::Direction;

constexpr uint32_t kServerCode = 0x00F1A5C0;

class ConnectionTransfer : public TransferTest {
 protected:
  void ScriptSession(Direction inWay, peer::Bytes inFile = {}) {
    peer::TransferScript script;
    script.direction = inWay;
    script.firstReply = true;
    script.file = std::move(inFile);
    mTransfers.Script(inWay == Direction::kUpload ? peer::kUploadFile : peer::kDownloadFile, script);
  }
  bool PeerSawCommand(uint32_t inCommand) {
    for (const peer::Request& request : mPeer->Requests()) {
      if (request.command == inCommand) return true;
    }
    return false;
  }
  void ExpectLockLeft() {
    ASSERT_TRUE(mConnection->get_Mutex()->TryEnter());
    EXPECT_EQ(mConnection->get_Mutex()->Depth(), 1u);
    mConnection->get_Mutex()->Leave();
  }
};

TEST_F(ConnectionTransfer, UploadRefusesBeforeSendingAnything) {
  struct Case {
    const char* name;
    uint16_t version;
    const char* file;  // null: no location
    uint32_t code;
    std::string message;
  };
  WriteFile("up.bin", PatternBytes(10));
  const Case kCases[] = {
      {"no location", 0x378, nullptr, err::kTransferNoLocation, "null"},
      {"missing file", 0x378, "missing.bin", err::kFileMissing, PathOf("missing.bin")},
      {"server too old", 0x373, "up.bin", err::kFeature, "Too old oServer"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open(c.version));
    ScriptSession(Direction::kUpload);
    const xException error = Raised([&] {
      mConnection->UploadFile(c.file ? At(c.file) : nullptr, 7);
    });
    EXPECT_EQ(error.get_ErrorCode(), c.code);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), c.message);
    EXPECT_FALSE(PeerSawCommand(peer::kUploadFile));
  }
}

TEST_F(ConnectionTransfer, UploadSendsTheKindAndTheNameThenTheFile) {
  struct Case {
    const char* encoding;
    std::optional<bool> singleByte;  // how the name travels; none: as the location holds it
  };
  // A single-byte connection reads the name's single-byte text in its encoding (as UTF-16);
  // a UTF-16 connection sends the name as it is.
  const Case kCases[] = {{nullptr, true}, {"UTF-16", std::nullopt}, {"windows-1252", false}};
  const peer::Bytes file = PatternBytes(102401);
  WriteFile("up.bin", file);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.encoding ? c.encoding : "default encoding");
    ASSERT_TRUE(Open(0x374, false, c.encoding));  // the first level that takes uploads
    ScriptSession(Direction::kUpload);
    mConnection->UploadFile(At("up.bin"), 0xA1B2C3D4);
    const peer::Exchange exchange = NextExchange();
    EXPECT_EQ(exchange.request.target, mConnection->get_ConnectionID64());
    peer::ParamReader params(exchange.request.params);
    EXPECT_EQ(params.U32(), 0xA1B2C3D4u);
    const peer::WireString name = params.Str();
    EXPECT_EQ(name.singleByte,
              c.singleByte.value_or(At("up.bin")->get_FileName().isSingleByte()));
    EXPECT_EQ(name.singleByte ? name.narrow : std::string(name.wide.begin(), name.wide.end()), "up.bin");
    EXPECT_EQ(exchange.request.paramCount, 2);
    EXPECT_EQ(CommandsOf(exchange), (Commands{79, 15, 15}));
    EXPECT_EQ(exchange.received, file);
    ExpectLockLeft();
  }
}

TEST_F(ConnectionTransfer, DownloadSendsTheTwoStringsAndWritesTheFile) {
  ASSERT_TRUE(Open(0x300));  // no level is too old for a download
  const peer::Bytes file = PatternBytes(5000);
  ScriptSession(Direction::kDownload, file);
  mConnection->DownloadFile(String("backups"), String("db.dump"), At("db.dump"));
  const peer::Exchange exchange = NextExchange();
  peer::ParamReader params(exchange.request.params);
  EXPECT_EQ(params.Str().narrow, "backups");
  EXPECT_EQ(params.Str().narrow, "db.dump");
  EXPECT_EQ(CommandsOf(exchange), (Commands{79, 79}));
  EXPECT_EQ(ReadFile("db.dump"), file);
  ExpectLockLeft();
}

// The connection's own downloads make or empty their file: a file already there, longer than
// what arrives, ends up holding exactly what arrived (only the server administration's file
// downloads insist on a name nothing has taken).
TEST_F(ConnectionTransfer, DownloadReplacesAFileAlreadyThere) {
  ASSERT_TRUE(Open(0x378));
  WriteFile("db.dump", PatternBytes(9000));
  const peer::Bytes file = PatternBytes(100);
  ScriptSession(Direction::kDownload, file);
  mConnection->DownloadFile(String("backups"), String("db.dump"), At("db.dump"));
  EXPECT_EQ(CommandsOf(NextExchange()), (Commands{79, 79}));
  EXPECT_EQ(ReadFile("db.dump"), file);
}

TEST_F(ConnectionTransfer, TheServersErrorsArriveWithTheirCodeAndMessage) {
  struct Case {
    const char* name;
    Direction way;
    bool atFirstReply;  // else at the final reply
    Commands sent;
  };
  const Case kCases[] = {
      {"upload refused at once", Direction::kUpload, true, {}},
      {"upload failed at the end", Direction::kUpload, false, {79, 15}},
      {"download refused at once", Direction::kDownload, true, {}},
      {"download failed at the end", Direction::kDownload, false, {79, 79}},
  };
  WriteFile("up.bin", PatternBytes(100));
  ASSERT_TRUE(Open(0x378));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    peer::TransferScript script;
    script.direction = c.way;
    script.firstReply = true;
    script.file = PatternBytes(100);
    (c.atFirstReply ? script.firstError : script.finalError) = kServerCode;
    script.finalMessage = "No room on the server.";
    const bool up = c.way == Direction::kUpload;
    mTransfers.Script(up ? peer::kUploadFile : peer::kDownloadFile, script);
    const xException error = Raised([&] {
      if (up) {
        mConnection->UploadFile(At("up.bin"), 1);
      } else {
        mConnection->DownloadFile(String("a"), String("b"), At("down.bin"));
      }
    });
    EXPECT_EQ(error.get_ErrorCode(), kServerCode);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), "No room on the server.");
    EXPECT_EQ(CommandsOf(NextExchange()), c.sent);
    EXPECT_TRUE(mConnection->get_IsAlive());
    ExpectLockLeft();
  }
}

}  // namespace
}  // namespace zel::test
