// A field's remote slots against the test peer: the request bytes of the searches, each result
// shape once (record set, single record number, count-then-bool, String with the lock
// released, Diagnose), the refreshing setters, and the local answers of a local-only field
// with no request sent.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fields/OC_Gen_Field.h"
#include "ostrana/Client.h"
#include "platform/core/Mutex.h"
#include "platform/sets/RowSet.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/RemoteSlots.h"
#include "tests/fields/field_fixture.h"
#include "tests/peer/method_table.h"
#include "tests/peer/session_peer.h"
#include "tests/support/method_tables.h"
#include "tests/support/peer_session.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

// The tests script the peer's reply for a handle and method in mTable, make a field on kField,
// call its slots, and check both what a slot returns and what the peer recorded. A reply has to be
// set before the call that needs it, and setting it again for the same method replaces it.
// Requests pile up in call order during a test, so an index into Sent() depends on the calls made
// before it. Local-only fields use the same setup to show which slots send nothing.
constexpr uint64_t kField = 0x51;
using F = OC_Gen_Field;

TEST(FieldMethodTable, ListsEverySlotOnceWithItsOwnId) {
  ExpectWholeTable("I_Field", F::kMethods, 4, 76);
}

// Adds a field maker and a view of the recorded requests to the peer session. The connection and
// mTable come from the base, and the test framework builds a new fixture for each test, so no
// replies or requests carry over.
class FieldRemoteTest : public PeerSessionTest {
 protected:
  // A Long field on the handle, remote or local-only, owned by no table.
  smart_ptr<I_Buffered_Field> Make(bool inLocalOnly, uint32_t inCode = kTypeLong) {
    // The factory gets false in both cases; the choice between remote and local-only is made by
    // the Init call that follows, so a field must not be used before it.
    smart_ptr<I_Buffered_Field> field =
        MakeFieldProxy(false, kField, nullptr, mConnection, inCode, String());
    field->Init(nullptr, inLocalOnly, String());
    return field;
  }
  // Returns the log by value, so a vector taken earlier does not grow with later calls.
  std::vector<peer::Request> Sent() const { return mTable.Requests(); }
};

