// The client-side cursor: its reply read at each header level and server version, the counts
// refused before anything is allocated, navigation over its static buffer, and what it answers
// or refuses on the client.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sets/RowSet.h"
#include "runtime/errors/Errors.h"
#include "tests/sql/cursor_fixture.h"
#include "tests/support/error_code.h"

namespace zel::test {
namespace {

std::string TextOf(I_Table& inTable, const char* inName) {
  return inTable.get_Field(String(inName))->get_Value()->get_String(100).toUtf8();
}

double DoubleOf(I_Table& inTable, const char* inName) {
  return inTable.get_Field(String(inName))->get_Value()->get_Double();
}

// The header level decides the select String; the connection's server version decides the
// description items (type name from 867, default expression from 869), each on its own.
struct LevelCase {
  const char* name;
  uint16_t header;
  uint16_t server;
  bool selectText;
};
const LevelCase kLevels[] = {
    {"header 863, server 866", 0x35F, 0x362, false},
    {"header 863, server 870", 0x35F, 0x366, false},
    {"header 864, server 866", 0x360, 0x362, true},
    {"header 864, server 888", 0x360, 0x378, true},
    {"header 869, server 869", 0x365, 0x365, true},
    {"header 870, server 866", 0x366, 0x362, true},
    {"header 870, server 870", 0x366, 0x366, true},
    {"header 869, server 881", 0x365, 0x371, true},
};

TEST_F(ClientCursorTest, ReadsFieldsRowsAndSelectTextAtEachLevel) {
  for (const LevelCase& level : kLevels) {
    SCOPED_TRACE(level.name);
    mConnection->mServerVersion = level.server;
    ClientReply reply = ThreeRecords();
    reply.fields[2].typeName = "Name";  // read only from 867
    reply.fields[0].defaultExpression = "1 + 1";  // only from 869
    if (level.selectText) reply.selectText = "SELECT n, x, s FROM t";
    smart_ptr<I_Cursor> cursor = Load(reply, level.header);
    EXPECT_EQ(mBytesLeft, 0u) << "the whole part read, nothing beyond";
    EXPECT_EQ(cursor->get_FieldCount(), 3u);
    EXPECT_EQ(cursor->get_RecordCount(), 3u);
    EXPECT_EQ(cursor->get_Property84().toUtf8(), level.selectText ? "SELECT n, x, s FROM t" : "");
    EXPECT_EQ(cursor->get_Field(String("x"))->get_Type(), 13u);
    EXPECT_EQ(cursor->get_Field(String("n"))->get_DefaultExpression().toUtf8(),
              level.server >= 0x365 ? "1 + 1" : "");
    ASSERT_TRUE(cursor->First());
    EXPECT_EQ(LongOf(*cursor, "n"), 1);
    ASSERT_TRUE(cursor->Next());
    ASSERT_TRUE(cursor->Next());
    EXPECT_EQ(LongOf(*cursor, "n"), 3);
    EXPECT_DOUBLE_EQ(DoubleOf(*cursor, "x"), 3.5);
    EXPECT_EQ(TextOf(*cursor, "s"), "three");
  }
}

// The select String's bytes pinned by hand: one Long field "n", one record 7, text "q".
TEST_F(ClientCursorTest, ReadsAHandWrittenReply) {
  mConnection->mServerVersion = 0x362;  // 866: no type name, no default expression
  const Bytes params = Join({
      Be16(1), Be32(1),                          // one field, one record
      Be32(1), {0x01, 'n'},                      // name "n" (single-byte form)
      Be32(8),                                   // type Long
      {0x00}, Be32(4), {0x00, 0x00, 0x00},       // not nullable, length 4, three flags
      Be16(1), Be64(4), {0x00},                  // id 1, storage 4, no string flag
      {0x00},                                    // no default value
      {0x01, 0x00}, Be32(7),                     // the record: present, not null, 7
      Be32(1), {0x01, 'q'},                      // the select String
  });
  smart_ptr<I_Cursor> cursor = Load(params, 0x360);
  EXPECT_EQ(mBytesLeft, 0u);
  ASSERT_TRUE(cursor->First());
  EXPECT_EQ(LongOf(*cursor, "n"), 7);
  EXPECT_EQ(cursor->get_Property84().toUtf8(), "q");
}

// Counts that the bytes cannot hold are refused before the rows are made: without the check,
// 4 294 967 295 rows per field would be allocated.
TEST_F(ClientCursorTest, RefusesCountsBeyondTheReplyBeforeAllocating) {
  struct Case {
    const char* name;
    uint16_t fields;
    uint32_t records;
    size_t extraBytes;
  };
  const Case kCases[] = {
      {"every record of three fields", 3, 0xFFFFFFFF, 0},
      {"one record more than the bytes", 3, 4, 0},
      {"65535 fields with no descriptions", 0xFFFF, 1, 0},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    ClientReply reply;
    if (test.fields <= 3) reply = ThreeRecords();
    Bytes params = reply.Write(mConnection->mServerVersion);
    params[0] = static_cast<uint8_t>(test.fields >> 8);
    params[1] = static_cast<uint8_t>(test.fields);
    const Bytes count = Be32(test.records);
    std::copy(count.begin(), count.end(), params.begin() + 2);
    EXPECT_EQ(ErrorCodeOf([&] { Load(params, 0x35F); }), err::kMalformedFrame);
  }
}

// Long names make the descriptions pass the first check; the rows left fail the second.
TEST_F(ClientCursorTest, RefusesRowsBeyondWhatTheDescriptionsLeft) {
  ClientReply reply = ThreeRecords();
  for (FieldDesc& field : reply.fields) field.name += std::string(200, 'z');
  reply.records.pop_back();
  reply.recordCount = 300;  // 900 bytes of values at least: more than the 600 of the names
  Bytes params = reply.Write(mConnection->mServerVersion);
  EXPECT_EQ(ErrorCodeOf([&] { Load(params, 0x35F); }), err::kMalformedFrame);
}

// Every cut of a good reply fails in a checked read, never beyond the frame.
TEST_F(ClientCursorTest, EveryTruncatedReplyIsMalformed) {
  ClientReply reply = ThreeRecords();
  reply.selectText = "SELECT";
  const Bytes params = reply.Write(mConnection->mServerVersion);
  for (size_t size = 0; size < params.size(); ++size) {
    const Bytes cut(params.begin(), params.begin() + static_cast<long>(size));
    EXPECT_EQ(ErrorCodeOf([&] { Load(cut, 0x360); }), err::kMalformedFrame) << size << " bytes";
  }
}

TEST_F(ClientCursorTest, AnEmptyReplyGivesAnEmptyCursor) {
  smart_ptr<I_Cursor> cursor = Load(ClientReply{}, 0x35F);
  EXPECT_EQ(cursor->get_FieldCount(), 0u);
  EXPECT_TRUE(cursor->get_EOF());
  EXPECT_FALSE(cursor->First());
  EXPECT_EQ(cursor->SelectAllRecords(), nullptr);
  smart_ptr<I_Set> none = cursor->SelectNoneRecords();
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->get_IsEmpty());
}

// Records without fields carry no bytes: their count is taken, and nothing is read per record.
TEST_F(ClientCursorTest, RecordsWithoutFieldsReadNothing) {
  ClientReply reply;
  reply.recordCount = 0xFFFFFFFE;
  smart_ptr<I_Cursor> cursor = Load(reply, 0x35F);
  EXPECT_EQ(cursor->get_RecordCount(), 0xFFFFFFFEu);
  EXPECT_EQ(mBytesLeft, 0u);
}

TEST_F(ClientCursorTest, NavigatesByPosition) {
  smart_ptr<I_Cursor> cursor = Load(ThreeRecords(), 0x35F);
  // Loaded: the buffer stands on record 1 while the position is still 0.
  EXPECT_EQ(cursor->get_Position(), 1u);
  EXPECT_TRUE(cursor->get_BOF());
  EXPECT_FALSE(cursor->get_EOF());
  Walk(*cursor, kWalkOfThree);
  EXPECT_EQ(LongOf(*cursor, "n"), 1);
}

TEST_F(ClientCursorTest, PutPositionAndRecIDMoveTheBufferNotThePosition) {
  smart_ptr<I_Cursor> cursor = Load(ThreeRecords(), 0x35F);
  ASSERT_TRUE(cursor->put_Position(3));
  EXPECT_EQ(LongOf(*cursor, "n"), 3);
  EXPECT_TRUE(cursor->get_BOF());
  EXPECT_FALSE(cursor->put_Position(4));
  ASSERT_TRUE(cursor->put_RecID(2));
  EXPECT_EQ(cursor->get_Position(), 2u);
  EXPECT_TRUE(cursor->get_BOF());
}

TEST_F(ClientCursorTest, RefusesRecordChangesAndServerSlotsLocally) {
  smart_ptr<I_Cursor> cursor = Load(ThreeRecords(), 0x35F);
  smart_ptr<I_Table> table = cursor->get_Property82();
  struct Case {
    const char* name;
    std::function<void()> call;
    uint32_t code;
  };
  const std::vector<Case> cases = {
      {"AddRecord", [&] { cursor->AddRecord(); }, err::kCursor},
      {"DeleteRecord", [&] { cursor->DeleteRecord(1); }, err::kCursor},
      {"UpdateRecord", [&] { cursor->UpdateRecord(1); }, err::kCursor},
      {"DeleteAllRecords", [&] { cursor->DeleteAllRecords(nullptr); }, err::kCursor},
      {"UpdateAllRecords", [&] { cursor->UpdateAllRecords(nullptr); }, err::kCursor},
      {"DeleteCurrentRecord", [&] { cursor->DeleteCurrentRecord(); }, err::kCursor},
      {"put_Property82", [&] { cursor->put_Property82(table); }, err::kCursor},
      {"Method89", [&] { cursor->Method89(String("x")); }, err::kCursor},
      {"Method90", [&] { cursor->Method90(); }, err::kCursor},
      {"put_Property93", [&] { cursor->put_Property93(table); }, err::kCursor},
      {"put_Property94", [&] { cursor->put_Property94(cursor); }, err::kCursor},
      {"Truncate", [&] { cursor->Truncate(); }, err::kFeature},
      {"CreateKeyValue", [&] { cursor->CreateKeyValue(String("k"), 1); }, err::kFeature},
      {"DropKeyValue", [&] { cursor->DropKeyValue(nullptr); }, err::kFeature},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(ErrorCodeOf(test.call), test.code);
  }
  EXPECT_EQ(Raised([&] { cursor->Truncate(); }).get_ErrorString().toUtf8(), "Truncate for cursor");
  EXPECT_EQ(Raised([&] { cursor->CreateKeyValue(String("k"), 1); }).get_ErrorString().toUtf8(),
            "KeyValue_ForTable for cursor");
  EXPECT_EQ(Raised([&] { cursor->AddRecord(); }).get_ErrorString().toUtf8(), "");
  EXPECT_EQ(cursor->get_RecordCount(), 3u) << "the rows stay";
}

TEST_F(ClientCursorTest, AnswersOnTheClient) {
  ClientReply reply = ThreeRecords();
  reply.fields[0].storageSize = 4;
  reply.fields[1].storageSize = 8;
  reply.fields[2].storageSize = 255;
  smart_ptr<I_Cursor> cursor = Load(reply, 0x35F);
  EXPECT_EQ(cursor->get_RecordSize(), 267u);
  EXPECT_TRUE(cursor->get_IsReadOnly());
  EXPECT_TRUE(cursor->get_Property9());
  EXPECT_EQ(cursor->get_Name().toUtf8(), "");
  EXPECT_EQ(cursor->get_Field(uint16_t{0}), nullptr);
  EXPECT_EQ(cursor->get_Field(uint16_t{4}), nullptr);
  EXPECT_NE(cursor->get_Field(uint16_t{3}), nullptr);
  EXPECT_EQ(cursor->get_Field(String("S")).get(), cursor->get_Field(uint16_t{3}).get());
  EXPECT_EQ(cursor->get_FieldByID(2).get(), cursor->get_Field(String("x")).get());
  EXPECT_EQ(cursor->get_Database(), nullptr);
  EXPECT_EQ(cursor->get_Property81(), 0u);
  EXPECT_EQ(cursor->get_Links()->get_Count(), 0u);
  smart_ptr<I_Set> all = cursor->SelectAllRecords();
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->get_Count(), 3u);
  for (uint32_t id : {I_Connectable::kInterfaceId, I_Table::kInterfaceId, osql::I_Cursor::kInterfaceId,
                      I_ForeignPlugin::kInterfaceId}) {
    EXPECT_NE(cursor->QueryInterface(id), nullptr) << id;
  }
  // The table part answers as the cursor: its table slots lead to the cursor's.
  smart_ptr<I_Table> table = cursor->get_Property82();
  EXPECT_EQ(ErrorCodeOf([&] { table->AddRecord(); }), err::kCursor);
  EXPECT_EQ(table->get_RecordCount(), 3u);
}

TEST_F(ClientCursorTest, IsNeverRegistered) {
  ProxyRegistry registry;
  registry.AddRef();
  mConnection->mRegistry = &registry;
  smart_ptr<I_Cursor> first = Load(ThreeRecords(), 0x35F);
  smart_ptr<I_Cursor> second = Load(ThreeRecords(), 0x35F);
  EXPECT_EQ(registry.get_Count(), 0u);
  mConnection->mRegistry = nullptr;
}

}  // namespace
}  // namespace zel::test
