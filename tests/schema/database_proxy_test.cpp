// The database proxy against the peer: its creation on the server, its identity and maker, the
// date/time format it keeps, opening and closing with the cached tables refreshed, and the
// table's way back to its database.
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/managers/DatabaseManager.h"
#include "runtime/errors/Errors.h"
#include "tests/schema/database_fixture.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

using D = OC_Gen_Database;

// Drives real proxies over a session with the peer and checks both ends: what the peer received
// and what the proxy holds afterwards. A test starts the session, scripts replies in mMethods or
// mCreation, calls the proxy, then compares command numbers, parameter bytes and local state. A
// reply must be scripted before the call that needs it, and scripting the same method again
// replaces the earlier reply. Tests that compare several levels end the session in each pass,
// since Start fixes the level.
class DatabaseProxy : public DatabaseTest {};

// ---- Creation on the server ----------------------------------------------------------------

TEST_F(DatabaseProxy, CreationSendsTheFormatFromLevel850AndTakesTheReplyHeadersHandle) {
  struct Case {
    const char* name;
    uint16_t level;
    uint16_t paramCount;
    Bytes params;
  };
  // 0x351 is 849 and 0x352 is 850, so the two rows sit on either side of the change. The whole
  // format travels as one parameter of 22 bytes: five 16-bit fields, then three 32-bit ones, all
  // with the high byte first. The century bound 20, for example, is 00 14, and 1900 is 00 00 07
  // 6C.
  const Case kCases[] = {
      {"below 850: no parameter", 0x351, 0, {}},
      {"850: the date/time format", 0x352, 1,
       {0x00, 0x2F,              // date separator '/'
        0x00, 0x3A,              // time separator ':'
        0x00, 0x01,              // date format 1, as i16
        0x00, 0x00,              // fourth field
        0x00, 0x14,              // century bound 20
        0x00, 0x00, 0x00, 0x20,  // last field 32
        0x00, 0x00, 0x07, 0x6C,  // century above bound 1900
        0x00, 0x00, 0x07, 0xD0}},  // century below bound 2000
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Start(c.level);
    smart_ptr<CreatedDatabase> database = NewDatabase();
    // The three parts are separate connectable objects, so the handle from the reply has to reach
    // each of them; one left out could not address its calls to the new database.
    EXPECT_EQ(database->DatabasePart().get_RemoteID(), kDatabase);
    EXPECT_EQ(database->LocalizablePart().get_RemoteID(), kDatabase);
    EXPECT_EQ(database->EncryptablePart().get_RemoteID(), kDatabase);
    EXPECT_TRUE(DatabaseManager::get_DatabaseManager()->Contains(
        static_cast<I_Database*>(database.get())));
    {
      // The peer's handler appends to this list under the same lock. Clearing it at the end of the
      // block matters because mCreation outlives the session: without that, the second pass would
      // find two requests instead of one.
      std::lock_guard<std::mutex> hold(mCreation->lock);
      ASSERT_EQ(mCreation->requests.size(), 1u);
      EXPECT_EQ(mCreation->requests[0].paramCount, c.paramCount);
      EXPECT_EQ(mCreation->requests[0].params, c.params);
      mCreation->requests.clear();
    }
    // The manager has to let go before the count is read. A count of 1 then means the local
    // pointer is the sole owner, so the reset destroys the proxy while its session is still open.
    DatabaseManager::get_DatabaseManager()->Unregister(static_cast<I_Database*>(database.get()));
    EXPECT_EQ(database->RefCountValue(), 1u);
    database.reset();
    EndSession();
  }
}

