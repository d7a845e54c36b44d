// The table's records against the peer's scripted rows: the record write and read-back, add,
// update, delete, blank, the moves, and what each does to the record buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors/xException.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/ProxyMakers.h"
#include "tests/schema/table_fixture.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

constexpr uint32_t kEnd = 0xF7F7F7F7;

void SetLong(I_Table& ioTable, const char* inName, int32_t inValue) {
  smart_ptr<I_Field> field = ioTable.get_Field(String(inName));
  field->get_Value()->put_Long(inValue);
  field->put_IsChanged(true);
}

bool Changed(I_Table& inTable, const char* inName) {
  return inTable.get_Field(String(inName))->get_IsChanged();
}

class TableRecords : public TableTest {
 protected:
  // A table of (RecID, OID, a, b) with the rows given, on its first record.
  smart_ptr<I_Table> Open(const std::vector<std::vector<int32_t>>& inRows) {
    ServeFieldList(kTable, TwoLongs(), static_cast<uint32_t>(inRows.size()));
    ServeRows(kTable, inRows);
    return MakeTableProxy(kTable, mConnection);
  }
  // The last request of the method.
  peer::Request Last(uint32_t inMethod) const {
    peer::Request found;
    for (const peer::Request& request : Requests()) {
      if (request.command == inMethod) found = request;
    }
    return found;
  }
  size_t Count(uint32_t inMethod) const {
    size_t n = 0;
    for (const peer::Request& request : Requests()) n += request.command == inMethod;
    return n;
  }
};

// AddRecord marks every untouched user field changed: a new record carries a value for each.
TEST_F(TableRecords, AddRecordWritesEveryUntouchedFieldAndReadsBackTheSystemFields) {
  Start();
  smart_ptr<I_Table> table = Open({{10, 20}, {11, 21}});
  SetLong(*table, "a", 7);
  mMethods.On(kTable, OC_Gen_Table::kAddRecord, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.U32(3);                      // the new record's id
    out.U32(1);                      // RecID
    PutRecID(out, 3);
    out.U32(2);                      // OID
    PutOID(out, 1003);
    out.U32(kEnd);
  });
  EXPECT_EQ(table->AddRecord(), 3u);
  EXPECT_EQ(Last(OC_Gen_Table::kAddRecord).params,
            (Bytes{0x00, 0x02,                                    // two changed user fields
                   0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x07,  // a: present, not null, 7
                   0x00, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x14}));  // b: its current 20
  EXPECT_EQ(table->get_RecID(), 3u);
  EXPECT_EQ(LongOf(*table, "a"), 7);
  EXPECT_FALSE(Changed(*table, "a"));  // stored with the new row
  EXPECT_FALSE(Changed(*table, "RecID"));
}

TEST_F(TableRecords, AddRecordAnsweringZeroTakesBackTheMarksItSet) {
  Start();
  smart_ptr<I_Table> table = Open({{10, 20}});
  SetLong(*table, "a", 7);
  mMethods.On(kTable, OC_Gen_Table::kAddRecord,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(0); });
  EXPECT_EQ(table->AddRecord(), 0u);
  EXPECT_TRUE(Changed(*table, "a"));    // the application's change stays
  EXPECT_FALSE(Changed(*table, "b"));   // the mark-all's is taken back
  EXPECT_EQ(table->get_RecID(), 1u);    // the buffer is where it was
}

TEST_F(TableRecords, AWrittenRecordOfNoChangeIsTwoZeroBytes) {
  Start();
  smart_ptr<I_Table> table = Open({{10, 20}});
  mMethods.On(kTable, OC_Gen_Table::kUpdateRecord,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(kEnd); });
  table->UpdateRecord(0);
  EXPECT_EQ(Last(OC_Gen_Table::kUpdateRecord).params,
            (Bytes{0x00, 0x00, 0x00, 0x01,  // the current record's id
                   0x00, 0x00}));           // no changed field, nothing after
}

