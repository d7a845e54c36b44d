// The link proxies against the peer: the maker by kind with each class's interface table, the
// registry entry the maker makes (never the constructor), the object-pointer field that stands
// for a link of kind 0, one handle for every part, each slot's request and reply bytes, the
// name each link keeps, the diagnosis with the lock released, and refused proxy arguments.
#include <filesystem>
#include <future>

#include "fields/FieldObjects.h"
#include "fields/OC_Gen_Field.h"
#include "platform/fields/I_FieldKinds.h"
#include "platform/schema/I_Encryptable.h"
#include "platform/values/ValueTypes.h"
#include "schema/OC_KeyValue.h"
#include "schema/OC_Link.h"
#include "tests/schema/files_fixture.h"
#include "tests/schema/schema_fixture.h"
#include "tests/support/raised.h"
#include "tests/support/temp_folder.h"

namespace zel::test {
namespace {

using L = OC_Gen_Link;
using L2 = OC_Gen_Link2;
using LV = OC_Gen_LinkOnValues;

// Fixture for the link tests. StubTest supplies the connection, the scripted peer table and the
// request log, so a test sets its answers by handle and command first, makes the call, and then
// checks both the result and what Requests() recorded. The helpers look behind the interfaces, at
// the registry and at the connectable part that an interface pointer belongs to.
class LinkProxy : public StubTest {
 protected:
  // Handle for the links a test makes itself. It differs from the handles the shared helpers use,
  // such as 0x73 for the link and 0x51 for the table, so an entry found under it can come only
  // from the test's own object.
  static constexpr uint64_t kMade = 0x91;

  // The registry belongs to the connection. The reference is good for as long as mConnection is
  // held.
  ProxyRegistry& Registry() const { return *mConnection->get_StubRegistry(); }
  // The link registered under the handle, as I_Link, or null.
  I_Link* RegisteredLink(uint64_t inHandle) const {
    // The reference taken by Find ends when this function returns, and QueryInterface adds none,
    // so the caller gets a borrowed pointer. It may be compared or used only while the test itself
    // still holds the link.
    smart_ptr<I_Connectable> found = Registry().Find(inHandle);
    return found ? static_cast<I_Link*>(found->QueryInterface(I_Link::kInterfaceId)) : nullptr;
  }
  // QueryInterface returns void*, which dynamic_cast cannot take, so the pointer is first read as
  // I_Unknown. The dynamic_cast then finds the connectable base of the very part that answered,
  // even though a link has several such bases. An id the object does not answer gives null;
  // inObject itself must not be null.
  static OC_Connectable_Imp* PartFor(I_Unknown* inObject, uint32_t inId) {
    return dynamic_cast<OC_Connectable_Imp*>(
        static_cast<I_Unknown*>(inObject->QueryInterface(inId)));
  }
};

// Stands in as the result text of slots that return nothing. The case tables expect "" for them,
// so the same comparison serves getters and void calls.
std::string None() { return std::string(); }

// Objects of another origin: each answers its interface but no connectable part, so the
// library finds no handle of its own to send for it.
class ForeignTable final : public OC_Gen_Table, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(ForeignTable)

 private:
  // The private destructor keeps these objects off the stack. They are made with new and handed
  // straight to a smart_ptr, whose last release ends them.
  ~ForeignTable() override = default;
};
// The table names I_Table and closes with kInterfaceEnd. Leaving I_Connectable out is the whole
// point: with such an entry the object could offer a handle, and the refusals tested with it would
// lose their ground.
const INTERFACE_ITEM ForeignTable::sInterfaces[] = {
    InterfaceEntry<ForeignTable, OC_Gen_Table, I_Table>(),
    kInterfaceEnd,
};

// The same arrangement for a second link. It serves as the refused argument of slots 23, 24 and
// 25, in first as well as second place.
class ForeignLink2 final : public OC_Gen_Link2, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(ForeignLink2)

 private:
  ~ForeignLink2() override = default;
};
const INTERFACE_ITEM ForeignLink2::sInterfaces[] = {
    InterfaceEntry<ForeignLink2, OC_Gen_Link2, I_Link2>(),
    kInterfaceEnd,
};

// The store variant builds on OC_KeyValue_imp rather than directly on the generated class, so its
// interface entry names OC_Gen_KeyValue as the step on the way to I_KeyValue.
class ForeignKeyValue final : public OC_KeyValue_imp, public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(ForeignKeyValue)

 private:
  ~ForeignKeyValue() override = default;
};
const INTERFACE_ITEM ForeignKeyValue::sInterfaces[] = {
    InterfaceEntry<ForeignKeyValue, OC_Gen_KeyValue, I_KeyValue>(),
    kInterfaceEnd,
};

TEST_F(LinkProxy, TheMakerBuildsAPlainLinkForEveryKindButZeroAndThree) {
  // 1, 2 and 4 lie next to the two special kinds, while -1 and 0x7FFF lie far outside them. A kind
  // the maker does not know must therefore still give a plain link, not null and not an error.
  for (int16_t kind : {int16_t{1}, int16_t{2}, int16_t{4}, int16_t{-1}, int16_t{0x7FFF}}) {
    SCOPED_TRACE(kind);
    smart_ptr<I_Link> link = MakeLinkProxy(kMade, mConnection, kind);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->AddRef(), 2u);  // the maker's one reference, and this
    EXPECT_EQ(link->Release(), 1u);
    // The addresses are compared as void*, with no pointer adjustment: asking for I_Link must
    // return exactly the pointer the maker gave. The queries here take no reference, which is why
    // the single reset below is enough to destroy the link.
    EXPECT_EQ(link->QueryInterface(I_Link::kInterfaceId), static_cast<void*>(link.get()));
    EXPECT_NE(link->QueryInterface(I_Link2::kInterfaceId), nullptr);
    EXPECT_NE(link->QueryInterface(I_ForeignPlugin::kInterfaceId), nullptr);
    // These two nulls tell a plain link from the special ones: kind 3 would answer the first
    // interface and kind 0 the second.
    EXPECT_EQ(link->QueryInterface(I_LinkOnValues::kInterfaceId), nullptr);
    EXPECT_EQ(link->QueryInterface(I_FldObjectPtr::kInterfaceId), nullptr);
    auto* part = static_cast<I_Connectable*>(link->QueryInterface(I_Connectable::kInterfaceId));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->get_RemoteID(), kMade);
    EXPECT_EQ(part->get_Connection().get(), mConnection.get());
    EXPECT_EQ(RegisteredLink(kMade), link.get());
    // Its own foreign-plugin part, the one QueryInterface answers.
    EXPECT_EQ(static_cast<void*>(link->get_ForeignPlugin().get()),
              link->QueryInterface(I_ForeignPlugin::kInterfaceId));
    link.reset();
    EXPECT_EQ(Registry().Find(kMade), nullptr);  // gone with the link
  }
  // Checked after the loop, so it covers all five kinds. Making a plain link asks the peer
  // nothing, whereas kind 0 asks whether the field is nullable.
  EXPECT_TRUE(Requests().empty());
}

