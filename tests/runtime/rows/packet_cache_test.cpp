// The packet cache against the peer's row fetch: the byte budget, eviction of the oldest,
// frames too large to keep, the record each direction wants, dropping, recency, and packets
// that outlive their entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ostrana/Client.h"
#include "platform/connection/I_Connection.h"
#include "runtime/errors/Errors.h"
#include "runtime/rows/PacketCache.h"
#include "tests/peer/row_fetch_peer.h"
#include "tests/peer/session_peer.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

constexpr uint64_t kHandle = 0x77;
// A row-fetch reply with one String of n characters is 40 + n bytes: header 26, bool 1,
// count 4, the String 5 + n, trailer 4.
constexpr uint32_t kFrameOverhead = 40;

// Records 1 to inCount, each one String of inFrame − 40 characters ("r7" and padding).
peer::RecordSetScript Sized(uint32_t inCount, uint32_t inFrame) {
  peer::RecordSetScript set;
  for (uint32_t r = 1; r <= inCount; ++r) {
    std::string name = "r" + std::to_string(r);
    name.resize(inFrame - kFrameOverhead, '.');
    peer::ParamWriter values;
    values.StrA(name);
    set.records.push_back(peer::RecordOf(values));
  }
  return set;
}

class PacketCacheTest : public ::testing::Test {
 protected:
  void Serve(peer::RecordSetScript inSet) {
    mRows.Add(kHandle, std::move(inSet));
    mPeer = peer::SessionPeer::Start({}, {}, mRows.Handler());
    ASSERT_TRUE(mPeer);
    mConnection = oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"),
                                            nullptr, mPeer->port(), 5);
    mConnection->Open();
  }
  // The reply for a record of the buffer key, by direction 100 unless said.
  std::shared_ptr<PacketRcv> Get(OC_Cache& ioCache, const void* inBuffer, uint32_t inRecord,
                                 uint8_t inDirection = 100, uint32_t inCurrent = 0,
                                 uint32_t inCount = 50) {
    return ioCache.GetPacket(mConnection, mConnection->get_InputStream(),
                             mConnection->get_OutputStream(), inBuffer, kHandle, inCount,
                             inCurrent, inDirection, inRecord - 1);
  }
  // The name the reply carries (read from its first parameter on).
  static std::string NameIn(PacketRcv& ioReply) {
    if (!ioReply.ReadBool() || ioReply.ReadU32() != 1) return "";
    String name;
    ioReply.ReadString(name);
    return name.toUtf8().substr(0, name.toUtf8().find('.'));
  }
  size_t Requests() const { return mRows.Count(kHandle); }

  peer::RowFetchPeer mRows;
  std::unique_ptr<peer::SessionPeer> mPeer;
  smart_ptr<I_Connection> mConnection;
  const int mBufferA = 0;
  const int mBufferB = 0;
};

TEST_F(PacketCacheTest, AFullCacheWhoseOnlyEntryIsTheNewestRefusesAnotherFrame) {
  Serve(Sized(5, 60));
  OC_Cache cache(100);
  EXPECT_EQ(NameIn(*Get(cache, &mBufferA, 1)), "r1");
  EXPECT_EQ(cache.get_Free(), 40u);
  const xException error = Raised([&] { Get(cache, &mBufferA, 2); });
  EXPECT_EQ(error.get_ErrorCode(), err::kCacheFull);
  EXPECT_EQ(cache.get_EntryCount(), 1u);
  EXPECT_EQ(cache.get_Free(), 40u);
}

TEST_F(PacketCacheTest, TheOldestEntryMakesRoomAndAHitIsServedWithoutARequest) {
  Serve(Sized(5, 60));
  OC_Cache cache(200);
  for (uint32_t r = 1; r <= 3; ++r) Get(cache, &mBufferA, r);
  EXPECT_EQ(cache.get_Free(), 20u);
  EXPECT_EQ(NameIn(*Get(cache, &mBufferA, 4)), "r4");  // evicts record 1
  EXPECT_EQ(cache.get_Free(), 20u);
  EXPECT_EQ(Requests(), 4u);
  EXPECT_EQ(NameIn(*Get(cache, &mBufferA, 3)), "r3");
  EXPECT_EQ(Requests(), 4u) << "a hit asks nothing";
  Get(cache, &mBufferA, 1);
  EXPECT_EQ(Requests(), 5u) << "record 1 was evicted";
}

