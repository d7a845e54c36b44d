// A dynamic buffer's windows: which fetch each move sends, which record the fields then show,
// and deletions that shift the later records down without moving row data.
#include "tests/runtime/rows/record_buffer_fixture.h"

namespace zel::test {
namespace {

using Fetch = std::tuple<uint8_t, uint32_t, uint32_t>;
using FetchList = std::vector<Fetch>;

class RecordBufferWindow : public RecordBufferTest {};

TEST_F(RecordBufferWindow, AnEmptySetAsksNothing) {
  Serve(RecordSet(0));
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(0, 4);
  EXPECT_FALSE(buffer->First());
  EXPECT_FALSE(buffer->Last());
  EXPECT_FALSE(buffer->GoToRecord(1));
  EXPECT_TRUE(Fetches().empty());
}

TEST_F(RecordBufferWindow, LastThenPrevAcrossTheWindowStart) {
  Serve(RecordSet(25));
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(25, 10);
  ASSERT_TRUE(buffer->Last());
  EXPECT_EQ(Shown(), 25u);
  EXPECT_EQ(mFakes[0]->CurrentRow(), 4u) << "record 25 sits in row 5";
  ASSERT_TRUE(buffer->GoToRecord(21));
  ASSERT_TRUE(buffer->Prev());
  EXPECT_EQ(buffer->get_CurrentRecord(), 20u);
  EXPECT_EQ(Shown(), 20u);
  ASSERT_TRUE(buffer->Prev());  // inside the window from 11 to 20: no request
  EXPECT_EQ(Shown(), 19u);
  EXPECT_EQ(Fetches(), (FetchList{{108, 5, 10}, {100, 20, 10}, {112, 21, 10}}));
  EXPECT_EQ(FieldFaults(), 0u);
}

TEST_F(RecordBufferWindow, NextFromTheLastRowSendsTheWindowEndOrTheKey) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "by key" : "by record number");
    Serve(RecordSet(25, byKey));
    smart_ptr<DynamicBuffer> buffer = MakeBuffer(25, 10, byKey);
    ASSERT_TRUE(buffer->First());
    for (uint32_t r = 2; r <= 11; ++r) {
      ASSERT_TRUE(buffer->Next());
      EXPECT_EQ(Shown(), r);
    }
    ASSERT_TRUE(buffer->Prev());  // back over the window start: from record 11 (key 1011)
    EXPECT_EQ(Shown(), 10u);
    const uint32_t base = byKey ? 1000 : 0;
    EXPECT_EQ(Fetches(), (FetchList{{102, 0, 10}, {110, base + 10, 10}, {112, base + 11, 10}}));
    EXPECT_EQ(FieldFaults(), 0u);
  }
}

// 300 records in windows of 256: the last window holds 44 rows, and the rows after them hold
// what the window before left there. Moving on past record 300 ends the set; every move is
// counted, so a buffer that kept answering cannot hold the test up.
TEST_F(RecordBufferWindow, AShortLastWindowEndsAtItsLastRow) {
  constexpr uint32_t kCount = 300;
  constexpr uint32_t kWindow = 256;
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "by key" : "by record number");
    Serve(RecordSet(kCount, byKey));
    smart_ptr<DynamicBuffer> buffer = MakeBuffer(kCount, kWindow, byKey);
    uint32_t seen = 0;
    for (bool more = buffer->First(); more && seen <= kCount + 5; more = buffer->Next()) {
      ++seen;
      ASSERT_EQ(Shown(), seen) << "only rows that arrived are shown";
    }
    EXPECT_EQ(seen, kCount);
    EXPECT_EQ(buffer->get_CurrentRecord(), kCount);
    EXPECT_TRUE(buffer->get_IsEOF());
    const uint32_t base = byKey ? 1000 : 0;
    EXPECT_EQ(Fetches(), (FetchList{{102, 0, kWindow}, {110, base + kWindow, kWindow},
                                    {110, base + kCount, kWindow}}))
        << "the next window goes on from the last row that arrived";
    // Once more from the last window, reached from the end.
    mRows.ClearSeen();
    ASSERT_TRUE(buffer->Last());
    EXPECT_EQ(Shown(), kCount);
    EXPECT_FALSE(buffer->Next());
    EXPECT_EQ(buffer->get_CurrentRecord(), kCount);
    EXPECT_FALSE(buffer->GoToRecord(kCount + 1)) << "a record whose row did not arrive";
    EXPECT_EQ(buffer->get_CurrentRecord(), kCount);
    EXPECT_EQ(FieldFaults(), 0u);
  }
}

