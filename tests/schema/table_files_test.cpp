// The table's file operations against the peer, at each level where a file's form changes:
// the requests, the client's frames of each exchange, the files on the client, the results,
// the lock while the file is written and the count given, and the failures.
#include <filesystem>
#include <future>
#include <thread>

#include "runtime/errors/Errors.h"
#include "schema/TableFiles.h"
#include "tests/schema/files_fixture.h"
#include "tests/support/lock_holder.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

using T = OC_Gen_Table;

class TableFiles : public FilesTest {};

// Every state the spy noted is the one given, and it noted at least one.
::testing::AssertionResult AllAre(const std::vector<std::string>& inStates, const char* inState) {
  if (inStates.empty()) return ::testing::AssertionFailure() << "the path was never asked";
  for (const std::string& state : inStates) {
    if (state != inState) return ::testing::AssertionFailure() << "the lock was " << state;
  }
  return ::testing::AssertionSuccess();
}

const peer::Bytes kDumped = {'d', 'u', 'm', 'p', 'e', 'd', '!'};  // chunks of 3, 3 and 1 bytes
const peer::Bytes kDumpedContents = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07,  // u64 7
                                     'd', 'u', 'm', 'p', 'e', 'd', '!'};
const peer::Bytes kLoadedContents = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04,  // u64 4
                                     'l', 'o', 'a', 'd'};
const peer::Bytes kNoProperties = {0x00, 0x00, 0x00, 0x00};  // a property container of 0

// The client's frames of a download of kDumped: the readiness answer of the second protocol,
// then one acknowledgement per chunk.
std::vector<peer::Bytes> DownloadAnswers(bool inSecondProtocol) {
  return std::vector<peer::Bytes>(inSecondProtocol ? 4 : 3, AnswerFrame(79));
}
// The client's frames of an upload of kLoaded: ready (second protocol), then the chunk.
std::vector<peer::Bytes> UploadFrames(bool inSecondProtocol) {
  if (inSecondProtocol) return {AnswerFrame(79), kLoadedChunk};
  return {kLoadedChunk};
}

TEST_F(TableFiles, DumpAndExportBringTheFileDownAtEachLevel) {
  const peer::Bytes kDumpRequest = {0xFE,        // i8 -2
                                    0x01, 0x02,  // i16 0x0102
                                    0x01,        // bool true
                                    0xFF, 0xFF,  // i16 0xFFFF
                                    0x00, 0x00, 0x00, 0x02, 0x01, 'a', 'b'};  // text up to its 0
  const peer::Bytes kExportRequest = peer::Bytes{0x00, 0x00, 0x00, 0x03} + kNoProperties;  // u32 3
  const peer::Bytes kExported = {0x00, 0x00, 0x00, 0x09};  // Export's u32, after the file
  for (uint16_t level : {849, 850, 870, 871}) {
    SCOPED_TRACE(level);
    Open(level);
    smart_ptr<I_Table> table = Table();
    if (Whole()) {
      Answer(kTable, T::kDump, kDumpedContents);
      Answer(kTable, T::kExport, kDumpedContents + kExported);
    } else {
      Script(T::kDump, Download(kDumped));
      Script(T::kExport, Download(kDumped, kExported));
    }
    smart_ptr<SpyLocation> dumped = Spy("dump.bin");
    table_files::Dump(TablePart(table), dumped, -2, 0x0102, true, 0xFFFF, "ab\0cd");
    EXPECT_EQ(Contents("dump.bin"), "dumped!");
    // In chunks the file is written while the lock is held; inside the reply, once every
    // level has been let go.
    EXPECT_TRUE(AllAre(dumped->TakeLockStates(), Whole() ? "free" : "held"));
    smart_ptr<SpyLocation> exported = Spy("export.bin");
    EXPECT_EQ(table_files::Export(TablePart(table), 3, exported, nullptr), 9u);
    EXPECT_EQ(Contents("export.bin"), "dumped!");
    EXPECT_TRUE(AllAre(exported->TakeLockStates(), Whole() ? "free" : "held"));
    EXPECT_TRUE(LockFreeForOthers());
    if (Whole()) {
      ExpectSent(kTable, {{T::kDump, kDumpRequest}, {T::kExport, kExportRequest}});
      continue;
    }
    EXPECT_TRUE(Requests().empty());
    for (const peer::Bytes& request : {kDumpRequest, kExportRequest}) {
      const peer::Exchange exchange = NextExchangeFor(kTable, request);
      EXPECT_EQ(WiresOf(exchange), DownloadAnswers(level >= 871));
    }
  }
}

