// The server-side cursor against the peer: its record buffer with and without the packet
// cache, navigation that fetches rows, put_Position, DeleteCurrentRecord, the first fetch's
// error, its proxy arguments, and what its end leaves of the fields the application holds.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/schema/I_Link.h"
#include "platform/sets/ArraySet.h"
#include "fields/OC_Gen_Field.h"
#include "platform/values/ValueTypes.h"
#include "runtime/errors/Errors.h"
#include "runtime/rows/PacketCache.h"
#include "tests/sql/cursor_fixture.h"
#include "tests/support/error_code.h"
#include "tests/support/method_tables.h"

namespace zel::test {
namespace {

using osql::OC_Cursor_Server;

OC_Cursor_Server& ServerOf(I_Cursor& inCursor) { return dynamic_cast<OC_Cursor_Server&>(inCursor); }

// The process-wide packet cache for the test's length.
class WithPacketCache {
 public:
  WithPacketCache() { StartPacketCache(1 << 20); }
  ~WithPacketCache() { StopPacketCache(); }
};

TEST_F(ServerCursorTest, TheCachedBufferOnlyForKindsTwoAndThreeWithACache) {
  Start();
  ServeFieldList(3);
  ServeRows({{1, 10}, {2, 20}, {3, 30}});
  for (uint32_t kind : {0u, 1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(ServerOf(*Make(kind)).IsCached()) << "no cache: always the dynamic buffer";
  }
  const WithPacketCache cache;
  for (uint32_t kind : {0u, 1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(kind);
    smart_ptr<I_Cursor> cursor = Make(kind);
    EXPECT_EQ(ServerOf(*cursor).IsCached(), kind == 2 || kind == 3);
    ASSERT_TRUE(cursor->Next());
    EXPECT_EQ(LongOf(*cursor, "a"), 1);
  }
}

// The same walk over the peer's rows, with either buffer.
TEST_F(ServerCursorTest, NavigatesFetchingRowsWithAndWithoutTheCache) {
  Start();
  ServeFieldList(3);
  ServeRows({{1, 10}, {2, 20}, {3, 30}});
  for (bool cached : {false, true}) {
    SCOPED_TRACE(cached ? "cached" : "dynamic");
    std::unique_ptr<WithPacketCache> cache(cached ? new WithPacketCache : nullptr);
    smart_ptr<I_Cursor> cursor = Make(2);
    EXPECT_EQ(ServerOf(*cursor).IsCached(), cached);
    EXPECT_TRUE(cursor->get_BOF());
    EXPECT_EQ(cursor->get_RecID(), 1u) << "the buffer moved to the first record";
    std::vector<int32_t> seen;
    while (cursor->Next()) seen.push_back(LongOf(*cursor, "b"));
    EXPECT_EQ(seen, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_TRUE(cursor->get_EOF());
    ASSERT_TRUE(cursor->Prev());  // from after the last: Last
    EXPECT_EQ(LongOf(*cursor, "a"), 3);
    ASSERT_TRUE(cursor->Prev());
    EXPECT_EQ(LongOf(*cursor, "a"), 2);
    ASSERT_TRUE(cursor->First());
    EXPECT_EQ(LongOf(*cursor, "a"), 1);
  }
}

// The navigation table of the client-side cursor, over rows fetched one at a time.
TEST_F(ServerCursorTest, NavigatesByPositionLikeTheClientSideCursor) {
  Start();
  ServeFieldList(3);
  ServeRows({{1, 10}, {2, 20}, {3, 30}});
  for (uint32_t kind : {1u, 2u}) {
    SCOPED_TRACE(kind);
    const WithPacketCache cache;
    smart_ptr<I_Cursor> cursor = Make(kind);
    Walk(*cursor, kWalkOfThree);
  }
}

// A field list the server refuses: no cursor, and the server object is released.
TEST_F(ServerCursorTest, AFailedFieldListReleasesTheServerObject) {
  Start();
  mMethods.OnError(kCursor, kFieldList, 0x77, "no such cursor");
  EXPECT_EQ(ErrorCodeOf([&] { Make(1); }), 0x77u);
  EXPECT_EQ(Count(kCursor, kRelease), 1u);
  EXPECT_EQ(mConnection->get_StubRegistry()->Find(kCursor), nullptr);
}

TEST_F(ServerCursorTest, DeleteAllRecordsAsksTheCountOnlyForASet) {
  Start();
  ServeFieldList(3);
  ServeRows({{1, 10}, {2, 20}, {3, 30}});
  mMethods.OnEmpty(kCursor, OC_Gen_Table::kDeleteAllRecords);
  mMethods.On(kCursor, OC_Gen_Table::kGetRecordCount,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(1); });
  smart_ptr<I_Cursor> cursor = Make(1);
  ASSERT_TRUE(cursor->Next());
  smart_ptr<I_Set> some(new ArraySet());
  some->Append(2);
  cursor->DeleteAllRecords(some);
  EXPECT_EQ(cursor->get_RecordCount(), 1u);
  EXPECT_EQ(Count(kCursor, OC_Gen_Table::kGetRecordCount), 1u);
  cursor->DeleteAllRecords(nullptr);
  EXPECT_EQ(cursor->get_RecordCount(), 0u);
  EXPECT_EQ(Count(kCursor, OC_Gen_Table::kGetRecordCount), 1u) << "no set: not asked";
  EXPECT_FALSE(cursor->get_BOF()) << "the position is not changed";
}

TEST_F(ServerCursorTest, PutPositionAsksTheServerFirstWithoutTheCache) {
  Start();
  ServeFieldList(3);
  ServeRows({{1, 10}, {2, 20}, {3, 30}});
  bool agree = false;
  mMethods.On(kCursor, osql::OC_Cursor_imp::kPutPositionOwn,
              [&](peer::ParamReader& in, peer::ParamWriter& out) {
                EXPECT_EQ(in.U32(), 3u);
                out.Bool(agree);
              });
  smart_ptr<I_Cursor> cursor = Make(1);
  EXPECT_FALSE(cursor->put_Position(3));
  EXPECT_EQ(cursor->get_RecID(), 1u) << "refused: the buffer stays";
  agree = true;
  EXPECT_TRUE(cursor->put_Position(3));
  EXPECT_EQ(cursor->get_RecID(), 3u);
  EXPECT_EQ(LongOf(*cursor, "a"), 3);
  EXPECT_TRUE(cursor->get_BOF()) << "the position is not changed";
  EXPECT_EQ(Count(kCursor, osql::OC_Cursor_imp::kPutPositionOwn), 2u);

  const WithPacketCache cache;
  smart_ptr<I_Cursor> cached = Make(3);
  EXPECT_TRUE(cached->put_Position(2));
  EXPECT_EQ(LongOf(*cached, "a"), 2);
  EXPECT_EQ(Count(kCursor, osql::OC_Cursor_imp::kPutPositionOwn), 2u) << "the cache moves alone";
}

// The server's error on the first fetch is swallowed by the maker; the next move fetches again.
TEST_F(ServerCursorTest, AnErrorOnTheFirstFetchIsSwallowedAndTheNextMoveFetchesAgain) {
  Start();
  ServeFieldList(2);
  peer::RecordSetScript::Answer refusal;
  refusal.kind = peer::RecordSetScript::Answer::Kind::kError;
  refusal.code = 0x1234;
  refusal.message = "busy";
  ServeRows({{1, 10}, {2, 20}}, {{0, refusal}});
  smart_ptr<I_Cursor> cursor = Make(1);
  EXPECT_EQ(mRows.Count(kCursor), 1u);
  ASSERT_TRUE(cursor->Next());
  EXPECT_EQ(LongOf(*cursor, "a"), 1);
  EXPECT_EQ(mRows.Count(kCursor), 2u);
}

// The row leaves the buffer only after the server deleted the record.
TEST_F(ServerCursorTest, DeleteCurrentRecordDropsTheRowOnlyAfterTheServerAgreed) {
  Start();
  ServeFieldList(3);
  ServeRows({{1, 10}, {2, 20}, {3, 30}});
  mMethods.OnError(kCursor, osql::OC_Gen_Cursor::kDeleteCurrentRecord, 0x4321, "locked");
  smart_ptr<I_Cursor> cursor = Make(1);
  ASSERT_TRUE(cursor->First());
  EXPECT_EQ(ErrorCodeOf([&] { cursor->DeleteCurrentRecord(); }), 0x4321u);
  EXPECT_EQ(cursor->get_RecordCount(), 3u) << "the record still exists: its row stays";
  EXPECT_EQ(LongOf(*cursor, "a"), 1);
  mMethods.OnEmpty(kCursor, osql::OC_Gen_Cursor::kDeleteCurrentRecord);
  cursor->DeleteCurrentRecord();
  EXPECT_EQ(cursor->get_RecordCount(), 2u);
}

// Null and foreign arguments are refused, naming the argument, before anything is sent.
TEST_F(ServerCursorTest, RefusesNullArgumentsBeforeSending) {
  Start();
  ServeFieldList(0);
  smart_ptr<I_Cursor> cursor = Make(1);
  // A proxy of this library on another connection names no object of this one.
  smart_ptr<test::FakeConnection> elsewhere(new test::FakeConnection);
  ReplyOf empty(ClientReply{}.Write(elsewhere->mServerVersion), 0x35F);
  smart_ptr<I_Cursor> other = osql::MakeCursorProxy(
      0, smart_ptr<I_Connection>(elsewhere.get()), nullptr, 1, 1, empty.get());
  smart_ptr<I_Table> otherTable(other.get());
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"put_Property82 foreign", [&] { cursor->put_Property82(otherTable); },
       "inTable belongs to another connection"},
      {"put_Property93 foreign", [&] { cursor->put_Property93(otherTable); },
       "inTable belongs to another connection"},
      {"put_Property94 foreign", [&] { cursor->put_Property94(other); },
       "inCursor belongs to another connection"},
      {"put_Property82", [&] { cursor->put_Property82(nullptr); }, "inTable == null"},
      {"put_Property93", [&] { cursor->put_Property93(nullptr); }, "inTable == null"},
      {"put_Property94", [&] { cursor->put_Property94(nullptr); }, "inCursor == null"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const xException error = Raised(test.call);
    EXPECT_EQ(error.get_ErrorCode(), err::kFeature);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), test.message);
  }
  EXPECT_EQ(Count(kCursor, osql::OC_Gen_Cursor::kPutProperty82), 0u);
  EXPECT_EQ(Count(kCursor, osql::OC_Gen_Cursor::kPutProperty93), 0u);
  EXPECT_EQ(Count(kCursor, osql::OC_Gen_Cursor::kPutProperty94), 0u);
}

TEST_F(ServerCursorTest, AnswersThreeHundredThreeButNotTheTableInterface) {
  Start();
  ServeFieldList(0);
  smart_ptr<I_Cursor> cursor = Make(1);
  EXPECT_EQ(cursor->QueryInterface(I_Table::kInterfaceId), nullptr);
  EXPECT_EQ(cursor->QueryInterface(osql::I_Cursor::kInterfaceId),
            static_cast<void*>(cursor.get()));
  EXPECT_NE(mConnection->get_StubRegistry()->Find(kCursor), nullptr);
}

// A field the application keeps outlives the cursor: it leaves the registry, keeps what it
// holds and refuses to reach the handle that the server released.
TEST_F(ServerCursorTest, AFieldKeptAfterItsCursorDiesIsCutOff) {
  Start();
  ServeFieldList(1);
  ServeRows({{7, 70}});
  smart_ptr<I_Cursor> cursor = Make(1);
  smart_ptr<I_Field> field = cursor->get_Field(String("a"));
  ASSERT_NE(field, nullptr);
  ASSERT_NE(mConnection->get_StubRegistry()->Find(0x301), nullptr);
  cursor.reset();

  EXPECT_EQ(Count(kCursor, kRelease), 1u) << "the server object is released";
  EXPECT_EQ(mConnection->get_StubRegistry()->Find(0x301), nullptr);
  EXPECT_EQ(mConnection->get_StubRegistry()->Find(0x302), nullptr);
  EXPECT_EQ(mConnection->get_StubRegistry()->Find(kCursor), nullptr);
  EXPECT_EQ(field->get_Name().toUtf8(), "a");
  EXPECT_EQ(field->get_Value()->get_Long(), 7);
  const xException error = Raised([&] { field->get_IsReadOnly(); });
  EXPECT_EQ(error.get_ErrorCode(), err::kFeature);
  EXPECT_EQ(error.get_ErrorString().toUtf8(), "field of a closed cursor");
  field.reset();
  for (const peer::Request& request : mMethods.Requests()) {
    EXPECT_NE(request.target, 0x301u) << "nothing went to the released field's handle";
  }
}

// An object-pointer field is a field, a link and an object pointer at once, and the connection
// of each of these parts is set on its own: a kept one is cut off in every part.
TEST_F(ServerCursorTest, AKeptObjectPointerFieldIsCutOffInEveryPart) {
  Start();
  mMethods.OnCoded(kCursor, kFieldList, [](peer::ParamReader&, peer::ParamWriter& outReply) {
    outReply.U16(1).U16(0).U32(0);
    FieldDesc pointer = LongDesc("p", 1, 0x303);
    pointer.type = kTypeObjectPtr;
    peer::WriteFieldDescription(outReply, pointer, 0x378, true);
    return uint32_t{9};
  });
  smart_ptr<I_Cursor> cursor = Make(1);
  smart_ptr<I_Field> field = cursor->get_Field(String("p"));
  ASSERT_NE(field, nullptr);
  smart_ptr<I_Link> link(static_cast<I_Link*>(field->QueryInterface(I_Link::kInterfaceId)));
  ASSERT_NE(link, nullptr);
  cursor.reset();
  EXPECT_EQ(mConnection->get_StubRegistry()->Find(0x303), nullptr);

  struct Case {
    const char* part;
    std::function<void()> call;
  };
  const std::vector<Case> cases = {
      {"field", [&] { field->get_IsReadOnly(); }},
      {"link", [&] { link->get_Exists(); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.part);
    const xException error = Raised(test.call);
    EXPECT_EQ(error.get_ErrorCode(), err::kFeature);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), "field of a closed cursor");
  }
  link.reset();
  field.reset();
  for (const peer::Request& request : mMethods.Requests()) {
    EXPECT_NE(request.target, 0x303u) << "nothing went to the released field's handle";
  }
}

