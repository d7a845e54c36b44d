// Transfers that do not go through: local files that cannot be read, made or written, the
// server's refusals, and frames where a chunk is due that are not chunks. Each keeps the
// exchange in step (or breaks the stream where it cannot), removes a partial download, and is
// reported as an error even when the final reply is 79.
#include <sys/stat.h>

#include "tests/runtime/packets/transfer_fixture.h"

#include "platform/core/Mutex.h"
#include "runtime/net/Socket_Stream_T.h"

namespace zel::test {
namespace {

using Commands = std::vector<uint32_t>;
using Direction = peer::TransferScript::Direction;
using Form = peer::TransferScript::Form;
using Instead = peer::TransferScript::Instead;

constexpr uint32_t kServerCode = 0x0BAD0F11;
constexpr size_t kTwoChunks = 102401;

// Whether the connection's socket stream is broken: every later read or write fails at once.
bool StreamBroken(I_Connection& inConnection) {
  const smart_ptr<I_IStream> input = inConnection.get_InputStream();
  if (const auto* plain = dynamic_cast<const Plain_Socket_Stream*>(input.get())) return plain->IsBroken();
  if (const auto* tls = dynamic_cast<const TLS_Socket_Stream*>(input.get())) return tls->IsBroken();
  return false;
}

class TransferRefusal : public TransferTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    ASSERT_TRUE(Open(871));
  }

  // The request, the transfer of the script's form and its final reply; what was raised.
  xException Run(peer::TransferScript inScript, const std::string& inName) {
    const bool up = inScript.direction == Direction::kUpload;
    const FileForm form = inScript.form == Form::kChunks ? FileForm::kChunks : FileForm::kChunks2;
    mTransfers.Script(up ? kSendsFile : kFetchesFile, std::move(inScript));
    MutexLock hold(*mConnection->get_Mutex());
    return Raised([&] {
      SendRequest(up ? kSendsFile : kFetchesFile);
      if (up) {
        RunUpload(*mConnection, At(inName), form);
      } else {
        RunDownload(*mConnection, At(inName), form);
      }
    });
  }
  static peer::TransferScript Script(Direction inWay, Form inForm) {
    peer::TransferScript script;
    script.direction = inWay;
    script.form = inForm;
    if (inWay == Direction::kDownload) script.file = PatternBytes(kTwoChunks);
    return script;
  }
  // A folder with something in it: it opens, has a length, and cannot be read.
  std::string Unreadable() {
    EXPECT_EQ(::mkdir(PathOf("folder").c_str(), 0700), 0);
    WriteFile("folder/inside", PatternBytes(64));
    return "folder";
  }
  // A pipe: it is made and opened for writing, and a write at an offset fails.
  std::string Unwritable() {
    EXPECT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
    return "pipe";
  }
  // The connection still answers in order: the exchange ended in step.
  void ExpectInStep() { EXPECT_TRUE(mConnection->get_IsAlive()); }
};

TEST_F(TransferRefusal, AFileThatCannotBeOpenedIsRefusedAndRaisedAfterTheFinalReply) {
  mTransfers.Script(kSendsFile, Script(Direction::kUpload, Form::kChunks2));
  MutexLock hold(*mConnection->get_Mutex());
  SendRequest(kSendsFile);
  FileTransfer transfer(*mConnection);
  EXPECT_FALSE(transfer.SendFileInChunks2(At("missing.bin")));  // no exception here
  const std::unique_ptr<PacketRcv> reply = transfer.ReceiveFinalReply();
  EXPECT_EQ(mConnection->CheckReply(reply.get(), 79), 79u);
  EXPECT_EQ(Raised([&] { transfer.RaiseFailure(); }).get_ErrorCode(), err::kFileError);
  const peer::Exchange exchange = NextExchange();
  ASSERT_EQ(exchange.frames.size(), 1u);
  EXPECT_EQ(exchange.frames[0].wire, AnswerFrame(87));
  ExpectInStep();
}

TEST_F(TransferRefusal, AReadErrorRefusesTheChunkInTheSecondProtocol) {
  const xException error = Run(Script(Direction::kUpload, Form::kChunks2), Unreadable());
  EXPECT_EQ(error.get_ErrorCode(), err::kFileError);
  const peer::Exchange exchange = NextExchange();
  EXPECT_EQ(CommandsOf(exchange), (Commands{79, 87}));
  EXPECT_EQ(exchange.frames.back().wire, AnswerFrame(87));
  ExpectInStep();
}