// SetBlank blanks the user fields that are not method fields, on the client alone; the add
// that follows carries the blank value (null here) and nothing for the method field.
TEST_F(TableRecords, SetBlankBlanksTheUserFieldsButNotTheMethodFields) {
  Start();
  std::vector<FieldDesc> fields = SystemFields();
  FieldDesc a = LongField(kUserA, "a", 3);
  a.nullable = true;
  FieldDesc m = LongField(kUserB, "m", 4);
  m.nullable = true;
  m.isMethod = true;
  fields.push_back(a);
  fields.push_back(m);
  fields[0].nullable = true;  // a system field that could be blanked
  ServeFieldList(kTable, fields, 1);
  ServeRows(kTable, {{10, 20}});
  smart_ptr<I_Table> table = MakeTableProxy(kTable, mConnection);
  ASSERT_EQ(LongOf(*table, "a"), 10);
  const size_t requests = Requests().size();

  table->SetBlank(0);
  EXPECT_EQ(Requests().size(), requests);  // nothing sent
  EXPECT_TRUE(table->get_Field(String("a"))->get_Value()->get_IsNull());
  EXPECT_FALSE(table->get_Field(String("m"))->get_Value()->get_IsNull());
  EXPECT_EQ(LongOf(*table, "m"), 20);
  EXPECT_EQ(table->get_RecID(), 1u);  // the system fields are left alone

  mMethods.On(kTable, OC_Gen_Table::kAddRecord, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.U32(2).U32(kEnd);
  });
  EXPECT_EQ(table->AddRecord(), 2u);
  EXPECT_EQ(Last(OC_Gen_Table::kAddRecord).params,
            (Bytes{0x00, 0x01,                 // one field
                   0x00, 0x01, 0x01, 0x01}));  // a: present, null
}

// The count is the number of pairs that follow: a system field's stray changed flag is not
// counted, since only user fields are written.
TEST_F(TableRecords, TheRecordWritesCountIsThePairsItWrites) {
  Start();
  smart_ptr<I_Table> table = Open({{10, 20}});
  SetLong(*table, "b", 5);
  table->get_Field(String("OID"))->put_IsChanged(true);
  mMethods.On(kTable, OC_Gen_Table::kUpdateRecord,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(kEnd); });
  table->UpdateRecord(0);
  EXPECT_EQ(Last(OC_Gen_Table::kUpdateRecord).params,
            (Bytes{0x00, 0x00, 0x00, 0x01,                                // record 1
                   0x00, 0x01,                                            // one pair
                   0x00, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x05}));     // b: 5
}

TEST_F(TableRecords, UpdateRecordSendsOnlyTheChangedFieldsAndStoresTheRow) {
  Start();
  smart_ptr<I_Table> table = Open({{10, 20}, {11, 21}});
  SetLong(*table, "b", 5);
  mMethods.On(kTable, OC_Gen_Table::kUpdateRecord, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.U32(3);  // a, computed by the server
    PutLong(out, 99);
    out.U32(kEnd);
  });
  table->UpdateRecord(0);
  EXPECT_EQ(Last(OC_Gen_Table::kUpdateRecord).params,
            (Bytes{0x00, 0x00, 0x00, 0x01,                                // record 1
                   0x00, 0x01,                                            // one field
                   0x00, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x05}));     // b: 5
  EXPECT_EQ(LongOf(*table, "a"), 99);
  EXPECT_FALSE(Changed(*table, "a"));
  EXPECT_FALSE(Changed(*table, "b"));
}

// A record the buffer cannot reach: its row is not the current one, so nothing is stored into
// the current record's row; the window is fetched again on the next move.
TEST_F(TableRecords, UpdateRecordAfterAFailedGoToInvalidatesInsteadOfStoring) {
  Start();
  smart_ptr<I_Table> table = Open({{10, 20}, {11, 21}});
  SetLong(*table, "a", 7);
  mMethods.On(kTable, OC_Gen_Table::kUpdateRecord,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(kEnd); });
  const size_t fetches = mRows.Count(kTable);
  table->UpdateRecord(9);  // beyond the record count
  EXPECT_EQ(Last(OC_Gen_Table::kUpdateRecord).params,
            (Bytes{0x00, 0x00, 0x00, 0x09, 0x00, 0x01, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x07}));
  EXPECT_FALSE(Changed(*table, "a"));
  ASSERT_TRUE(table->FirstRecord());
  EXPECT_GT(mRows.Count(kTable), fetches);  // refetched
  EXPECT_EQ(LongOf(*table, "a"), 10);       // record 1 as the server has it, not 7
}

TEST_F(TableRecords, AReadBackPositionOutsideTheListIsMalformed) {
  Start();
  smart_ptr<I_Table> table = Open({{10, 20}});
  for (uint32_t position : {0u, 5u, 0xF7F7F7F6u}) {
    SCOPED_TRACE(position);
    mMethods.On(kTable, OC_Gen_Table::kUpdateRecord, [position](peer::ParamReader&, peer::ParamWriter& out) {
      out.U32(position);
      PutLong(out, 1);
      out.U32(kEnd);
    });
    EXPECT_EQ(Raised([&] { table->UpdateRecord(0); }).get_ErrorCode(), err::kMalformedFrame);
  }
}