// A field in use on another thread while its cursor dies: each call either ran before the
// cursor's end or is refused; none reaches the field's handle once the cursor was released.
TEST_F(ServerCursorTest, AFieldInUseOnAnotherThreadWhileItsCursorDies) {
  Start();
  ServeFieldList(0);
  mMethods.On(0x301, OC_Gen_Field::kGetIsReadOnly,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(false); });
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    smart_ptr<I_Cursor> cursor = Make(1);
    smart_ptr<I_Field> field = cursor->get_Field(String("a"));
    ASSERT_NE(field, nullptr);
    std::atomic<bool> started{false};
    std::string fault;
    std::thread user([&] {
      for (int call = 0; call < 200; ++call) {
        try {
          field->get_IsReadOnly();
        } catch (const xException& error) {
          if (error.get_ErrorString().toUtf8() != "field of a closed cursor") {
            fault = error.get_ErrorString().toUtf8();
          }
          started = true;
          return;
        }
        started = true;
      }
    });
    while (!started) std::this_thread::yield();
    cursor.reset();
    user.join();
    EXPECT_EQ(fault, "");
  }
  bool released = false;
  for (const peer::Request& request : mMethods.Requests()) {
    if (request.target == kCursor && request.command == kRelease) released = true;
    if (request.target == kCursor && request.command == kFieldList) released = false;
    EXPECT_FALSE(released && request.target == 0x301u) << "a request after the release";
  }
}

// The release is sent without asking whether the connection is alive; a failure is swallowed.
TEST_F(ServerCursorTest, TheEndSwallowsAFailedRelease) {
  Start();
  ServeFieldList(0);
  mMethods.OnError(kCursor, kRelease, 0x99, "gone");
  smart_ptr<I_Cursor> cursor = Make(1);
  cursor.reset();
  EXPECT_EQ(Count(kCursor, kRelease), 1u);
  smart_ptr<I_Cursor> second = Make(1);
  mConnection->Close(true);
  second.reset();  // nothing to send on: swallowed
  mConnection.reset();
}

// After a Close and an Open the handle may name another object: no release is sent for it.
TEST_F(ServerCursorTest, ACursorOfAnEarlierSessionSendsNoRelease) {
  Start();
  ServeFieldList(0);
  smart_ptr<I_Cursor> cursor = Make(1);
  mConnection->Close(true);
  mConnection->Open();
  cursor.reset();
  EXPECT_EQ(Count(kCursor, kRelease), 0u);
}

TEST(CursorMethodTable, EverySlotOnceAndNoSharedIds) {
  ExpectWholeTable("I_Cursor", osql::OC_Gen_Cursor::kMethods, 75, 97);
}

}  // namespace
}  // namespace zel::test
