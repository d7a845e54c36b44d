// The table proxy's own file slots against the peer: each reaches the table's file operation
// with its arguments in order, in the form of the server's level, and the Imports give their
// counts to the table's own record buffer.
#include <future>

#include "schema/OC_Table.h"
#include "tests/schema/files_fixture.h"
#include "tests/schema/table_fixture.h"
#include "tests/support/lock_holder.h"

namespace zel::test {
namespace {

using T = OC_Gen_Table;

class TableFileSlots : public FilesTest {
 protected:
  // A table proxy made by its maker: the peer describes (RecID, OID) and no records, so its
  // record buffer fetches nothing.
  smart_ptr<I_Table> Made() {
    const uint16_t level = Level();
    mTable->OnCoded(kTable, 7, [level](peer::ParamReader&, peer::ParamWriter& out) {
      out.U16(0).U16(2).U32(0);
      for (const FieldDesc& field : SystemFields()) {
        peer::WriteFieldDescription(out, field, level, true);
      }
      return uint32_t{9};
    });
    return MakeTableProxy(kTable, mConnection);
  }
  static uint32_t CountOf(const smart_ptr<I_Table>& inTable) {
    return dynamic_cast<OC_Table_imp&>(*inTable).RecordBufferObject()->get_RecordCount();
  }
  // The requests the method table answered, the field list's left out.
  std::vector<peer::Request> Calls() const {
    std::vector<peer::Request> calls;
    for (const peer::Request& request : Requests()) {
      if (request.command != 7) calls.push_back(request);
    }
    return calls;
  }
};

const peer::Bytes kDumped = {'d', 'u', 'm', 'p', 'e', 'd', '!'};
const peer::Bytes kDumpedContents = peer::Bytes{0, 0, 0, 0, 0, 0, 0, 7} + kDumped;  // u64 7
const peer::Bytes kNoProperties = {0x00, 0x00, 0x00, 0x00};

TEST_F(TableFileSlots, EachFileSlotSendsItsArgumentsInTheLevelsForm) {
  const peer::Bytes kCount = {0x00, 0x00, 0x00, 0x0C};     // Import's u32: 12
  const peer::Bytes kExported = {0x00, 0x00, 0x00, 0x09};  // Export's u32
  const peer::Bytes kResult = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07};  // a result of 7
  for (uint16_t level : kLevels) {
    SCOPED_TRACE(level);
    Open(level);
    WriteFile("load.bin", kLoaded);
    smart_ptr<I_Table> table = Made();
    Answer(kTable, T::kDiagnose, peer::Bytes{0x01, 0, 0, 0, 0, 0, 0, 0, 0x02, 'o', 'k'});
    if (Whole()) {
      Answer(kTable, T::kDump, kDumpedContents);
      Answer(kTable, T::kExport, kDumpedContents + kExported);
      Answer(kTable, T::kLoadDump, {});
      Answer(kTable, T::kImport, kCount);
    } else {
      Script(T::kDump, Download(kDumped));
      Script(T::kExport, Download(kDumped, kExported));
      Script(T::kLoadDump, Upload());
      Script(T::kImport, Upload(kCount));
    }
    Script(T::kImportWithResult, Upload(kResult));  // in chunks at every level

    EXPECT_TRUE(table->Diagnose(File("report.txt"), 0x0102));
    EXPECT_EQ(Contents("report.txt"), "ok");
    table->Dump(File("dump.bin"), -2, 0x0304, true, 0x0506, "ab");
    EXPECT_EQ(Contents("dump.bin"), "dumped!");
    EXPECT_EQ(table->Export(3, File("export.bin"), nullptr), 9u);
    EXPECT_EQ(Contents("export.bin"), "dumped!");
    table->LoadDump(File("load.bin"), 5, "cd");
    EXPECT_EQ(table->Import(2, File("load.bin"), nullptr, 4), 12u);
    EXPECT_EQ(CountOf(table), 12u);
    smart_ptr<ImportResult> result = table->Import(1, 6, File("load.bin"), nullptr, 8);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->get_AsULong(), 7u);
    EXPECT_EQ(CountOf(table), 7u);
    EXPECT_TRUE(LockFreeForOthers());