TEST_F(TableFiles, LoadDumpAndImportSendTheFileAtEachLevel) {
  for (uint16_t level : kLevels) {
    SCOPED_TRACE(level);
    Open(level);
    WriteFile("load.bin", kLoaded);
    smart_ptr<I_Table> table = Table();
    const peer::Bytes kCount = {0x00, 0x00, 0x00, 0x0C};  // Import's u32: 12
    if (Whole()) {
      Answer(kTable, T::kLoadDump, {});
      Answer(kTable, T::kImport, kCount);
    } else {
      Script(T::kLoadDump, Upload());
      Script(T::kImport, Upload(kCount));
    }
    const peer::Bytes contents = Whole() ? kLoadedContents : peer::Bytes{};
    const peer::Bytes path = level >= 872 ? StrW(PathOf("load.bin")) : peer::Bytes{};
    const peer::Bytes kLoadDumpRequest =
        contents + peer::Bytes{0x05,                                  // i8 5
                               0x00, 0x00, 0x00, 0x02, 0x01, 'a', 'b'} + path;
    const peer::Bytes kImportRequest = peer::Bytes{0x00, 0x00, 0x00, 0x02} + contents +  // u32 2
                                       kNoProperties + peer::Bytes{0x00, 0x00, 0x00, 0x04} +  // u32 4
                                       path;

    table_files::LoadDump(TablePart(table), File("load.bin"), 5, "ab");
    smart_ptr<SpyRecords> records(new SpyRecords(5, mConnection));
    EXPECT_EQ(table_files::Import(TablePart(table), records.get(), 2, File("load.bin"), nullptr, 4),
              12u);
    EXPECT_EQ(records->get_RecordCount(), 12u);
    EXPECT_EQ(records->mLockWhenCounted, "held");
    EXPECT_TRUE(LockFreeForOthers());
    if (Whole()) {
      ExpectSent(kTable, {{T::kLoadDump, kLoadDumpRequest}, {T::kImport, kImportRequest}});
      continue;
    }
    for (const peer::Bytes& request : {kLoadDumpRequest, kImportRequest}) {
      const peer::Exchange exchange = NextExchangeFor(kTable, request);
      EXPECT_EQ(exchange.received, kLoaded);
      EXPECT_EQ(WiresOf(exchange), UploadFrames(level >= 871));
    }
  }
}

// This Import has no form with the file inside the request: below 850 it sends in the first
// chunk protocol as well.
TEST_F(TableFiles, ImportWithResultSendsInChunksAtEveryLevel) {
  const peer::Bytes kResult = {0x01,                     // a result
                               0x00, 0x00,               // flags: no warnings, no outputs
                               0x00, 0x00, 0x00, 0x07};  // u32 7
  for (uint16_t level : kLevels) {
    SCOPED_TRACE(level);
    Open(level);
    WriteFile("load.bin", kLoaded);
    smart_ptr<I_Table> table = Table();
    Script(T::kImportWithResult, Upload(kResult));
    smart_ptr<SpyRecords> records(new SpyRecords(5, mConnection));
    smart_ptr<ImportResult> result = table_files::Import(TablePart(table), records.get(), 1, 2,
                                                         File("load.bin"), nullptr, 4);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->get_AsULong(), 7u);
    EXPECT_EQ(records->get_RecordCount(), 7u);
    const peer::Exchange exchange = NextExchangeFor(
        kTable, peer::Bytes{0x00, 0x01,                 // u16 1
                            0x00, 0x00, 0x00, 0x02} +   // u32 2
                    kNoProperties + peer::Bytes{0x00, 0x00, 0x00, 0x04} +  // u32 4
                    (level >= 872 ? StrW(PathOf("load.bin")) : peer::Bytes{}));
    EXPECT_EQ(exchange.received, kLoaded);
    EXPECT_EQ(WiresOf(exchange), UploadFrames(level >= 871));
    EXPECT_TRUE(Requests().empty());
  }
}