TEST_F(LinkProxy, KindThreeIsALinkOnValuesWithAFourthPartOnTheSameHandle) {
  smart_ptr<I_Link> link = MakeLinkProxy(kMade, mConnection, 3);
  auto* onValues = static_cast<I_LinkOnValues*>(link->QueryInterface(I_LinkOnValues::kInterfaceId));
  ASSERT_NE(onValues, nullptr);
  EXPECT_NE(link->QueryInterface(I_Link2::kInterfaceId), nullptr);
  // 301 answers the link-on-values part; the registry holds the link part.
  OC_Connectable_Imp* answered = PartFor(link.get(), I_Connectable::kInterfaceId);
  ASSERT_NE(answered, nullptr);
  // The concrete class is needed because the interfaces cannot tell the two connectable parts
  // apart. OnValuesPart() and LinkPart() name them, and the checks below compare addresses after
  // converting both sides to the same base type.
  auto* object = dynamic_cast<OC_LinkOnValues*>(link.get());
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(answered, static_cast<OC_Connectable_Imp*>(&object->OnValuesPart()));
  EXPECT_EQ(answered->get_RemoteID(), kMade);
  EXPECT_EQ(answered->get_Connection().get(), mConnection.get());
  // The smart_ptr from Find counts as a second reference to the link. It has to be reset before
  // the count checks below, or AddRef would answer 3 where 2 is expected.
  smart_ptr<I_Connectable> entry = Registry().Find(kMade);
  ASSERT_TRUE(entry);
  EXPECT_EQ(dynamic_cast<OC_Connectable_Imp*>(entry.get()),
            static_cast<OC_Connectable_Imp*>(&object->LinkPart()));
  entry.reset();
  // AddRef through one part and Release through another change one count.
  EXPECT_EQ(onValues->AddRef(), 2u);
  EXPECT_EQ(static_cast<I_ForeignPlugin*>(link->QueryInterface(I_ForeignPlugin::kInterfaceId))
                ->Release(),
            1u);

  // The reply is a u16 with its high byte first, so 0x00 0x09 reads as 9. The request must go to
  // kMade although it leaves through the on-values part and not through the registered link part.
  Answer(kMade, LV::kGetProperty4, {0x00, 0x09});
  EXPECT_EQ(onValues->get_Property4(), 9u);
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].target, kMade);
}

TEST_F(LinkProxy, ALinkIsEnteredByItsMakerNeverByItsConstructor) {
  // Calling the constructors directly leaves out the maker's registration step. An entry made
  // during construction could hand out an object whose derived parts do not exist yet, so the
  // three lookups in this part must come back empty.
  smart_ptr<OC_Link> built(new OC_Link(kMade, mConnection));
  EXPECT_EQ(Registry().Find(kMade), nullptr) << "a constructor let the half-built link be found";
  smart_ptr<OC_LinkOnValues> onValues(new OC_LinkOnValues(kMade + 1, mConnection));
  EXPECT_EQ(Registry().Find(kMade + 1), nullptr);
  using ObjectPtrLink = OC_OObjectPtr<OC_ObjectPtr_DataBufferedPolicy>;
  smart_ptr<I_Buffered_Field> field(
      static_cast<I_Buffered_Field*>(new ObjectPtrLink(kMade + 2, mConnection)));
  EXPECT_EQ(Registry().Find(kMade + 2), nullptr);
  // The directly built objects go first, so that the maker calls below start with nothing else
  // alive on these handles.
  built.reset();
  onValues.reset();
  field.reset();
  // An entry already there under the handle stays.
  smart_ptr<I_Link> first = MakeLinkProxy(kMade, mConnection, 1);
  // A second call on a taken handle still returns a link of its own, but the registry goes on
  // pointing to the first one.
  smart_ptr<I_Link> second = MakeLinkProxy(kMade, mConnection, 1);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(RegisteredLink(kMade), first.get());
  // Both links carry the same handle, so the second one's end must not clear the entry by handle
  // alone. The lookup that follows proves that the first link is still entered.
  second.reset();
  EXPECT_EQ(RegisteredLink(kMade), first.get());
}

