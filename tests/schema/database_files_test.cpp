// The database's file operations against the peer, at each level where a file's form changes:
// the requests, the client's frames of each exchange, the files on the client and the results.
#include "runtime/errors/Errors.h"
#include "schema/DatabaseFiles.h"
#include "tests/schema/files_fixture.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

using D = OC_Gen_Database;

class DatabaseFiles : public FilesTest {};


TEST_F(DatabaseFiles, DumpBringsTheFileDownAtEachLevel) {
  const peer::Bytes kFile = {'d', 'b', '-', 'd', 'u', 'm', 'p'};  // chunks of 3, 3 and 1 bytes
  const peer::Bytes kRequest = {0x07,        // i8 7
                                0x00, 0x01,  // i16 1
                                0x00,        // bool false
                                0x80, 0x00,  // i16 0x8000
                                0x00, 0x00, 0x00, 0x01, 0x01, 'z'};  // the text
  for (uint16_t level : {849, 850, 870, 871}) {
    SCOPED_TRACE(level);
    Open(level);
    smart_ptr<I_Database> database = Database();
    if (Whole()) {
      Answer(kDatabase, D::kDump, peer::Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07} + kFile);
    } else {
      Script(D::kDump, Download(kFile));
    }
    database_files::Dump(DatabasePart(database), File("db.dump"), 7, 1, false, 0x8000, "z");
    EXPECT_EQ(Contents("db.dump"), "db-dump");
    EXPECT_TRUE(LockFreeForOthers());
    if (Whole()) {
      ExpectSent(kDatabase, {{D::kDump, kRequest}});
      continue;
    }
    const peer::Exchange exchange = NextExchangeFor(kDatabase, kRequest);
    // The readiness answer of the second protocol, then one acknowledgement per chunk.
    EXPECT_EQ(WiresOf(exchange), std::vector<peer::Bytes>(level >= 871 ? 4 : 3, AnswerFrame(79)));
  }
}

// Both loads send the first location's file and name the second by its path; the one with a
// result reads the dump result once every level of the lock has been let go.
TEST_F(DatabaseFiles, LoadDumpSendsTheDumpFileAtEachLevel) {
  const peer::Bytes kDumpResult = {0x01,                     // a result
                                   0x00, 0x00,               // flags: no warnings, no outputs
                                   0x00, 0x00, 0x00, 0x03,   // u32 3 successful
                                   0x00, 0x00, 0x00, 0x01};  // u32 1 failed
  for (uint16_t level : kLevels) {
    SCOPED_TRACE(level);
    Open(level);
    WriteFile("load.dump", kLoaded);
    smart_ptr<I_Database> database = Database();
    if (Whole()) {
      Answer(kDatabase, D::kLoadDumpWithResult, kDumpResult);
      Answer(kDatabase, D::kLoadDump, {});
    } else {
      Script(D::kLoadDumpWithResult, Upload(kDumpResult));
      Script(D::kLoadDump, Upload());
    }
    const peer::Bytes contents =
        Whole() ? peer::Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 'l', 'o', 'a', 'd'}
                : peer::Bytes{};  // u64 4, the file
    const peer::Bytes path = level >= 872 ? StrW(PathOf("load.dump")) : peer::Bytes{};
    const peer::Bytes rest = StrW(PathOf("second")) +                     // the second location
                             peer::Bytes{0xFB,                            // i8 -5, or u8 0xFB
                                         0x00, 0x00, 0x00, 0x02, 0x01, 'o', 'k'} +  // the text
                             path;
    const peer::Bytes kWithResult = peer::Bytes{0x00, 0x00, 0xFF, 0xFE} + contents + rest;  // u32
    const peer::Bytes kWithout = contents + rest;

    smart_ptr<DumpResult> result = database_files::LoadDump(
        DatabasePart(database), 0xFFFE, File("load.dump"), File("second"), -5, "ok");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->get_SuccessfulCount(), 3u);
    EXPECT_EQ(result->get_FailedCount(), 1u);
    database_files::LoadDump(DatabasePart(database), File("load.dump"), File("second"), 0xFB, "ok");
    EXPECT_TRUE(LockFreeForOthers());
    if (Whole()) {
      ExpectSent(kDatabase, {{D::kLoadDumpWithResult, kWithResult}, {D::kLoadDump, kWithout}});
      continue;
    }
    for (const peer::Bytes& request : {kWithResult, kWithout}) {
      const peer::Exchange exchange = NextExchangeFor(kDatabase, request);
      EXPECT_EQ(exchange.received, kLoaded);
      // Ready (second protocol), then the one chunk.
      std::vector<peer::Bytes> frames = {kLoadedChunk};
      if (level >= 871) frames.insert(frames.begin(), AnswerFrame(79));
      EXPECT_EQ(WiresOf(exchange), frames);
    }
  }
}

TEST_F(DatabaseFiles, DiagnoseToALocationOrAStream) {
  Open(871);
  smart_ptr<I_Database> database = Database();
  Answer(kDatabase, D::kDiagnose, {0x01,                                            // true
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02,  // u64 2
                                   'o', 'k'});
  EXPECT_TRUE(database_files::Diagnose(DatabasePart(database), File("report.txt"), 3));
  EXPECT_EQ(Contents("report.txt"), "ok");
  Answer(kDatabase, D::kDiagnoseToStream, {0x01});  // true; the stream gets nothing
  EXPECT_TRUE(database_files::Diagnose(DatabasePart(database), smart_ptr<I_OStream>(), 4));
  const std::vector<peer::Request> requests = Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].params, (peer::Bytes{0x00, 0x03, 0x01}));  // i16 3, a location
  EXPECT_EQ(requests[1].command, D::kDiagnoseToStream);
  EXPECT_EQ(requests[1].params, (peer::Bytes{0x00, 0x04}));        // i16 4 only
}

TEST_F(DatabaseFiles, ANullLocationIsRefusedBeforeAnythingIsSent) {
  Open(872);
  WriteFile("load.dump", kLoaded);
  smart_ptr<I_Database> database = Database();
  const OC_Gen_Database& part = DatabasePart(database);
  const std::vector<std::pair<const char*, std::function<void()>>> kCalls = {
      {"Dump", [&] { database_files::Dump(part, nullptr, 1, 2, true, 3, "x"); }},
      {"LoadDump with result, no dump file",
       [&] { database_files::LoadDump(part, 1, nullptr, File("second"), 1, "x"); }},
      {"LoadDump with result, no second",
       [&] { database_files::LoadDump(part, 1, File("load.dump"), nullptr, 1, "x"); }},
      {"LoadDump, no dump file",
       [&] { database_files::LoadDump(part, nullptr, File("second"), 1, "x"); }},
      {"LoadDump, no second",
       [&] { database_files::LoadDump(part, File("load.dump"), nullptr, 1, "x"); }},
  };
  for (const auto& [name, call] : kCalls) {
    SCOPED_TRACE(name);
    const xException raised = Raised(call);
    EXPECT_EQ(raised.get_ErrorCode(), err::kTransferNoLocation);
    EXPECT_STREQ(raised.what(), "null");
  }
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(ExchangeCount(), 0u);
  EXPECT_TRUE(LockFreeForOthers());
}

}  // namespace
}  // namespace zel::test