TEST_F(PacketCacheTest, AHitMovesTheEntryToTheHead) {
  Serve(Sized(5, 60));
  OC_Cache cache(200);
  for (uint32_t r = 1; r <= 3; ++r) Get(cache, &mBufferA, r);
  Get(cache, &mBufferA, 1);  // hit: record 1 is the newest now
  Get(cache, &mBufferA, 4);  // evicts record 2, the oldest
  const size_t before = Requests();
  Get(cache, &mBufferA, 1);
  EXPECT_EQ(Requests(), before);
  Get(cache, &mBufferA, 2);
  EXPECT_EQ(Requests(), before + 1);
}

TEST_F(PacketCacheTest, AFrameOfTheWholeBudgetIsTheCallersAlone) {
  Serve(Sized(2, 100));
  OC_Cache cache(100);
  EXPECT_EQ(NameIn(*Get(cache, &mBufferA, 1)), "r1");
  EXPECT_EQ(cache.get_EntryCount(), 0u);
  EXPECT_EQ(cache.get_Free(), 100u);
  Get(cache, &mBufferA, 1);
  EXPECT_EQ(Requests(), 2u);
}

TEST_F(PacketCacheTest, EachDirectionAsksForOneRecordByNumber) {
  struct Case {
    uint8_t direction;
    uint32_t position;
    uint32_t current;
    uint32_t count;
    uint32_t requested;  // the position of the absolute fetch sent
  };
  const Case kCases[] = {
      {112, 33, 5, 40, 3},   // the record before the current one, whatever the position
      {108, 0, 5, 40, 39},   // the last record
      {110, 1234, 7, 40, 7}, // the record after the current one (a key is not used)
      {102, 9, 7, 40, 0},    // the first
      {100, 11, 7, 40, 11},  // the one after the position
  };
  Serve(Sized(40, 60));
  OC_Cache cache(10000);
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    mRows.ClearSeen();
    cache.GetPacket(mConnection, mConnection->get_InputStream(), mConnection->get_OutputStream(),
                    &mBufferB, kHandle, c.count, c.current, c.direction, c.position);
    ASSERT_EQ(mRows.Seen().size(), 1u);
    EXPECT_EQ(mRows.Seen()[0], (peer::FetchSeen{kHandle, 100, c.requested, 1, 0x378}));
    cache.DropBuffer(&mBufferB);
  }
}

TEST_F(PacketCacheTest, DroppingRecordsFromOneOnLeavesTheOthersAndOtherBuffers) {
  Serve(Sized(10, 60));
  OC_Cache cache(10000);
  for (uint32_t r = 5; r <= 9; ++r) Get(cache, &mBufferA, r);
  Get(cache, &mBufferB, 8);
  cache.DropRecordsFrom(&mBufferA, 7);
  EXPECT_EQ(cache.get_EntryCount(), 3u);
  const size_t before = Requests();
  Get(cache, &mBufferA, 6);
  Get(cache, &mBufferB, 8);
  EXPECT_EQ(Requests(), before) << "records below 7 and the other buffer's stay";
  Get(cache, &mBufferA, 7);
  EXPECT_EQ(Requests(), before + 1);
  cache.DropRecord(&mBufferA, 6);
  cache.DropBuffer(&mBufferB);
  EXPECT_EQ(cache.get_EntryCount(), 2u);  // records 5 and 7 of the first buffer
  EXPECT_EQ(cache.get_Free(), 10000u - 2 * 60);
}

TEST_F(PacketCacheTest, APacketHandedOutOutlivesItsEviction) {
  Serve(Sized(5, 60));
  OC_Cache cache(200);
  const std::shared_ptr<PacketRcv> held = Get(cache, &mBufferA, 1);
  for (uint32_t r = 2; r <= 5; ++r) Get(cache, &mBufferA, r);  // record 1 is evicted
  cache.DropBuffer(&mBufferA);
  EXPECT_EQ(NameIn(*held), "r1");
}

TEST_F(PacketCacheTest, AServerErrorOnAMissPassesAndKeepsNothing) {
  peer::RecordSetScript set = Sized(3, 60);
  set.answers[0] = {peer::RecordSetScript::Answer::Kind::kError, 0x0DEAD, "No cursor."};
  Serve(set);
  OC_Cache cache(1000);
  EXPECT_EQ(Raised([&] { Get(cache, &mBufferA, 1); }).get_ErrorCode(), 0x0DEADu);
  EXPECT_EQ(cache.get_EntryCount(), 0u);
  ASSERT_TRUE(mConnection->get_Mutex()->TryEnter());
  EXPECT_EQ(mConnection->get_Mutex()->Depth(), 1u);
  mConnection->get_Mutex()->Leave();
  EXPECT_EQ(NameIn(*Get(cache, &mBufferA, 1)), "r1");
}

}  // namespace
}  // namespace zel::test