// Past the end the window is empty; the next Next asks again from the record shown last, and
// finds a record the set has gained since.
TEST_F(RecordBufferWindow, NextPastTheEndAsksAgainFromTheLastRecord) {
  for (uint32_t window : {1u, 4u}) {
    for (bool byKey : {false, true}) {
      SCOPED_TRACE(std::to_string(window) + (byKey ? " by key" : " by record number"));
      Serve(RecordSet(3, byKey));
      smart_ptr<DynamicBuffer> buffer = MakeBuffer(3, window, byKey);
      ASSERT_TRUE(buffer->Last());
      EXPECT_FALSE(buffer->Next());
      EXPECT_FALSE(buffer->Next());
      mRows.Add(kRecordSet, RecordSet(4, byKey));
      buffer->put_RecordCount(4);
      ASSERT_TRUE(buffer->Next());
      EXPECT_EQ(buffer->get_CurrentRecord(), 4u);
      EXPECT_EQ(Shown(), 4u);
      const uint32_t from = byKey ? 1003 : 3;
      EXPECT_EQ(Fetches(), (FetchList{{108, window == 1 ? 1u : 3u, window}, {110, from, window},
                                      {110, from, window}, {110, from, window}}));
      EXPECT_EQ(FieldFaults(), 0u);
    }
  }
}

TEST_F(RecordBufferWindow, AWindowOfOneRowFetchesOnEveryMove) {
  Serve(RecordSet(5));
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(5, 1);
  ASSERT_TRUE(buffer->First());
  ASSERT_TRUE(buffer->Next());
  ASSERT_TRUE(buffer->Next());
  ASSERT_TRUE(buffer->Prev());
  EXPECT_EQ(Shown(), 2u);
  ASSERT_TRUE(buffer->Last());
  EXPECT_EQ(Shown(), 5u);
  EXPECT_FALSE(buffer->Next()) << "no record after the last";
  EXPECT_EQ(buffer->get_CurrentRecord(), 5u);
  EXPECT_TRUE(buffer->get_IsEOF());
  EXPECT_EQ(Fetches(), (FetchList{{102, 0, 1}, {110, 1, 1}, {110, 2, 1}, {112, 3, 1}, {108, 1, 1},
                                {110, 5, 1}}));
}

TEST_F(RecordBufferWindow, GoToRecordAlwaysFetchesAndAMissLeavesTheRecord) {
  Serve(RecordSet(30));
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(30, 10);
  ASSERT_TRUE(buffer->GoToRecord(17));
  EXPECT_EQ(Shown(), 17u);
  ASSERT_TRUE(buffer->GoToRecord(17));
  EXPECT_FALSE(buffer->GoToRecord(45)) << "the server has no such rows";
  EXPECT_EQ(buffer->get_CurrentRecord(), 17u);
  EXPECT_EQ(Fetches(), (FetchList{{100, 10, 10}, {100, 10, 10}, {100, 40, 10}}));
}

TEST_F(RecordBufferWindow, DeletingInAFullWindowShiftsTheLaterRecordsDown) {
  Serve(RecordSet(20));
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(20, 10);
  ASSERT_TRUE(buffer->GoToRecord(3));
  buffer->DeleteRecord();
  EXPECT_EQ(buffer->get_RecordCount(), 19u);
  EXPECT_EQ(buffer->get_CurrentRecord(), 3u);
  EXPECT_EQ(Shown(), 4u) << "record 3 now reads row 4";
  for (uint32_t r = 4; r <= 9; ++r) ASSERT_TRUE(buffer->Next());
  EXPECT_EQ(buffer->get_CurrentRecord(), 9u);
  EXPECT_EQ(Shown(), 10u) << "record 9 is the old record 10, in row 10";
  EXPECT_EQ(mFakes[0]->CurrentRow(), 9u);
  EXPECT_EQ(Fetches().size(), 1u);
  EXPECT_EQ(FieldFaults(), 0u);
}

TEST_F(RecordBufferWindow, DeletingTheLastOccupiedRowStepsBack) {
  Serve(RecordSet(4));
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(4, 4);
  ASSERT_TRUE(buffer->Last());
  buffer->DeleteRecord();  // record 4, the last row
  EXPECT_EQ(buffer->get_CurrentRecord(), 3u);
  EXPECT_EQ(Shown(), 3u);
  ASSERT_TRUE(buffer->First());
  buffer->DeleteRecord();  // record 1: record 2 takes its number
  EXPECT_EQ(Shown(), 2u);
  buffer->DeleteRecord();  // the window's only record left is the old record 3
  EXPECT_EQ(buffer->get_RecordCount(), 1u);
  EXPECT_EQ(FieldFaults(), 0u);
}

