// The row fetch itself: the server's errors, a reply without rows, a reply with more rows than
// the window holds, and the connection's lock left free while the rows are spread.
#include "tests/runtime/rows/record_buffer_fixture.h"

#include <future>
#include <ostream>
#include <string>

#include "runtime/packets/PacketRcv.h"
#include "runtime/rows/RecordBufferStatic.h"
#include "tests/support/memory_stream.h"

namespace zel::test {
namespace {

using Answer = peer::RecordSetScript::Answer;

// Scripts the peer's answers by fetch number, drives a buffer's moves, and checks the error
// raised, the record shown and the number of fetches counted. Serve has to come before MakeBuffer,
// because the buffer is given the connection when it is built. Hooks and values go onto the fake
// fields only after MakeBuffer, which replaces them. The static-buffer tests at the end use no
// peer: their rows come from a frame held in memory.
class RecordBufferFetch : public RecordBufferTest {};

TEST_F(RecordBufferFetch, AServerErrorOnTheFirstFetchIsRaisedAndTheNextFirstAsksAgain) {
  peer::RecordSetScript set = RecordSet(8);
  // The index is the zero-based number of the fetch. Fetches 0 and 1 are scripted here, so the
  // third is the first to be answered with the records.
  set.answers[0] = {Answer::Kind::kError, 0x000CC001, "Cursor is closed."};
  set.answers[1] = {Answer::Kind::kNoRows, 0, ""};
  Serve(set);
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(8, 4);
  const xException error = Raised([&] { buffer->First(); });
  EXPECT_EQ(error.get_ErrorCode(), 0x000CC001u);
  EXPECT_EQ(error.get_ErrorString().toUtf8(), "Cursor is closed.");
  ASSERT_TRUE(mConnection->get_Mutex()->TryEnter());
  // The lock can be entered again by the thread that holds it, so TryEnter alone would not show a
  // level left behind. Depth would then be 2 instead of 1.
  EXPECT_EQ(mConnection->get_Mutex()->Depth(), 1u) << "the lock is back where it was";
  mConnection->get_Mutex()->Leave();
  EXPECT_FALSE(buffer->First()) << "no rows";
  EXPECT_EQ(buffer->get_CurrentRecord(), 0u);
  // Neither attempt delivered rows: the next First fetches again rather than show empty rows.
  ASSERT_TRUE(buffer->First());
  EXPECT_EQ(Shown(), 1u);
  EXPECT_EQ(mRows.Count(kRecordSet), 3u);
}

TEST_F(RecordBufferFetch, MoreRowsThanTheWindowHoldsIsMalformedAndStoresNothing) {
  peer::RecordSetScript set = RecordSet(8);
  set.answers[0] = {Answer::Kind::kTooMany, 0, ""};
  Serve(set);
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(8, 4);
  EXPECT_EQ(Raised([&] { buffer->First(); }).get_ErrorCode(), err::kMalformedFrame);
  // The text column is checked in all four rows, since a reply that overfills the window must not
  // leave even its fitting rows behind.
  for (uint32_t row = 0; row < 4; ++row) EXPECT_EQ(mFakes[2]->RowText(row), "");
  EXPECT_EQ(FieldFaults(), 0u);
  EXPECT_TRUE(mConnection->get_IsAlive()) << "the reply was read whole: the session is in step";
}

// A fetch that failed leaves no window behind: Next and Prev find nothing to move in (no
// request, no empty row shown) and First asks the server again.
struct Failure {
  const char* name;
  Answer answer;
  // GoogleTest finds this function by argument-dependent lookup and prints the name in its
  // messages instead of the bytes of the struct.
  friend void PrintTo(const Failure& inFailure, std::ostream* outStream) {
    *outStream << inFailure.name;
  }
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FailedFetch : public RecordBufferTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailedFetch, LeavesTheWindowUnloaded) {
  const Answer failure = GetParam().answer;
  // A server error keeps its own code, while surplus rows are detected on the client and raise
  // kMalformedFrame.
  const uint32_t code = failure.kind == Answer::Kind::kError ? failure.code : err::kMalformedFrame;
  peer::RecordSetScript set = RecordSet(8);
  set.answers[0] = failure;  // the first First
  set.answers[1] = failure;  // First again: the server still fails
  // Index 2 is left out on purpose: that fetch must succeed so that there is a loaded window to
  // move out of.
  set.answers[3] = failure;  // Next into the second window
  Serve(set);
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(8, 4);
  EXPECT_EQ(Raised([&] { buffer->First(); }).get_ErrorCode(), code);
  EXPECT_FALSE(buffer->Next()) << "nothing was loaded";
  EXPECT_FALSE(buffer->Prev());
  EXPECT_EQ(buffer->get_CurrentRecord(), 0u);
  EXPECT_EQ(mRows.Count(kRecordSet), 1u) << "moves inside no window ask nothing";
  EXPECT_EQ(Raised([&] { buffer->First(); }).get_ErrorCode(), code) << "fetched again";
  EXPECT_EQ(mRows.Count(kRecordSet), 2u);

  ASSERT_TRUE(buffer->First());
  // Three moves reach record 4, the last row of the four-row window, without a request. The Next
  // after them is therefore the fourth fetch, index 3, which is scripted to fail.
  for (uint32_t r = 2; r <= 4; ++r) ASSERT_TRUE(buffer->Next());
  EXPECT_EQ(Raised([&] { buffer->Next(); }).get_ErrorCode(), code);  // the second window
  EXPECT_FALSE(buffer->Next()) << "the cleared window is not shown as records 5 to 8";
  // Still four: the Next after the failure returned false without asking the server.
  EXPECT_EQ(mRows.Count(kRecordSet), 4u);
  ASSERT_TRUE(buffer->First()) << "fetched anew";
  EXPECT_EQ(Shown(), 1u);
  EXPECT_EQ(mRows.Count(kRecordSet), 5u);
  EXPECT_EQ(FieldFaults(), 0u);
  EXPECT_TRUE(mConnection->get_IsAlive());
}

// The last argument turns each name into the test's suffix, so names may hold only letters, digits
// and underscores and must differ from each other.
INSTANTIATE_TEST_SUITE_P(
    RecordBufferFetch, FailedFetch,
    ::testing::Values(Failure{"ServerError", {Answer::Kind::kError, 0x000CC001, "Cursor is closed."}},
                      Failure{"TooManyRows", {Answer::Kind::kTooMany, 0, ""}}),
    [](const ::testing::TestParamInfo<Failure>& inInfo) { return std::string(inInfo.param.name); });

TEST_F(RecordBufferFetch, TheLockIsFreeWhileTheRowsAreSpreadAndBackAfterwards) {
  Serve(RecordSet(3));
  smart_ptr<DynamicBuffer> buffer = MakeBuffer(3, 3);
  Thread_Mutex_Win& lock = *mConnection->get_Mutex();
  std::vector<bool> freeForOthers;
  mFakes[0]->mOnRead = [&] {
    // The attempt needs a thread of its own, because this one could re-enter a lock it still held
    // and the check would prove nothing. Waiting in get() makes sure the other thread has left the
    // lock before reading goes on.
    freeForOthers.push_back(std::async(std::launch::async, [&] {
                              if (!lock.TryEnter()) return false;
                              lock.Leave();
                              return true;
                            }).get());
  };
  MutexLock caller(lock);  // the caller's own level is released too
  ASSERT_TRUE(buffer->First());
  EXPECT_EQ(lock.Depth(), 1u);
  // One entry for each of the three records read into the first field.
  EXPECT_EQ(freeForOthers, (std::vector<bool>{true, true, true}));
}

TEST_F(RecordBufferFetch, ABufferWithoutAConnectionFetchesNothing) {
  MakeFields();
  smart_ptr<DynamicBuffer> buffer(new DynamicBuffer(5, 2, mFields, nullptr, kRecordSet, false));
  // Building the buffer with a null connection is accepted; the error comes only with the first
  // move that has to fetch.
  EXPECT_EQ(Raised([&] { buffer->First(); }).get_ErrorCode(), err::kFeature);
}

TEST_F(RecordBufferFetch, ABufferWithoutRoomForARowIsRefused) {
  MakeFields();
  const xException raised =
      Raised([&] { smart_ptr<DynamicBuffer>(new DynamicBuffer(5, 0, mFields, nullptr, kRecordSet, false)); });
  EXPECT_EQ(raised.get_ErrorCode(), err::kFeature);
  EXPECT_EQ(raised.get_ErrorString().toUtf8(), "inCapacity == 0");
}

// Three records as a client-side cursor's reply carries them, read into a static buffer.
class StaticBufferTest : public RecordBufferTest {
 protected:
  // Joins the encoded records into one frame, receives it from a memory stream, and calls
  // ReadRecord once per record. Each call goes on where the last one stopped in the reply, so the
  // calls must match the number of records written.
  smart_ptr<StaticBuffer> Filled(uint32_t inCount) {
    MakeFields();
    smart_ptr<StaticBuffer> buffer(new StaticBuffer(inCount, mFields, nullptr, 0));
    peer::ParamWriter rows;
    for (const peer::Bytes& record : RecordSet(inCount).records) rows.Raw(record);
    smart_ptr<MemoryStream> stream(new MemoryStream());
    stream->Feed(peer::EncodePlain(rows.ToFrame(0, 79), false));
    PacketRcv reply(stream.get(), nullptr, nullptr, false);
    reply.Receive();
    for (uint32_t i = 0; i < inCount; ++i) buffer->ReadRecord(&reply);
    return buffer;
  }
};

TEST_F(StaticBufferTest, MovesStayInsideTheRowsAndTheEndsAreReported) {
  smart_ptr<StaticBuffer> buffer = Filled(3);
  ASSERT_TRUE(buffer->First());
  EXPECT_EQ(Shown(), 1u);
  ASSERT_TRUE(buffer->Last());
  EXPECT_EQ(Shown(), 3u);
  EXPECT_FALSE(buffer->Next());
  EXPECT_TRUE(buffer->get_IsEOF());
  EXPECT_EQ(buffer->get_CurrentRecord(), 3u);
  // The failed Next left the buffer on record 3, so one step back shows record 2.
  ASSERT_TRUE(buffer->Prev());
  EXPECT_EQ(Shown(), 2u);
  // Records count from 1, so 0 and 4 are the nearest numbers outside three rows. Both misses
  // report BOF, even the one past the end.
  for (uint32_t outside : {0u, 4u}) {
    EXPECT_FALSE(buffer->GoToRecord(outside));
    EXPECT_TRUE(buffer->get_IsBOF());
  }
  ASSERT_TRUE(buffer->GoToRecord(2));
  EXPECT_EQ(Shown(), 2u);
}

TEST_F(StaticBufferTest, ACountRaisedPastItsRowsNeverMovesTheFieldsOutside) {
  smart_ptr<StaticBuffer> buffer = Filled(3);
  // Only the count changes: records 4 and 5 have no rows. The results of the moves are left
  // unchecked, since the test is about where the fields go.
  buffer->put_RecordCount(5);
  buffer->Last();
  buffer->GoToRecord(4);
  EXPECT_EQ(FieldFaults(), 0u);
  EXPECT_EQ(mFakes[0]->RowCount(), 3u);
}

}  // namespace
}  // namespace zel::test
