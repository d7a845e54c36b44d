// The select and query readers over in-memory replies: what each header level carries, the
// value kind or value bits by the connection's own server version, the owning database from
// level 870, registry hits that enter no list, and malformed replies that store nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors/Errors.h"
#include "runtime/remote/ProxyIdentity.h"
#include "runtime/remote/ProxyMakers.h"
#include "schema/OC_Gen_Database.h"
#include "sql/SqlReaders.h"
#include "tests/peer/sql_replies.h"
#include "tests/sql/cursor_fixture.h"
#include "tests/support/error_code.h"

namespace zel::test {
namespace {

using osql::QueryResult;

// An SQL database as the readers see it: a database proxy with a cursor list and a format.
class ReaderDatabase final : public OC_Gen_Database, public osql::SqlResultOwner {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(ReaderDatabase)

  I_Database* OwnerDatabasePart() noexcept override { return this; }
  // The list holds plain pointers and takes no reference, so an entry does not keep its cursor
  // alive; the cursor has to call RemoveCursor before it is freed.
  void AddCursor(I_Cursor* inCursor) noexcept override { mCursors.push_back(inCursor); }
  void RemoveCursor(I_Cursor* inCursor) noexcept override { std::erase(mCursors, inCursor); }
  DTFormat ReadDateTimeFormat() override { return mFormat; }
  // A format the reader stores shows up in mFormat, which is how the tests tell a stored format
  // from one merely handed to the result.
  void WriteDateTimeFormat(const DTFormat& inFormat) override { mFormat = inFormat; }

  std::vector<I_Cursor*> mCursors;
  DTFormat mFormat;
};

const INTERFACE_ITEM ReaderDatabase::sInterfaces[] = {
    InterfaceEntry<ReaderDatabase, OC_Gen_Database, I_Connectable>(),
    InterfaceEntry<ReaderDatabase, OC_Gen_Database, I_Database>(),
    kInterfaceEnd,
};

// Translates the peer's format field by field, so that a test can compare whole formats with one
// ==. The braces around dateFormat reject a narrowing conversion at compile time; the cast that
// follows keeps the bit pattern, so -1 would become 0xFFFFFFFF.
DTFormat FormatOf(const ::peer::DateTimeFormat& inSent) {
  DTFormat format;
  format.mDateSeparator = inSent.dateSeparator;
  format.mTimeSeparator = inSent.timeSeparator;
  format.mDateFormat = static_cast<uint32_t>(int32_t{inSent.dateFormat});
  format.mFourthField = inSent.fourth;
  format.mCenturyBound = inSent.centuryBound;
  format.mLastField = static_cast<uint32_t>(inSent.last);
  format.mCenturyAboveBound = inSent.centuryAbove;
  format.mCenturyBelowBound = inSent.centuryBelow;
  return format;
}

std::string Utf8(const String& inText) { return inText.toUtf8(); }

class SqlReaders : public ClientCursorTest {
 protected:
  // The registry is a member of the fixture and not a heap object. The extra reference is kept to
  // the end, so balanced AddRef and Release pairs elsewhere cannot bring its count to zero.
  SqlReaders() {
    mRegistry.AddRef();
    mConnection->mRegistry = &mRegistry;
  }
  // The databases go while the connection still points at the registry. The pointer is cleared
  // next because mConnection belongs to a base fixture and is destroyed after mRegistry, a member
  // of this class.
  ~SqlReaders() override {
    mDatabase.reset();
    mOther.reset();
    mConnection->mRegistry = nullptr;
  }