TEST_F(DatabaseProxy, ACreationTheServerRefusesOrThatNamesNoDatabaseRaisesAndRegistersNothing) {
  struct Case {
    const char* name;
    uint16_t level;
    uint32_t errorCode;
    uint64_t handle;
    uint32_t raised;
  };
  // With an error code set, the handle in the reply must not matter: the refused rows carry a
  // usable one and still expect the server's own code. With code 0 and handle 0 the reply counts
  // as a success that names nothing, and the client raises kMalformedFrame itself.
  const Case kCases[] = {
      {"below 850, refused", 0x351, 0x4F0101, kDatabase, 0x4F0101},
      {"850, refused", 0x352, 0x4F0101, kDatabase, 0x4F0101},
      {"888, refused", 0x378, 0x4F0101, kDatabase, 0x4F0101},
      {"below 850, handle 0", 0x351, 0, 0, err::kMalformedFrame},
      {"888, handle 0", 0x378, 0, 0, err::kMalformedFrame},
  };
  DatabaseManager* manager = DatabaseManager::get_DatabaseManager();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    {
      // The answer is read when a creation request arrives, not when the session starts, so it is
      // enough to set it before NewDatabase.
      std::lock_guard<std::mutex> hold(mCreation->lock);
      mCreation->errorCode = c.errorCode;
      mCreation->errorMessage = "No room for another database.";
      mCreation->handle = c.handle;
    }
    Start(c.level);
    // The manager is shared beyond this test, so the count is compared with its earlier value and
    // not with 0.
    const size_t before = manager->get_Count();
    const xException error = Raised([&] { NewDatabase(); });
    EXPECT_EQ(error.get_ErrorCode(), c.raised);
    // The text comes from the server only when it refuses. In the handle 0 rows the error is the
    // client's own, so the scripted message is not expected there.
    if (c.errorCode != 0) {
      EXPECT_EQ(error.get_ErrorString().toUtf8(), "No room for another database.");
    }
    EXPECT_EQ(manager->get_Count(), before);
    // The session goes on: the refusal was an ordinary reply.
    EXPECT_TRUE(mConnection->get_IsAlive());
    EndSession();
  }
}

// ---- Identity and the maker ------------------------------------------------------------------

TEST_F(DatabaseProxy, TheMakerConnectsAllThreePartsAndRegistersTheDatabasePartOnly) {
  Start();
  smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
  auto* proxy = dynamic_cast<OC_Database*>(database.get());
  ASSERT_NE(proxy, nullptr);
  // The registry can find this proxy, as checked below, yet the count is 1: its entry is not a
  // counted reference and does not keep the proxy alive.
  EXPECT_EQ(proxy->RefCountValue(), 1u);
  for (OC_Connectable_Imp* part :
       {&proxy->DatabasePart(), &proxy->LocalizablePart(), &proxy->EncryptablePart()}) {
    EXPECT_EQ(part->get_RemoteID(), kDatabase);
    EXPECT_EQ(part->get_Connection().get(), mConnection.get());
  }
  for (uint32_t id : {401u, 301u, 1004u, 502u, 608u}) {
    SCOPED_TRACE(id);
    EXPECT_NE(database->QueryInterface(id), nullptr);
  }
  EXPECT_EQ(database->QueryInterface(2001), nullptr);
  // Each part has an I_Connectable of its own, so the query could give three different addresses.
  // It must give the database part's, the same one the registry holds for the handle.
  EXPECT_EQ(database->QueryInterface(301),
            static_cast<I_Connectable*>(&proxy->DatabasePart()));
  EXPECT_EQ(mConnection->get_StubRegistry()->Find(kDatabase).get(),
            static_cast<I_Connectable*>(&proxy->DatabasePart()));
  // The maker's database is not the manager's.
  EXPECT_FALSE(DatabaseManager::get_DatabaseManager()->Contains(database.get()));

  // Dropping the last reference must also remove the registry entry, or a later lookup of this
  // handle would reach a destroyed proxy.
  database.reset();
  EXPECT_EQ(mConnection->get_StubRegistry()->Find(kDatabase), nullptr);
}

TEST_F(DatabaseProxy, ATablesDatabaseIsMadeOnceAndFoundAgainInTheRegistry) {
  Start();
  smart_ptr<I_Table> table = NewTable(kTable);
  mMethods.On(kTable, OC_Gen_Table::kGetDatabase,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(kDatabase); });
  // The first reply's handle is unknown to the registry, so a proxy is made. The pointer stays
  // held during the second call, which is why that call can find the same object again.
  smart_ptr<I_Database> first = table->get_Database();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(dynamic_cast<OC_Database*>(first.get()), nullptr);
  EXPECT_EQ(HandleOf(first), std::to_string(kDatabase));
  smart_ptr<I_Database> second = table->get_Database();
  EXPECT_EQ(second.get(), first.get());

  // Handle 0 stands for no database and gives a null pointer, even though a proxy for the earlier
  // handle is still alive.
  mMethods.On(kTable, OC_Gen_Table::kGetDatabase,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(0); });
  EXPECT_EQ(table->get_Database(), nullptr);
  // The leading field list request comes from making the table. Three kGetDatabase commands for
  // three calls show that the proxy is reused but the server's answer is not: the table asks again
  // on every call.
  EXPECT_EQ(Commands(kTable), (std::vector<uint32_t>{kFieldList, OC_Gen_Table::kGetDatabase,
                                                     OC_Gen_Table::kGetDatabase,
                                                     OC_Gen_Table::kGetDatabase}));
}