    const peer::Bytes contents =
        Whole() ? peer::Bytes{0, 0, 0, 0, 0, 0, 0, 4} + kLoaded : peer::Bytes{};  // u64 4
    const peer::Bytes path = level >= 872 ? StrW(PathOf("load.bin")) : peer::Bytes{};
    const peer::Bytes kDiagnoseRequest = {0x01, 0x02, 0x01};  // i16 level, a location
    const peer::Bytes kDumpRequest = peer::Bytes{0xFE, 0x03, 0x04, 0x01, 0x05, 0x06} + StrA("ab");
    const peer::Bytes kExportRequest = peer::Bytes{0x00, 0x00, 0x00, 0x03} + kNoProperties;
    const peer::Bytes kLoadDumpRequest = contents + peer::Bytes{0x05} + StrA("cd") + path;
    const peer::Bytes kImportRequest = peer::Bytes{0x00, 0x00, 0x00, 0x02} + contents +
                                       kNoProperties + peer::Bytes{0x00, 0x00, 0x00, 0x04} + path;
    const peer::Bytes kImportWithResultRequest = peer::Bytes{0x00, 0x01, 0x00, 0x00, 0x00, 0x06} +
                                                 kNoProperties +
                                                 peer::Bytes{0x00, 0x00, 0x00, 0x08} + path;
    std::vector<peer::Request> calls = Calls();
    if (Whole()) {
      ASSERT_EQ(calls.size(), 5u);
      const std::pair<uint32_t, peer::Bytes> kSent[] = {
          {T::kDiagnose, kDiagnoseRequest}, {T::kDump, kDumpRequest},
          {T::kExport, kExportRequest},     {T::kLoadDump, kLoadDumpRequest},
          {T::kImport, kImportRequest}};
      for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].command, kSent[i].first) << i;
        EXPECT_EQ(calls[i].params, kSent[i].second) << i;
      }
    } else {
      ASSERT_EQ(calls.size(), 1u);  // the report comes inside the reply at every level
      EXPECT_EQ(calls[0].params, kDiagnoseRequest);
      for (const peer::Bytes& request :
           {kDumpRequest, kExportRequest, kLoadDumpRequest, kImportRequest}) {
        NextExchangeFor(kTable, request);
      }
    }
    const peer::Exchange withResult = NextExchangeFor(kTable, kImportWithResultRequest);
    EXPECT_EQ(withResult.received, kLoaded);
  }
}

TEST_F(TableFileSlots, AnImportThatBringsNoResultKeepsTheTablesRecordCount) {
  Open(871);
  WriteFile("load.bin", kLoaded);
  smart_ptr<I_Table> table = Made();
  dynamic_cast<OC_Table_imp&>(*table).RecordBufferObject()->put_RecordCount(5);
  Script(T::kImportWithResult, Upload({0x00}));  // no result
  EXPECT_FALSE(table->Import(1, 2, File("load.bin"), nullptr, 4));
  EXPECT_EQ(CountOf(table), 5u);
}

// Unlike the stub's local answer, the table's answers without waiting for the lock.
TEST_F(TableFileSlots, DiagnoseToAnObjectAnswersFalseWithoutTheLock) {
  Open(871);
  smart_ptr<I_Table> table = Made();
  LockHolder holder(*mConnection->get_Mutex());
  auto answer = std::async(std::launch::async,
                           [&] { return table->Diagnose(smart_ptr<I_OStream>(), 1); });
  const bool answered = answer.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  holder.Release();
  EXPECT_TRUE(answered) << "it waited for the lock";
  EXPECT_FALSE(answer.get());
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace zel::test