  // mDatabase is the database asked in every context, so a cursor that ends up in mOther, or in no
  // list, got there through the owner handle of its reply.
  osql::SqlReadContext Context(uint16_t inLocation) {
    return {smart_ptr<I_Connection>(mConnection.get()), mDatabase.get(), inLocation, 1};
  }
  // The cursor's contents end with the select String, which every level used here carries.
  ::peer::SelectReply ClientSelect(uint64_t inOwner = 0) {
    ::peer::SelectReply select;
    select.owner = inOwner;
    ClientReply contents = ThreeRecords();
    contents.selectText = "select";
    // Two versions are at work: the cursor's contents are written for the connection's server
    // version, the select header around them for the level given to Select or Query. A test that
    // changes mServerVersion must do so before it calls this.
    select.contents = contents.Write(mConnection->mServerVersion);
    return select;
  }
  // Reads one select reply and notes how many bytes the reader left. Zero means it consumed
  // exactly what the level carries. The reply ends with this call, while the cursor lives on with
  // the caller.
  smart_ptr<I_Cursor> Select(const ::peer::SelectReply& inSelect, uint16_t inLevel,
                             uint16_t inLocation = 1) {
    ReplyOf reply(inSelect.Write(inLevel), inLevel);
    smart_ptr<I_Cursor> cursor = osql::ReadCursor(*reply.get(), Context(inLocation));
    mBytesLeft = reply.BytesLeft();
    return cursor;
  }
  // Does for query replies what Select does for cursors. If the reader raises, mBytesLeft keeps
  // the number of the read before.
  smart_ptr<QueryResult> Query(const ::peer::QueryReply& inQuery, uint16_t inLevel) {
    ReplyOf reply(inQuery.Write(inLevel), inLevel);
    smart_ptr<QueryResult> result = osql::ReadQueryResult(*reply.get(), Context(1));
    mBytesLeft = reply.BytesLeft();
    return result;
  }

