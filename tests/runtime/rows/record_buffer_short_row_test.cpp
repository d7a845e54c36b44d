// A window of one row over two u32 fields (the RecID, then a number) whose fetch fails part-way
// through a record: every field must be back inside its column before the next store, whether
// that store is a prepared record's append (navigate-by-key) or an update, in a dynamic buffer
// and in a cached one.
#include "tests/runtime/rows/record_buffer_fixture.h"

#include <ostream>
#include <string>

#include "runtime/rows/PacketCache.h"
#include "runtime/rows/RecordBufferCached.h"

namespace zel::test {
namespace {

using Answer = peer::RecordSetScript::Answer;

// Parameters of the reply to the first fetch: one record announced, its second field missing
// (39 bytes on the wire with the 26-byte header and the 4-byte trailer).
const peer::Bytes kCutRecord = {
    0x01,                    // bool: rows follow
    0x00, 0x00, 0x00, 0x01,  // u32 n: one record
    0x00, 0x00, 0x03, 0xE9,  // its RecID, 1001; the number field's u32 never comes
};

class TwoFieldBuffer : public RecordBufferTest {
 protected:
  void SetUp() override { ASSERT_EQ(oclient::OstranaInitC(100000), 1u); }
  void TearDown() override { oclient::OstranaShutDownC(); }

  // The record set holds record 1 (RecID 1001, number 10); the first fetch is answered with
  // inFirstAnswer.
  void ServeOneRecord(Answer inFirstAnswer) {
    peer::RecordSetScript set;
    peer::ParamWriter values;
    values.U32(1001).U32(10);
    set.records.push_back(peer::RecordOf(values));
    set.keys.push_back(1001);
    set.answers[0] = std::move(inFirstAnswer);
    Serve(set);
  }

  // A navigate-by-key buffer of one row over the record set, with one record counted.
  smart_ptr<DynamicBuffer> MakeOneRowBuffer(bool inCached) {
    mFakes = {smart_ptr<FakeField>(new FakeField(FakeField::Kind::kULong, "id")),
              smart_ptr<FakeField>(new FakeField(FakeField::Kind::kULong, "number"))};
    mFields = smart_ptr<FieldList>(new FieldList());
    for (const auto& field : mFakes) mFields->Append(smart_ptr<I_Buffered_Field>(field.get()));
    if (inCached) {
      return smart_ptr<DynamicBuffer>(new CachedBuffer(1, mFields, mConnection, kRecordSet, true));
    }
    return smart_ptr<DynamicBuffer>(new DynamicBuffer(1, 1, mFields, mConnection, kRecordSet, true));
  }

  void ExpectFieldsOnRow(uint32_t inRow) {
    for (const auto& field : mFakes) {
      EXPECT_EQ(field->CurrentRow(), inRow) << field->get_Name().toUtf8();
    }
  }

  void ChangeValues(const char* inId, const char* inNumber) {
    mFakes[0]->SetValue(inId);
    mFakes[1]->SetValue(inNumber);
  }
};

enum class Store { kPreparedAppend, kUpdate };

struct Case {
  const char* name;
  bool cached;
  Store store;
  friend void PrintTo(const Case& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};

class CutRecord : public TwoFieldBuffer, public ::testing::WithParamInterface<Case> {};

TEST_P(CutRecord, LeavesEveryFieldInsideItsColumnForTheNextStore) {
  const Case& c = GetParam();
  ServeOneRecord({Answer::Kind::kRaw, 0, "", kCutRecord});
  smart_ptr<DynamicBuffer> buffer = MakeOneRowBuffer(c.cached);
  // The owner prepares the row of a new record before a move fails.
  if (c.store == Store::kPreparedAppend) {
    EXPECT_EQ(buffer->PrepareNewRecord(), 2u);
  }

  EXPECT_EQ(Raised([&] { buffer->First(); }).get_ErrorCode(), err::kMalformedFrame);
  ExpectFieldsOnRow(0);

  ChangeValues("1002", "20");
  if (c.store == Store::kPreparedAppend) {
    buffer->AppendRecord();
    EXPECT_EQ(buffer->get_CurrentRecord(), 2u) << "the record number prepared for it";
    EXPECT_EQ(buffer->get_RecordCount(), 2u);
  } else {
    buffer->UpdateRecord();
  }
  EXPECT_EQ(mFakes[0]->RowText(0), "1002");
  EXPECT_EQ(mFakes[1]->RowText(0), "20");
  EXPECT_EQ(FieldFaults(), 0u) << "no move or store outside the column";

  ASSERT_TRUE(buffer->First()) << "the session is still in step";
  EXPECT_EQ(Shown(), 1u);
  EXPECT_EQ(FieldFaults(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    RecordBufferShortRow, CutRecord,
    ::testing::Values(Case{"DynamicPreparedAppend", false, Store::kPreparedAppend},
                      Case{"DynamicUpdate", false, Store::kUpdate},
                      Case{"CachedPreparedAppend", true, Store::kPreparedAppend},
                      Case{"CachedUpdate", true, Store::kUpdate}),
    [](const ::testing::TestParamInfo<Case>& inInfo) { return std::string(inInfo.param.name); });

// A full window fetched straight through FetchRows leaves the fields after its last row; the
// record prepared before it then gets a row inside the column rather than that position.
TEST_F(TwoFieldBuffer, APreparedRecordWhoseRowWasLeftIsPreparedAgain) {
  ServeOneRecord({});
  smart_ptr<DynamicBuffer> buffer = MakeOneRowBuffer(false);
  EXPECT_EQ(buffer->PrepareNewRecord(), 2u);
  ASSERT_EQ(buffer->FetchRows(1, DynamicBuffer::kFirst, 0), 1u);
  EXPECT_EQ(mFakes[0]->CurrentRow(), 1u) << "after the window's only row";

  ChangeValues("1002", "20");
  buffer->AppendRecord();
  EXPECT_EQ(buffer->get_CurrentRecord(), 2u);
  ExpectFieldsOnRow(0);
  EXPECT_EQ(mFakes[0]->RowText(0), "1002");
  EXPECT_EQ(mFakes[1]->RowText(0), "20");
}

}  // namespace
}  // namespace zel::test