TEST_F(TransferRefusal, AReadErrorInTheFirstProtocolBreaksTheStreamFirst) {
  const xException error = Run(Script(Direction::kUpload, Form::kChunks), Unreadable());
  EXPECT_EQ(error.get_ErrorCode(), err::kFileError);
  EXPECT_FALSE(mConnection->get_IsAlive()) << "the server still waits for a chunk: the stream is broken";
}

TEST_F(TransferRefusal, TheServersRefusalIsAnErrorWhateverTheFinalReply) {
  struct Case {
    const char* name;
    Form form;
    bool ready;
    std::optional<size_t> refuseChunk;
    uint32_t finalError;
    uint32_t raised;
    Commands sent;
  };
  const Case kCases[] = {
      {"not ready, final 79", Form::kChunks2, false, {}, 0, err::kTransferRefused, {79}},
      {"not ready, final error", Form::kChunks2, false, {}, kServerCode, kServerCode, {79}},
      {"first chunk refused", Form::kChunks2, true, 0, 0, err::kTransferRefused, {79, 15}},
      {"last chunk refused", Form::kChunks2, true, 1, 0, err::kTransferRefused, {79, 15, 15}},
      {"refused, first protocol", Form::kChunks, true, 0, 0, err::kTransferRefused, {15}},
      {"refused, first protocol, final error", Form::kChunks, true, 0, kServerCode, kServerCode, {15}},
  };
  WriteFile("up.bin", PatternBytes(kTwoChunks));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    peer::TransferScript script = Script(Direction::kUpload, c.form);
    script.ready = c.ready;
    script.refuseChunk = c.refuseChunk;
    script.finalError = c.finalError;
    EXPECT_EQ(Run(script, "up.bin").get_ErrorCode(), c.raised);
    EXPECT_EQ(CommandsOf(NextExchange()), c.sent);
    ExpectInStep();
  }
}

