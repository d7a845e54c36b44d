// The key-value proxies against the peer: the maker by kind with each class's interface table,
// one handle and connection for all three parts of a table's or link's store, each slot's
// request and reply bytes, the name each store keeps, the diagnosis with the lock released,
// and the table slots that hand out links and stores.
#include "platform/values/ValueFactory.h"
#include "platform/values/ValueTypes.h"
#include "schema/OC_KeyValue.h"
#include "schema/OC_Link.h"
#include "tests/schema/files_fixture.h"
#include "tests/schema/schema_fixture.h"
#include "tests/support/raised.h"
#include "tests/support/temp_folder.h"

namespace zel::test {
namespace {

using K = OC_Gen_KeyValue;
using T = OC_Gen_Table;

// Stores are made directly with MakeKeyValueProxy or taken from the fixture, and the registry is
// read to see which object stands for a handle. Replies are scripted as raw parameter bytes, so
// the tests fix the wire format as well as the results.
class KeyValueProxy : public StubTest {
 protected:
  // Differs from the handles of the fixture's table 0x51, store 0x72 and link 0x73, so nothing is
  // registered for it until a test makes a store.
  static constexpr uint64_t kMade = 0x94;

  ProxyRegistry& Registry() const { return *mConnection->get_StubRegistry(); }
  // With 42 this value is written as the bytes in kLong42.
  static smart_ptr<I_Value> Long(int32_t inNumber) {
    smart_ptr<I_Value> value = internal::CreateValue(kTypeLong, 0, nullptr, nullptr, true);
    value->put_Long(inNumber);
    return value;
  }
};

// A Long value record: present, type 8, length 4, not nullable, compare type 0, not null, 42.
const peer::Bytes kLong42 = {0x01, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x04, 0x00,
                             0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2A};

// The result text of a slot that returns nothing, so such calls fit the same case table as the
// others.
std::string None() { return std::string(); }

TEST_F(KeyValueProxy, TheMakerBuildsTheClassOfEachKindAndNothingOutsideThem) {
  struct Case {
    int32_t kind;
    bool made;
    bool forTable;
    bool forLink;
  };
  // Kinds 1 to 3 give a plain store, 4 a table's and 5 a link's. The low 16 bits of 0x10004 are 4,
  // so a maker that cut the kind to 16 bits would wrongly build a table's store. Kind 0 raises
  // instead of giving null and has a test of its own.
  const Case kCases[] = {
      {1, true, false, false}, {2, true, false, false}, {3, true, false, false},
      {4, true, true, false},  {5, true, false, true},  {6, false, false, false},
      {-1, false, false, false}, {0x10004, false, false, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.kind);
    smart_ptr<I_KeyValue> store = MakeKeyValueProxy(kMade, mConnection, c.kind);
    ASSERT_EQ(static_cast<bool>(store), c.made);
    if (!c.made) {
      // A refused kind must leave no entry behind for the handle.
      EXPECT_EQ(Registry().Find(kMade), nullptr);
      continue;
    }
    // Compared as untyped addresses: the interface asked for must be the very pointer the maker
    // returned, not another part of the object.
    EXPECT_EQ(store->QueryInterface(I_KeyValue::kInterfaceId), static_cast<void*>(store.get()));
    EXPECT_EQ(store->QueryInterface(I_KeyValue_ForTable::kInterfaceId) != nullptr, c.forTable);
    EXPECT_EQ(store->QueryInterface(I_KeyValue_ForLink::kInterfaceId) != nullptr, c.forLink);
    // Even the store that belongs to a link is not itself a link.
    EXPECT_EQ(store->QueryInterface(I_Link::kInterfaceId), nullptr);
    auto* part = static_cast<I_Connectable*>(store->QueryInterface(I_Connectable::kInterfaceId));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->get_RemoteID(), kMade);
    EXPECT_EQ(part->get_Connection().get(), mConnection.get());
    smart_ptr<I_Connectable> entry = Registry().Find(kMade);
    EXPECT_EQ(entry.get(), part);  // the key-value part, entered by the maker
    // The entry is a counted reference. Kept, it would make the AddRef below return 3 instead of
    // 2.
    entry.reset();
    // One count, whichever part takes or gives a reference.
    EXPECT_EQ(store->AddRef(), 2u);
    auto* plugin = static_cast<I_ForeignPlugin*>(store->QueryInterface(I_ForeignPlugin::kInterfaceId));
    ASSERT_NE(plugin, nullptr);
    // The reference taken through the store is given back through another part, 1 to 2 and back to
    // 1. With a count for each part, the two numbers would not meet.
    EXPECT_EQ(plugin->Release(), 1u);
    // The last reference goes here, and the store takes its registry entry with it.
    store.reset();
    EXPECT_EQ(Registry().Find(kMade), nullptr);
  }
  // The interfaces and the registry entry come from the handle and kind alone, without asking the
  // peer.
  EXPECT_TRUE(Requests().empty());
}

// A second store made for a registered handle (a creation makes one whatever the registry
// holds) is not entered, and its going leaves the first one's entry in place.
TEST_F(KeyValueProxy, AnEntryAlreadyThereStaysWhenAnotherStoreIsMadeForItsHandle) {
  // One kind for each of the three forms of store: plain, a table's and a link's.
  for (int32_t kind : {1, 4, 5}) {
    SCOPED_TRACE(kind);
    smart_ptr<I_KeyValue> first = MakeKeyValueProxy(kMade, mConnection, kind);
    smart_ptr<I_KeyValue> second = MakeKeyValueProxy(kMade, mConnection, kind);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // The registry holds the connectable part, whose address can differ from the store's, so the
    // key-value interface is asked for before comparing. The counted reference ends with the call,
    // so the lambda does not keep the store alive when first is reset.
    const auto Registered = [&]() -> void* {
      smart_ptr<I_Connectable> found = Registry().Find(kMade);
      return found ? found->QueryInterface(I_KeyValue::kInterfaceId) : nullptr;
    };
    EXPECT_EQ(Registered(), static_cast<void*>(first.get()));
    // The second store has the same handle as the entry but is not the object entered. Removing by
    // handle alone would lose the first store's entry here.
    second.reset();
    EXPECT_EQ(Registered(), static_cast<void*>(first.get()));
    first.reset();
    EXPECT_EQ(Registry().Find(kMade), nullptr);
  }
}

TEST_F(KeyValueProxy, KindZeroRaisesTheKeyValueErrorAndMakesNothing) {
  // This checks the exact exception class. The second call catches the error as xException to read
  // its code and text.
  EXPECT_THROW(MakeKeyValueProxy(kMade, mConnection, 0), xKeyValueError);
  const xException error = Raised([&] { MakeKeyValueProxy(kMade, mConnection, 0); });
  EXPECT_EQ(error.get_ErrorCode(), 0x69000u);
  EXPECT_EQ(error.get_ErrorString().toUtf8(), "");
  EXPECT_EQ(Registry().Find(kMade), nullptr);
}

// Any connectable part of a table's or link's store carries a new handle or no connection to
// the storage, key-value and owner parts alike.
TEST_F(KeyValueProxy, AnOwnedStoresPartsShareEveryHandleAndConnection) {
  smart_ptr<I_Table> table = Table();
  smart_ptr<I_Link> link = Link();
  for (int32_t kind : {4, 5}) {
    SCOPED_TRACE(kind);
    smart_ptr<I_KeyValue> store = MakeKeyValueProxy(kMade, mConnection, kind);
    // OC_Connectable_Imp is a base of several parts of the store, so a direct cast would be
    // ambiguous. Each cast goes through the generated class whose part is wanted.
    OC_Connectable_Imp* storage = static_cast<OC_Gen_Storage*>(dynamic_cast<OC_KeyValue_imp*>(store.get()));
    OC_Connectable_Imp* keyValue = static_cast<OC_Gen_KeyValue*>(dynamic_cast<OC_KeyValue_imp*>(store.get()));
    // The owner part exists only in the class for the kind, so the cast first goes down to that
    // class.
    OC_Connectable_Imp* owner =
        kind == 4 ? static_cast<OC_Connectable_Imp*>(static_cast<OC_Gen_KeyValue_ForTable*>(
                        dynamic_cast<OC_KeyValue_ForTable*>(store.get())))
                  : static_cast<OC_Connectable_Imp*>(static_cast<OC_Gen_KeyValue_ForLink*>(
                        dynamic_cast<OC_KeyValue_ForLink*>(store.get())));
    // The untyped pointer is cast to the interface that the id names: 1102 for a table's store,
    // 1103 for a link's.
    const auto AskOwner = [&] {
      if (kind == 4) {
        static_cast<I_KeyValue_ForTable*>(store->QueryInterface(1102))->get_Table();
      } else {
        static_cast<I_KeyValue_ForLink*>(store->QueryInterface(1103))->get_Link();
      }
    };
    const uint32_t ownerMethod = kind == 4 ? OC_Gen_KeyValue_ForTable::kGetTable
                                           : OC_Gen_KeyValue_ForLink::kGetLink;
    // Raised before use, so the three parts are given 0xA1, 0xA2 and 0xA3. With a new handle each
    // time, a part left behind would send its request to the old one.
    uint64_t handle = 0xA0;
    for (OC_Connectable_Imp* part : {storage, keyValue, owner}) {
      // The handle is set through one part, and the three calls below each go out through a
      // different one.
      part->put_RemoteID(++handle);
      Answer(handle, K::kGetID, {0x00, 0x00, 0x00, 0x01});
      Answer(handle, OC_Gen_Storage::kGetExists, {0x01});
      // Owner handle 0 means no owner, so nothing is made or looked up for this reply.
      Answer(handle, ownerMethod, {0x00, 0x00, 0x00, 0x00});
      const size_t before = Requests().size();
      store->get_ID();
      store->get_Exists();
      AskOwner();
      const std::vector<peer::Request> requests = Requests();
      // One request for each of the three calls. The check comes first because the loop reads from
      // the index before.
      ASSERT_EQ(requests.size(), before + 3);
      for (size_t i = before; i < requests.size(); ++i) EXPECT_EQ(requests[i].target, handle);
    }
    const size_t sent = Requests().size();
    // The connection is taken away through the key-value part alone, yet the storage and owner
    // calls must fail as well.
    keyValue->put_Connection(nullptr);
    EXPECT_EQ(Raised([&] { store->get_ID(); }).get_ErrorCode(), err::kFeature);
    EXPECT_EQ(Raised([&] { store->get_Exists(); }).get_ErrorCode(), err::kFeature);
    EXPECT_EQ(Raised(AskOwner).get_ErrorCode(), err::kFeature);
    // The calls fail before anything is sent.
    EXPECT_EQ(Requests().size(), sent);
  }
}

TEST_F(KeyValueProxy, EachStoreSlotSendsItsRequestAndReadsItsReply) {
  smart_ptr<I_KeyValue> store = KeyValue();
  // An absent value becomes "null", which no number can be mistaken for.
  const auto Number = [](const smart_ptr<I_Value>& inValue) -> std::string {
    return inValue ? std::to_string(inValue->get_Long()) : "null";
  };
  using I = I_KeyValue;
  // Each case gives the call, the method, the request bytes, the reply bytes and the result as
  // text; the number in the label is the slot. Numbers are signed and go high byte first, so FF FD
  // as an i16 is -3. A text key and a value key go to different methods even where the call has
  // one name.
  const std::vector<SlotCase<I>> kCases = {
      {"8 storage through the store", [](I& s) { return Text(s.get_Size()); }, OC_Gen_Storage::kGetSize,
       {}, {0, 0, 0, 0, 0, 0, 0x01, 0x00}, "256"},
      {"15 i32", [](I& s) { return Text(s.get_ID()); }, K::kGetID, {}, {0x00, 0x00, 0x01, 0x00}, "256"},
      {"16 bool", [](I& s) { return Text(s.get_Property16()); }, K::kGetProperty16, {}, {0x01}, "true"},
      {"17 bool argument", [](I& s) { s.put_Property16(true); return None(); }, K::kPutProperty16,
       {0x01}, {}, ""},
      {"19 u32 list", [](I& s) {
         // Each number is followed by a semicolon, so count and order both show: 2, 5, 9 on the
         // wire gives "5;9;". A null list gives the empty string, like an empty one.
         smart_ptr<ArrayOfSimples<uint32_t>> list = s.get_Property19();
         std::string text;
         for (uint32_t i = 0; list && i < list->get_Count(); ++i) text += std::to_string((*list)[i]) + ";";
         return text;
       }, K::kGetProperty19, {}, {0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x09},
       "5;9;"},
      {"20 i16", [](I& s) { return Text(s.get_Property20()); }, K::kGetProperty20, {}, {0xFF, 0xFD}, "-3"},
      {"21 String", [](I& s) { return Text(s.get_Name()); }, K::kGetName,
       {}, {0x00, 0x00, 0x00, 0x02, 0x01, 'k', 'v'}, "kv"},
      {"22 i64", [](I& s) { return Text(s.get_Property22()); }, K::kGetProperty22,
       {}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "-1"},
      {"23 an absent value", [&](I& s) { return Number(s.Method23()); }, K::kMethod23, {}, {0x00}, "null"},
      {"24 String key", [&](I& s) { return Number(s.GetValue(String("a"))); }, K::kGetValueByText,
       {0x00, 0x00, 0x00, 0x01, 0x01, 'a'}, kLong42, "42"},
      {"25 value key", [&](I& s) { return Number(s.GetValue(Long(42))); }, K::kGetValueByValue,
       kLong42, {0x00}, "null"},
      {"26 String key, value", [&](I& s) { s.PutValue26(String("a"), Long(42)); return None(); },
       K::kPutValue26ByText, peer::Bytes{0x00, 0x00, 0x00, 0x01, 0x01, 'a'} + kLong42, {}, ""},
      {"29 value key, no value", [&](I& s) { s.PutValue28(Long(42), nullptr); return None(); },
       K::kPutValue28ByValue, kLong42 + peer::Bytes{0x00}, {}, ""},
      {"30 String key, value", [&](I& s) { s.PutValue30(String("b"), Long(42)); return None(); },
       K::kPutValue30ByText, peer::Bytes{0x00, 0x00, 0x00, 0x01, 0x01, 'b'} + kLong42, {}, ""},
      {"32 String key", [](I& s) { return Text(s.Method32(String("a"))); }, K::kMethod32ByText,
       {0x00, 0x00, 0x00, 0x01, 0x01, 'a'}, {0x01}, "true"},
      {"33 value key", [&](I& s) { return Text(s.Method32(Long(42))); }, K::kMethod32ByValue,
       kLong42, {0x00}, "false"},
  };
  RunCases(store, kKeyValue, kCases);
}

TEST_F(KeyValueProxy, AnOwnedStoreAnswersItsOwner) {
  smart_ptr<I_Table> table = Table();
  smart_ptr<I_Link> link = Link();
  // The two stores have handles of their own, so replies for the table's and the link's owner are
  // scripted apart.
  smart_ptr<I_KeyValue> tableStore = MakeKeyValueProxy(0x95, mConnection, 4);
  smart_ptr<I_KeyValue> linkStore = MakeKeyValueProxy(0x96, mConnection, 5);
  auto* forTable = static_cast<I_KeyValue_ForTable*>(tableStore->QueryInterface(1102));
  auto* forLink = static_cast<I_KeyValue_ForLink*>(linkStore->QueryInterface(1103));

  Answer(0x95, OC_Gen_KeyValue_ForTable::kGetTable, {0x00, 0x00, 0x00, 0x51});
  // 0x51 is the handle of the table held above, so the same object must come back, not a second
  // proxy for it.
  EXPECT_EQ(forTable->get_Table().get(), table.get());
  Answer(0x95, OC_Gen_KeyValue_ForTable::kGetTable, {0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(forTable->get_Table(), nullptr);
  // A registered link: the kind after the handle is not read (an invalid one would not do).
  Answer(0x96, OC_Gen_KeyValue_ForLink::kGetLink, {0x00, 0x00, 0x00, 0x73});
  EXPECT_EQ(forLink->get_Link().get(), link.get());
  Answer(0x96, OC_Gen_KeyValue_ForLink::kGetLink, {0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(forLink->get_Link(), nullptr);
  // Not registered: the kind is read and the link of that kind made.
  Answer(0x96, OC_Gen_KeyValue_ForLink::kGetLink, {0x00, 0x00, 0x00, 0x7B, 0x00, 0x03});
  smart_ptr<I_Link> made = forLink->get_Link();
  ASSERT_TRUE(made);
  EXPECT_NE(made->QueryInterface(I_LinkOnValues::kInterfaceId), nullptr);
  // Five calls, five requests: making the link from its handle and kind costs none of its own.
  EXPECT_EQ(Requests().size(), 5u);
}

TEST_F(KeyValueProxy, EachStoreKeepsTheNameItsOwnLastReadGave) {
  smart_ptr<I_KeyValue> first = KeyValue();
  smart_ptr<I_KeyValue> second = MakeKeyValueProxy(0x97, mConnection, 4);
  Answer(kKeyValue, K::kGetName, {0x00, 0x00, 0x00, 0x01, 0x01, 'a'});
  Answer(0x97, K::kGetName, {0x00, 0x00, 0x00, 0x01, 0x01, 'b'});
  // get_Name returns a reference to a string inside the store, so these names follow what later
  // reads put there.
  const String& firstName = first->get_Name();
  const String& secondName = second->get_Name();
  Answer(kKeyValue, K::kGetName, {0x00, 0x00, 0x00, 0x01, 0x01, 'c'});
  // The second read returns the same string object with new contents, so firstName changes from
  // "a" to "c" without being assigned.
  EXPECT_EQ(&first->get_Name(), &firstName);
  EXPECT_EQ(firstName.toUtf8(), "c");
  // The other store's name is untouched, so the string is not shared between stores.
  EXPECT_EQ(secondName.toUtf8(), "b");
  mTable.OnError(kKeyValue, K::kGetName, 0x7006, "No such store.");
  EXPECT_EQ(Raised([&] { first->get_Name(); }).get_ErrorCode(), 0x7006u);
  // A failed read keeps the name of the last one that succeeded.
  EXPECT_EQ(firstName.toUtf8(), "c");
  // One read of the second store and three of the first, the failed one included.
  EXPECT_EQ(Requests().size(), 4u);
}

TEST_F(KeyValueProxy, DiagnoseReadsTheReplyWithTheLockReleased) {
  smart_ptr<I_KeyValue> store = KeyValue();
  ScratchFile file("ostrana-store-");
  Thread_Mutex_Win& lock = *mConnection->get_Mutex();
  smart_ptr<SpyLocation> report(new SpyLocation(file.path.string(), &lock));
  // The flag comes first, then a length of eight bytes, then that many bytes of the report, which
  // the client writes to the location.
  Answer(kKeyValue, K::kDiagnose, {0x01,                                            // true
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03,  // u64 3
                                   'k', 'v', 's'});
  Answer(kKeyValue, K::kDiagnoseToStream, {0x00});
  {
    // The lock is taken twice, so giving up one level would still keep other threads out. The call
    // must let go of both while it writes and be back at 2 when it returns.
    MutexLock outer(lock);
    MutexLock inner(lock);
    EXPECT_TRUE(store->Diagnose(smart_ptr<I_Location>(report.get()), 4));
    EXPECT_EQ(lock.Depth(), 2u);
    EXPECT_FALSE(store->Diagnose(smart_ptr<I_OStream>(), 5));
    EXPECT_EQ(lock.Depth(), 2u);
  }
  EXPECT_EQ(file.Contents(), "kvs");
  const std::vector<std::string> states = report->TakeLockStates();
  // The loop below would pass on an empty list without having proved anything, so at least one
  // state must have been noted.
  ASSERT_FALSE(states.empty());
  for (const std::string& state : states) EXPECT_EQ(state, "free");

  // No length or bytes follow a false reply, so the client must stop after the flag.
  Answer(kKeyValue, K::kDiagnose, {0x00});  // false, and nothing after it
  EXPECT_FALSE(store->Diagnose(smart_ptr<I_Location>(), 1));
  mTable.OnError(kKeyValue, K::kDiagnoseToStream, 0x7007, "Busy.");
  {
    MutexLock outer(lock);
    MutexLock inner(lock);
    // An error from the peer must also leave the caller with both levels held.
    EXPECT_EQ(Raised([&] { store->Diagnose(smart_ptr<I_OStream>(), 2); }).get_ErrorCode(), 0x7007u);
    EXPECT_EQ(lock.Depth(), 2u);
  }
  const std::vector<peer::Request> requests = Requests();
  ASSERT_EQ(requests.size(), 4u);
  // The location's path is not sent, only whether there is one. The report comes back in the reply
  // and is written on the client's side.
  EXPECT_EQ(requests[0].params, (peer::Bytes{0x00, 0x04, 0x01}));  // i16 4, a location
  EXPECT_EQ(requests[1].params, (peer::Bytes{0x00, 0x05}));        // i16 5
  EXPECT_EQ(requests[2].params, (peer::Bytes{0x00, 0x01, 0x00}));  // i16 1, none
}

TEST_F(KeyValueProxy, TheTableHandsOutLinksAndStoresByTheirKinds) {
  smart_ptr<I_Table> table = Table();
  smart_ptr<I_Link> link = Link();
  smart_ptr<I_KeyValue> store = KeyValue();
  // Names an object by the special interface it offers. "plain" covers the other links and the
  // stores without an owner alike.
  const auto Kind = [](const smart_ptr<I_Unknown>& inObject) -> std::string {
    if (!inObject) return "null";
    if (inObject->QueryInterface(I_LinkOnValues::kInterfaceId) != nullptr) return "on values";
    if (inObject->QueryInterface(I_KeyValue_ForTable::kInterfaceId) != nullptr) return "table's";
    if (inObject->QueryInterface(I_KeyValue_ForLink::kInterfaceId) != nullptr) return "link's";
    return "plain";
  };
  using I = I_Table;
  // A reply is a handle of four bytes and, when it is not 0, a kind of two: 00 00 00 98 00 03 is
  // handle 0x98 of kind 3. An unregistered handle is made by its kind, and a registered one gives
  // the object already there. FF FF reads as -1, a kind that makes no store.
  const std::vector<SlotCase<I>> kCases = {
      {"32 a new link of kind 3", [&](I& t) { return Kind(smart_ptr<I_Unknown>(t.get_Link(String("l")).get())); },
       T::kGetLinkByName, {0x00, 0x00, 0x00, 0x01, 0x01, 'l'}, {0x00, 0x00, 0x00, 0x98, 0x00, 0x03},
       "on values"},
      {"33 the registered link, its kind unread",
       [&](I& t) { return t.get_Link(uint16_t{2}).get() == link.get() ? "registered" : "other"; },
       T::kGetLinkByIndex, {0x00, 0x02}, {0x00, 0x00, 0x00, 0x73}, "registered"},
      {"33 handle 0", [&](I& t) { return Kind(smart_ptr<I_Unknown>(t.get_Link(uint16_t{3}).get())); },
       T::kGetLinkByIndex, {0x00, 0x03}, {0x00, 0x00, 0x00, 0x00}, "null"},
      {"36 a new store of kind 5", [&](I& t) { return Kind(smart_ptr<I_Unknown>(t.get_KeyValue(String("s")).get())); },
       T::kGetKeyValueByName, {0x00, 0x00, 0x00, 0x01, 0x01, 's'}, {0x00, 0x00, 0x00, 0x99, 0x00, 0x05},
       "link's"},
      {"37 the registered store",
       [&](I& t) { return t.get_KeyValue(uint32_t{1}).get() == store.get() ? "registered" : "other"; },
       T::kGetKeyValueByIndex, {0x00, 0x00, 0x00, 0x01}, {0x00, 0x00, 0x00, 0x72}, "registered"},
      {"38 kind -1 is no store", [&](I& t) { return Kind(smart_ptr<I_Unknown>(t.GetKeyValueByID(7).get())); },
       T::kGetKeyValueByID, {0x00, 0x00, 0x00, 0x07}, {0x00, 0x00, 0x00, 0x9A, 0xFF, 0xFF}, "null"},
      {"42 a creation makes a new store",
       [&](I& t) {
         // The reply names 0x72, the handle of the store held above, yet a creation must not
         // return that object. The number 0x0102 travels as eight bytes, ending in 01 02.
         smart_ptr<I_KeyValue> made = t.CreateKeyValue(String("n"), 0x0102);
         return made && made.get() != store.get() ? Kind(smart_ptr<I_Unknown>(made.get())) : "not new";
       },
       T::kCreateKeyValue, {0x00, 0x00, 0x00, 0x01, 0x01, 'n', 0, 0, 0, 0, 0, 0, 0x01, 0x02},
       {0x00, 0x00, 0x00, 0x72, 0x00, 0x04}, "table's"},
      {"42 handle 0", [&](I& t) { return Kind(smart_ptr<I_Unknown>(t.CreateKeyValue(String("n"), 1).get())); },
       T::kCreateKeyValue, {0x00, 0x00, 0x00, 0x01, 0x01, 'n', 0, 0, 0, 0, 0, 0, 0, 1},
       {0x00, 0x00, 0x00, 0x00}, "null"},
  };
  RunCases(table, kTable, kCases);
  // The store created for the same handle has come and gone, and the entry is still the first
  // one's.
  EXPECT_EQ(Registry().Find(0x72).get(),
            static_cast<I_Connectable*>(store->QueryInterface(I_Connectable::kInterfaceId)));
}

// The error arises while the reply is being turned into a store, so the lock taken for the call
// must be given up on the way out. Depth 0 shows that no level was left behind.
TEST_F(KeyValueProxy, AStoreOfKindZeroFromTheTableRaisesAndLeavesTheLock) {
  smart_ptr<I_Table> table = Table();
  // Handle 0x9B is not registered, so the kind after it is read, and it is 0.
  Answer(kTable, T::kGetKeyValueByName, {0x00, 0x00, 0x00, 0x9B, 0x00, 0x00});
  const xException error = Raised([&] { table->get_KeyValue(String("z")); });
  EXPECT_EQ(error.get_ErrorCode(), 0x69000u);
  EXPECT_EQ(mConnection->get_Mutex()->Depth(), 0u);
  EXPECT_EQ(Registry().Find(0x9B), nullptr);
}

}  // namespace
}  // namespace zel::test