// Below 869 the read-back is one value per method field: from the first field after an add,
// from the first user field after an update.
TEST_F(TableRecords, BelowLevel869TheReadBackIsTheMethodFields) {
  Start(0x364);
  std::vector<FieldDesc> fields = SystemFields();
  fields[0].isMethod = true;  // RecID and OID, computed
  fields[1].isMethod = true;
  fields.push_back(LongField(kUserA, "a", 3));
  FieldDesc m = LongField(kUserB, "m", 4);
  m.isMethod = true;
  fields.push_back(m);
  ServeFieldList(kTable, fields, 1);
  {
    peer::RecordSetScript script;
    peer::ParamWriter values;
    PutRecID(values, 1);
    PutOID(values, 1001);
    PutLong(values, 10);
    PutLong(values, 11);
    script.records.push_back(values.bytes());
    script.keys.push_back(1);
    mRows.Add(kTable, std::move(script));
  }
  smart_ptr<I_Table> table = MakeTableProxy(kTable, mConnection);

  mMethods.On(kTable, OC_Gen_Table::kAddRecord, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.U32(2);
    PutRecID(out, 2);   // the method fields among the system fields
    PutOID(out, 1002);
    PutLong(out, 50);   // m
  });
  SetLong(*table, "a", 7);
  EXPECT_EQ(table->AddRecord(), 2u);
  EXPECT_EQ(Last(OC_Gen_Table::kAddRecord).params,
            (Bytes{0x00, 0x01, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x07}));  // a only
  EXPECT_EQ(LongOf(*table, "m"), 50);

  mMethods.On(kTable, OC_Gen_Table::kUpdateRecord,
              [](peer::ParamReader&, peer::ParamWriter& out) { PutLong(out, 60); });  // m only
  SetLong(*table, "a", 8);
  table->UpdateRecord(0);
  EXPECT_EQ(LongOf(*table, "m"), 60);
}

TEST_F(TableRecords, WithoutACurrentRecordDeleteAndUpdateRaiseBeforeSending) {
  Start();
  smart_ptr<I_Table> table = Open({});
  mMethods.On(kTable, OC_Gen_Table::kGetRecordCount,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(0); });
  const std::vector<std::pair<const char*, std::function<void()>>> kCalls = {
      {"update current", [&] { table->UpdateRecord(0); }},
      {"delete current", [&] { table->DeleteRecord(0); }},
      {"delete unreachable", [&] { table->DeleteRecord(4); }},
  };
  for (const auto& [name, call] : kCalls) {
    SCOPED_TRACE(name);
    const xException error = Raised(call);
    EXPECT_EQ(error.get_ErrorCode(), err::kNoRecord);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), "");
  }
  EXPECT_EQ(Count(OC_Gen_Table::kUpdateRecord), 0u);
  EXPECT_EQ(Count(OC_Gen_Table::kDeleteRecord), 0u);
}

TEST_F(TableRecords, DeleteRecordByIdMovesThereFirstAndDropsTheRow) {
  Start();
  smart_ptr<I_Table> table = Open({{10, 20}, {11, 21}});
  mMethods.OnEmpty(kTable, OC_Gen_Table::kDeleteRecord);
  table->DeleteRecord(2);
  EXPECT_EQ(Last(OC_Gen_Table::kDeleteRecord).params, (Bytes{0x00, 0x00, 0x00, 0x02}));
}

// A table whose record buffer could not be made answers every record operation with 0x70504.
class TableWithoutBuffer final : public OC_Table {
 public:
  void CreateRecordBuffer() override { throw xFeatureError(err::kFeature, "no buffer here"); }

 private:
  ~TableWithoutBuffer() override = default;
};

TEST_F(TableRecords, WithoutARecordBufferRecordOperationsRaiseTheTableError) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 2);
  smart_ptr<I_Table> table = MakeProxy<TableWithoutBuffer, I_Table>(
      kTable, mConnection, [](TableWithoutBuffer& ioTable) { ioTable.LoadFields(); });
  ASSERT_TRUE(table);  // the failed creation was swallowed
  const size_t requests = Requests().size();
  const std::vector<std::pair<const char*, std::function<void()>>> kCalls = {
      {"AddRecord", [&] { table->AddRecord(); }},
      {"UpdateRecord", [&] { table->UpdateRecord(1); }},
      {"DeleteRecord", [&] { table->DeleteRecord(1); }},
      {"UpdateAllRecords", [&] { table->UpdateAllRecords(nullptr); }},
      {"put_RecID", [&] { table->put_RecID(1); }},
      {"FirstRecord", [&] { table->FirstRecord(); }},
      {"LastRecord", [&] { table->LastRecord(); }},
      {"NextRecord", [&] { table->NextRecord(); }},
      {"PrevRecord", [&] { table->PrevRecord(); }},
  };
  for (const auto& [name, call] : kCalls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Raised(call).get_ErrorCode(), err::kNoRecord);
  }
  EXPECT_EQ(Requests().size(), requests);
  EXPECT_EQ(table->get_RecID(), 0u);  // never raises
}