TEST_F(LinkProxy, KindZeroIsAnObjectPointerFieldEnteredByItsLinkPart) {
  // The answer has to be scripted before the maker runs, because making a kind 0 link sends this
  // request at once. The plain kinds need no such preparation.
  mTable.On(kMade, OC_Gen_Field::kGetNullable,
            [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  smart_ptr<I_Link> link = MakeLinkProxy(kMade, mConnection, 0);
  ASSERT_TRUE(link);
  ASSERT_EQ(Requests().size(), 1u);  // its Init: whether it is nullable
  EXPECT_EQ(Requests()[0].command, OC_Gen_Field::kGetNullable);
  EXPECT_EQ(Requests()[0].target, kMade);
  EXPECT_EQ(link->AddRef(), 2u);  // the returned link holds the object's only reference
  EXPECT_EQ(link->Release(), 1u);

  // The one object is also a field. From here on the test uses it in both roles, and both send
  // their requests to the same handle.
  auto* field = static_cast<I_Field*>(link->QueryInterface(I_Field::kInterfaceId));
  ASSERT_NE(field, nullptr);
  EXPECT_NE(link->QueryInterface(I_FldObjectPtr::kInterfaceId), nullptr);
  EXPECT_NE(link->QueryInterface(I_Link2::kInterfaceId), nullptr);
  EXPECT_TRUE(field->get_Nullable());
  EXPECT_EQ(field->get_Value()->get_Type(), kTypeObjectPtr);
  // The registry holds the link part, and a lookup gives the link the maker returned.
  EXPECT_EQ(RegisteredLink(kMade), link.get());

  // It answers as a link: the link's name, then the field's name, each asked every time.
  Answer(kMade, L::kGetName, {0x00, 0x00, 0x00, 0x02, 0x01, 'l', 'k'});
  // A string reply is a u32 length, one further byte and then the characters. Here the length 2 is
  // followed by 0x01, 'l' and 'k', which reads as "lk".
  EXPECT_EQ(link->get_Name().toUtf8(), "lk");
  Answer(kMade, OC_Gen_Field::kGetName, {0x00, 0x00, 0x00, 0x02, 0x01, 'f', 'd'});
  EXPECT_EQ(field->get_Name().toUtf8(), "fd");
  // The repeated call matters for the list of commands below: the field's kGetName must appear
  // there twice, which shows that the field does not answer the second read from a kept copy.
  EXPECT_EQ(field->get_Name().toUtf8(), "fd");
  Answer(kMade, L::kGetKeyValueCount, {0x00, 0x00, 0x00, 0x04});
  EXPECT_EQ(link->get_KeyValueCount(), 4u);
  std::vector<uint32_t> commands;
  for (const peer::Request& r : Requests()) commands.push_back(r.command);
  EXPECT_EQ(commands, (std::vector<uint32_t>{OC_Gen_Field::kGetNullable, L::kGetName,
                                             OC_Gen_Field::kGetName, OC_Gen_Field::kGetName,
                                             L::kGetKeyValueCount}));

  // The link role's foreign plugin: one per field, not the part QueryInterface answers.
  smart_ptr<I_ForeignPlugin> plugin = link->get_ForeignPlugin();
  ASSERT_TRUE(plugin);
  // Asking twice must give the same plugin object, so it is held by the field and not made anew
  // for each call. The second field, made on kMade + 1, has to have a different one.
  EXPECT_EQ(link->get_ForeignPlugin().get(), plugin.get());
  EXPECT_NE(static_cast<void*>(plugin.get()), link->QueryInterface(I_ForeignPlugin::kInterfaceId));
  mTable.On(kMade + 1, OC_Gen_Field::kGetNullable,
            [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(false); });
  smart_ptr<I_Link> other = MakeLinkProxy(kMade + 1, mConnection, 0);
  EXPECT_NE(other->get_ForeignPlugin().get(), plugin.get());
  // The plugin reference is dropped before the link, so that nothing the test took from the field
  // is still held when the next step checks that the field and its entry are gone.
  plugin.reset();

  link.reset();  // the whole field goes, and its entry with it
  EXPECT_EQ(Registry().Find(kMade), nullptr);
}

TEST_F(LinkProxy, AKindZeroWhoseInitFailsLeavesNothingRegistered) {
  mTable.OnError(kMade, OC_Gen_Field::kGetNullable, 0x7321, "No such field.");
  // Raised runs the call and hands back the exception it threw. The peer's own code, 0x7321, must
  // come out of the maker unchanged, and the lookup afterwards must not find the field whose Init
  // failed.
  EXPECT_EQ(Raised([&] { MakeLinkProxy(kMade, mConnection, 0); }).get_ErrorCode(), 0x7321u);
  EXPECT_EQ(Registry().Find(kMade), nullptr);
}

TEST_F(LinkProxy, OneHandleAndConnectionForEveryPartWhicheverPartIsSet) {
  smart_ptr<I_Link> link = MakeLinkProxy(kMade, mConnection, 1);
  auto* link2 = static_cast<I_Link2*>(link->QueryInterface(I_Link2::kInterfaceId));
  auto* link2Part = dynamic_cast<OC_Gen_Link2*>(link2);
  ASSERT_NE(link2Part, nullptr);
  // The handle is put through the link2 part after the link was made with 0x91. The answers below
  // are scripted for 0x95 alone, so a part that kept the old handle would show up in the targets
  // of the recorded requests.
  static_cast<OC_Connectable_Imp*>(link2Part)->put_RemoteID(0x95);  // through the link2 part
  Answer(0x95, L::kGetID, {0x00, 0x00, 0x00, 0x01});
  Answer(0x95, L2::kGetProperty5, {0x00, 0x02});
  Answer(0x95, OC_Gen_Storage::kGetExists, {0x01});
  EXPECT_EQ(link->get_ID(), 1);
  EXPECT_EQ(link2->get_Property5(), 2u);
  EXPECT_TRUE(link->get_Exists());
  for (const peer::Request& r : Requests()) EXPECT_EQ(r.target, 0x95u);
  EXPECT_EQ(Requests().size(), 3u);
  // No connection through the storage's view: no part sends anything.
  auto* storage = dynamic_cast<OC_Gen_Storage*>(link.get());
  ASSERT_NE(storage, nullptr);
  // Naming the class in the call turns virtual dispatch off, so just the storage part loses its
  // connection. The next line makes the virtual call, which must still clear the link and link2
  // parts although the storage part is already null.
  storage->OC_Connectable_Imp::put_Connection(nullptr);  // the storage part alone
  static_cast<OC_Connectable_Imp*>(storage)->put_Connection(nullptr);  // all three
  // One call for each of the three parts: get_ID goes through the link, get_Property5 through
  // link2 and get_Exists through the storage. Each must raise the error locally, which leaves the
  // request count at 3.
  for (auto call : std::vector<std::function<void()>>{[&] { link->get_ID(); },
                                                      [&] { link2->get_Property5(); },
                                                      [&] { link->get_Exists(); }}) {
    EXPECT_EQ(Raised(call).get_ErrorCode(), err::kFeature);
  }
  EXPECT_EQ(Requests().size(), 3u);
}

// The link on 0x73 (Link()), a table on 0x51 and another on 0x52, a registered key-value
// store on 0x72.
TEST_F(LinkProxy, EachLinkSlotSendsItsRequestAndReadsItsReply) {
  smart_ptr<I_Link> link = Link();
  smart_ptr<I_Table> table = Table();
  smart_ptr<I_Table> other = Table(kOtherTable);
  // The store must stay held while the cases run, because the registry does not keep it alive.
  // Slot 34 replies with handle 0x72 and must find this object, so no kind follows in the reply.
  // Slot 36 replies with the same handle plus a kind and must still make a new store, since a
  // creation does not look up an old one.
  smart_ptr<I_KeyValue> store = KeyValue();
  // Turns a returned table into a word by comparing pointers. "other" proves that the registry's
  // own object came back, where a fresh proxy on the same handle would give "new".
  const auto Which = [&](const smart_ptr<I_Table>& inTable) -> std::string {
    if (!inTable) return "null";
    return inTable.get() == table.get() ? "table" : inTable.get() == other.get() ? "other" : "new";
  };
  // Sorts a returned store in the same way. Identity is checked first; after that, a store that
  // answers I_KeyValue_ForTable is the table's kind, as the reply with kind 4 must produce.
  const auto Store = [&](const smart_ptr<I_KeyValue>& inStore) -> std::string {
    if (!inStore) return "null";
    if (inStore.get() == store.get()) return "registered";
    return inStore->QueryInterface(I_KeyValue_ForTable::kInterfaceId) != nullptr ? "table's" : "new";
  };
  using I = I_Link;
  // A case holds a name, the call, the command, the request bytes, the reply bytes and the result
  // as text. Numbers travel high byte first: 0xFF 0xFF 0xFF 0xFE is the i32 -2, and the 5 given to
  // CreateKeyValue takes eight bytes. A row set is a presence byte, a u32 count and the u32
  // records, so 01, 2, 3, 7 reads as "rows 3 7". An absent set is the single byte 0x00, in
  // requests and replies alike.
  const std::vector<SlotCase<I>> kCases = {
      {"14 u16", [](I& l) { return Text(l.get_Property14()); }, L::kGetProperty14, {}, {0x00, 0x07}, "7"},
      {"15 i32", [](I& l) { return Text(l.get_ID()); }, L::kGetID, {}, {0xFF, 0xFF, 0xFF, 0xFE}, "-2"},
      {"16 two tables", [&](I& l) { return Text(l.get_IsBetween(table, other)); }, L::kGetIsBetween,
       {0x00, 0x00, 0x00, 0x51, 0x00, 0x00, 0x00, 0x52}, {0x01}, "true"},
      {"18 bool", [](I& l) { return Text(l.get_Property18()); }, L::kGetProperty18, {}, {0x01}, "true"},
      {"21 i16", [](I& l) { return Text(l.get_Property21()); }, L::kGetProperty21, {}, {0x80, 0x00}, "-32768"},
      {"22 String", [](I& l) { return Text(l.get_Name()); }, L::kGetName,
       {}, {0x00, 0x00, 0x00, 0x02, 0x01, 'l', 'k'}, "lk"},
      {"23 String argument", [](I& l) { l.put_Name(String("n")); return None(); }, L::kPutName,
       {0x00, 0x00, 0x00, 0x01, 0x01, 'n'}, {}, ""},
      {"25 i16 argument", [](I& l) { l.put_Property24(-2); return None(); }, L::kPutProperty24,
       {0xFF, 0xFE}, {}, ""},
      {"28 u32", [](I& l) { return Text(l.get_KeyValueCount()); }, L::kGetKeyValueCount,
       {}, {0x00, 0x01, 0x00, 0x00}, "65536"},
      {"29 a registered table", [&](I& l) { return Which(l.get_Table(2)); }, L::kGetTable,
       {0x00, 0x00, 0x00, 0x02}, {0x00, 0x00, 0x00, 0x52}, "other"},
      {"30 handle 0", [&](I& l) { return Which(l.get_Property30()); }, L::kGetProperty30,
       {}, {0x00, 0x00, 0x00, 0x00}, "null"},
      {"31 table argument", [&](I& l) { l.put_Property30(table); return None(); }, L::kPutProperty30,
       {0x00, 0x00, 0x00, 0x51}, {}, ""},
      {"33 a store made by its kind", [&](I& l) { return Store(l.get_KeyValue(String("k"))); },
       L::kGetKeyValueByName, {0x00, 0x00, 0x00, 0x01, 0x01, 'k'},
       {0x00, 0x00, 0x00, 0x90, 0x00, 0x04}, "table's"},  // handle, kind 4
      {"34 a registered store, its kind unread", [&](I& l) { return Store(l.get_KeyValue(uint32_t{3})); },
       L::kGetKeyValueByIndex, {0x00, 0x00, 0x00, 0x03}, {0x00, 0x00, 0x00, 0x72}, "registered"},
      {"35 kind 6 is no store", [&](I& l) { return Store(l.GetKeyValueByID(-1)); },
       L::kGetKeyValueByID, {0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00, 0x93, 0x00, 0x06}, "null"},
      {"36 a creation makes a new store", [&](I& l) { return Store(l.CreateKeyValue(String("c"), 5)); },
       L::kCreateKeyValue, {0x00, 0x00, 0x00, 0x01, 0x01, 'c', 0, 0, 0, 0, 0, 0, 0, 5},
       {0x00, 0x00, 0x00, 0x72, 0x00, 0x01}, "new"},
      {"37 store argument", [&](I& l) { l.DropKeyValue(store); return None(); }, L::kDropKeyValue,
       {0x00, 0x00, 0x00, 0x72}, {}, ""},
      {"39 record, tables, i16", [&](I& l) { return Text(l.CountLinked(5, table, other, 3)); },
       L::kCountLinked,
       {0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x51, 0x00, 0x00, 0x00, 0x52, 0x00, 0x03},
       {0x00, 0x00, 0x00, 0x02}, "2"},
      {"40 a row set", [&](I& l) { return Text(l.FindRecords40(uint32_t{1}, table, other, 0)); },
       L::kFindRecords40,
       {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x51, 0x00, 0x00, 0x00, 0x52, 0x00, 0x00},
       {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x07}, "rows 3 7"},
      {"42 no set present", [&](I& l) { return Text(l.FindRecords42(table, other, 1)); },
       L::kFindRecords42, {0x00, 0x00, 0x00, 0x51, 0x00, 0x00, 0x00, 0x52, 0x00, 0x01}, {0x00}, "null"},
      {"43 a set argument, absent", [&](I& l) { return Text(l.FindRecords40(smart_ptr<I_Set>(), table, other, 2)); },
       L::kFindRecords40InSet,
       {0x00, 0x00, 0x00, 0x00, 0x51, 0x00, 0x00, 0x00, 0x52, 0x00, 0x02}, {0x00}, "null"},
      {"45 record, table, u32, bools", [&](I& l) { return Text(l.FindRecords44(uint32_t{4}, table, 9, true, false)); },
       L::kFindRecords44,
       {0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x51, 0x00, 0x00, 0x00, 0x09, 0x01, 0x00},
       {0x00}, "null"},
      {"50 two records", [](I& l) { l.LinkRecords(1, 2); return None(); }, L::kLinkRecords,
       {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02}, {}, ""},
      {"56 table, record, i16", [&](I& l) { return Text(l.Method56(table, 8, -1)); }, L::kMethod56,
       {0x00, 0x00, 0x00, 0x51, 0x00, 0x00, 0x00, 0x08, 0xFF, 0xFF}, {0x00}, "false"},
      {"58 bool argument", [](I& l) { l.Method58(true); return None(); }, L::kMethod58, {0x01}, {}, ""},
      {"63 nothing", [](I& l) { l.Method63(); return None(); }, L::kMethod63, {}, {}, ""},
  };
  RunCases(link, kLink, kCases);
}

TEST_F(LinkProxy, EachSecondAndOnValuesSlotSendsItsRequestAndReadsItsReply) {
  // Kind 3 is used because one such object answers both I_Link2 and I_LinkOnValues, so both tables
  // of cases can run against the same handle. The plain link on 0x7A is there as the second
  // argument of slot 23.
  smart_ptr<I_Link> link = MakeLinkProxy(kLink, mConnection, 3);
  smart_ptr<I_Link> peerLink = MakeLinkProxy(0x7A, mConnection, 1);
  smart_ptr<I_Table> other = Table(kOtherTable);
  // QueryInterface lends its pointer without adding a reference. The smart_ptr takes one of its
  // own, which keeps its later release in balance with the one held by link.
  smart_ptr<I_Link2> second(static_cast<I_Link2*>(link->QueryInterface(I_Link2::kInterfaceId)));
  smart_ptr<I_Link2> peerSecond(static_cast<I_Link2*>(peerLink->QueryInterface(I_Link2::kInterfaceId)));
  using I = I_Link2;
  // Slot 11 shows that the reply is read as unsigned: four 0xFF bytes give 4294967295, not -1.
  // Slot 23 fixes the order of two link arguments, 0x73 before 0x7A. Slot 27 sends the table's
  // handle 0x52 and gets the same handle back, which must lead to the registered object.
  const std::vector<SlotCase<I>> kCases = {
      {"4 u16", [](I& l) { return Text(l.get_Property4()); }, L2::kGetProperty4, {}, {0x01, 0x00}, "256"},
      {"9 record and an absent set", [](I& l) { l.LinkRecords(uint32_t{1}, smart_ptr<I_Set>()); return None(); },
       L2::kLinkRecordToSet, {0x00, 0x00, 0x00, 0x01, 0x00}, {}, ""},
      {"11 u32", [](I& l) { return Text(l.Method11(6)); }, L2::kMethod11,
       {0x00, 0x00, 0x00, 0x06}, {0xFF, 0xFF, 0xFF, 0xFF}, "4294967295"},
      {"15 a row set", [](I& l) { return Text(l.FindRecords15()); }, L2::kFindRecords15,
       {}, {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x05}, "rows 5"},
      {"18 records and bools", [](I& l) { return Text(l.FindRecords17(uint32_t{2}, 3, false, true)); },
       L2::kFindRecords17, {0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01}, {0x00}, "null"},
      {"23 two links", [&](I& l) { l.Method23(second, peerSecond); return None(); }, L2::kMethod23,
       {0x00, 0x00, 0x00, 0x73, 0x00, 0x00, 0x00, 0x7A}, {}, ""},
      {"27 a registered table", [&](I& l) { return l.get_OtherTable(other).get() == other.get() ? "other" : "?"; },
       L2::kGetOtherTable, {0x00, 0x00, 0x00, 0x52}, {0x00, 0x00, 0x00, 0x52}, "other"},
  };
  RunCases(second, kLink, kCases);

  smart_ptr<I_LinkOnValues> onValues(
      static_cast<I_LinkOnValues*>(link->QueryInterface(I_LinkOnValues::kInterfaceId)));
  // In slot 5 the reply holds a table handle and a u16. The handle is 0, so no field is made and
  // the result is null, even though the number 2 after it is present.
  const std::vector<SlotCase<I_LinkOnValues>> kOnValues = {
      {"4 u16", [](I_LinkOnValues& l) { return Text(l.get_Property4()); }, LV::kGetProperty4,
       {}, {0x00, 0x03}, "3"},
      {"5 table handle 0 makes no table", [](I_LinkOnValues& l) { return l.get_Field5(2) ? "field" : "null"; },
       LV::kGetField5, {0x00, 0x02}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x02}, "null"},
  };
  RunCases(onValues, kLink, kOnValues);
}

// The link part's own connectable slot 12 asks what I_Link slot 18 asks; the other parts
// answer it from the client.
TEST_F(LinkProxy, TheLinkPartsConnectableSlot12IsTheLinksSlot18) {
  smart_ptr<I_Link> link = Link();
  auto* part = static_cast<I_Connectable*>(link->QueryInterface(I_Connectable::kInterfaceId));
  // The peer is scripted to say true, and the storage part below still answers false. That false
  // can therefore not have come from the peer, which the count of one request confirms.
  Answer(kLink, L::kGetProperty18, {0x01});
  EXPECT_TRUE(part->get_Property12());
  // The link has more than one connectable base, so a direct conversion would be ambiguous. Going
  // by way of OC_Gen_Storage selects the storage's own one.
  auto* storage = static_cast<OC_Connectable_Imp*>(dynamic_cast<OC_Gen_Storage*>(link.get()));
  EXPECT_FALSE(storage->get_Property12());
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].command, L::kGetProperty18);
}