  ProxyRegistry mRegistry;
  smart_ptr<ReaderDatabase> mDatabase{new ReaderDatabase};
  smart_ptr<ReaderDatabase> mOther{new ReaderDatabase};
};

TEST_F(SqlReaders, ASelectWithoutCursorReadsNothingMore) {
  ::peer::SelectReply select = ClientSelect();
  select.present = false;
  // The four bytes appended are a marker: a reader that went on past the absent cursor would
  // consume some of them and leave fewer than 4.
  ReplyOf reply(Join({select.Write(0x378), Be32(0xDEADBEEF)}), 0x378);
  EXPECT_EQ(osql::ReadCursor(*reply.get(), Context(1)), nullptr);
  EXPECT_EQ(reply.BytesLeft(), 4u) << "the rest of the reply is not read";
  EXPECT_TRUE(mDatabase->mCursors.empty());
}

TEST_F(SqlReaders, AClientSideCursorEntersTheListOfTheDatabaseAsked) {
  smart_ptr<I_Cursor> cursor = Select(ClientSelect(), 0x365);  // 869: no owner handle
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(mBytesLeft, 0u);
  EXPECT_EQ(cursor->get_RecordCount(), 3u);
  // Comparing the whole list also catches a cursor entered twice.
  EXPECT_EQ(mDatabase->mCursors, (std::vector<I_Cursor*>{cursor.get()}));
  EXPECT_EQ(cursor->get_Database().get(), static_cast<I_Database*>(mDatabase.get()));
  cursor.reset();
  EXPECT_TRUE(mDatabase->mCursors.empty()) << "a cursor that goes leaves the list";
}

TEST_F(SqlReaders, FromLevel870TheOwnerHandleIsReadEvenForAClientSideCursor) {
  // Only 0x44 is entered in the registry, so an owner handle of 0x44 finds mOther and 0x45 finds
  // nothing.
  RegisteredPartOf(*mOther).put_RemoteID(0x44);
  mOther->Registration().Enter(&mRegistry, RegisteredPartOf(*mOther));
  struct Case {
    uint64_t owner;
    ReaderDatabase* expected;
  };
  for (uint16_t level : {0x366, 0x369}) {
    // Owner 0 falls back to the database asked, a known handle wins over it, and an unknown handle
    // still gives a readable cursor, but one without a database and in no list.
    for (const Case& c : {Case{0, mDatabase.get()}, Case{0x44, mOther.get()}, Case{0x45, nullptr}}) {
      SCOPED_TRACE(testing::Message() << "level " << level << " owner " << c.owner);
      smart_ptr<I_Cursor> cursor = Select(ClientSelect(c.owner), level);
      ASSERT_NE(cursor, nullptr);
      EXPECT_EQ(mBytesLeft, 0u);
      EXPECT_EQ(cursor->get_RecordCount(), 3u);
      // Both lists are checked in each round. They start empty because the cursor of the round
      // before went at the end of its loop body.
      for (ReaderDatabase* database : {mDatabase.get(), mOther.get()}) {
        const bool owns = database == c.expected;
        EXPECT_EQ(database->mCursors.size(), owns ? 1u : 0u);
      }
      EXPECT_EQ(cursor->get_Database().get(), static_cast<I_Database*>(c.expected));
    }
  }
  // The entry was made by hand, so it is taken back by hand while the registry is still there.
  mOther->Registration().Leave();
}

TEST_F(SqlReaders, AServerSideHandleOfALiveCursorGivesThatCursorAndNoSecondEntry) {
  ReplyOf made(ThreeRecords().Write(mConnection->mServerVersion), 0x35F);
  // The live cursor is made without a database, so any entry later found in mDatabase could only
  // come from the reader.
  smart_ptr<I_Cursor> live = osql::MakeCursorProxy(0x77, smart_ptr<I_Connection>(mConnection.get()),
                                                   nullptr, 1, 1, made.get());
  ASSERT_EQ(mRegistry.get_Count(), 1u);
  ::peer::SelectReply select;
  // A server-side reply names its cursor by handle alone, without contents. The reader must find
  // 0x77 in the registry and return the same object, not a new proxy.
  select.clientSide = false;
  select.cursor = 0x77;
  EXPECT_EQ(Select(select, 0x378, 2).get(), live.get());
  EXPECT_TRUE(mDatabase->mCursors.empty());
  select.cursor = 0;
  EXPECT_EQ(Select(select, 0x378, 2), nullptr) << "handle 0 names no cursor";
  EXPECT_EQ(mBytesLeft, 0u);
}

// One row per server version and what was sent: the values the result carries.
struct ValueCase {
  uint16_t server;
  // Below server 0x363 this is a kind naming at most one value, from 0x363 on a set of bits: 1
  // cursor, 2 boolean, 4 number, 8 text. A sent 3 thus means a number at 0x362 but a cursor and a
  // boolean at 0x363, and 0xA is boolean and text.
  uint32_t sent;
  bool cursor, boolean, number, text;
};

TEST_F(SqlReaders, TheValueKindOrBitsFollowTheConnectionsServerVersion) {
  const ValueCase cases[] = {
      {0x362, 1, true, false, false, false},  {0x362, 2, false, true, false, false},
      {0x362, 3, false, false, true, false},  {0x362, 4, false, false, false, true},
      {0x362, 5, false, false, false, false}, {0x362, 0, false, false, false, false},
      {0x363, 0x4, false, false, true, false}, {0x363, 0x3, true, true, false, false},
      {0x363, 0xF, true, true, true, true},   {0x363, 0x0, false, false, false, false},
      {0x378, 0x8, false, false, false, true}, {0x378, 0xA, false, true, false, true},
  };
  for (const ValueCase& c : cases) {
    for (uint16_t level : {0x360, 0x378}) {  // the reply's level changes nothing here
      SCOPED_TRACE(testing::Message() << "server " << c.server << " sent " << c.sent);
      // Set before ClientSelect runs below, since that writes the cursor's contents for this
      // version.
      mConnection->mServerVersion = c.server;
      ::peer::QueryReply query;
      query.values = c.sent;
      query.flags = 0x1234;
      // Only the values the case expects are put in the reply. A reader that took a kind for bits
      // would look for other values and not end at the last byte.
      if (c.cursor) query.cursor = ClientSelect();
      if (c.boolean) query.boolean = true;
      if (c.number) query.number = 0x01020304;
      if (c.text) query.text = u"done";
      smart_ptr<QueryResult> result = Query(query, level);
      EXPECT_EQ(mBytesLeft, 0u) << "every value sent was read, nothing more";
      EXPECT_EQ(result->get_Flags(), 0x1234);
      EXPECT_EQ(result->get_AsCursor() != nullptr, c.cursor);
      if (c.cursor) {
        EXPECT_EQ(result->get_AsCursor()->get_RecordCount(), 3u);
      }
      EXPECT_EQ(result->get_HasBoolean(), c.boolean);
      // The boolean sent is true, so one flag serves both checks; a value that was not sent reads
      // as false, 0 or empty text.
      EXPECT_EQ(result->get_AsBoolean(), c.boolean);
      EXPECT_EQ(result->get_HasULong(), c.number);
      EXPECT_EQ(result->get_AsULong(), c.number ? 0x01020304u : 0u);
      EXPECT_EQ(Utf8(result->get_AsString()), c.text ? "done" : "");
    }
  }
}

// What a reply of each level carries after the values.
struct LevelCase {
  uint16_t level;
  // The format travels from level 0x352, the string arrays from 0x361 and the last record id from
  // 0x362. The cases sit on both sides of each of these steps.
  bool format, extras, lastRecID;
};

TEST_F(SqlReaders, EachHeaderLevelCarriesItsOwnTail) {
  const LevelCase cases[] = {
      {0x351, false, false, false}, {0x352, true, false, false}, {0x360, true, false, false},
      {0x361, true, true, false},   {0x362, true, true, true},   {0x366, true, true, true},
      {0x369, true, true, true},
  };
  const ::peer::DateTimeFormat sent;
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    // A case that carries a format overwrites the database's, so each round starts from a fresh
    // one.
    mDatabase->mFormat = DTFormat{};
    mDatabase->mFormat.mCenturyBound = 44;  // the database's own, before the reply
    ::peer::QueryReply query;
    // Each case fills in the whole tail; Write leaves out what the level does not carry, and the
    // zero in mBytesLeft shows that the reader skips the same parts.
    query.format = sent;
    query.warnings = std::vector<std::u16string>{u"w1", u"w2"};
    query.outputs = std::vector<std::u16string>{u"o1"};
    query.lastRecID = 0x0A0B0C0D;
    smart_ptr<QueryResult> result = Query(query, c.level);
    EXPECT_EQ(mBytesLeft, 0u);
    // A format in the reply goes to both the result and the database, so the bound turns from 44
    // to 30. Without one the result takes the database's format, and 44 stays.
    const DTFormat expected = c.format ? FormatOf(sent) : mDatabase->mFormat;
    EXPECT_EQ(result->DateTimeFormat(), expected);
    EXPECT_EQ(mDatabase->mFormat.mCenturyBound, c.format ? 30 : 44);
    EXPECT_EQ(result->get_Warnings() != nullptr, c.extras);
    if (c.extras) {
      ASSERT_EQ(result->get_Warnings()->get_Count(), 2u);
      EXPECT_EQ(Utf8(result->get_Warnings()->at(1)), "w2");
      EXPECT_EQ(result->get_Tunes(), nullptr) << "its bit was not set";
      ASSERT_NE(result->get_Outputs(), nullptr);
      EXPECT_EQ(result->get_Outputs()->get_Count(), 1u);
    }
    EXPECT_EQ(result->get_LastRecID(), c.lastRecID ? 0x0A0B0C0Du : 0u);
  }
}

TEST_F(SqlReaders, AFormatBoolOfFalseGivesTheResultTheDatabasesFormat) {
  // A separator unlike the default, so that a result holding a merely default format would not
  // pass the comparison.
  mDatabase->mFormat.mDateSeparator = u'|';
  ::peer::QueryReply query;  // format absent: the bool travels false
  smart_ptr<QueryResult> result = Query(query, 0x378);
  EXPECT_EQ(result->DateTimeFormat(), mDatabase->mFormat);
  EXPECT_EQ(mDatabase->mFormat.mDateSeparator, u'|');
}

TEST_F(SqlReaders, AMalformedReplyRaisesAndStoresNothing) {
  const DTFormat before = mDatabase->mFormat;
  ::peer::QueryReply query;
  query.format = ::peer::DateTimeFormat{};
  query.warnings = std::vector<std::u16string>{u"w"};
  const Bytes whole = query.Write(0x378);
  // Tries every proper prefix except the empty one. The format comes before the warnings, so the
  // later cuts hold a complete format and fail only afterwards; a reader that stored it as soon as
  // it was read would be caught there.
  for (size_t cut = 1; cut < whole.size(); ++cut) {
    SCOPED_TRACE(cut);
    ReplyOf reply(Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)), 0x378);
    EXPECT_EQ(ErrorCodeOf([&] { osql::ReadQueryResult(*reply.get(), Context(1)); }),
              err::kMalformedFrame);
    EXPECT_EQ(mDatabase->mFormat, before) << "a reply not read whole changes no format";
  }
  // A string-array count far beyond the reply is refused before room is made.
  ::peer::ParamWriter huge;
  // In order: no values, flags 0, no format, one string array announced, and a count of
  // 1,073,741,824 with no strings behind it.
  huge.U32(0).U16(0).Bool(false).U16(0x1).U32(0x40000000);
  ReplyOf reply(huge.bytes(), 0x378);
  EXPECT_EQ(ErrorCodeOf([&] { osql::ReadQueryResult(*reply.get(), Context(1)); }),
            err::kMalformedFrame);
}

}  // namespace
}  // namespace zel::test