TEST_F(TableRecords, NavigationGoesThroughTheScriptedRows) {
  Start();
  smart_ptr<I_Table> table = Open({{10, 20}, {11, 21}, {12, 22}});
  ASSERT_TRUE(table->FirstRecord());
  std::vector<std::string> seen;
  do {
    seen.push_back(std::to_string(table->get_RecID()) + ":" + std::to_string(LongOf(*table, "a")));
  } while (table->NextRecord());
  EXPECT_EQ(seen, (std::vector<std::string>{"1:10", "2:11", "3:12"}));
  ASSERT_TRUE(table->LastRecord());
  EXPECT_EQ(table->get_RecID(), 3u);
  ASSERT_TRUE(table->PrevRecord());
  EXPECT_EQ(LongOf(*table, "b"), 21);
  EXPECT_TRUE(table->put_RecID(2));
  EXPECT_EQ(LongOf(*table, "a"), 11);
}

// A table whose record buffer takes windows of four rows.
class TableOfFourRowWindows final : public OC_Table {
 public:
  TableOfFourRowWindows() { mRowsPerPage = 4; }

 private:
  ~TableOfFourRowWindows() override = default;
};

// Six records in windows of four: the last window holds two. NextRecord ends at record 6 and
// shows no row the window did not receive; the moves are counted, so the test cannot hang.
TEST_F(TableRecords, NavigationEndsAtTheLastRowOfAShortLastWindow) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 6);
  ServeRows(kTable, {{10, 20}, {11, 21}, {12, 22}, {13, 23}, {14, 24}, {15, 25}});
  smart_ptr<I_Table> table = MakeProxy<TableOfFourRowWindows, I_Table>(
      kTable, mConnection, [](TableOfFourRowWindows& ioTable) { ioTable.LoadFields(); });
  std::vector<std::string> seen;
  for (bool more = table->FirstRecord(); more && seen.size() <= 8; more = table->NextRecord()) {
    seen.push_back(std::to_string(table->get_RecID()) + ":" + std::to_string(LongOf(*table, "a")));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1:10", "2:11", "3:12", "4:13", "5:14", "6:15"}));
  // The maker's first window, FirstRecord's, the second window and the answer that none follows.
  EXPECT_EQ(mRows.Count(kTable), 4u);
  EXPECT_FALSE(table->NextRecord());
}

TEST_F(TableRecords, FirstRecordOnAnEmptyCountAsksTheServerFirst) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 0);  // the list said no records
  ServeRows(kTable, {{10, 20}});
  smart_ptr<I_Table> table = MakeTableProxy(kTable, mConnection);
  mMethods.On(kTable, OC_Gen_Table::kGetRecordCount,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(1); });
  ASSERT_TRUE(table->FirstRecord());
  EXPECT_EQ(Count(OC_Gen_Table::kGetRecordCount), 1u);
  EXPECT_EQ(LongOf(*table, "a"), 10);
}

// The first fetch's server error is swallowed by the maker; the window counts as loaded only
// once its rows are stored, so the next move fetches again.
TEST_F(TableRecords, AServerErrorOnTheFirstFetchIsSwallowedAndTheNextMoveFetchesAgain) {
  Start();
  ServeFieldList(kTable, TwoLongs(), 2);
  peer::RecordSetScript script;
  for (uint32_t n = 1; n <= 2; ++n) {
    peer::ParamWriter values;
    PutRecID(values, n);
    PutOID(values, 1000 + n);
    PutLong(values, static_cast<int32_t>(9 + n));
    PutLong(values, static_cast<int32_t>(19 + n));
    script.records.push_back(values.bytes());
    script.keys.push_back(n);
  }
  script.answers[0] = {peer::RecordSetScript::Answer::Kind::kError, 0x7003, "Busy."};
  mRows.Add(kTable, std::move(script));
  smart_ptr<I_Table> table = MakeTableProxy(kTable, mConnection);
  ASSERT_TRUE(table);
  EXPECT_EQ(mRows.Count(kTable), 1u);
  ASSERT_TRUE(table->FirstRecord());
  EXPECT_EQ(mRows.Count(kTable), 2u);
  EXPECT_EQ(LongOf(*table, "a"), 10);
}

