// The readers of SQLite replies on literal bytes: column lists, the execute reply's order, and
// counts or lengths beyond what arrived, which leave the reader's result as it was.
#include <gtest/gtest.h>

#include <array>

#include "platform/sql/SqliteQueryResult.h"
#include "sqlite/SqliteReaders.h"
#include "tests/support/error_code.h"
#include "tests/support/packet_pair.h"

namespace zel::test {
namespace {

const Bytes kOneColumn = {
    0x00, 0x00, 0x00, 0x01,             // u32 column count 1
    0x00, 0x00, 0x00, 0x01, 0x01, 'a',  // first list: "a"
    0x00, 0x00, 0x00, 0x01, 0x01, 'b',  // second list: "b"
    0x00, 0x00, 0x00, 0x01, 0x01, 'c',  // third list: "c"
    0x00, 0x00, 0x00, 0x00,             // fourth list: ""
};

TEST(SqliteReaders, ColumnListsComeInWireOrder) {
  ReplyOf reply(kOneColumn);
  osql::SqliteColumns columns;
  osql::ReadSqliteColumns(*reply.get(), columns);
  ASSERT_EQ(columns.get_Count(), 1u);
  EXPECT_EQ(columns.mLists[0][0], String("a"));
  EXPECT_EQ(columns.mLists[1][0], String("b"));
  EXPECT_EQ(columns.mLists[2][0], String("c"));
  EXPECT_EQ(columns.mLists[3][0], String());
  EXPECT_EQ(reply.BytesLeft(), 0u);
}

TEST(SqliteReaders, AColumnCountBeyondTheBytesIsRefusedBeforeRoomIsMade) {
  const Bytes kCases[] = {
      {0x10, 0x00, 0x00, 0x00},  // 0x10000000 columns, nothing more
      {0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // 2 columns, 4 empty Strings
      Bytes(kOneColumn.begin(), kOneColumn.end() - 1),               // the last String cut short
  };
  for (const Bytes& bytes : kCases) {
    ReplyOf reply(bytes);
    osql::SqliteColumns columns;
    columns.mLists[0].push_back(String("kept"));
    EXPECT_EQ(ErrorCodeOf([&] { osql::ReadSqliteColumns(*reply.get(), columns); }), 0x82515u);
    ASSERT_EQ(columns.mLists[0].size(), 1u);
    EXPECT_EQ(columns.mLists[0][0], String("kept"));
  }
}

TEST(SqliteReaders, RowsClaimingMoreThanArrivedAreRefused) {
  ReplyOf reply({0x00, 0x00, 0x00, 0x02,  // two rows
                 0x00, 0x00, 0x00, 0x01,  // the first: one value
                 0x00});                  // absent, and then nothing
  smart_ptr<osql::SqliteRows> rows;
  EXPECT_EQ(ErrorCodeOf([&] { osql::ReadSqliteRows(*reply.get(), rows); }), 0x82515u);
  EXPECT_FALSE(rows);
}

TEST(SqliteReaders, TheExecuteReplyReadsTheRowIDBeforeTheAffectedRecords) {
  ReplyOf reply({0x00, 0x00, 0x00, 0x06,                            // flags: bits 1 and 2
                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,    // i64 row id 256
                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03});  // i64 affected 3
  smart_ptr<osql::SqliteQueryResult> result(new osql::SqliteQueryResult);
  bool askedForCursor = false;
  const uint32_t flags = osql::ReadExecuteReply(*reply.get(), *result, [&] {
    askedForCursor = true;
    return smart_ptr<osql::I_SqliteCursor>();
  });
  EXPECT_EQ(flags, 6u);
  EXPECT_FALSE(askedForCursor);
  EXPECT_EQ(result->get_LastInsertedRowID(), 256);
  EXPECT_EQ(result->get_AffectedRecords(), 3);
  EXPECT_EQ(reply.BytesLeft(), 0u);
}

TEST(SqliteReaders, AShortExecuteReplyLeavesTheResultAlone) {
  ReplyOf reply({0x00, 0x00, 0x00, 0x06,                            // flags: bits 1 and 2
                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00});  // the row id alone
  smart_ptr<osql::SqliteQueryResult> result(new osql::SqliteQueryResult);
  EXPECT_EQ(ErrorCodeOf([&] {
              osql::ReadExecuteReply(*reply.get(), *result,
                                     [] { return smart_ptr<osql::I_SqliteCursor>(); });
            }),
            0x82515u);
  EXPECT_EQ(result->get_LastInsertedRowID(), 0);
  EXPECT_EQ(result->get_AffectedRecords(), 0);
}

TEST(SqliteReaders, BlobBytesShortOfTheCountCopyNothing) {
  ReplyOf reply({0x01, 0x02, 0x03});
  std::array<uint8_t, 4> buffer{0xEE, 0xEE, 0xEE, 0xEE};
  EXPECT_EQ(ErrorCodeOf([&] { osql::ReadBlobBytes(*reply.get(), buffer.data(), 4); }), 0x82515u);
  EXPECT_EQ(buffer, (std::array<uint8_t, 4>{0xEE, 0xEE, 0xEE, 0xEE}));
  osql::ReadBlobBytes(*reply.get(), buffer.data(), 3);
  EXPECT_EQ(buffer, (std::array<uint8_t, 4>{0x01, 0x02, 0x03, 0xEE}));
}

}  // namespace
}  // namespace zel::test
