// The generated database stub against the peer: every remote slot's request and reply, the
// index-style lookups and creation, the link slots, the slots answered here, and the arguments
// refused before sending.
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/files/Location.h"
#include "runtime/errors/Errors.h"
#include "tests/schema/schema_fixture.h"
#include "tests/support/raised.h"
#include "tests/support/temp_folder.h"

namespace zel::test {
namespace {

// Plays the database proxy's calls against a scripted peer and compares exact bytes in both
// directions. Where a slot goes over the wire, a table row gives the call, the method id, the
// request bytes, the reply bytes and the expected result as text, and RunCases works through the
// rows. Results become text so that slots with different return types fit one table. Where nothing
// may be sent, the calls run first and the request log must then be empty. Proxies and files that
// rows capture by reference belong to the test body, so they have to outlive the run.
class DatabaseStub : public StubTest {};

// "null", or "style" and the remote handle of the proxy.
std::string StyleText(const smart_ptr<I_IndexStyle>& inStyle) {
  // A reply with handle 0 yields an empty pointer, as in the row for slot 58, so this has to come
  // before the call through the pointer.
  if (!inStyle) return "null";
  // The remote handle is asked of I_Connectable, not of I_IndexStyle. The result is used without a
  // null test, so pass only styles that answer this interface.
  auto* part = static_cast<I_Connectable*>(inStyle->QueryInterface(I_Connectable::kInterfaceId));
  // The handle is printed in decimal while the rows give it in hex: reply bytes 00 00 00 35 come
  // out as "style 53".
  return "style " + std::to_string(part->get_RemoteID());
}

// The result of a call that returns nothing. Such a row expects "", so what it really tests is the
// request bytes.
std::string None() { return std::string(); }

// Numbers travel high byte first: 12 34 reads as 4660, and FF FE read as a signed 16-bit value is
// -2. Strings carry a 32-bit length, a flag byte and the characters: flag 1 has one byte per
// character, flag 0 two, low byte first. The length counts characters, not bytes, so the one for
// slot 39 is 1 although E9 00 follows.
TEST_F(DatabaseStub, EachRemoteSlotSendsItsRequestAndReadsItsReply) {
  // These five proxies serve as arguments, and a request names each by its remote handle alone:
  // 0x62 for this database, 0x52 for the table, 0x32 for the style, 0x73 for the link and 0x74 for
  // the type. The handles all differ, so a proxy sent in place of another shows up in the bytes.
  smart_ptr<I_Database> other = Database(kOtherDatabase);
  smart_ptr<I_Table> table = Table(kOtherTable);
  smart_ptr<I_IndexStyle> style = MakeIndexStyleProxy(kOtherStyle, mConnection);
  smart_ptr<I_Link> link = Link();
  smart_ptr<I_Type> type = Type();
  // Target for slot 55. The request holds just the bool, because the location stays on this side;
  // the reply brings a 64-bit size and then the content. The row returns what the file holds
  // afterwards, so "ok" proves that both bytes were written there.
  ScratchFile file("ostrana-database-");
  using D = OC_Gen_Database;
  using I = I_Database;
  // The number that opens a row's name is the slot. Where one name covers two slots, the argument
  // type picks the overload: get_IndexStyle with a String must use kGetIndexStyleByName, with a
  // uint32_t kGetIndexStyleByIndex. Slot 97 gets four different values, since equal ones would
  // hide a swap. When adding a row, give the request in argument order and leave the reply empty
  // if the call reads nothing back.
  const std::vector<SlotCase<I>> kCases = {
      {"5 get_Property5", [](I& d) { return Text(d.get_Property5()); }, D::kGetProperty5,
       {}, {0x12, 0x34}, "4660"},                                        // u16
      {"6 put_Property5", [](I& d) { d.put_Property5(0x0102); return None(); }, D::kPutProperty5,
       {0x01, 0x02}, {}, ""},
      {"7 get_Property7", [](I& d) { return Text(d.get_Property7()); }, D::kGetProperty7,
       {}, {0x00, 0x00, 0x00, 0x07}, "7"},
      {"8 get_IndexStyleCount", [](I& d) { return Text(d.get_IndexStyleCount()); },
       D::kGetIndexStyleCount, {}, {0x00, 0x00, 0x00, 0x01}, "1"},
      {"9 get_KeyValueCount", [](I& d) { return Text(d.get_KeyValueCount()); },
       D::kGetKeyValueCount, {}, {0x00, 0x00, 0x00, 0x02}, "2"},
      {"10 get_LinkCount", [](I& d) { return Text(d.get_LinkCount()); }, D::kGetLinkCount,
       {}, {0x00, 0x00, 0x00, 0x03}, "3"},
      {"11 get_TableCount", [](I& d) { return Text(d.get_TableCount()); }, D::kGetTableCount,
       {}, {0x00, 0x00, 0x00, 0x04}, "4"},
      {"12 get_TypeCount", [](I& d) { return Text(d.get_TypeCount()); }, D::kGetTypeCount,
       {}, {0x00, 0x00, 0x00, 0x05}, "5"},
      {"13 get_Property13", [](I& d) { return Text(d.get_Property13()); }, D::kGetProperty13,
       {}, {0x00, 0x41}, "65"},                                          // one UTF-16 unit
      {"14 put_Property13", [](I& d) { d.put_Property13(u'B'); return None(); }, D::kPutProperty13,
       {0x00, 0x42}, {}, ""},
      {"15 get_DateFormat", [](I& d) { return Text(d.get_DateFormat()); }, D::kGetDateFormat,
       {}, {0xFF, 0xFE}, "-2"},                                          // i16
      {"16 put_DateFormat", [](I& d) { d.put_DateFormat(3); return None(); }, D::kPutDateFormat,
       {0x00, 0x03}, {}, ""},
      {"17 get_DateSeparator", [](I& d) { return Text(d.get_DateSeparator()); },
       D::kGetDateSeparator, {}, {0x00, 0x2F}, "47"},
      {"18 put_DateSeparator", [](I& d) { d.put_DateSeparator(u'.'); return None(); },
       D::kPutDateSeparator, {0x00, 0x2E}, {}, ""},
      {"19 get_TimeSeparator", [](I& d) { return Text(d.get_TimeSeparator()); },
       D::kGetTimeSeparator, {}, {0x00, 0x3A}, "58"},
      {"20 put_TimeSeparator", [](I& d) { d.put_TimeSeparator(u':'); return None(); },
       D::kPutTimeSeparator, {0x00, 0x3A}, {}, ""},
      {"21 get_CenturyBound", [](I& d) { return Text(d.get_CenturyBound()); },
       D::kGetCenturyBound, {}, {0x00, 0x32}, "50"},
      {"22 put_CenturyBound", [](I& d) { d.put_CenturyBound(30); return None(); },
       D::kPutCenturyBound, {0x00, 0x1E}, {}, ""},
      {"23 get_CenturyAboveBound", [](I& d) { return Text(d.get_CenturyAboveBound()); },
       D::kGetCenturyAboveBound, {}, {0x00, 0x00, 0x07, 0xD0}, "2000"},
      {"24 put_CenturyAboveBound", [](I& d) { d.put_CenturyAboveBound(1900); return None(); },
       D::kPutCenturyAboveBound, {0x00, 0x00, 0x07, 0x6C}, {}, ""},
      {"25 get_CenturyBelowBound", [](I& d) { return Text(d.get_CenturyBelowBound()); },
       D::kGetCenturyBelowBound, {}, {0x00, 0x00, 0x07, 0x6C}, "1900"},
      {"26 put_CenturyBelowBound", [](I& d) { d.put_CenturyBelowBound(2000); return None(); },
       D::kPutCenturyBelowBound, {0x00, 0x00, 0x07, 0xD0}, {}, ""},
      {"28 get_Property28", [](I& d) { return Text(d.get_Property28()); }, D::kGetProperty28,
       {}, {0x01}, "true"},
      {"29 put_Property28", [](I& d) { d.put_Property28(false); return None(); }, D::kPutProperty28,
       {0x00}, {}, ""},
      {"30 get_Exists", [](I& d) { return Text(d.get_Exists()); }, D::kGetExists, {}, {0x01}, "true"},
      {"31 get_IsOpen", [](I& d) { return Text(d.get_IsOpen()); }, D::kGetIsOpen, {}, {0x00}, "false"},
      {"32 get_IsReadOnly", [](I& d) { return Text(d.get_IsReadOnly()); }, D::kGetIsReadOnly,
       {}, {0x01}, "true"},
      {"33 put_IsReadOnly", [](I& d) { d.put_IsReadOnly(true); return None(); }, D::kPutIsReadOnly,
       {0x01}, {}, ""},
      {"34 get_IsRemote", [](I& d) { return Text(d.get_IsRemote()); }, D::kGetIsRemote,
       {}, {0x01}, "true"},
      {"35 get_Location", [](I& d) { return Text(d.get_Location()->get_Path()); }, D::kGetLocation,
       {}, {0x00, 0x00, 0x00, 0x05, 0x01, '/', 'd', 'b', '/', 'a'}, "/db/a"},  // the path
      {"36 put_Location",
       [](I& d) { d.put_Location(smart_ptr<I_Location>(new Location(String("/x")))); return None(); },
       D::kPutLocation, {0x00, 0x00, 0x00, 0x02, 0x01, '/', 'x'}, {}, ""},   // the path
      {"37 get_Property37", [](I& d) { return Text(d.get_Property37()); }, D::kGetProperty37,
       {}, {0x80, 0x00}, "-32768"},
      {"38 put_Property37", [](I& d) { d.put_Property37(-1); return None(); }, D::kPutProperty37,
       {0xFF, 0xFF}, {}, ""},
      {"39 get_Property39", [](I& d) { return Text(d.get_Property39()); }, D::kGetProperty39,
       {}, {0x00, 0x00, 0x00, 0x01, 0x00, 0xE9, 0x00}, "\xC3\xA9"},     // UTF-16, low byte first
      {"42 get_Property42", [](I& d) { return Text(d.get_Property42()); }, D::kGetProperty42,
       {}, {0x00, 0x00, 0x00, 0x2A}, "42"},
      {"43 put_Property42", [](I& d) { d.put_Property42(1); return None(); }, D::kPutProperty42,
       {0x00, 0x00, 0x00, 0x01}, {}, ""},
      {"44 get_Size", [](I& d) { return Text(d.get_Size()); }, D::kGetSize,
       {}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00}, "4096"},   // u64
      {"45 get_Property45", [](I& d) { return Text(d.get_Property45()); }, D::kGetProperty45,
       {}, {0x00}, "false"},
      {"46 put_Property45", [](I& d) { d.put_Property45(true); return None(); }, D::kPutProperty45,
       {0x01}, {}, ""},
      {"47 get_Property47", [](I& d) { return Text(d.get_Property47()); }, D::kGetProperty47,
       {}, {0x01}, "true"},
      {"48 put_Property47", [](I& d) { d.put_Property47(false); return None(); }, D::kPutProperty47,
       {0x00}, {}, ""},
      {"49 Method49", [](I& d) { return Text(d.Method49()); }, D::kMethod49, {}, {0x01}, "true"},
      {"50 Create", [](I& d) { d.Create(); return None(); }, D::kCreate, {}, {}, ""},
      {"51 Open", [](I& d) { d.Open(); return None(); }, D::kOpen, {}, {}, ""},
      {"52 Close", [](I& d) { d.Close(); return None(); }, D::kClose, {}, {}, ""},
      {"53 Flush", [](I& d) { d.Flush(); return None(); }, D::kFlush, {}, {}, ""},
      {"54 ThrowOut", [](I& d) { d.ThrowOut(); return None(); }, D::kThrowOut, {}, {}, ""},
      {"55 Method55", [&](I& d) { d.Method55(file.At(), true); return file.Contents(); },
       D::kMethod55, {0x01},                                             // the bool only
       {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 'o', 'k'}, "ok"},  // u64 size 2, the file
      {"56 Method56", [&](I& d) { d.Method56(other, false); return None(); }, D::kMethod56,
       {0x00, 0x00, 0x00, 0x62, 0x00}, {}, ""},                          // the database, bool
      {"57 Method57", [](I& d) { return Text(d.Method57(true)); }, D::kMethod57,
       {0x01}, {0x00, 0x00, 0x00, 0x05}, "5"},
      {"58 get_Property58", [](I& d) { return StyleText(d.get_Property58(7)); }, D::kGetProperty58,
       {0x00, 0x00, 0x00, 0x07}, {0x00, 0x00, 0x00, 0x00}, "null"},     // handle 0
      {"59 get_IndexStyle by name", [](I& d) { return StyleText(d.get_IndexStyle(String("s"))); },
       D::kGetIndexStyleByName, {0x00, 0x00, 0x00, 0x01, 0x01, 's'}, {0x00, 0x00, 0x00, 0x35},
       "style 53"},
      {"60 get_IndexStyle by index", [](I& d) { return StyleText(d.get_IndexStyle(uint32_t{2})); },
       D::kGetIndexStyleByIndex, {0x00, 0x00, 0x00, 0x02}, {0x00, 0x00, 0x00, 0x33}, "style 51"},
      {"78 CreateIndexStyle", [](I& d) { return StyleText(d.CreateIndexStyle(String("n"), true)); },
       D::kCreateIndexStyle, {0x00, 0x00, 0x00, 0x01, 0x01, 'n', 0x01}, {0x00, 0x00, 0x00, 0x34},
       "style 52"},
      {"79 DropIndexStyle", [&](I& d) { d.DropIndexStyle(style); return None(); }, D::kDropIndexStyle,
       {0x00, 0x00, 0x00, 0x32}, {}, ""},
      {"85 DropLink", [&](I& d) { d.DropLink(link); return None(); }, D::kDropLink,
       {0x00, 0x00, 0x00, 0x73}, {}, ""},
      {"87 DropTable", [&](I& d) { d.DropTable(table); return None(); }, D::kDropTable,
       {0x00, 0x00, 0x00, 0x52}, {}, ""},
      {"89 DropType", [&](I& d) { d.DropType(type); return None(); }, D::kDropType,
       {0x00, 0x00, 0x00, 0x74}, {}, ""},
      {"91 Method91", [](I& d) { d.Method91(); return None(); }, D::kMethod91, {}, {}, ""},
      {"92 Method92", [](I& d) { d.Method92(); return None(); }, D::kMethod92, {}, {}, ""},
      {"95 Method95", [](I& d) { d.Method95(); return None(); }, D::kMethod95, {}, {}, ""},
      {"96 Method96", [](I& d) { d.Method96(); return None(); }, D::kMethod96, {}, {}, ""},
      {"97 Method97", [](I& d) { d.Method97(1, 2, 3, 4); return None(); }, D::kMethod97,
       {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02,                  // in argument order
        0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x04}, {}, ""},
      {"101 get_Property101", [](I& d) { return Text(d.get_Property101()); }, D::kGetProperty101,
       {}, {0x00, 0x00, 0x00, 0x65}, "101"},
  };
  // The proxy is a temporary, which lives until the whole call has returned, so it is there for
  // every row.
  RunCases(Database(), kDatabase, kCases);
}

// Two things are checked: the value each slot gives without asking the peer, and, once all have
// run, that no request went out and no file appeared.
TEST_F(DatabaseStub, TheSlotsAnsweredHereSendNothing) {
  smart_ptr<I_Database> database = Database();
  // Handed to the dump and diagnose slots as a place to write. The closing check needs the path to
  // be still unused, so nothing in this test may create the file.
  ScratchFile file("ostrana-database-");
  // Lookups and creations give null here, but the collections (61, 65, 69, 73, 77) must be real
  // objects with a count of 0, because the row calls through them. Rows that end in "return true"
  // wrap calls without a result and only show that the call comes back. The typed empty pointers
  // in 82 and 94 select the array and the stream overload, which a bare nullptr would not spell
  // out.
  const std::vector<std::pair<const char*, std::function<bool()>>> kLocal = {
      {"4", [&] { return database->get_Property4() == 0; }},
      {"27", [&] { return database->get_DTFormat() == nullptr; }},
      {"40", [&] { return database->Method40().get() == nullptr; }},
      {"41", [&] { database->Method41(smart_ptr<I_Unknown>(file.At().get())); return true; }},
      {"61", [&] { return database->get_IndexStyles()->get_Count() == 0; }},
      {"62", [&] { return database->get_KeyValue(String("k")).get() == nullptr; }},
      {"63", [&] { return database->get_KeyValue(uint32_t{1}).get() == nullptr; }},
      {"64", [&] { return database->GetKeyValueByID(1).get() == nullptr; }},
      {"65", [&] { return database->get_KeyValues()->get_Count() == 0; }},
      {"69", [&] { return database->get_Links()->get_Count() == 0; }},
      {"73", [&] { return database->get_Tables()->get_Count() == 0; }},
      {"77", [&] { return database->get_Types()->get_Count() == 0; }},
      {"80", [&] { return database->CreateKeyValue(String("k"), 1).get() == nullptr; }},
      {"81", [&] { return database->CreateKeyValue(String("k"), String("t"), 1).get() == nullptr; }},
      {"82", [&] { return database->CreateKeyValue(String("k"), smart_ptr<ArrayOfSimples<uint32_t>>(), 1).get() == nullptr; }},
      {"83", [&] { database->DropKeyValue(KeyValue()); return true; }},
      {"90", [&] { return database->CreateValue(8, 0, nullptr).get() == nullptr; }},
      {"93", [&] { return !database->Diagnose(file.At(), 1); }},
      {"94", [&] { return !database->Diagnose(smart_ptr<I_OStream>(), 1); }},
      {"98", [&] { database->Dump(file.At(), 1, 2, true, 3, "x"); return true; }},
      {"99", [&] { return database->LoadDump(1, file.At(), file.At(), 1, "x").get() == nullptr; }},
      {"100", [&] { database->LoadDump(file.At(), file.At(), 1, "x"); return true; }},
  };
  for (const auto& [slot, call] : kLocal) {
    // Adds the slot number to a failure message; the rows have no other label. EXPECT rather than
    // ASSERT lets the remaining slots run after one fails.
    SCOPED_TRACE(slot);
    EXPECT_TRUE(call());
  }
  // Checked once for the whole table, outside the loop's trace, so a stray request fails the test
  // without naming its slot. To find it, look at the method id in the log.
  EXPECT_TRUE(Requests().empty());
  // Slots 93, 98, 99 and 100 were given this path; an answer made here must not leave even an
  // empty file behind.
  EXPECT_FALSE(std::filesystem::exists(file.path));
}

// A lookup reads the kind only to make a proxy; a creation always makes one.
TEST_F(DatabaseStub, TheLinkSlotsResolveTheirHandlesByKind) {
  smart_ptr<I_Database> database = Database();
  // Has to stay held while the cases run: row 67 expects this very object back for handle 0x73.
  // The reply there ends after the handle, so a lookup that tried to read a kind as well would
  // find no bytes for it.
  smart_ptr<I_Link> link = Link();  // registered on 0x73
  using D = OC_Gen_Database;
  using I = I_Database;
  // Tells the four outcomes apart. Identity is tested before the interface, so "plain" also means
  // "not the registered proxy". Row 84 depends on that: its reply repeats handle 0x73 with kind 1,
  // and "plain" proves that a new proxy was made although one was already held for that handle.
  const auto Kind = [&](const smart_ptr<I_Link>& inLink) -> std::string {
    if (!inLink) return "null";
    if (inLink.get() == link.get()) return "registered";
    // The kind in the reply decides which interfaces the new proxy offers: kind 3 in row 66
    // answers I_LinkOnValues, kind 1 in row 84 does not.
    return inLink->QueryInterface(I_LinkOnValues::kInterfaceId) != nullptr ? "on values" : "plain";
  };
  // Row 68 passes -2, which goes out as FF FF FF FE, so the id is sent as a signed 32-bit number;
  // its reply stops after handle 0, as there is no link whose kind could follow. In row 84 the
  // null properties are allowed and sent as a count of 0, and the two bools differ so that their
  // order can be seen.
  const std::vector<SlotCase<I>> kCases = {
      {"66 by name, a new link of kind 3", [&](I& d) { return Kind(d.get_Link(String("a"))); },
       D::kGetLinkByName, {0x00, 0x00, 0x00, 0x01, 0x01, 'a'},
       {0x00, 0x00, 0x00, 0x9C, 0x00, 0x03}, "on values"},
      {"67 by index, the registered link", [&](I& d) { return Kind(d.get_Link(uint32_t{1})); },
       D::kGetLinkByIndex, {0x00, 0x00, 0x00, 0x01}, {0x00, 0x00, 0x00, 0x73}, "registered"},
      {"68 by id, handle 0", [&](I& d) { return Kind(d.GetLinkByID(-2)); }, D::kGetLinkByID,
       {0xFF, 0xFF, 0xFF, 0xFE}, {0x00, 0x00, 0x00, 0x00}, "null"},
      {"84 a creation makes a new link",
       [&](I& d) { return Kind(d.CreateLink(String("c"), 2, nullptr, true, false)); },
       D::kCreateLink,
       {0x00, 0x00, 0x00, 0x01, 0x01, 'c',  // name
        0x00, 0x02,                          // i16 kind
        0x00, 0x00, 0x00, 0x00,              // no properties
        0x01, 0x00},                         // true, false
       {0x00, 0x00, 0x00, 0x73, 0x00, 0x01}, "plain"},
  };
  RunCases(database, kDatabase, kCases);
}

// Each of these slots turns its argument into request bytes, a handle or a path, which a null
// pointer cannot supply. The call must raise here and the peer must never hear of it.
TEST_F(DatabaseStub, ANullArgumentIsRefusedBeforeSending) {
  smart_ptr<I_Database> database = Database();
  struct Refusal {
    const char* name;
    std::function<void()> call;
    uint32_t code;
  };
  // The code depends on the kind of argument: a missing schema object gives kFeature, a missing
  // location kTransferNoLocation. A new slot that takes a proxy or a location belongs in this list
  // too.
  const Refusal kRefused[] = {
      {"56 null database", [&] { database->Method56(nullptr, true); }, err::kFeature},
      {"79 null style", [&] { database->DropIndexStyle(nullptr); }, err::kFeature},
      {"85 null link", [&] { database->DropLink(nullptr); }, err::kFeature},
      {"87 null table", [&] { database->DropTable(nullptr); }, err::kFeature},
      {"89 null type", [&] { database->DropType(nullptr); }, err::kFeature},
      {"36 null location", [&] { database->put_Location(nullptr); }, err::kTransferNoLocation},
      {"55 null location", [&] { database->Method55(nullptr, true); }, err::kTransferNoLocation},
  };
  for (const Refusal& r : kRefused) {
    SCOPED_TRACE(r.name);
    // Raised runs the call and hands back the error it threw, so the loop carries on to the next
    // refusal.
    EXPECT_EQ(Raised(r.call).get_ErrorCode(), r.code);
  }
  // The error codes alone would not show when the refusal came; the empty log shows that it came
  // before anything was sent.
  EXPECT_TRUE(Requests().empty());
}

// Covers the error path of a drop, where the reply raises inside the call and the reference taken
// for the argument still has to be given back.
TEST_F(DatabaseStub, ADropThatFailsStillLetsGoOfItsArgument) {
  smart_ptr<I_Database> database = Database();
  smart_ptr<I_IndexStyle> style = MakeIndexStyleProxy(kOtherStyle, mConnection);
  // Has to be set up before the call: the peer then answers this one method with error 0x7002
  // instead of an empty reply.
  mTable.OnError(kDatabase, OC_Gen_Database::kDropIndexStyle, 0x7002, "Style in use.");
  // The peer's own code must reach the caller unchanged. Raised catches the error, so the count
  // can be read afterwards.
  EXPECT_EQ(Raised([&] { database->DropIndexStyle(style); }).get_ErrorCode(), 0x7002u);
  // One reference is the variable `style` itself; a reference left behind by the failed call would
  // make it 2. The cast is unchecked and relies on MakeIndexStyleProxy having built an
  // OC_IndexStyle.
  EXPECT_EQ(static_cast<OC_IndexStyle*>(style.get())->RefCountValue(), 1u);  // only ours
}

}  // namespace
}  // namespace zel::test