TEST_F(LinkProxy, TheDatabaseOfALinkOrAStoreIsTheRegisteredOne) {
  // Held for the whole test, so that handle 0x61 in the replies leads to a live registered object.
  smart_ptr<I_Database> database = Database();
  smart_ptr<I_Link> link = Link();
  smart_ptr<I_KeyValue> store = MakeKeyValueProxy(0x9D, mConnection, 2);
  Answer(kLink, L::kGetDatabase, {0x00, 0x00, 0x00, 0x61});
  EXPECT_EQ(link->get_Database().get(), database.get());
  Answer(0x9D, OC_Gen_KeyValue::kGetDatabase, {0x00, 0x00, 0x00, 0x61});
  EXPECT_EQ(store->get_Database().get(), database.get());
  // Replaces the answer given before. The store must ask again and take handle 0 as no database,
  // so the earlier result is not reused; hence three requests in total.
  Answer(0x9D, OC_Gen_KeyValue::kGetDatabase, {0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(store->get_Database(), nullptr);
  EXPECT_EQ(Requests().size(), 3u);
}

TEST_F(LinkProxy, TheLocalSlotsSendNothing) {
  smart_ptr<I_Link> link = Link();
  auto* second = static_cast<I_Link2*>(link->QueryInterface(I_Link2::kInterfaceId));
  // The type of the empty pointer selects the overload. The one for I_OStream answers false on the
  // client, while the one for I_Location sends a request.
  EXPECT_FALSE(link->Diagnose(smart_ptr<I_OStream>(), 1));
  // The temporary from Table() lives until the end of the full expression, so the table is alive
  // for the length of the call.
  EXPECT_EQ(second->Method26(smart_ptr<I_Unknown>(Table().get()), nullptr), 0u);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(LinkProxy, EachLinkKeepsTheNameItsOwnLastReadGave) {
  smart_ptr<I_Link> first = Link();
  smart_ptr<I_Link> second = MakeLinkProxy(0x7A, mConnection, 3);
  Answer(kLink, L::kGetName, {0x00, 0x00, 0x00, 0x01, 0x01, 'a'});
  Answer(0x7A, L::kGetName, {0x00, 0x00, 0x00, 0x01, 0x01, 'b'});
  // get_Name returns a reference to text kept inside the link. A later successful read changes
  // what the reference shows, so a caller who needs the old name has to copy it, and the reference
  // must not outlive the link.
  const String& firstName = first->get_Name();
  const String& secondName = second->get_Name();
  EXPECT_EQ(firstName.toUtf8(), "a");
  EXPECT_EQ(secondName.toUtf8(), "b");
  Answer(kLink, L::kGetName, {0x00, 0x00, 0x00, 0x02, 0x01, 'a', '2'});
  first->get_Name();
  EXPECT_EQ(firstName.toUtf8(), "a2");  // the reference kept shows the second reply
  EXPECT_EQ(secondName.toUtf8(), "b");
  mTable.OnError(kLink, L::kGetName, 0x7004, "No such link.");
  EXPECT_EQ(Raised([&] { first->get_Name(); }).get_ErrorCode(), 0x7004u);
  // A failed read leaves the kept name as it was: still "a2" after error 0x7004. The failed
  // request is counted all the same, which makes four.
  EXPECT_EQ(firstName.toUtf8(), "a2");
  EXPECT_EQ(Requests().size(), 4u);
}

// The report is read with every level of the lock let go (the caller's two too), written
// whatever the bool says; without a location only the bool is read.
TEST_F(LinkProxy, DiagnoseReadsTheReplyWithTheLockReleased) {
  smart_ptr<I_Link> link = Link();
  ScratchFile file("ostrana-link-");
  Thread_Mutex_Win& lock = *mConnection->get_Mutex();
  // The spy writes the report to the scratch file and records the state of the connection's lock
  // as it is used, so the test can look at the lock from inside the diagnosis.
  smart_ptr<SpyLocation> report(new SpyLocation(file.path.string(), &lock));
  Answer(kLink, L::kDiagnose, {0x00,                                            // false
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02,  // u64 2
                               'o', 'k'});
  {
    // Two levels are taken on purpose. Letting go of one would leave the lock held, so the
    // recorded state would not be "free"; and the depth of 2 afterwards shows that both levels
    // were taken back.
    MutexLock outer(lock);
    MutexLock inner(lock);
    EXPECT_FALSE(link->Diagnose(smart_ptr<I_Location>(report.get()), 7));
    EXPECT_EQ(lock.Depth(), 2u);
  }
  EXPECT_EQ(file.Contents(), "ok");
  const std::vector<std::string> states = report->TakeLockStates();
  // Without this check the loop below would also pass if the spy had recorded nothing.
  ASSERT_FALSE(states.empty());
  for (const std::string& state : states) EXPECT_EQ(state, "free");

  // With no location given, the reply is the bool alone. There is no u64 length and no report text
  // after it.
  Answer(kLink, L::kDiagnose, {0x01});
  EXPECT_TRUE(link->Diagnose(smart_ptr<I_Location>(), 2));
  mTable.OnError(kLink, L::kDiagnose, 0x7005, "Busy.");
  {
    MutexLock outer(lock);
    MutexLock inner(lock);
    // The way out by exception must restore the lock as well, so the depth is read while outer and
    // inner are still in scope.
    EXPECT_EQ(Raised([&] { link->Diagnose(smart_ptr<I_Location>(), 1); }).get_ErrorCode(), 0x7005u);
    EXPECT_EQ(lock.Depth(), 2u);
  }
  const std::vector<peer::Request> requests = Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].params, (peer::Bytes{0x00, 0x07, 0x01}));  // i16 7, a location
  EXPECT_EQ(requests[1].params, (peer::Bytes{0x00, 0x02, 0x00}));  // i16 2, none
}

// A server error with a report asked for writes no file; a report longer than the reply is
// refused as malformed. Either way the caller's levels of the lock are back.
TEST_F(LinkProxy, ADiagnosisThatFailsWritesNoReportAndGivesTheLockBack) {
  smart_ptr<I_Link> link = Link();
  Thread_Mutex_Win& lock = *mConnection->get_Mutex();
  struct Case {
    const char* name;
    // The answer is scripted by a function that runs inside the loop. Both cases use the same
    // handle and command, so setting them up together would leave one answer in place of the
    // other.
    std::function<void()> answer;
    uint32_t code;
  };
  const Case kCases[] = {
      {"server error", [&] { mTable.OnError(kLink, L::kDiagnose, 0x7005, "Busy."); }, 0x7005},
      {"report past the reply",
       [&] {
         // The length says 9 but just two bytes follow. The bool before it is well formed, so the
         // refusal comes from the report's length, and it must come before a file is made.
         Answer(kLink, L::kDiagnose, {0x01,                                            // true
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09,  // u64 9
                                      'o', 'k'});
       },
       0x82515},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new scratch file for each case, so that a file left by one case cannot affect the check on
    // the next.
    ScratchFile file("ostrana-link-");
    c.answer();
    MutexLock outer(lock);
    MutexLock inner(lock);
    EXPECT_EQ(Raised([&] { link->Diagnose(file.At(), 3); }).get_ErrorCode(), c.code);
    EXPECT_EQ(lock.Depth(), 2u);
    EXPECT_FALSE(std::filesystem::exists(file.path));
  }
}

TEST_F(LinkProxy, ANullOrForeignProxyArgumentIsRefusedBeforeSending) {
  smart_ptr<I_Link> link = Link();
  smart_ptr<I_Table> table = Table();
  auto* second = static_cast<I_Link2*>(link->QueryInterface(I_Link2::kInterfaceId));
  // A valid link for the places that are not under test. In Method23 it fills the first argument,
  // so the refusal can be due only to the null in the second.
  smart_ptr<I_Link2> own(second);
  struct Refusal {
    const char* name;
    std::function<void()> call;
    std::string message;
  };
  // The message names the parameter that was refused. That is how the two cases of slot 16 tell
  // which argument the check stopped at, since the error code is the same for both.
  const std::vector<Refusal> kRefusals = {
      {"16 null first", [&] { link->get_IsBetween(nullptr, table); }, "inFirst == null"},
      {"16 null second", [&] { link->get_IsBetween(table, nullptr); }, "inSecond == null"},
      {"31 null", [&] { link->put_Property30(nullptr); }, "inTable == null"},
      {"37 null", [&] { link->DropKeyValue(nullptr); }, "inKeyValue == null"},
      {"39 null", [&] { link->CountLinked(1, table, nullptr, 0); }, "inTo == null"},
      {"23 null", [&] { second->Method23(own, nullptr); }, "inSecond == null"},
      {"24 null", [&] { second->Method24(nullptr); }, "inLink == null"},
      {"27 null", [&] { second->get_OtherTable(nullptr); }, "inTable == null"},
  };
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.name);
    const xException error = Raised(r.call);
    EXPECT_EQ(error.get_ErrorCode(), err::kFeature);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), r.message);
  }
  // A refusal after the request had gone out would leave an entry here. The arguments must be
  // checked before anything is sent.
  EXPECT_TRUE(Requests().empty());
}