// ---- The date/time format ------------------------------------------------------------------

// Both constructors start the record from the current time category's separators: '/' and
// ':' in the "C" locale, the locale's own in a second one (skipped when none is installed).
TEST_F(DatabaseProxy, TheFormatStartsWithTheCurrentLocalesSeparators) {
  // setlocale returns a pointer to storage that later calls may overwrite, so the name is copied
  // before the locale is changed.
  const std::string earlier = std::setlocale(LC_TIME, nullptr);
  struct Case {
    const char* locale;
    char16_t date;
    char16_t time;
  };
  const Case kCases[] = {{"C", u'/', u':'}, {"de_DE.UTF-8", u'.', u':'}};
  int skipped = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.locale);
    // A null result means the locale could not be set, and the current one stays in force, so
    // there is nothing to restore before moving on.
    if (std::setlocale(LC_TIME, c.locale) == nullptr) {
      ++skipped;
      continue;
    }
    Start();
    // Both proxies must be built while the tested locale is set, since the separators are read at
    // construction. The locale is put back right after, so the checks also show that the record
    // keeps its own values and does not follow the current locale.
    smart_ptr<I_Database> found = MakeDatabaseProxy(kDatabase, mConnection);
    smart_ptr<CreatedDatabase> created = NewDatabase();
    std::setlocale(LC_TIME, earlier.c_str());
    for (I_Database* database : {found.get(), static_cast<I_Database*>(created.get())}) {
      EXPECT_EQ(database->get_DTFormat()->mDateSeparator, c.date);
      EXPECT_EQ(database->get_DTFormat()->mTimeSeparator, c.time);
      // The locale supplies separators only; the century bound keeps the default of a fresh
      // DTFormat.
      EXPECT_EQ(database->get_DTFormat()->mCenturyBound, DTFormat().mCenturyBound);
    }
    DatabaseManager::get_DatabaseManager()->Unregister(static_cast<I_Database*>(created.get()));
    found.reset();
    created.reset();
    EndSession();
  }
  std::setlocale(LC_TIME, earlier.c_str());
  // The skip comes after the loop, so the "C" case has been checked in full by then.
  if (skipped > 0) GTEST_SKIP() << "de_DE.UTF-8 is not installed: only the \"C\" locale was tried";
}