TEST_F(TableFiles, AnImportThatBringsNoResultKeepsTheRecordCount) {
  Open(871);
  WriteFile("load.bin", kLoaded);
  Script(T::kImportWithResult, Upload({0x00}));  // no result
  smart_ptr<I_Table> table = Table();
  smart_ptr<SpyRecords> records(new SpyRecords(5, mConnection));
  EXPECT_FALSE(table_files::Import(TablePart(table), records.get(), 1, 2, File("load.bin"),
                                   nullptr, 4));
  EXPECT_EQ(records->get_RecordCount(), 5u);
  EXPECT_EQ(records->mLockWhenCounted, "");
}

// The report comes inside the reply at every level, read once every level of the lock (the
// caller's too) has been let go; without a location only the bool is read.
TEST_F(TableFiles, DiagnoseReadsTheReportFromTheReplyAtEveryLevel) {
  for (uint16_t level : {849, 871}) {
    SCOPED_TRACE(level);
    Open(level);
    smart_ptr<I_Table> table = Table();
    Answer(kTable, T::kDiagnose, {0x01,                                            // true
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03,  // u64 3
                                  'a', 'b', 'c'});
    smart_ptr<SpyLocation> report = Spy("report.txt");
    Thread_Mutex_Win& lock = *mConnection->get_Mutex();
    {
      MutexLock outer(lock);
      MutexLock inner(lock);
      EXPECT_TRUE(table_files::Diagnose(TablePart(table), report, 5));
      EXPECT_EQ(lock.Depth(), 2u);
    }
    EXPECT_EQ(Contents("report.txt"), "abc");
    EXPECT_TRUE(AllAre(report->TakeLockStates(), "free"));
    Answer(kTable, T::kDiagnose, {0x00});  // false, and nothing after it
    EXPECT_FALSE(table_files::Diagnose(TablePart(table), nullptr, 0x8001));
    const std::vector<peer::Request> requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].params, (peer::Bytes{0x00, 0x05, 0x01}));  // i16 5, a location
    EXPECT_EQ(requests[1].params, (peer::Bytes{0x80, 0x01, 0x00}));  // i16 0x8001, none
  }
}

TEST_F(TableFiles, DiagnoseToAnObjectAnswersFalseWithoutTheLock) {
  Open(871);
  LockHolder holder(*mConnection->get_Mutex());
  auto answer = std::async(std::launch::async,
                           [] { return table_files::Diagnose(smart_ptr<I_OStream>(), 1); });
  const bool answered = answer.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  holder.Release();
  EXPECT_TRUE(answered) << "it waited for the lock";
  EXPECT_FALSE(answer.get());
  EXPECT_TRUE(Requests().empty());
}

struct Refusal {
  const char* name;
  std::function<void(const OC_Gen_Table&, const smart_ptr<I_Location>&)> call;
};
const Refusal kRefusals[] = {
    {"Dump", [](const OC_Gen_Table& t, const smart_ptr<I_Location>& l) {
       table_files::Dump(t, l, 1, 2, false, 3, "x");
     }},
    {"LoadDump", [](const OC_Gen_Table& t, const smart_ptr<I_Location>& l) {
       table_files::LoadDump(t, l, 1, "x");
     }},
    {"Export", [](const OC_Gen_Table& t, const smart_ptr<I_Location>& l) {
       table_files::Export(t, 1, l, nullptr);
     }},
    {"Import with result", [](const OC_Gen_Table& t, const smart_ptr<I_Location>& l) {
       table_files::Import(t, nullptr, 1, 2, l, nullptr, 3);
     }},
    {"Import", [](const OC_Gen_Table& t, const smart_ptr<I_Location>& l) {
       table_files::Import(t, nullptr, 2, l, nullptr, 3);
     }},
};

TEST_F(TableFiles, ANullLocationIsRefusedBeforeAnythingIsSent) {
  for (uint16_t level : {849, 871}) {
    Open(level);
    smart_ptr<I_Table> table = Table();
    for (const Refusal& c : kRefusals) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(level));
      const xException raised = Raised([&] { c.call(TablePart(table), nullptr); });
      EXPECT_EQ(raised.get_ErrorCode(), err::kTransferNoLocation);
      EXPECT_STREQ(raised.what(), "null");
      EXPECT_TRUE(LockFreeForOthers());
    }
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(ExchangeCount(), 0u);
  }
}

