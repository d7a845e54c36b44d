// The cursor tests' fixture: replies written from descriptions, the peer's field list and rows.
#include "tests/sql/cursor_fixture.h"

#include <functional>
#include <map>
#include <utility>

#include "runtime/packets/PacketRcv.h"
#include "tests/support/peer_session.h"

namespace zel::test {

namespace {

// A field's length and storage size both come from inStorage, so a description built here cannot
// have the two differ. A test that needs that changes the field afterwards.
FieldDesc Desc(const std::string& inName, uint16_t inID, uint32_t inType, uint64_t inStorage,
               uint64_t inHandle) {
  FieldDesc field;
  field.handle = inHandle;
  field.name = inName;
  field.type = inType;
  field.maxLength = static_cast<uint32_t>(inStorage);
  field.id = inID;
  field.storageSize = inStorage;
  return field;
}

}  // namespace

FieldDesc LongDesc(const std::string& inName, uint16_t inID, uint64_t inHandle) {
  return Desc(inName, inID, 8, 4, inHandle);
}
FieldDesc DoubleDesc(const std::string& inName, uint16_t inID, uint64_t inHandle) {
  return Desc(inName, inID, 13, 8, inHandle);
}
FieldDesc StringDesc(const std::string& inName, uint16_t inID, uint32_t inLength,
                     uint64_t inHandle) {
  FieldDesc field = Desc(inName, inID, 19, inLength, inHandle);
  field.stringFlag = true;
  return field;
}

// Six bytes for a Long: 7 becomes 01 00 and then 00 00 00 07, the form ReadsAHandWrittenReply
// spells out by hand.
void PutLong(peer::ParamWriter& ioOut, int32_t inValue) { ioOut.Bool(true).Bool(false).I32(inValue); }
void PutDouble(peer::ParamWriter& ioOut, double inValue) { ioOut.Bool(true).Bool(false).F64(inValue); }
void PutText(peer::ParamWriter& ioOut, const std::string& inText) {
  ioOut.Bool(true).Bool(false).StrA(inText);
}

// The order is the wire order: both counts, all descriptions, all records, then the text. Tests
// overwrite the counts in place at bytes 0 to 1 and 2 to 5, so nothing may be put before them.
Bytes ClientReply::Write(uint16_t inDescriptionLevel) const {
  peer::ParamWriter out;
  out.U16(static_cast<uint16_t>(fields.size()));
  // UINT32_MAX means "count the records", so that number itself cannot be sent this way. Tests
  // patch the bytes for it, or use 0xFFFFFFFE.
  out.U32(recordCount != UINT32_MAX ? recordCount : static_cast<uint32_t>(records.size()));
  for (const FieldDesc& field : fields) peer::WriteFieldDescription(out, field, inDescriptionLevel, false);
  for (const peer::ParamWriter& record : records) out.Raw(record.bytes());
  // Written whatever the header level, which this method does not know. The caller sets it only
  // for a level that reads it (0x360 and up in kLevels), or its bytes stay unread.
  if (selectText != nullptr) out.StrA(selectText);
  return out.bytes();
}

ClientReply ThreeRecords() {
  ClientReply reply;
  reply.fields = {LongDesc("n", 1), DoubleDesc("x", 2), StringDesc("s", 3, 20)};
  const char* texts[] = {"one", "two", "three"};
  for (int i = 0; i < 3; ++i) {
    peer::ParamWriter record;
    PutLong(record, i + 1);
    PutDouble(record, i + 1.5);
    PutText(record, texts[i]);
    reply.records.push_back(std::move(record));
  }
  return reply;
}

// When the maker throws, mBytesLeft keeps the value of the Load before, so it tells something only
// after a Load that returned.
smart_ptr<I_Cursor> ClientCursorTest::Load(const Bytes& inParams, uint16_t inHeaderLevel) {
  ReplyOf reply(inParams, inHeaderLevel);
  smart_ptr<I_Cursor> cursor = osql::MakeCursorProxy(
      0, smart_ptr<I_Connection>(mConnection.get()), nullptr, 1, 1, reply.get());
  mBytesLeft = reply.BytesLeft();
  return cursor;
}

// A missing field, a missing value and a stored -1 all give -1, so test rows should not use -1 as
// data.
int32_t LongOf(I_Table& inTable, const char* inName) {
  smart_ptr<I_Field> field = inTable.get_Field(String(inName));
  if (!field) return -1;
  smart_ptr<I_Value> value = field->get_Value();
  return value ? value->get_Long() : -1;
}

// Each step starts where the one before it ended, so rows cannot be reordered or dropped alone.
// Past either end the record stays on the last one reached: 3 after the end, 1 before the start.
const std::vector<Step> kWalkOfThree = {
    {"Next", true, false, false, 1},   // from 0 it is First
    {"Next", true, false, false, 2},
    {"Next", true, false, false, 3},
    {"Next", false, false, true, 3},   // position 4: after the last
    {"Next", false, false, true, 3},
    {"Prev", true, false, false, 3},   // from 4 it is Last
    {"Prev", true, false, false, 2},
    {"Prev", true, false, false, 1},
    {"Prev", false, true, false, 1},   // position 0 whatever the buffer says
    {"Prev", false, true, false, 1},
    {"Last", true, false, false, 3},
    {"First", true, false, false, 1},
};

void Walk(I_Cursor& ioCursor, const std::vector<Step>& inSteps) {
  // A move name outside these four makes at() throw, which fails the test.
  const std::map<std::string, std::function<bool()>> moves = {
      {"First", [&] { return ioCursor.First(); }},
      {"Last", [&] { return ioCursor.Last(); }},
      {"Next", [&] { return ioCursor.Next(); }},
      {"Prev", [&] { return ioCursor.Prev(); }},
  };
  int index = 0;
  for (const Step& step : inSteps) {
    SCOPED_TRACE(std::to_string(index++) + " " + step.move);
    EXPECT_EQ(moves.at(step.move)(), step.answer);
    EXPECT_EQ(ioCursor.get_BOF(), step.bof);
    EXPECT_EQ(ioCursor.get_EOF(), step.eof);
    EXPECT_EQ(ioCursor.get_RecID(), step.record);
    // Field numbers start at 1. The first field must be a Long holding its record's number, as "n"
    // and "a" do, which proves that the row moved along with RecID.
    EXPECT_EQ(LongOf(ioCursor, ioCursor.get_Field(uint16_t{1})->get_Name().toUtf8().c_str()),
              static_cast<int32_t>(step.record));
  }
}

// Call it before ServeFieldList, which copies mLevel. A failed ASSERT here leaves only this method
// and the test body runs on.
void ServerCursorTest::Start(uint16_t inLevel) {
  mLevel = inLevel;
  peer::SessionSettings settings;
  settings.serverVersion = inLevel;
  // Cursors send a release when they end, so it gets an answer in every test; TearDown accepts no
  // unexpected call.
  mMethods.OnEmpty(kCursor, kRelease);
  mMethods.Serve(settings);
  mPeer = peer::SessionPeer::Start(std::move(settings), peer::SessionPeer::Options{}, mRows.Handler());
  ASSERT_NE(mPeer, nullptr);
  mConnection = OpenConnectionTo(*mPeer);
  ASSERT_NE(mConnection, nullptr);
}

void ServerCursorTest::TearDown() {
  // The connection is null when Start failed or the test dropped it.
  if (mConnection) mConnection->Close(true);
  EXPECT_EQ(mMethods.Unexpected(), "");
}

void ServerCursorTest::ServeFieldList(uint32_t inRecordCount) {
  // A local copy lets the handler, which runs later, capture the level by value instead of through
  // the fixture.
  const uint16_t level = mLevel;
  mMethods.OnCoded(kCursor, kFieldList, [=](peer::ParamReader&, peer::ParamWriter& outReply) {
    outReply.U16(2).U16(0).U32(inRecordCount);
    peer::WriteFieldDescription(outReply, LongDesc("a", 1, 0x301), level, true);
    peer::WriteFieldDescription(outReply, LongDesc("b", 2, 0x302), level, true);
    return uint32_t{9};
  });
}

// Row {1, 10} becomes twelve bytes, two Longs in field order. The keys of inAnswers count fetches
// from 0, so {0, refusal} refuses the first one.
void ServerCursorTest::ServeRows(const std::vector<std::vector<int32_t>>& inRows,
                                 std::map<size_t, peer::RecordSetScript::Answer> inAnswers) {
  peer::RecordSetScript script;
  for (const std::vector<int32_t>& row : inRows) {
    peer::ParamWriter values;
    for (int32_t value : row) PutLong(values, value);
    script.records.push_back(values.bytes());
  }
  script.answers = std::move(inAnswers);
  mRows.Add(kCursor, std::move(script));
}

// Without a reply packet the cursor asks the peer for its field list, so that answer must be set
// up before this call.
smart_ptr<I_Cursor> ServerCursorTest::Make(uint32_t inKind) {
  return osql::MakeCursorProxy(kCursor, mConnection, nullptr, 2, inKind, nullptr);
}

size_t ServerCursorTest::Count(uint64_t inTarget, uint32_t inMethod) const {
  size_t n = 0;
  for (const peer::Request& request : mMethods.Requests()) {
    // Adds 1 for a match and 0 otherwise. Requests answered with an error count too.
    n += request.target == inTarget && request.command == inMethod;
  }
  return n;
}

}  // namespace zel::test