TEST_F(DatabaseProxy, TheFormatKeepsWhatEachGetterReadAndEachSetterSent) {
  Start();
  smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
  auto& proxy = dynamic_cast<OC_Database&>(*database);
  // One row is one call: the bytes the peer replies with, the bytes it should receive, and the
  // record field that should then hold kept. Getters send no parameters and setters get an empty
  // reply. The field function widens its field to 32 bits so that one comparison serves all rows.
  struct Case {
    const char* name;
    uint32_t method;
    Bytes reply;
    std::function<void(I_Database&)> call;
    Bytes request;
    std::function<uint32_t(const DTFormat&)> field;
    uint32_t kept;
  };
  const auto dateFormat = [](const DTFormat& f) { return f.mDateFormat; };
  // The date format is 16 bits on the wire but 32 in the record, and the sign has to survive. The
  // reply FF FF is -1 and is kept as 0xFFFFFFFF; without sign extension it would be 0x0000FFFF, or
  // 65535. Likewise -2 goes out as FF FE and is kept as 0xFFFFFFFE.
  const Case kCases[] = {
      {"get_DateFormat -1, widened with its sign", D::kGetDateFormat, {0xFF, 0xFF},
       [](I_Database& d) { EXPECT_EQ(d.get_DateFormat(), -1); }, {}, dateFormat, 0xFFFFFFFF},
      {"put_DateFormat -2, the 16 bits sent, widened", D::kPutDateFormat, {},
       [](I_Database& d) { d.put_DateFormat(-2); }, {0xFF, 0xFE}, dateFormat, 0xFFFFFFFE},
      {"put_DateFormat 3", D::kPutDateFormat, {}, [](I_Database& d) { d.put_DateFormat(3); },
       {0x00, 0x03}, dateFormat, 3},
      {"get_DateSeparator", D::kGetDateSeparator, {0x00, 0x2E},
       [](I_Database& d) { EXPECT_EQ(d.get_DateSeparator(), u'.'); }, {},
       [](const DTFormat& f) { return uint32_t{f.mDateSeparator}; }, u'.'},
      {"put_DateSeparator", D::kPutDateSeparator, {},
       [](I_Database& d) { d.put_DateSeparator(u'-'); }, {0x00, 0x2D},
       [](const DTFormat& f) { return uint32_t{f.mDateSeparator}; }, u'-'},
      {"get_TimeSeparator", D::kGetTimeSeparator, {0x00, 0x2E},
       [](I_Database& d) { EXPECT_EQ(d.get_TimeSeparator(), u'.'); }, {},
       [](const DTFormat& f) { return uint32_t{f.mTimeSeparator}; }, u'.'},
      {"put_TimeSeparator", D::kPutTimeSeparator, {},
       [](I_Database& d) { d.put_TimeSeparator(u'h'); }, {0x00, 0x68},
       [](const DTFormat& f) { return uint32_t{f.mTimeSeparator}; }, u'h'},
      {"get_CenturyBound", D::kGetCenturyBound, {0x00, 0x32},
       [](I_Database& d) { EXPECT_EQ(d.get_CenturyBound(), 50); }, {},
       [](const DTFormat& f) { return uint32_t{f.mCenturyBound}; }, 50},
      {"put_CenturyBound", D::kPutCenturyBound, {}, [](I_Database& d) { d.put_CenturyBound(30); },
       {0x00, 0x1E}, [](const DTFormat& f) { return uint32_t{f.mCenturyBound}; }, 30},
      {"get_CenturyAboveBound", D::kGetCenturyAboveBound, {0x00, 0x00, 0x07, 0x6D},
       [](I_Database& d) { EXPECT_EQ(d.get_CenturyAboveBound(), 1901u); }, {},
       [](const DTFormat& f) { return f.mCenturyAboveBound; }, 1901},
      {"put_CenturyAboveBound", D::kPutCenturyAboveBound, {},
       [](I_Database& d) { d.put_CenturyAboveBound(1800); }, {0x00, 0x00, 0x07, 0x08},
       [](const DTFormat& f) { return f.mCenturyAboveBound; }, 1800},
      {"get_CenturyBelowBound", D::kGetCenturyBelowBound, {0x00, 0x00, 0x07, 0xD1},
       [](I_Database& d) { EXPECT_EQ(d.get_CenturyBelowBound(), 2001u); }, {},
       [](const DTFormat& f) { return f.mCenturyBelowBound; }, 2001},
      {"put_CenturyBelowBound", D::kPutCenturyBelowBound, {},
       [](I_Database& d) { d.put_CenturyBelowBound(2100); }, {0x00, 0x00, 0x08, 0x34},
       [](const DTFormat& f) { return f.mCenturyBelowBound; }, 2100},
  };
  // All rows use one proxy, so the record carries over from row to row. The value each row expects
  // differs from what its field held before, as with the century bound going from 20 to 50 to 30,
  // so a call that failed to update the record would show.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Bytes reply = c.reply;
    mMethods.On(kDatabase, c.method,
                [reply](peer::ParamReader&, peer::ParamWriter& out) { out.Raw(reply); });
    c.call(*database);
    EXPECT_EQ(Requests().back().command, c.method);
    EXPECT_EQ(Requests().back().params, c.request);
    // The record is read in two ways, directly from the proxy and through the interface, and both
    // must show the new value.
    EXPECT_EQ(c.field(proxy.CurrentDTFormat()), c.kept);
    EXPECT_EQ(c.field(*database->get_DTFormat()), c.kept);  // the record inside the proxy
  }
}