// The searches put their arguments in order, each one parameter: a null value is the single
// byte 00, a null selection one false byte, a null value list a count of 0.
TEST_F(FieldRemoteTest, SearchesSendTheirArgumentsInOrder) {
  // One search call with the exact parameter bytes it must produce. The name is there only to tell
  // the cases apart when an expectation fails.
  struct Case {
    const char* name;
    uint32_t method;
    std::function<void(I_Field&)> call;
    peer::Bytes params;
  };
  // Numbers go out high byte first. FindValuesAndRanges with nulls and mode -1 gives four zero
  // bytes for the value count, four for the range count, one for the missing selection, then FF
  // FF. The arguments differ from case to case, so the bytes of one search seldom pass for those
  // of another.
  const std::vector<Case> cases = {
      {"FindWithChar53", F::kFindWithChar53,
       [](I_Field& f) { f.FindWithChar53(nullptr, u'A', nullptr, 1); },
       {0x00, /*char*/ 0x00, 0x41, /*selection*/ 0x00, /*mode*/ 0x00, 0x01}},
      {"FindByValue55", F::kFindByValue55, [](I_Field& f) { f.FindByValue55(nullptr, nullptr, 2); },
       {0x00, 0x00, 0x00, 0x02}},
      {"FindValue", F::kFindValue, [](I_Field& f) { f.FindValue(nullptr, nullptr, 3); },
       {0x00, 0x00, 0x00, 0x03}},
      {"FindByValue58", F::kFindByValue58, [](I_Field& f) { f.FindByValue58(nullptr, nullptr, 4); },
       {0x00, 0x00, 0x00, 0x04}},
      {"FindValueLimited", F::kFindValueLimited,
       [](I_Field& f) { f.FindValueLimited(nullptr, nullptr, 10, 5); },
       {0x00, 0x00, /*limit*/ 0x00, 0x00, 0x00, 0x0A, /*mode*/ 0x00, 0x05}},
      {"FindValues", F::kFindValues, [](I_Field& f) { f.FindValues(nullptr, nullptr, 6); },
       {/*count*/ 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06}},
      {"FindRanges", F::kFindRanges, [](I_Field& f) { f.FindRanges(nullptr, nullptr, 7); },
       {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07}},
      {"FindValuesAndRanges", F::kFindValuesAndRanges,
       [](I_Field& f) { f.FindValuesAndRanges(nullptr, nullptr, nullptr, -1); },
       {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF}},
      {"FindWithChar54", F::kFindWithChar54,
       [](I_Field& f) { f.FindWithChar54(nullptr, u'\u0416', nullptr, 5); },
       {0x00, /*char*/ 0x04, 0x16, 0x00, 0x00, 0x05}},
      // A range: first flag, left value, right value, second flag; a selection given: true,
      // then the set's own bytes (u32 count, the records).
      {"FindRange", F::kFindRange,
       [](I_Field& f) {
         // A set holding the single record 3 is sent as 01 for present, 00 00 00 01 for the count
         // and 00 00 00 03 for the record.
         smart_ptr<RowSet> selection(new RowSet);
         selection->Append(3);
         f.FindRange(nullptr, selection, 3);
       },
       {/*range*/ 0x00, 0x00, 0x00, 0x00, /*selection*/ 0x01, 0x00, 0x00, 0x00, 0x01,
        0x00, 0x00, 0x00, 0x03, /*mode*/ 0x00, 0x03}},
      {"FindRangeLimited", F::kFindRangeLimited,
       [](I_Field& f) { f.FindRangeLimited(nullptr, nullptr, 0x10, 4); },
       {0x00, 0x00, 0x00, 0x00, 0x00, /*limit*/ 0x00, 0x00, 0x00, 0x10, /*mode*/ 0x00, 0x04}},
      {"FindInSelection66", F::kFindInSelection66, [](I_Field& f) { f.FindInSelection66(nullptr, 8); },
       {0x00, 0x00, 0x08}},
      {"FindInSelection67", F::kFindInSelection67, [](I_Field& f) { f.FindInSelection67(nullptr, 9); },
       {0x00, 0x00, 0x09}},
      {"SelectionCall68", F::kSelectionCall68, [](I_Field& f) { f.SelectionCall68(nullptr); },
       {0x00}},
      {"FindInSelection69", F::kFindInSelection69, [](I_Field& f) { f.FindInSelection69(nullptr, 1); },
       {0x00, 0x00, 0x01}},
  };
  smart_ptr<I_Buffered_Field> field = Make(false);
  for (const Case& c : cases) {
    // A lone false is the shortest valid record set reply, meaning no set, so one handler body
    // serves all the searches.
    mTable.On(kField, c.method, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(false); });
    c.call(*field);
  }
  const std::vector<peer::Request> sent = Sent();
  // This has to stop the test when it fails, because the loop below indexes sent by case number.
  // It also shows that each search made exactly one request.
  ASSERT_EQ(sent.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(sent[i].command, cases[i].method) << cases[i].name;
    EXPECT_EQ(sent[i].params, cases[i].params) << cases[i].name;
  }
}

TEST_F(FieldRemoteTest, ARecordSetReplyBecomesASetAndAFalseFlagNull) {
  mTable.On(kField, F::kFindValue, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.Bool(true).U32(2).U32(3).U32(7);  // present, count 2, records 3 and 7
  });
  smart_ptr<I_Buffered_Field> field = Make(false);
  smart_ptr<I_Set> found = field->FindValue(nullptr, nullptr, 0);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->get_Count(), 2u);
  // NextItem takes the last record seen and returns the next one: starting from 0 it gives 3, and
  // from 3 it gives 7.
  EXPECT_EQ(found->NextItem(0), 3u);
  EXPECT_EQ(found->NextItem(3), 7u);

  // Replaces the earlier reply for the same method, so the same field now sees the absent flag.
  // Callers must be able to tell null from a set with no records.
  mTable.On(kField, F::kFindValue, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(false); });
  EXPECT_EQ(field->FindValue(nullptr, nullptr, 0), nullptr) << "not an empty set";
}