// Records 1 to 5 in windows of four: the last window holds record 5 alone. Deleting it leaves
// the window empty, and the records before it come in a window of their own.
TEST_F(RecordBufferWindow, DeletingTheOnlyRecordOfAShortWindowFetchesTheOnesBefore) {
  Serve(RecordSet(5));
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(5, 4);
  ASSERT_TRUE(buffer->Last());
  mRows.Add(kRecordSet, RecordSet(4));  // the server deletes it too
  buffer->DeleteRecord();
  EXPECT_EQ(buffer->get_RecordCount(), 4u);
  EXPECT_EQ(buffer->get_CurrentRecord(), 4u);
  EXPECT_EQ(Shown(), 4u) << "no row the window did not receive";
  EXPECT_EQ(Fetches(), (FetchList{{108, 1, 4}, {108, 4, 4}}));
  EXPECT_EQ(FieldFaults(), 0u);
}

TEST_F(RecordBufferWindow, DeletingWithAWindowOfOneRow) {
  struct Case {
    const char* name;
    uint32_t deleted;
    Fetch refetch;    // after the deletion
    uint32_t current;
    uint32_t shown;   // the old number of what the fields show
  };
  const Case kCases[] = {
      {"the first record", 1, {102, 0, 1}, 1, 2},
      {"a middle record", 3, {110, 2, 1}, 3, 4},
      {"the last record", 5, {108, 1, 1}, 4, 4},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Serve(RecordSet(5));
    smart_ptr<DynamicBuffer> buffer = MakeBuffer(5, 1);
    ASSERT_TRUE(buffer->GoToRecord(c.deleted));
    // The server deletes the record too: its later records shift down.
    peer::RecordSetScript after = RecordSet(5);
    after.records.erase(after.records.begin() + (c.deleted - 1));
    mRows.Add(kRecordSet, after);
    mRows.ClearSeen();
    buffer->DeleteRecord();
    EXPECT_EQ(buffer->get_RecordCount(), 4u);
    EXPECT_EQ(buffer->get_CurrentRecord(), c.current);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Fetches(), FetchList{c.refetch});
    EXPECT_EQ(FieldFaults(), 0u);
  }
}

TEST_F(RecordBufferWindow, AppendingTakesTheNextRowOrOpensTheNextWindow) {
  Serve(RecordSet(6));
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(6, 4);
  ASSERT_TRUE(buffer->Last());  // records 5 and 6 in rows 1 and 2
  mFakes[1]->SetValue("70");
  buffer->AppendRecord();
  EXPECT_EQ(buffer->get_RecordCount(), 7u);
  EXPECT_EQ(buffer->get_CurrentRecord(), 7u);
  EXPECT_EQ(mFakes[1]->RowText(2), "70") << "the new record went into row 3";
  EXPECT_EQ(mFakes[2]->RowText(2), "") << "a field not set is blank";
  EXPECT_FALSE(mFakes[1]->get_IsChanged());
  EXPECT_EQ(buffer->PrepareNewRecord(), 8u);
  EXPECT_EQ(FieldFaults(), 0u);
}

// A record appended after the rows of a short window is one of the window's records.
TEST_F(RecordBufferWindow, ARecordAppendedToAShortWindowIsReachedWithoutARequest) {
  Serve(RecordSet(6));
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(6, 4);
  ASSERT_TRUE(buffer->Last());  // records 5 and 6 in rows 1 and 2
  mFakes[1]->SetValue("70");
  buffer->AppendRecord();  // record 7, row 3
  ASSERT_TRUE(buffer->Prev());
  ASSERT_TRUE(buffer->Next());
  EXPECT_EQ(buffer->get_CurrentRecord(), 7u);
  EXPECT_EQ(Shown(), 7u);
  EXPECT_EQ(Fetches(), (FetchList{{108, 2, 4}}));
  EXPECT_EQ(FieldFaults(), 0u);
}

TEST_F(RecordBufferWindow, CountingChangedFields) {
  Serve(RecordSet(2));
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(2, 2);
  mFakes[2]->SetValue("x");
  EXPECT_EQ(buffer->CountChangedFields(false), 1u);
  EXPECT_EQ(buffer->CountChangedFields(true), 3u) << "untouched fields are marked changed";
}

}  // namespace
}  // namespace zel::test