// Under the first chunk protocol a file that cannot be read would leave the server waiting for
// a chunk; it is refused before the request instead, at every level, and the connection stays
// usable.
TEST_F(TableFiles, AMissingFileToSendIsRefusedBeforeAnythingIsSent) {
  for (uint16_t level : {849, 850, 871}) {
    Open(level);
    smart_ptr<I_Table> table = Table();
    for (const Refusal& c : {kRefusals[1], kRefusals[3], kRefusals[4]}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(level));
      const xException raised = Raised([&] { c.call(TablePart(table), File("missing.bin")); });
      EXPECT_EQ(raised.get_ErrorCode(), err::kFileMissing);
      EXPECT_EQ(std::string(raised.what()), PathOf("missing.bin"));
    }
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(ExchangeCount(), 0u);
    Answer(kTable, T::kFlush, {});
    table->Flush();
  }
}

// A failure on the client's side is raised once the final reply has passed its check; the
// exchange stays in step, so the next call goes through.
TEST_F(TableFiles, AFileThatDidNotGoThroughIsAnErrorNotASuccess) {
  for (uint16_t level : {849, 850, 871}) {
    SCOPED_TRACE(level);
    Open(level);
    smart_ptr<I_Table> table = Table();
    // The folder of the file does not exist: it cannot be written.
    const smart_ptr<I_Location> nowhere = File("no-folder/export.bin");
    if (Whole()) {
      Answer(kTable, T::kExport, kDumpedContents + peer::Bytes{0x00, 0x00, 0x00, 0x09});
    } else {
      Script(T::kExport, Download(kDumped, {0x00, 0x00, 0x00, 0x09}));
    }
    const xException raised = Raised([&] { table_files::Export(TablePart(table), 3, nowhere, nullptr); });
    EXPECT_EQ(raised.get_ErrorCode(), err::kFileError);  // the file's own error, its path first
    EXPECT_EQ(std::string(raised.what()).rfind(PathOf("no-folder/export.bin"), 0), 0u);
    EXPECT_TRUE(LockFreeForOthers());
    if (!Whole()) {
      const peer::Exchange exchange = NextExchange();
      // The first protocol's abort ends the exchange; the second refuses the first chunk and
      // waits for the final reply.
      EXPECT_EQ(WiresOf(exchange).back(), AnswerFrame(level >= 871 ? 87 : 69));
    }
    Answer(kTable, T::kFlush, {});
    table->Flush();
  }
}

TEST_F(TableFiles, AnUploadTheServerRefusedIsAnErrorAfterTheFinalReply) {
  Open(871);
  WriteFile("load.bin", kLoaded);
  smart_ptr<I_Table> table = Table();
  peer::TransferScript refusing = Upload();
  refusing.refuseChunk = 0;  // the server answers the chunk with 87, then its final reply 79
  Script(T::kLoadDump, refusing);
  const xException raised = Raised([&] { table_files::LoadDump(TablePart(table), File("load.bin"), 1, "x"); });
  EXPECT_EQ(raised.get_ErrorCode(), err::kTransferRefused);
  EXPECT_EQ(NextExchange().problem, "");
  Answer(kTable, T::kFlush, {});
  table->Flush();
}

TEST_F(TableFiles, TheServersErrorWhereAChunkIsDueIsRaisedAndTheLevelsComeBack) {
  for (uint16_t level : {849, 850, 871}) {
    SCOPED_TRACE(level);
    Open(level);
    smart_ptr<I_Table> table = Table();
    if (Whole()) {
      mTable->OnError(kTable, T::kDump, 0x4711, "No dump.");
    } else {
      // The first protocol's server sends its error as the final reply; the second's sends an
      // error frame, which the client refuses before the final reply comes.
      peer::TransferScript failing = Download(kDumped);
      failing.instead = level >= 871 ? peer::TransferScript::Instead::kError
                                     : peer::TransferScript::Instead::kFinalError;
      failing.insteadAt = 1;  // after the first chunk
      failing.finalError = 0x4711;
      failing.finalMessage = "No dump.";
      Script(T::kDump, failing);
    }
    Thread_Mutex_Win& lock = *mConnection->get_Mutex();
    MutexLock outer(lock);
    MutexLock inner(lock);
    const xException raised = Raised([&] {
      table_files::Dump(TablePart(table), File("dump.bin"), 1, 2, false, 3, "x");
    });
    EXPECT_EQ(raised.get_ErrorCode(), 0x4711u);
    EXPECT_EQ(raised.get_ErrorString().toUtf8(), "No dump.");
    EXPECT_EQ(lock.Depth(), 2u);
    EXPECT_FALSE(Exists("dump.bin")) << "the part received is removed";
  }
}

}  // namespace
}  // namespace zel::test