// A setter may write the record only once the server has accepted the value. Here 7 is refused, so
// the date format must still be the default; otherwise the client would go on with a format the
// server does not use.
TEST_F(DatabaseProxy, AFailedCallLeavesTheFormatAsItWas) {
  Start();
  smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
  mMethods.OnError(kDatabase, D::kPutDateFormat, 0x4F0102, "Read-only.");
  EXPECT_EQ(Raised([&] { database->put_DateFormat(7); }).get_ErrorCode(), 0x4F0102u);
  EXPECT_EQ(database->get_DTFormat()->mDateFormat, DTFormat().mDateFormat);
}

// ---- Opening, closing and the table refresh --------------------------------------------------

TEST_F(DatabaseProxy, CreateAndOpenRefreshTheTablesHandedOutBefore) {
  struct Case {
    const char* name;
    uint16_t level;
    uint32_t method;
    std::vector<uint32_t> tableCommands;  // after the lookup's field list
  };
  // 0x371 is 881 and 0x372 is 882, the two sides of the level from which Open refreshes tables.
  // Create is tried at 888 only.
  const Case kCases[] = {
      {"Create reloads the field list", 0x378, D::kCreate, {kFieldList}},
      {"Open at 881 reloads nothing", 0x371, D::kOpen, {}},
      {"Open at 882 reloads the field list and the order", 0x372, D::kOpen,
       {kFieldList, kFieldOrder}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Start(c.level);
    smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
    mMethods.On(kDatabase, D::kGetTableByName,
                [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(kTable); });
    // The field order reply is a 16-bit count followed by that many names.
    mMethods.On(kTable, kFieldOrder, [](peer::ParamReader&, peer::ParamWriter& out) {
      out.U16(2).StrA("b").StrA("a");
    });
    mMethods.OnEmpty(kDatabase, c.method);
    // The lookup by name loads the new table's field list, so this must be scripted before
    // get_Table.
    ServeFieldList(kTable, TwoLongs(), 0);
    smart_ptr<I_Table> table = database->get_Table("t");
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(database->get_IsOpen());

    if (c.method == D::kCreate) {
      database->Create();
    } else {
      database->Open();
    }
    EXPECT_TRUE(database->get_IsOpen());
    // The lookup has already cost one field list request, which comes first in every case. For
    // Open at 882 the full sequence is therefore field list, field list, field order.
    std::vector<uint32_t> expected{kFieldList};
    expected.insert(expected.end(), c.tableCommands.begin(), c.tableCommands.end());
    EXPECT_EQ(Commands(kTable), expected);
    // The table handed out before is the one listed and found again after.
    ASSERT_EQ(database->get_Tables()->get_Count(), 1u);
    // The refresh must update the existing proxy in place, since the application may still hold
    // it. Finding the table by name once more must not add a second entry, so the count stays 1.
    EXPECT_EQ((*database->get_Tables())[0].get(), table.get());
    EXPECT_EQ(database->get_Table("t").get(), table.get());
    EXPECT_EQ(database->get_Tables()->get_Count(), 1u);

    table.reset();
    database.reset();
    EndSession();
  }
}

// Create has three steps: the server's call, the flag, then the reload of cached tables. When the
// last one fails the error reaches the caller, but the database is open on the server, so the flag
// must stay set; with it clear, Close would send nothing.
TEST_F(DatabaseProxy, AFailedTableReloadLeavesTheOpenedFlagSet) {
  Start();
  smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
  mMethods.On(kDatabase, D::kGetTableByIndex,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.Id(kTable); });
  ServeFieldList(kTable, TwoLongs(), 0);
  smart_ptr<I_Table> table = database->get_Table(0u);
  // The field list works for the lookup and is made to fail only now, so the error can come from
  // nowhere but the reload inside Create.
  mMethods.OnError(kTable, kFieldList, 0x4F0103, "Table damaged.");
  mMethods.OnEmpty(kDatabase, D::kCreate);
  EXPECT_EQ(Raised([&] { database->Create(); }).get_ErrorCode(), 0x4F0103u);
  EXPECT_TRUE(database->get_IsOpen());
}