TEST_F(FieldRemoteTest, ARecordSetCountBeyondTheReplyIsRefused) {
  mTable.On(kField, F::kFindRange, [](peer::ParamReader&, peer::ParamWriter& out) {
    // At four bytes a record, 0x40000000 records need 2^32 bytes, which wraps to 0 in 32-bit
    // arithmetic. The count therefore also catches a length check that multiplies in 32 bits.
    out.Bool(true).U32(0x40000000).U32(1);  // claims a billion records, carries one
  });
  smart_ptr<I_Buffered_Field> field = Make(false);
  EXPECT_EQ(Raised([&] { field->FindRange(nullptr, nullptr, 0); }).get_ErrorCode(),
            err::kMalformedFrame);
}

// The count comes before the bool, and is read also when no out is given.
TEST_F(FieldRemoteTest, ValueExistsReadsTheCountThenTheAnswer) {
  mTable.On(kField, F::kValueExists, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.U32(9).Bool(true);
  });
  mTable.On(kField, F::kFindSingle, [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(12); });
  smart_ptr<I_Buffered_Field> field = Make(false);
  uint32_t count = 0;
  EXPECT_TRUE(field->ValueExists(nullptr, nullptr, &count, 2));
  EXPECT_EQ(count, 9u);
  // The count is still in the reply when the caller does not want it. Without reading it, the
  // answer would be taken from the count's first byte.
  EXPECT_TRUE(field->ValueExists(nullptr, nullptr, nullptr, 2));
  EXPECT_EQ(field->FindSingle(nullptr, nullptr, 2), 12u);
  // The out pointer leaves no trace in the request: one byte for the value, one for the selection
  // and two for the mode.
  EXPECT_EQ(Sent()[0].params, (peer::Bytes{0x00, 0x00, 0x00, 0x02}));
}

TEST_F(FieldRemoteTest, AServerErrorOfValueExistsLeavesTheOutAlone) {
  mTable.OnError(kField, F::kValueExists, 0x1234, "No such field.");
  smart_ptr<I_Buffered_Field> field = Make(false);
  // The start value 77 is neither zero nor anything the peer sends, so both a cleared and a
  // half-read count would show.
  uint32_t count = 77;
  EXPECT_EQ(Raised([&] { field->ValueExists(nullptr, nullptr, &count, 0); }).get_ErrorCode(), 0x1234u);
  EXPECT_EQ(count, 77u);
}