TEST_F(LinkProxy, AProxyArgumentOfAnotherOriginIsRefusedBeforeSending) {
  smart_ptr<I_Link> link = Link();
  smart_ptr<I_Table> table = Table();
  auto* second = static_cast<I_Link2*>(link->QueryInterface(I_Link2::kInterfaceId));
  smart_ptr<I_Link2> own(second);
  // These objects are not null and have the right interface type, so they pass a null check. What
  // stops them is that no connectable part can be found in them, which has its own message.
  smart_ptr<I_Table> foreignTable(new ForeignTable);
  smart_ptr<I_Link2> foreignLink(new ForeignLink2);
  smart_ptr<I_KeyValue> foreignStore(new ForeignKeyValue);
  struct Refusal {
    const char* name;
    std::function<void()> call;
    std::string message;
  };
  // Slots 16, 23 and 25 put the foreign object in different places while the other argument is a
  // proxy of the library, so that a check on just one position would be noticed.
  const std::vector<Refusal> kRefusals = {
      {"16 first", [&] { link->get_IsBetween(foreignTable, table); },
       "inFirst is not a proxy of this library"},
      {"16 second", [&] { link->get_IsBetween(table, foreignTable); },
       "inSecond is not a proxy of this library"},
      {"31", [&] { link->put_Property30(foreignTable); }, "inTable is not a proxy of this library"},
      {"37", [&] { link->DropKeyValue(foreignStore); }, "inKeyValue is not a proxy of this library"},
      {"39", [&] { link->CountLinked(1, table, foreignTable, 0); },
       "inTo is not a proxy of this library"},
      {"40", [&] { link->FindRecords40(1u, foreignTable, table, 0); },
       "inFrom is not a proxy of this library"},
      {"51", [&] { link->Method51(1, foreignTable, 0); }, "inTable is not a proxy of this library"},
      {"56", [&] { link->Method56(foreignTable, 1, 0); }, "inTable is not a proxy of this library"},
      {"23", [&] { second->Method23(own, foreignLink); }, "inSecond is not a proxy of this library"},
      {"24", [&] { second->Method24(foreignLink); }, "inLink is not a proxy of this library"},
      {"25", [&] { second->Method25(foreignLink, own); }, "inFirst is not a proxy of this library"},
      {"27", [&] { second->get_OtherTable(foreignTable); }, "inTable is not a proxy of this library"},
  };
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.name);
    const xException error = Raised(r.call);
    EXPECT_EQ(error.get_ErrorCode(), err::kFeature);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), r.message);
  }
  EXPECT_TRUE(Requests().empty());
}

