// Files up and down at the levels where the form changes (849, 850, 870, 871), at the chunk
// sizes that matter (0 bytes, exactly one chunk, one byte more), against the peer.
#include "tests/runtime/packets/transfer_fixture.h"

#include "platform/core/Mutex.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/PacketSnd.h"

namespace zel::test {
namespace {

using Chunks = std::vector<std::pair<uint32_t, uint64_t>>;

// Runs uploads and downloads over a connection to a scripted peer, crossing each level with each
// size. SetUp fills mSettings before Open starts the peer with them; a test then scripts
// mTransfers, sends a request under the connection's lock, calls RunUpload or RunDownload, and
// compares the recorded exchange with the expected chunks and answers. At 849 the file sits inside
// the request or the reply, so those passes check the request's parameters or the saved file and
// take no exchange.
constexpr uint32_t kSendsWhole = 0x5EDF1100;    // answered by the session script below 850
// Base of a range: the index in kSizes is added, so kFetchesWhole + 2 answers with the 102401-byte
// file.
constexpr uint32_t kFetchesWhole = 0xFE7CF100;

struct Size {
  size_t bytes;
  Chunks chunks;  // (length, still to come) of each chunk frame
};
// An empty file still takes one chunk, of length 0 with 0 to come. With 102401 bytes the first
// chunk carries 102400 and announces 1, and the second carries that byte and announces 0.
const Size kSizes[] = {
    {0, {{0, 0}}},
    {102400, {{102400, 0}}},
    {102401, {{102400, 1}, {1, 0}}},
};

struct Level {
  uint16_t version;
  FileForm form;
};
// 849 and 850 sit on either side of the first change of form, 870 and 871 on either side of the
// second, so a limit that is off by one level fails here.
const Level kLevels[] = {
    {849, FileForm::kContents},
    {850, FileForm::kChunks},
    {870, FileForm::kChunks},
    {871, FileForm::kChunks2},
};

class TransferChunks : public TransferTest {
 protected:
  // Below 850 the file travels inside the request or the reply: the download replies carry
  // each size's file (u64 size, then the bytes) under a command of its own.
  void SetUp() override {
    TempFolderTest::SetUp();
    mSettings.replies[kSendsWhole] = {};
    for (uint32_t i = 0; i < std::size(kSizes); ++i) {
      const peer::Bytes file = PatternBytes(kSizes[i].bytes);
      peer::ScriptedReply reply;
      reply.params.U64(file.size());
      if (!file.empty()) reply.params.Raw(file);
      mSettings.replies[kFetchesWhole + i] = reply;
    }
  }
  // A request whose only parameter is the file's contents.
  void SendFileRequest(uint32_t inCommand, const std::string& inName) {
    // Takes no lock itself: the caller holds the connection's mutex from this request until the
    // transfer is over.
    PacketSnd request(mConnection->get_OutputStream().get(), mConnection->get_ConnectionID64(),
                      inCommand, mConnection);
    WriteFileContents(&request, At(inName));
    request.Send();
  }
  static peer::TransferScript ScriptFor(FileForm inForm, peer::TransferScript::Direction inWay,
                                        const peer::Bytes& inFile = {}) {
    peer::TransferScript script;
    // kContents also ends up as kChunks2 here. At 849 that makes no difference, because the
    // requests go out under kSendsWhole or kFetchesWhole + i, not under the scripted command.
    script.direction = inWay;
    script.form = inForm == FileForm::kChunks ? peer::TransferScript::Form::kChunks
                                              : peer::TransferScript::Form::kChunks2;
    script.file = inFile;
    return script;
  }
  // Every frame the client sent that is not a chunk is the bare answer frame.
  static void ExpectBareAnswers(const peer::Exchange& inExchange, bool inWideIds = false) {
    for (const peer::ClientFrame& frame : inExchange.frames) {
      if (frame.command() != peer::kChunkFrame) {
        // Compares the whole frame byte for byte, so a stray parameter, a non-zero target or a
        // different length fails too.
        EXPECT_EQ(frame.wire, AnswerFrame(frame.command(), inWideIds));
      }
    }
  }
  // Chunk frames: target 0, version 0x300, three parameters of 12 + n bytes, compressed once
  // the plain frame passes 1024 bytes.
  static void ExpectChunkFrames(const peer::Exchange& inExchange) {
    for (const peer::ClientFrame& frame : inExchange.frames) {
      if (frame.command() != peer::kChunkFrame) continue;
      EXPECT_EQ(frame.decoded.frame.target, 0u);
      EXPECT_EQ(frame.decoded.frame.version, 0x300);
      EXPECT_EQ(frame.decoded.frame.paramCount, 3);
      EXPECT_EQ(frame.decoded.frame.payloadLength, 12 + frame.length);
      // 26 bytes of header and 4 of trailer surround the payload. A 1-byte chunk makes 43 bytes
      // and stays plain, a 102400-byte chunk makes 102442 and is compressed; the limit is crossed
      // at 983 file bytes.
      EXPECT_EQ(frame.decoded.compressed, 26 + 12 + frame.length + 4 > 1024);
    }
  }
};

TEST_F(TransferChunks, UploadsAtEachLevelAndSize) {
  for (const Level& level : kLevels) {
    ASSERT_TRUE(Open(level.version));
    EXPECT_EQ(FileFormFor(level.version), level.form);
    const uint32_t command = level.form == FileForm::kContents ? kSendsWhole : kSendsFile;
    mTransfers.Script(kSendsFile, ScriptFor(level.form, peer::TransferScript::Direction::kUpload));
    for (const Size& size : kSizes) {
      SCOPED_TRACE("level " + std::to_string(level.version) + ", " + std::to_string(size.bytes) + " bytes");
      const peer::Bytes file = PatternBytes(size.bytes);
      WriteFile("up.bin", file);
      // Held over the request and the transfer that follows. SendRequest locks the same mutex
      // again inside this scope, so the mutex has to allow nested entry by one thread.
      MutexLock hold(*mConnection->get_Mutex());
      if (level.form == FileForm::kContents) {
        SendFileRequest(command, "up.bin");
        RunUpload(*mConnection, At("up.bin"), level.form);
        const peer::Request request = mPeer->Requests().back();
        peer::ParamReader params(request.params);
        EXPECT_EQ(params.U64(), file.size());
        // U64 has already consumed the size, so what is left must be the file and nothing after
        // it.
        EXPECT_EQ(params.Raw(params.left()), file) << "the file went inside the request";
        continue;
      }
      SendRequest(command);
      RunUpload(*mConnection, At("up.bin"), level.form);
      const peer::Exchange exchange = NextExchange();
      EXPECT_EQ(exchange.problem, "");
      EXPECT_EQ(ChunksOf(exchange), size.chunks);
      EXPECT_EQ(exchange.received, file);
      ExpectChunkFrames(exchange);
      ExpectBareAnswers(exchange);
      if (level.form == FileForm::kChunks2) {
        // The second protocol has the client speak first: its 79 comes before any chunk frame.
        EXPECT_EQ(CommandsOf(exchange).front(), 79u) << "the client is ready";
      }
    }
  }
}

TEST_F(TransferChunks, DownloadsAtEachLevelAndSize) {
  for (const Level& level : kLevels) {
    ASSERT_TRUE(Open(level.version));
    for (uint32_t i = 0; i < std::size(kSizes); ++i) {
      const Size& size = kSizes[i];
      // At 849 the command picks the reply that SetUp prepared for this size; at the other levels
      // one command serves all sizes and the script set below carries the file.
      const uint32_t command = level.form == FileForm::kContents ? kFetchesWhole + i : kFetchesFile;
      SCOPED_TRACE("level " + std::to_string(level.version) + ", " + std::to_string(size.bytes) + " bytes");
      const peer::Bytes file = PatternBytes(size.bytes);
      mTransfers.Script(kFetchesFile,
                        ScriptFor(level.form, peer::TransferScript::Direction::kDownload, file));
      MutexLock hold(*mConnection->get_Mutex());
      SendRequest(command);
      const std::unique_ptr<PacketRcv> reply = RunDownload(*mConnection, At("down.bin"), level.form);
      if (level.form == FileForm::kContents) {
        EXPECT_FALSE(Exists("down.bin")) << "nothing came before the reply";
        // RunDownload has only handed back the reply here; this call takes the file out of it and
        // writes it to disk.
        ReadFileContents(reply.get(), At("down.bin"));
        EXPECT_EQ(ReadFile("down.bin"), file) << "the file came inside the reply";
        // Without this the next size would find the file already there and fail the check made
        // before ReadFileContents.
        std::filesystem::remove(mFolder / "down.bin");
        continue;
      }
      const peer::Exchange exchange = NextExchange();
      EXPECT_EQ(exchange.problem, "");
      // At the chunk levels down.bin stays between passes. The 0-byte pass at 870 therefore starts
      // with 102401 old bytes on disk and succeeds only if the download empties the file.
      EXPECT_EQ(ReadFile("down.bin"), file);
      // One acknowledgement per chunk, after the readiness answer of the second protocol.
      std::vector<uint32_t> answers(size.chunks.size() + (level.form == FileForm::kChunks2), 79);
      // For 102401 bytes that is two 79s at 850 and 870, and three at 871.
      EXPECT_EQ(CommandsOf(exchange), answers);
      ExpectBareAnswers(exchange);
    }
  }
}

TEST_F(TransferChunks, WideHandlesMakeEveryAnswerFrame34Bytes) {
  ASSERT_TRUE(Open(871, true));
  const peer::Bytes file = PatternBytes(102401);
  mTransfers.Script(kFetchesFile,
                    ScriptFor(FileForm::kChunks2, peer::TransferScript::Direction::kDownload, file));
  mTransfers.Script(kSendsFile, ScriptFor(FileForm::kChunks2, peer::TransferScript::Direction::kUpload));
  MutexLock hold(*mConnection->get_Mutex());
  // The download comes first because it creates wide.bin, which the upload then sends back; both
  // directions are compared with the same pattern.
  SendRequest(kFetchesFile);
  RunDownload(*mConnection, At("wide.bin"), FileForm::kChunks2);
  SendRequest(kSendsFile);
  RunUpload(*mConnection, At("wide.bin"), FileForm::kChunks2);
  const std::vector<peer::Exchange> exchanges = mTransfers.Exchanges(2);
  ASSERT_EQ(exchanges.size(), 2u);
  EXPECT_EQ(ReadFile("wide.bin"), file);
  EXPECT_EQ(exchanges[1].received, file);
  ExpectBareAnswers(exchanges[0], true);
  ExpectBareAnswers(exchanges[1], true);
  // One readiness answer and two acknowledgements, for the chunks of 102400 bytes and 1 byte.
  EXPECT_EQ(CommandsOf(exchanges[0]), (std::vector<uint32_t>{79, 79, 79}));
}

}  // namespace
}  // namespace zel::test
