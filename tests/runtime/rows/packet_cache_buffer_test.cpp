// The cached buffer: a window of one row through the process-wide cache that a start with a
// budget makes and the last stop deletes; rows seen before come back without a request, the
// changes drop what they make stale, and buffers of two connections with the same remote
// handle never share rows.
#include "tests/runtime/rows/record_buffer_fixture.h"

#include "runtime/rows/PacketCache.h"
#include "runtime/rows/RecordBufferCached.h"

namespace zel::test {
namespace {

using Fetch = std::tuple<uint8_t, uint32_t, uint32_t>;
using FetchList = std::vector<Fetch>;

class CachedBufferTest : public RecordBufferTest {
 protected:
  void SetUp() override { ASSERT_EQ(oclient::OstranaInitC(100000), 1u); }
  void TearDown() override { oclient::OstranaShutDownC(); }
  smart_ptr<CachedBuffer> MakeCached(uint32_t inRecordCount) {
    MakeFields();
    return smart_ptr<CachedBuffer>(
        new CachedBuffer(inRecordCount, mFields, mConnection, kRecordSet, false));
  }
};

TEST(PacketCacheLifetime, AStartWithABudgetMakesTheCacheAndTheLastStopDeletesIt) {
  ASSERT_EQ(oclient::OstranaInitC(0), 1u);
  EXPECT_EQ(GetPacketCache(), nullptr) << "a budget of 0: no cache";
  oclient::OstranaShutDownC();
  ASSERT_EQ(oclient::OstranaInitC(4096), 1u);
  OC_Cache* cache = GetPacketCache();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->get_Budget(), 4096u);
  ASSERT_EQ(oclient::OstranaInitC(99), 2u);
  EXPECT_EQ(GetPacketCache(), cache) << "a later start's budget is not used";
  oclient::OstranaShutDownC();
  EXPECT_EQ(GetPacketCache(), cache);
  oclient::OstranaShutDownC();
  EXPECT_EQ(GetPacketCache(), nullptr);
}

TEST_F(CachedBufferTest, RowsSeenBeforeComeFromTheCache) {
  Serve(RecordSet(5));
  smart_ptr<CachedBuffer> buffer = MakeCached(5);
  ASSERT_TRUE(buffer->First());
  ASSERT_TRUE(buffer->Next());
  ASSERT_TRUE(buffer->Next());
  ASSERT_TRUE(buffer->Prev());
  EXPECT_EQ(Shown(), 2u);
  ASSERT_TRUE(buffer->Prev());
  EXPECT_EQ(Shown(), 1u);
  ASSERT_TRUE(buffer->Last());
  EXPECT_EQ(Shown(), 5u);
  EXPECT_EQ(Fetches(), (FetchList{{100, 0, 1}, {100, 1, 1}, {100, 2, 1}, {100, 4, 1}}));
  EXPECT_EQ(GetPacketCache()->get_EntryCount(), 4u);
  buffer = nullptr;
  EXPECT_EQ(GetPacketCache()->get_EntryCount(), 0u) << "a buffer takes its rows along";
}

// A reply whose rows do not fit is not kept and loads nothing: the next First asks the server
// again.
TEST_F(CachedBufferTest, AMalformedReplyIsNotKept) {
  peer::RecordSetScript set = RecordSet(3);
  set.answers[0] = {peer::RecordSetScript::Answer::Kind::kTooMany, 0, ""};
  Serve(set);
  smart_ptr<CachedBuffer> buffer = MakeCached(3);
  EXPECT_EQ(Raised([&] { buffer->First(); }).get_ErrorCode(), err::kMalformedFrame);
  EXPECT_EQ(GetPacketCache()->get_EntryCount(), 0u);
  EXPECT_FALSE(buffer->Next()) << "nothing was loaded to move in";
  EXPECT_EQ(Fetches().size(), 1u);
  ASSERT_TRUE(buffer->First());
  EXPECT_EQ(Shown(), 1u);
  EXPECT_EQ(Fetches().size(), 2u);
}

TEST_F(CachedBufferTest, ChangesDropWhatTheyMakeStale) {
  Serve(RecordSet(9));
  smart_ptr<CachedBuffer> buffer = MakeCached(9);
  for (uint32_t r = 1; r <= 9; ++r) ASSERT_TRUE(buffer->GoToRecord(r));
  EXPECT_EQ(GetPacketCache()->get_EntryCount(), 9u);
  ASSERT_TRUE(buffer->GoToRecord(3));
  buffer->UpdateRecord();
  EXPECT_EQ(GetPacketCache()->get_EntryCount(), 8u);
  ASSERT_TRUE(buffer->GoToRecord(7));
  mRows.ClearSeen();
  buffer->DeleteRecord();  // records 7 to 9 go: the later ones shift down
  // The buffer shows the new record 7, fetched anew: 1 to 6 but 3, and the new 7.
  EXPECT_EQ(Fetches(), (FetchList{{100, 6, 1}}));
  EXPECT_EQ(GetPacketCache()->get_EntryCount(), 6u);
  buffer->Invalidate();
  EXPECT_EQ(GetPacketCache()->get_EntryCount(), 0u);
  EXPECT_FALSE(buffer->Next()) << "an invalidated buffer fetches again before it moves";
}

TEST_F(CachedBufferTest, TwoConnectionsWithTheSameHandleKeepTheirOwnRows) {
  Serve(RecordSet(3));
  smart_ptr<CachedBuffer> first = MakeCached(3);
  const std::vector<smart_ptr<FakeField>> firstFields = mFakes;
  const smart_ptr<FieldList> firstList = mFields;
  peer::RowFetchPeer otherRows;
  peer::RecordSetScript other;
  for (uint32_t r = 1; r <= 3; ++r) {
    peer::ParamWriter values;
    values.U32(r).U32(r * 1000).StrA("other " + std::to_string(r));
    other.records.push_back(peer::RecordOf(values));
  }
  otherRows.Add(kRecordSet, other);
  std::unique_ptr<peer::SessionPeer> otherPeer = peer::SessionPeer::Start({}, {}, otherRows.Handler());
  smart_ptr<I_Connection> otherConnection = oclient::CreateConnection(
      String("127.0.0.1"), String("demo"), String("demo"), nullptr, otherPeer->port(), 5);
  otherConnection->Open();
  MakeFields();
  smart_ptr<CachedBuffer> second(new CachedBuffer(3, mFields, otherConnection, kRecordSet, false));
  ASSERT_TRUE(first->First());
  ASSERT_TRUE(second->First());
  EXPECT_EQ(firstFields[2]->ValueText(), "row 1");
  EXPECT_EQ(mFakes[2]->ValueText(), "other 1");
  EXPECT_EQ(mRows.Count(kRecordSet), 1u);
  EXPECT_EQ(otherRows.Count(kRecordSet), 1u);
  second = nullptr;
  first = nullptr;
}

TEST(CachedBufferWithoutCache, FetchesStraightFromTheServer) {
  peer::RowFetchPeer rows;
  rows.Add(kRecordSet, RecordSet(2));
  std::unique_ptr<peer::SessionPeer> server = peer::SessionPeer::Start({}, {}, rows.Handler());
  smart_ptr<I_Connection> connection = oclient::CreateConnection(
      String("127.0.0.1"), String("demo"), String("demo"), nullptr, server->port(), 5);
  connection->Open();
  ASSERT_EQ(GetPacketCache(), nullptr);
  smart_ptr<FakeField> field(new FakeField());
  smart_ptr<FieldList> fields(new FieldList());
  fields->Append(smart_ptr<I_Buffered_Field>(field.get()));
  smart_ptr<CachedBuffer> buffer(new CachedBuffer(2, fields, connection, kRecordSet, false));
  ASSERT_TRUE(buffer->First());
  EXPECT_EQ(field->ValueText(), "1");
  ASSERT_EQ(rows.Seen().size(), 1u);
  EXPECT_EQ(rows.Seen()[0].direction, 102);
}

}  // namespace
}  // namespace zel::test