// The field a link of kind 0 is made as is one object: a reference taken or dropped through
// any of its parts moves the one count, and the last release through any part destroys the
// whole of it (under ASan a part that forwarded to another object or freed the wrong address
// would fail here).
TEST_F(LinkProxy, AKindZeroLinkIsOneCountedObjectThroughEveryPart) {
  mTable.On(kMade, OC_Gen_Field::kGetNullable,
            [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(false); });
  // Collects nine views of one object, each as I_Unknown. Seven come from QueryInterface; the
  // storage and the link's connectable part are reached by casts, because no id in the list leads
  // to them separately. The order is fixed, so an index picks the same part in every new object.
  // The pointers are borrowed.
  const auto Parts = [](I_Link* inLink) {
    std::vector<std::pair<std::string, I_Unknown*>> parts;
    for (uint32_t id : {I_Link::kInterfaceId, I_Link2::kInterfaceId, I_FldObjectPtr::kInterfaceId,
                        I_Field::kInterfaceId, I_Connectable::kInterfaceId,
                        I_ForeignPlugin::kInterfaceId, I_Encryptable::kInterfaceId}) {
      parts.emplace_back(std::to_string(id), static_cast<I_Unknown*>(inLink->QueryInterface(id)));
    }
    parts.emplace_back("storage", static_cast<I_Storage*>(dynamic_cast<OC_Gen_Storage*>(inLink)));
    parts.emplace_back("link part", static_cast<I_Connectable*>(
                                        static_cast<OC_Connectable_Imp*>(
                                            dynamic_cast<OC_Gen_Link*>(inLink))));
    return parts;
  };
  smart_ptr<I_Link> link = MakeLinkProxy(kMade, mConnection, 0);
  ASSERT_TRUE(link);
  const auto parts = Parts(link.get());
  // Starts at 1 for the reference held by link. The nine AddRef calls take it to 10 and the nine
  // releases bring it back to 1; a part with a count of its own would answer 2 on its first AddRef
  // and fail from the second part on.
  uint32_t count = 1;
  for (const auto& [name, part] : parts) {
    SCOPED_TRACE(name);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->AddRef(), ++count);
  }
  for (const auto& [name, part] : parts) {
    SCOPED_TRACE(name);
    EXPECT_EQ(part->Release(), --count);
  }
  EXPECT_EQ(count, 1u);
  // After this the pointers in parts lead nowhere. The loop below uses just the size of the list
  // and collects fresh pointers from each new link.
  link.reset();
  EXPECT_EQ(Registry().Find(kMade), nullptr);

  for (size_t i = 0; i < parts.size(); ++i) {
    smart_ptr<I_Link> made = MakeLinkProxy(kMade, mConnection, 0);
    const auto [name, part] = Parts(made.get())[i];
    SCOPED_TRACE(name);
    // The part takes its reference before made gives up its own. In the other order the object
    // would be gone before the part could hold it.
    part->AddRef();
    made.reset();
    // The smart_ptr returned by Find adds a reference for the length of this statement alone, so
    // the Release on the next line can still bring the count to 0.
    EXPECT_NE(Registry().Find(kMade), nullptr);  // alive, held through this part alone
    EXPECT_EQ(part->Release(), 0u);  // the whole field goes through this part
    EXPECT_EQ(Registry().Find(kMade), nullptr);
  }
}