// A local-only field answers every guarded slot itself; slot 54 and Diagnose still go out.
TEST_F(FieldRemoteTest, ALocalOnlyFieldAnswersItsGuardedSlotsWithoutARequest) {
  smart_ptr<I_Buffered_Field> field = Make(true);
  // The cached setter changes the field itself without a request, which gives get_Name something
  // to return and shows below that put_Name leaves it alone.
  field->put_CachedName(String("kept"));
  uint32_t count = 5;
  EXPECT_TRUE(field->get_IsReadOnly());
  EXPECT_EQ(field->get_IndexStyle(), nullptr);
  EXPECT_EQ(field->get_Properties(), nullptr);
  // The slot returns a reference, so the local answer has to be a String that outlives the call.
  // Comparing addresses shows it is the shared empty one.
  EXPECT_EQ(&field->get_MethodText(), &String::sEmpty);
  EXPECT_FALSE(field->put_MaxLength(40));
  EXPECT_FALSE(field->get_Property37());
  EXPECT_EQ(field->get_Property38(), 0u);
  EXPECT_EQ(field->get_Property39(), 0u);
  field->put_Name(String("other"));
  EXPECT_EQ(field->get_Name().toUtf8(), "kept");
  field->put_Nullable(true);
  EXPECT_FALSE(field->get_Nullable());
  field->put_Indexed(true);
  field->put_Unique(true);
  field->put_ID(5);
  field->put_MethodText(String("x"));
  // A remote field refuses this null with an error. Here the call simply returns, so the
  // local-only check has to come before the null check; the two table actions below rely on the
  // same order.
  field->put_IndexStyle(nullptr);
  field->put_DefaultValue(CreateValueLong());
  field->TableAction4(nullptr, 1, 2, nullptr);
  field->TableAction5(nullptr, 1, 2, nullptr);
  field->Action51();
  field->Action70();
  field->Action73();
  field->Action74();
  field->Action75();
  field->Action76();
  EXPECT_EQ(field->FindWithChar53(nullptr, u'a', nullptr, 0), nullptr);
  EXPECT_EQ(field->FindByValue55(nullptr, nullptr, 0), nullptr);
  EXPECT_FALSE(field->ValueExists(nullptr, nullptr, &count, 0));
  EXPECT_EQ(count, 5u) << "the out is not written";
  EXPECT_EQ(field->FindValue(nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(field->FindByValue58(nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(field->FindValueLimited(nullptr, nullptr, 1, 0), nullptr);
  EXPECT_EQ(field->FindSingle(nullptr, nullptr, 0), 0u);
  EXPECT_EQ(field->FindRange(nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(field->FindRangeLimited(nullptr, nullptr, 1, 0), nullptr);
  EXPECT_EQ(field->FindValues(nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(field->FindRanges(nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(field->FindValuesAndRanges(nullptr, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(field->FindInSelection66(nullptr, 0), nullptr);
  EXPECT_EQ(field->FindInSelection67(nullptr, 0), nullptr);
  EXPECT_EQ(field->SelectionCall68(nullptr), nullptr);
  EXPECT_EQ(field->FindInSelection69(nullptr, 0), nullptr);
  // Checked before the two slots below are called, so their requests cannot hide one sent by a
  // guarded slot.
  EXPECT_TRUE(Sent().empty());

  mTable.On(kField, F::kFindWithChar54, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(false); });
  mTable.On(kField, F::kDiagnose, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  EXPECT_EQ(field->FindWithChar54(nullptr, u'a', nullptr, 0), nullptr);
  EXPECT_TRUE(field->Diagnose(smart_ptr<I_Location>(), 3));
  const std::vector<peer::Request> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].command, F::kFindWithChar54);
  EXPECT_EQ(sent[1].command, F::kDiagnose);
  // The level goes first on the wire although it is the second argument of the call: 00 03, then a
  // single 00 for the null location.
  EXPECT_EQ(sent[1].params, (peer::Bytes{/*level*/ 0x00, 0x03, /*no location*/ 0x00}));
}

// The Long field above drops put_DefaultValue when it is local-only. A blob field sends the new
// value and then asks for it back, which makes two requests, so both replies must be scripted.
TEST_F(FieldRemoteTest, ABlobFieldSendsItsDefaultValueAlsoWhenLocalOnly) {
  mTable.OnEmpty(kField, F::kPutDefaultValue);
  mTable.On(kField, F::kGetDefaultValue, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.Bool(false);  // no value
  });
  smart_ptr<I_Buffered_Field> field = Make(true, kTypeBlob);
  field->put_DefaultValue(CreateValueLong());
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1].command, F::kGetDefaultValue);
}

// No replies are scripted because none should be needed. The value object is remembered first, so
// that a refused put_Value can be shown to have left both it and the changed flag as they were.
TEST_F(FieldRemoteTest, ANullValueOrProxyIsRefusedBeforeAnythingIsSent) {
  smart_ptr<I_Buffered_Field> field = Make(false);
  const smart_ptr<I_Value> before = field->get_Value();
  EXPECT_EQ(Raised([&] { field->put_Value(nullptr); }).get_ErrorCode(), err::kFeature);
  EXPECT_EQ(Raised([&] { field->put_DefaultValue(nullptr); }).get_ErrorCode(), err::kFeature);
  EXPECT_EQ(Raised([&] { field->put_IndexStyle(nullptr); }).get_ErrorCode(), err::kFeature);
  EXPECT_EQ(Raised([&] { field->TableAction4(nullptr, 1, 2, nullptr); }).get_ErrorCode(), err::kFeature);
  EXPECT_EQ(Raised([&] { field->TableAction5(nullptr, 1, 2, nullptr); }).get_ErrorCode(), err::kFeature);
  EXPECT_FALSE(field->get_IsChanged());
  EXPECT_EQ(field->get_Value(), before);
  EXPECT_TRUE(Sent().empty());
}

// Nullable, indexed and unique each send a put and then a get, and the answer to the get is what
// the field keeps. The scripted answers contradict the arguments on purpose, since otherwise
// keeping the argument would pass as well.
TEST_F(FieldRemoteTest, RefreshingSettersKeepWhatTheServerReadsBack) {
  mTable.OnEmpty(kField, F::kPutNullable);
  mTable.On(kField, F::kGetNullable, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(false); });
  mTable.OnEmpty(kField, F::kPutIndexed);
  mTable.On(kField, F::kGetIndexed, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  mTable.OnEmpty(kField, F::kPutUnique);
  mTable.On(kField, F::kGetUnique, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(false); });
  mTable.OnEmpty(kField, F::kPutName);
  mTable.OnEmpty(kField, F::kPutID);
  mTable.On(kField, F::kPutMaxLength, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  smart_ptr<I_Buffered_Field> field = Make(false, kTypeVarChar);
  // Sets the local id without a request, so that the 3 still there after put_ID(5) shows the
  // setter did not touch it.
  field->put_CachedID(3);
  const smart_ptr<I_Value> before = field->get_Value();

  field->put_Nullable(true);  // read back false: nothing changes
  EXPECT_FALSE(field->get_Nullable());
  // The value object is replaced only when the nullable state really changes. The server kept
  // false, so the same object must still be there.
  EXPECT_EQ(field->get_Value(), before);
  field->put_Indexed(false);  // read back true
  EXPECT_TRUE(field->get_Indexed());
  field->put_Unique(true);    // read back false
  EXPECT_FALSE(field->get_Unique());
  // Unlike the flags, the name is not read back: the field keeps the argument once the put has
  // succeeded.
  field->put_Name(String("Renamed"));
  EXPECT_EQ(field->get_Name().toUtf8(), "Renamed");
  field->put_ID(5);
  EXPECT_EQ(field->get_ID(), 3u) << "put_ID refreshes nothing";
  EXPECT_TRUE(field->put_MaxLength(40));
  EXPECT_NE(field->get_Value(), before) << "a new length makes a new value";
  EXPECT_EQ(field->get_MaxLength(), 40u);

  const std::vector<peer::Request> sent = Sent();
  // Nine requests: three put and get pairs at 0 to 5, then the name at 6, the id at 7 and the
  // length at 8. Another request in any setter would shift the indexes below.
  ASSERT_EQ(sent.size(), 9u);
  EXPECT_EQ(sent[0].params, (peer::Bytes{0x01}));
  EXPECT_EQ(sent[1].command, F::kGetNullable);
  EXPECT_EQ(sent[6].params, (peer::Bytes{0x00, 0x00, 0x00, 0x07, 0x01, 'R', 'e', 'n', 'a', 'm', 'e', 'd'}));
  EXPECT_EQ(sent[7].params, (peer::Bytes{0x00, 0x05}));
  // The length 40 is sent as four bytes, 00 00 00 28, while the id before it takes two.
  EXPECT_EQ(sent[8].params, (peer::Bytes{0x00, 0x00, 0x00, 0x28}));
}

// The method text is asked on every call, kept in one String of the field, and the caller's
// levels of the connection lock are back afterwards.
TEST_F(FieldRemoteTest, MethodTextIsAskedOnEveryCallAndTheCallersLevelsComeBack) {
  Thread_Mutex_Win* lock = ConnectionLockOf(mConnection.get());
  ASSERT_NE(lock, nullptr);
  // The first answer differs from the later ones, so a text cached after the first call would fail
  // the second check.
  int answers = 0;
  mTable.On(kField, F::kGetMethodText, [&](peer::ParamReader&, peer::ParamWriter& out) {
    out.StrA(++answers == 1 ? "A + B" : "C");
  });
  smart_ptr<I_Buffered_Field> field = Make(false);
  // Two levels are taken, not one, so that code which gives back a single level after the request
  // is caught by the count below.
  lock->Enter();
  lock->Enter();
  // The reference points at the field's own String, which the next call overwrites, so the first
  // text has to be checked before asking again.
  const String& first = field->get_MethodText();
  EXPECT_EQ(first.toUtf8(), "A + B");
  EXPECT_EQ(field->get_MethodText().toUtf8(), "C");
  EXPECT_EQ(&first, &field->get_MethodText()) << "one String per field";
  // ReleaseAll reports how many levels it gave up, which is how the depth is measured. They have
  // to be taken again before the two Leave calls, or those would leave a lock that is not held.
  EXPECT_EQ(lock->ReleaseAll(), 2u) << "the caller's two levels are back";
  lock->Reacquire(2);
  lock->Leave();
  lock->Leave();
  EXPECT_EQ(Sent().size(), 3u);
}

TEST_F(FieldRemoteTest, GuardedSlotsOfARemoteFieldAreSentWithTheirResults) {
  // A local-only field answers true here, so the false can only have come from the reply.
  mTable.On(kField, F::kGetIsReadOnly, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(false); });
  mTable.On(kField, F::kGetProperty38, [](peer::ParamReader&, peer::ParamWriter& out) { out.U16(0x1234); });
  mTable.On(kField, F::kGetIndexStyle, [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(0); });
  mTable.On(kField, F::kGetProperty7, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  mTable.On(kField, F::kGetTypeString, [](peer::ParamReader&, peer::ParamWriter& out) { out.StrA("Long"); });
  smart_ptr<I_Buffered_Field> field = Make(false);
  EXPECT_FALSE(field->get_IsReadOnly());
  EXPECT_EQ(field->get_Property38(), 0x1234u);
  EXPECT_EQ(field->get_IndexStyle(), nullptr) << "handle 0";
  EXPECT_TRUE(field->get_Property7());
  // The qualified name turns off virtual dispatch, so the base class's remote slot runs even if
  // the concrete field class overrides it.
  EXPECT_EQ(dynamic_cast<OC_Gen_Field*>(field.get())->OC_Gen_Field::get_TypeString("x").toUtf8(), "Long");
  EXPECT_EQ(Sent().back().params, (peer::Bytes{0x00, 0x00, 0x00, 0x01, 0x01, 'x'}));
}

TEST_F(FieldRemoteTest, AnIndexStyleHandleGivesTheSameProxyWhileItIsHeld) {
  mTable.On(kField, F::kGetIndexStyle, [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(0x90); });
  smart_ptr<I_Buffered_Field> field = Make(false);
  // The first proxy has to stay held across the second call, since the promise covers only a live
  // one. Both replies carry the handle 0x90, and the second must lead back to the same object.
  smart_ptr<I_IndexStyle> first = field->get_IndexStyle();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(field->get_IndexStyle(), first);
}

}  // namespace
}  // namespace zel::test
