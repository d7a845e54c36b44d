// SQLite BLOB handles: the parameter order of the two transfers, a short or failed read that
// leaves the caller's buffer alone, refused null data, and the owning database.
#include <array>
#include <cstring>
#include <vector>

#include "sqlite/SqliteBLOB.h"
#include "tests/sqlite/sqlite_fixture.h"

namespace zel::test {
namespace {

// Checks a BLOB proxy against a scripted peer: the exact parameter bytes it sends, the bytes it
// copies back and the error codes it raises. SetUp scripts the database's answer to the open
// request and opens the BLOB that the tests use through mBLOB. A test that expects a request first
// scripts the reply for that method on kBLOB, then makes the call. Where requests are compared,
// their number is taken before the call, so what SetUp sent stays out of the comparison.
class SqliteBLOBTest : public SqliteTest {
 protected:
  void SetUp() override {
    SqliteTest::SetUp();
    mDatabase = Database();
    mTable.On(kDatabase, peer::sqlite::database::kOpenBLOB,
              [](peer::ParamReader& ioRequest, peer::ParamWriter& outReply) {
                ioRequest.Str();
                ioRequest.Str();
                ioRequest.U64();
                ioRequest.Bool();
                outReply.Id(kBLOB);
              });
    mBLOB = mDatabase->OpenBLOB(String("main"), String("t"), 7, true);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use mBLOB
    // without checking it.
    ASSERT_TRUE(mBLOB);
  }
  void TearDown() override {
    // The BLOB goes before the database that opened it, and both go before the base class tears
    // down its part.
    mBLOB.reset();
    mDatabase.reset();
    SqliteTest::TearDown();
  }

  smart_ptr<osql::I_SqliteDatabase> mDatabase;
  smart_ptr<osql::I_SqliteBLOB> mBLOB;
};

peer::Bytes Counting(size_t inCount) {
  peer::Bytes bytes(inCount);
  // Sixteen bytes run from 0xA0 to 0xAF: all different and none zero, so a zeroed buffer or
  // shifted bytes cannot pass for them.
  for (size_t i = 0; i < inCount; ++i) bytes[i] = static_cast<uint8_t>(0xA0 + i);
  return bytes;
}

TEST_F(SqliteBLOBTest, ReadSendsCountThenOffsetAndCopiesTheBytes) {
  mTable.On(kBLOB, peer::sqlite::blob::kRead,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.Raw(Counting(16)); });
  const size_t before = Requests().size();
  std::array<uint8_t, 16> buffer{};
  mBLOB->Read(buffer.data(), 16, 32);
  const std::vector<peer::Request> sent = RequestsFrom(before);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].target, kBLOB);
  EXPECT_EQ(sent[0].params, (peer::Bytes{0x00, 0x00, 0x00, 0x10,     // u32 count 16
                                         0x00, 0x00, 0x00, 0x20}));  // u32 offset 32
  EXPECT_EQ(peer::Bytes(buffer.begin(), buffer.end()), Counting(16));
}

TEST_F(SqliteBLOBTest, AShortOrFailedReadLeavesTheBufferUntouched) {
  mTable.On(kBLOB, peer::sqlite::blob::kRead, [](peer::ParamReader&, peer::ParamWriter& outReply) {
    outReply.Raw(Counting(15));  // one byte short
  });
  std::array<uint8_t, 16> buffer;
  // 0xEE does not occur in the 15 reply bytes (0xA0 to 0xAE), so even a partial copy would show.
  buffer.fill(0xEE);
  EXPECT_EQ(ErrorCodeOf([&] { mBLOB->Read(buffer.data(), 16, 0); }), 0x82515u);
  mTable.OnError(kBLOB, peer::sqlite::blob::kRead, 0x4321, "BLOB closed");
  EXPECT_EQ(ErrorCodeOf([&] { mBLOB->Read(buffer.data(), 16, 0); }), 0x4321u);
  for (uint8_t byte : buffer) EXPECT_EQ(byte, 0xEE);
}

TEST_F(SqliteBLOBTest, WriteSendsCountThenTheBytesThenOffset) {
  mTable.OnEmpty(kBLOB, peer::sqlite::blob::kWrite);
  const size_t before = Requests().size();
  const uint8_t data[] = {0xDE, 0xAD, 0xBE, 0xEF};
  mBLOB->Write(data, 4, 0);
  EXPECT_EQ(RequestsFrom(before)[0].params,
            (peer::Bytes{0x00, 0x00, 0x00, 0x04,     // u32 count
                         0xDE, 0xAD, 0xBE, 0xEF,     // the bytes, no length before them
                         0x00, 0x00, 0x00, 0x00}));  // u32 offset
}

TEST_F(SqliteBLOBTest, NullDataWithACountIsRefusedAndSendsNothing) {
  const size_t before = Requests().size();
  EXPECT_EQ(ErrorCodeOf([&] { mBLOB->Read(nullptr, 4, 0); }), 0xA000u);
  EXPECT_EQ(ErrorCodeOf([&] { mBLOB->Write(nullptr, 4, 0); }), 0xA000u);
  EXPECT_EQ(Requests().size(), before);
}

TEST_F(SqliteBLOBTest, GetDatabaseIsNullOnceTheDatabaseIsGone) {
  mTable.On(kBLOB, peer::sqlite::blob::kGetDatabase,
            [](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.Id(kDatabase); });
  EXPECT_EQ(mBLOB->get_Database().get(), mDatabase.get());
  // The peer's script still answers kDatabase, so the null below is decided on the client. It also
  // shows that the BLOB does not keep its database alive.
  mDatabase.reset();
  EXPECT_FALSE(mBLOB->get_Database());
}

}  // namespace
}  // namespace zel::test