// A link on values keeps its own connectable part apart from its three link parts: a link
// given as I_Link2 travels as the handle of its second-link part.
TEST_F(LinkProxy, ALinkArgumentTravelsAsItsSecondLinkPartsHandle) {
  smart_ptr<I_Link> link = Link();
  auto* second = static_cast<I_Link2*>(link->QueryInterface(I_Link2::kInterfaceId));
  smart_ptr<I_Link> onValues = MakeLinkProxy(0x7A, mConnection, 3);
  auto* argument = static_cast<I_Link2*>(onValues->QueryInterface(I_Link2::kInterfaceId));
  // Putting the handle through the link2 part moves the three link parts to 0x7B and leaves the
  // on-values part at 0x7A. The two handles differ from here on, so the request bytes show which
  // part was asked for its handle.
  static_cast<OC_Connectable_Imp*>(dynamic_cast<OC_Gen_Link2*>(argument))->put_RemoteID(0x7B);
  // QueryInterface for I_Connectable answers the on-values part. Its handle is confirmed as 0x7A
  // first: an argument converted through that interface would put 0x7A in the requests below
  // instead of 0x7B.
  I_Connectable* own = PartFor(onValues.get(), I_Connectable::kInterfaceId);
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(own->get_RemoteID(), 0x7Au);
  Answer(kLink, L2::kMethod23, {});
  Answer(kLink, L2::kMethod24, {});
  Answer(kLink, L2::kMethod25, {});
  // The link serves as its own argument here and travels as 0x73. Method23 and Method25 take the
  // two links in opposite order, so the expected bytes check both the handle and its place.
  second->Method23(smart_ptr<I_Link2>(second), smart_ptr<I_Link2>(argument));
  second->Method24(smart_ptr<I_Link2>(argument));
  second->Method25(smart_ptr<I_Link2>(argument), smart_ptr<I_Link2>(second));
  const std::vector<peer::Request> requests = Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].params, (peer::Bytes{0x00, 0x00, 0x00, 0x73, 0x00, 0x00, 0x00, 0x7B}));
  EXPECT_EQ(requests[1].params, (peer::Bytes{0x00, 0x00, 0x00, 0x7B}));
  EXPECT_EQ(requests[2].params, (peer::Bytes{0x00, 0x00, 0x00, 0x7B, 0x00, 0x00, 0x00, 0x73}));
}

}  // namespace
}  // namespace zel::test