// Rows and read-backs are read with every level of the connection lock released, the
// caller's too.
TEST_F(TableRecords, TheLockIsReleasedWhileRowsAndReadBacksAreRead) {
  Start();
  std::vector<uint32_t> depths;
  smart_ptr<I_Buffered_Field> a = Recording(kUserA, nullptr);
  dynamic_cast<RecordingField&>(*a).mReadDepths = &depths;
  smart_ptr<I_Table> table = Open({{10, 20}, {11, 21}});
  mMethods.On(kTable, OC_Gen_Table::kAddRecord, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.U32(3);
    out.U32(1);
    PutRecID(out, 3);
    out.U32(2);
    PutOID(out, 1003);
    out.U32(3);
    PutLong(out, 70);
    out.U32(4);
    PutLong(out, 80);
    out.U32(kEnd);
  });
  Thread_Mutex_Win* lock = ConnectionLockOf(mConnection.get());
  {
    const HoldConnectionLock hold(mConnection.get());
    depths.clear();
    ASSERT_TRUE(table->NextRecord());  // a row fetch
    EXPECT_EQ(table->AddRecord(), 3u);  // a read-back
    EXPECT_EQ(lock->Depth(), 1u);       // the caller's level is back
  }
  EXPECT_EQ(depths, (std::vector<uint32_t>{0, 0}));
}

// The set, then the changed fields; the buffer's window no longer shows the server's rows, so
// it is fetched anew.
TEST_F(TableRecords, UpdateAllRecordsSendsTheSetAndTheChangesThenInvalidates) {
  Start();
  smart_ptr<I_Table> table = Open({{10, 20}, {11, 21}});
  SetLong(*table, "b", 5);
  mMethods.OnEmpty(kTable, OC_Gen_Table::kUpdateAllRecords);
  table->UpdateAllRecords(nullptr);
  EXPECT_EQ(Last(OC_Gen_Table::kUpdateAllRecords).params,
            (Bytes{0x00,                                                  // no set
                   0x00, 0x01,                                            // one field
                   0x00, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x05}));     // b: 5
  EXPECT_FALSE(table->NextRecord());
  const size_t fetches = mRows.Count(kTable);
  ASSERT_TRUE(table->FirstRecord());
  EXPECT_EQ(mRows.Count(kTable), fetches + 1);
  EXPECT_EQ(LongOf(*table, "b"), 20);
}

TEST_F(TableRecords, TruncateAndDeleteAllRecordsRenewTheBuffer) {
  Start();
  smart_ptr<I_Table> table = Open({{10, 20}, {11, 21}});
  mMethods.OnEmpty(kTable, OC_Gen_Table::kTruncate);
  mMethods.OnEmpty(kTable, OC_Gen_Table::kDeleteAllRecords);
  mMethods.On(kTable, OC_Gen_Table::kGetRecordCount,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(0); });
  const OC_Table_imp& imp = dynamic_cast<OC_Table_imp&>(*table);

  table->DeleteAllRecords(nullptr);
  EXPECT_EQ(Count(OC_Gen_Table::kGetRecordCount), 1u);  // asked again at once
  EXPECT_EQ(imp.RecordBufferObject()->get_RecordCount(), 0u);

  imp.RecordBufferObject()->put_RecordCount(2);
  table->Truncate();
  EXPECT_EQ(imp.RecordBufferObject()->get_RecordCount(), 0u);
  EXPECT_FALSE(table->FirstRecord());  // asks the count, which is 0
  EXPECT_EQ(Count(OC_Gen_Table::kGetRecordCount), 2u);
}

TEST_F(TableRecords, EofAndBofSendTheCurrentRecordId) {
  Start();
  smart_ptr<I_Table> table = Open({{10, 20}, {11, 21}});
  ASSERT_TRUE(table->NextRecord());
  mMethods.On(kTable, OC_Gen_Table::kGetEOF, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  mMethods.On(kTable, OC_Gen_Table::kGetBOF, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(false); });
  EXPECT_TRUE(table->get_EOF());
  EXPECT_EQ(Last(OC_Gen_Table::kGetEOF).params, (Bytes{0x00, 0x00, 0x00, 0x02}));
  EXPECT_FALSE(table->get_BOF());
  EXPECT_EQ(Last(OC_Gen_Table::kGetBOF).params, (Bytes{0x00, 0x00, 0x00, 0x02}));
}

}  // namespace
}  // namespace zel::test