TEST_F(DatabaseProxy, CloseIsSentOnlyAfterThisProxyOpenedAndAlwaysClearsTheFlag) {
  Start();
  smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
  // Nothing has been opened through this proxy, so Close returns without a request, although the
  // server might have the database open for others.
  database->Close();
  EXPECT_TRUE(Commands(kDatabase).empty());
  EXPECT_FALSE(database->get_IsOpen());

  mMethods.OnEmpty(kDatabase, D::kOpen);
  mMethods.OnError(kDatabase, D::kClose, 0x4F0104, "Busy.");
  database->Open();
  // The flag is cleared only after the server has accepted the close. After the "Busy." refusal it
  // is still set, which lets the next Close send the command again.
  EXPECT_EQ(Raised([&] { database->Close(); }).get_ErrorCode(), 0x4F0104u);
  EXPECT_TRUE(database->get_IsOpen());  // a failed Close leaves the flag

  mMethods.OnEmpty(kDatabase, D::kClose);
  database->Close();
  EXPECT_FALSE(database->get_IsOpen());
  database->Close();  // nothing more is sent
  // Four Close calls leave two commands: the refused one and the accepted one. The first and the
  // last found the flag clear.
  EXPECT_EQ(Commands(kDatabase), (std::vector<uint32_t>{D::kOpen, D::kClose, D::kClose}));
}

TEST_F(DatabaseProxy, IsOpenPingsEveryTimeAndIsFalseWhenTheConnectionIsGone) {
  Start();
  smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
  const auto pings = [&] {
    size_t count = 0;
    // rfind with position 0 matches at the start of the line only, so this counts trace lines that
    // begin with "ping".
    for (const std::string& line : mPeer->Trace()) count += line.rfind("ping", 0) == 0;
    return count;
  };
  // Pings may have been traced already, so the test looks at the increase and not at the total.
  const size_t before = pings();
  EXPECT_FALSE(database->get_IsOpen());
  EXPECT_EQ(pings(), before + 1);  // also with the flag clear
  mMethods.OnEmpty(kDatabase, D::kOpen);
  database->Open();
  EXPECT_TRUE(database->get_IsOpen());
  mConnection->Close(true);
  // The flag is still set from Open, as no Close went through the database. The answer is false
  // because the ping can no longer succeed, and it comes as a plain false, not as an exception.
  EXPECT_FALSE(database->get_IsOpen());
}

TEST_F(DatabaseProxy, TheSlotsAnsweredHereSendNothing) {
  Start();
  smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
  EXPECT_TRUE(database->get_IsRemote());
  // Both calls must return the same pointer: callers get the record inside the proxy, not a copy
  // made for each call.
  EXPECT_EQ(database->get_DTFormat(), database->get_DTFormat());
  // The lists start empty and are not filled from the server on request, so each count is 0
  // without a command being sent.
  for (const auto& empty :
       {database->get_Tables()->get_Count(), database->get_Types()->get_Count(),
        database->get_Links()->get_Count(), database->get_KeyValues()->get_Count(),
        database->get_IndexStyles()->get_Count()}) {
    EXPECT_EQ(empty, 0u);
  }
  // The live caches, not copies.
  EXPECT_EQ(database->get_Tables().get(), database->get_Tables().get());
  smart_ptr<I_Value> value = database->CreateValue(8, 1, nullptr);  // a Long
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->get_Type(), 8u);
  EXPECT_TRUE(Commands(kDatabase).empty());
}

TEST_F(DatabaseProxy, TheHandWrittenFileOperationsReachTheServer) {
  Start();
  smart_ptr<I_Database> database = MakeDatabaseProxy(kDatabase, mConnection);
  mMethods.On(kDatabase, D::kDiagnoseToStream,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  // The typed null pointer selects the stream form of Diagnose. No stream is needed for the call
  // to go through: the request carries the level alone, and the result is the server's bool.
  EXPECT_TRUE(database->Diagnose(smart_ptr<I_OStream>(), 3));
  ASSERT_EQ(Commands(kDatabase), (std::vector<uint32_t>{D::kDiagnoseToStream}));
  EXPECT_EQ(Requests().back().params, (Bytes{0x00, 0x03}));  // the level as i16
}

}  // namespace
}  // namespace zel::test