TEST_F(TransferRefusal, ADownloadThatCannotBeWrittenIsAnsweredAndRemoved) {
  struct Case {
    const char* name;
    Form form;
    bool writable;  // else the folder of the target is missing
    Commands sent;
  };
  // Under the first protocol the peer sends nothing after the 69, as the exchange has it.
  const Case kCases[] = {
      {"cannot be made, second protocol", Form::kChunks2, false, {87}},
      {"cannot be made, first protocol", Form::kChunks, false, {69}},
      {"cannot be written, second protocol", Form::kChunks2, true, {79, 87}},
      {"cannot be written, first protocol", Form::kChunks, true, {69}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string target = c.writable ? Unwritable() : "no-such-folder/down.bin";
    EXPECT_EQ(Run(Script(Direction::kDownload, c.form), target).get_ErrorCode(), err::kFileError);
    const peer::Exchange exchange = NextExchange();
    EXPECT_EQ(exchange.problem, "");
    EXPECT_EQ(CommandsOf(exchange), c.sent);
    EXPECT_EQ(exchange.frames.back().wire, AnswerFrame(c.sent.back()));
    EXPECT_FALSE(Exists(target));
    ExpectInStep();
  }
}

TEST_F(TransferRefusal, NothingIsReadAfterTheAbortOfTheFirstProtocol) {
  // The peer closes the connection once it has the 69: a client that waited for a final reply
  // would raise the closed stream (0x60508) instead of the local file's error.
  for (const bool writable : {false, true}) {
    SCOPED_TRACE(writable ? "cannot be written" : "cannot be made");
    ASSERT_TRUE(Open(871));
    peer::TransferScript script = Script(Direction::kDownload, Form::kChunks);
    script.closeAfterAbort = true;
    const std::string target = writable ? Unwritable() : "no-such-folder/down.bin";
    EXPECT_EQ(Run(script, target).get_ErrorCode(), err::kFileError);
    EXPECT_EQ(CommandsOf(NextExchange()), Commands{69});
    std::filesystem::remove(mFolder / "pipe");
  }
}

TEST_F(TransferRefusal, AServerThatNeverAnswersTheRefusalTimesOutAndBreaksTheStream) {
  struct Case {
    const char* name;
    Direction way;
    Instead instead;      // at the second chunk of a download
    bool localFault;      // the local file cannot be read, made or written
    Commands sent;
    bool tls = false;     // the TLS endpoint's own bound raises its time-out, 0x63000
  };
  const Case kCases[] = {
      {"79 where a chunk is due", Direction::kDownload, Instead::kAcknowledge, false, {79, 79, 87}},
      {"error frame where a chunk is due", Direction::kDownload, Instead::kError, false,
       {79, 79, 87}},
      {"download cannot be made", Direction::kDownload, Instead::kChunk, true, {87}},
      {"download cannot be written", Direction::kDownload, Instead::kChunk, true, {79, 87}},
      {"upload cannot be opened", Direction::kUpload, Instead::kChunk, true, {87}},
      {"upload cannot be read", Direction::kUpload, Instead::kChunk, true, {79, 87}},
      {"79 where a chunk is due, TLS", Direction::kDownload, Instead::kAcknowledge, false,
       {79, 79, 87}, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open(871, false, nullptr, 1, c.tls));  // a time-out of 1 s
    peer::TransferScript script = Script(c.way, Form::kChunks2);
    script.silentAfterRefusal = true;
    script.insteadAt = 1;
    script.instead = c.instead;
    script.finalError = c.instead == Instead::kError ? kServerCode : 0;
    std::string name = "down.bin";
    if (c.localFault) {
      const bool first = c.sent.size() == 1;
      if (c.way == Direction::kDownload) {
        name = first ? "no-such-folder/down.bin" : Unwritable();
      } else {
        name = first ? "missing.bin" : Unreadable();
      }
    }
    // Without the bound the client would wait until the peer gives up and closes (0x60508).
    EXPECT_EQ(Run(script, name).get_ErrorCode(), c.tls ? err::kTls : err::kReceive);
    EXPECT_TRUE(StreamBroken(*mConnection)) << "a late answer would pair with the next call";
    EXPECT_FALSE(mConnection->get_IsAlive());
    mConnection->Close(false);  // ends the peer's wait
    EXPECT_EQ(CommandsOf(NextExchange()), c.sent);
    std::filesystem::remove_all(mFolder / "pipe");
    std::filesystem::remove_all(mFolder / "folder");
  }
}

TEST_F(TransferRefusal, AServerThatIsNotReadyToSendGivesNoFile) {
  peer::TransferScript script = Script(Direction::kDownload, Form::kChunks2);
  script.ready = false;
  EXPECT_EQ(Run(script, "down.bin").get_ErrorCode(), err::kTransferRefused);
  EXPECT_EQ(CommandsOf(NextExchange()), Commands{79});
  EXPECT_FALSE(Exists("down.bin"));
  ExpectInStep();
}

TEST_F(TransferRefusal, AFrameWhereTheSecondChunkIsDueEndsTheDownload) {
  struct Case {
    const char* name;
    Form form;
    Instead instead;
    uint32_t raised;
    Commands sent;  // by the client, the first chunk's answer included
  };
  const Case kCases[] = {
      {"error frame, second protocol: refused", Form::kChunks2, Instead::kError, kServerCode,
       {79, 79, 87}},
      {"error reply, first protocol", Form::kChunks, Instead::kFinalError, kServerCode, {79}},
      {"79, second protocol: refused", Form::kChunks2, Instead::kAcknowledge, err::kTransferRefused,
       {79, 79, 87}},
      {"79, first protocol: the final reply", Form::kChunks, Instead::kAcknowledge,
       err::kTransferRefused, {79}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    peer::TransferScript script = Script(Direction::kDownload, c.form);
    script.insteadAt = 1;
    script.instead = c.instead;
    script.finalError =
        c.instead == Instead::kFinalError || c.instead == Instead::kError ? kServerCode : 0;
    script.finalMessage = "Dump cancelled.";
    // Under the first protocol the peer takes the 79 as its own final reply and reads no answer.
    if (c.form == Form::kChunks && c.instead == Instead::kAcknowledge) {
      script.instead = Instead::kFinalError;
      script.finalError = 0;
    }
    const xException error = Run(script, "down.bin");
    EXPECT_EQ(error.get_ErrorCode(), c.raised);
    if (c.raised == kServerCode) {
      EXPECT_EQ(error.get_ErrorString().toUtf8(), "Dump cancelled.");
    }
    EXPECT_EQ(CommandsOf(NextExchange()), c.sent);
    EXPECT_FALSE(Exists("down.bin")) << "the first chunk was written and removed";
    ExpectInStep();
  }
}

TEST_F(TransferRefusal, AChunkThatClaimsMoreThanItsFrameBreaksTheStream) {
  for (Form form : {Form::kChunks, Form::kChunks2}) {
    ASSERT_TRUE(Open(871));
    peer::TransferScript script = Script(Direction::kDownload, form);
    script.insteadAt = 1;
    script.instead = Instead::kOverlongChunk;
    EXPECT_EQ(Run(script, "down.bin").get_ErrorCode(), err::kMalformedFrame);
    EXPECT_FALSE(mConnection->get_IsAlive()) << "the stream is broken";
    EXPECT_FALSE(Exists("down.bin"));
  }
}

}  // namespace
}  // namespace zel::test
