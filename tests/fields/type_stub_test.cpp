// The type stubs against the peer: the method tables, every remote slot of I_Type with its
// request and reply bytes, the database slot, type results found again or made by kind,
// type arguments refused before sending, the server's error.
#include <algorithm>
#include <span>
#include <vector>

#include "fields/OC_Gen_Field.h"
#include "fields/OC_Gen_Type.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/RemoteSlots.h"
#include "schema/OC_Gen_Database.h"
#include "schema/OC_Gen_Encryptable.h"
#include "schema/OC_Gen_IndexStyle.h"
#include "schema/OC_Gen_Storage.h"
#include "schema/OC_Gen_Table.h"
#include "tests/fields/type_fixture.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

template <size_t N>
std::string FaultOf(const MethodSlot (&inTable)[N]) {
  const char* fault = MethodTableFault(inTable);
  return fault != nullptr ? fault : "";
}

TEST(TypeMethodTables, EachInterfaceListsEverySlotOnceWithItsOwnId) {
  struct TableCase {
    const char* name;
    std::span<const MethodSlot> methods;
    std::string fault;
    uint16_t lastSlot;
  };
  const TableCase kTables[] = {
      {"I_Type", OC_Gen_Type::kMethods, FaultOf(OC_Gen_Type::kMethods), 24},
      {"I_Type_Enumerated", OC_Gen_Type_Enumerated::kMethods,
       FaultOf(OC_Gen_Type_Enumerated::kMethods), 19},
  };
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.fault, "");
    EXPECT_EQ(c.methods.front().slot, 4);
    EXPECT_EQ(c.methods.back().slot, c.lastSlot);
    // Every slot of a type goes to the server: none is answered by the stub itself.
    for (const MethodSlot& row : c.methods) EXPECT_NE(row.id, kAnsweredLocally) << row.slot;
  }
}

// The ids the server knows each slot by, written out here: the slot tests below compare the
// request with the stubs' own constants, so a mistyped constant would pass them all.
TEST(TypeMethodTables, EverySlotCarriesItsWireId) {
  struct TableCase {
    const char* name;
    std::span<const MethodSlot> methods;
    std::vector<uint32_t> ids;  // from slot 4 on
  };
  const TableCase kTables[] = {
      {"I_Type", OC_Gen_Type::kMethods,
       {0xB8C70D82, 0x7CE75113, 0xC6D2FDC5, 0x7ED5717A, 0x7BB3382A, 0xB891A425, 0xD9E47941,
        0xB983C9E8, 0xFC89F476, 0x4CD8A10B, 0xBC67F1C1, 0x76799412, 0x56EF78A2, 0x76B066C6,
        0x2FF5CD9B, 0x7AC0B724, 0xF941D947, 0xB3A2FFD9, 0xF741376F, 0x42E519D4, 0x019C0DBD}},
      {"I_Type_Enumerated", OC_Gen_Type_Enumerated::kMethods,
       {0xB544A721, 0xA0D256CD, 0x3DD9A175, 0xBDED108C, 0xAEB9BE05, 0x8D7799B7, 0x248C10BF,
        0x62FBF9FA, 0xA20C3E21, 0x48A3324C, 0xF0462F64, 0xC354643F, 0xCD84CB49, 0xAE25CC44,
        0xD29A31DB, 0x4AE68DC7}},
  };
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.methods.size(), c.ids.size());
    for (size_t i = 0; i < c.ids.size(); ++i) {
      EXPECT_EQ(c.methods[i].slot, 4 + i);
      EXPECT_EQ(c.methods[i].id, c.ids[i]) << "slot " << c.methods[i].slot;
    }
  }
}

TEST(TypeMethodTables, NoIdServesSlotsOfTwoInterfaces) {
  std::vector<uint32_t> ids;
  for (std::span<const MethodSlot> methods :
       {std::span<const MethodSlot>(OC_Gen_Type::kMethods),
        std::span<const MethodSlot>(OC_Gen_Type_Enumerated::kMethods),
        std::span<const MethodSlot>(OC_Gen_Field::kMethods),
        std::span<const MethodSlot>(OC_Gen_Table::kMethods),
        std::span<const MethodSlot>(OC_Gen_Database::kMethods),
        std::span<const MethodSlot>(OC_Gen_Storage::kMethods),
        std::span<const MethodSlot>(OC_Gen_IndexStyle::kMethods),
        std::span<const MethodSlot>(OC_Gen_Encryptable::kMethods)}) {
    for (const MethodSlot& row : methods) {
      if (row.id != kAnsweredLocally) ids.push_back(row.id);
    }
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

class TypeStub : public TypeTest {};

TEST_F(TypeStub, EachRemoteSlotSendsItsRequestAndReadsItsReply) {
  smart_ptr<I_Type> type = Plain();
  smart_ptr<I_Type> other = Plain(kOther);
  using T = OC_Gen_Type;
  const std::vector<TypeSlotCase<I_Type>> kCases = {
      {"4 get_ID", [](I_Type& t) { return TextOf(t.get_ID()); }, T::kGetID,
       {}, {0xFF, 0xFF, 0xFF, 0xFD}, "-3"},                                // i32
      {"5 get_Property5", [](I_Type& t) { return TextOf(t.get_Property5()); }, T::kGetProperty5,
       {}, {0x80, 0x00, 0x00, 0x01}, "2147483649"},                        // u32
      {"7 get_Flag7", [](I_Type& t) { return TextOf(t.get_Flag7()); }, T::kGetFlag7,
       {}, {0x01}, "true"},                                                // bool
      {"8 put_Flag7", [](I_Type& t) { t.put_Flag7(true); return std::string(); }, T::kPutFlag7,
       {0x01}, {}, ""},
      {"9 get_ItemCount", [](I_Type& t) { return TextOf(t.get_ItemCount()); }, T::kGetItemCount,
       {}, {0x00, 0x00, 0x01, 0x02}, "258"},
      {"10 get_Name", [](I_Type& t) { return TextOf(t.get_Name()); }, T::kGetName,
       {}, {0x00, 0x00, 0x00, 0x03, 0x01, 'C', 'o', 'l'}, "Col"},          // u32 length, form 1
      {"11 put_Name", [](I_Type& t) { t.put_Name(String("ab")); return std::string(); },
       T::kPutName, {0x00, 0x00, 0x00, 0x02, 0x01, 'a', 'b'}, {}, ""},
      {"12 get_Flag12", [](I_Type& t) { return TextOf(t.get_Flag12()); }, T::kGetFlag12,
       {}, {0x00}, "false"},
      {"13 put_Flag12", [](I_Type& t) { t.put_Flag12(false); return std::string(); },
       T::kPutFlag12, {0x00}, {}, ""},
      {"14 get_Flag14", [](I_Type& t) { return TextOf(t.get_Flag14()); }, T::kGetFlag14,
       {}, {0x01}, "true"},
      {"15 put_Flag14", [](I_Type& t) { t.put_Flag14(true); return std::string(); },
       T::kPutFlag14, {0x01}, {}, ""},
      {"16 get_ModificationCount", [](I_Type& t) { return TextOf(t.get_ModificationCount()); },
       T::kGetModificationCount, {}, {0x00, 0x00, 0x00, 0x07}, "7"},
      {"17 get_Text17", [](I_Type& t) { return TextOf(t.get_Text17()); }, T::kGetText17,
       {}, {0x00, 0x00, 0x00, 0x00}, ""},                                  // length 0: no form byte
      {"18 put_Text17", [](I_Type& t) { t.put_Text17(String("x")); return std::string(); },
       T::kPutText17, {0x00, 0x00, 0x00, 0x01, 0x01, 'x'}, {}, ""},
      {"19 TypeAction19", [&](I_Type& t) { t.TypeAction19(other); return std::string(); },
       T::kTypeAction19, {0x00, 0x00, 0x00, 0x82}, {}, ""},                // the other's handle
      {"20 get_RelatedType null", [](I_Type& t) { return TextOf(t.get_RelatedType() != nullptr); },
       T::kGetRelatedType, {}, {0x00, 0x00, 0x00, 0x00}, "false"},         // handle 0, no kind
      {"21 TypeAction21", [&](I_Type& t) { t.TypeAction21(other); return std::string(); },
       T::kTypeAction21, {0x00, 0x00, 0x00, 0x82}, {}, ""},
      {"22 TypeAction22", [&](I_Type& t) { t.TypeAction22(other); return std::string(); },
       T::kTypeAction22, {0x00, 0x00, 0x00, 0x82}, {}, ""},
      {"23 get_ElementCount", [](I_Type& t) { return TextOf(t.get_ElementCount()); },
       T::kGetElementCount, {}, {0xFF, 0xFE}, "65534"},                     // u16
      {"24 get_Element new", [](I_Type& t) {
         smart_ptr<I_Type> element = t.get_Element(0x0102);
         return TextOf(element && element->QueryInterface(2006) == nullptr);
       },
       T::kGetElement, {0x01, 0x02}, {0x00, 0x00, 0x00, 0x91, 0x00, 0x00, 0x00, 0x05}, "true"},
      // u16 index in; handle 0x91, then i32 kind 5 (a plain type)
  };
  RunCases(*type, kType, kCases);
}

TEST_F(TypeStub, ATypesDatabaseIsMadeOnceAndFoundAgainInTheRegistry) {
  smart_ptr<I_Type> type = Plain();
  Answer(kType, OC_Gen_Type::kGetDatabase, {0x00, 0x00, 0x00, 0x95});
  smart_ptr<I_Database> first = type->get_Database();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(Registered(0x95), nullptr);
  smart_ptr<I_Database> second = type->get_Database();
  EXPECT_EQ(second.get(), first.get());
  Answer(kType, OC_Gen_Type::kGetDatabase, {0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(type->get_Database(), nullptr);
  const std::vector<peer::Request> requests = Requests();
  ASSERT_EQ(requests.size(), 3u);
  for (const peer::Request& request : requests) {
    EXPECT_EQ(request.command, OC_Gen_Type::kGetDatabase);
    EXPECT_EQ(request.target, kType);
    EXPECT_TRUE(request.params.empty());
  }
}

TEST_F(TypeStub, AnElementStillHeldIsFoundAgainWithoutReadingAKind) {
  smart_ptr<I_Type> type = Plain();
  Answer(kType, OC_Gen_Type::kGetElement, {0x00, 0x00, 0x00, 0x92, 0x00, 0x00, 0x00, 0x00});
  smart_ptr<I_Type> first = type->get_Element(1);
  ASSERT_TRUE(first);
  // The second reply carries the handle only: reading a kind after it would find no bytes.
  Answer(kType, OC_Gen_Type::kGetElement, {0x00, 0x00, 0x00, 0x92});
  smart_ptr<I_Type> second = type->get_Element(1);
  EXPECT_EQ(second.get(), first.get());
}

TEST_F(TypeStub, AnEnumeratedTypeFoundAgainIsRefreshed) {
  smart_ptr<I_Type> type = Plain();
  ServeNames(kEnum, 4, {"low", "high"}, 2);
  Answer(kType, OC_Gen_Type::kGetRelatedType, {0x00, 0x00, 0x00, 0x83, 0x00, 0x00, 0x00, 0x0B});
  smart_ptr<I_Type> made = type->get_RelatedType();  // kind 11: made and loaded
  ASSERT_TRUE(made);
  EXPECT_EQ(CommandsSince(0),
            (std::vector<uint32_t>{OC_Gen_Type::kGetRelatedType, OC_Gen_Type::kGetModificationCount,
                                   OC_Gen_Type_Enumerated::kGetValueNames,
                                   OC_Gen_Type::kGetItemCount}));

  Answer(kType, OC_Gen_Type::kGetRelatedType, {0x00, 0x00, 0x00, 0x83});
  const size_t before = Requests().size();
  smart_ptr<I_Type> again = type->get_RelatedType();
  EXPECT_EQ(again.get(), made.get());
  // Unchanged on the server: the refresh costs one request.
  EXPECT_EQ(CommandsSince(before), (std::vector<uint32_t>{OC_Gen_Type::kGetRelatedType,
                                                          OC_Gen_Type::kGetModificationCount}));
  EXPECT_EQ(AsEnumerated(again).GetValueName(2).toUtf8(), "high");
}

TEST_F(TypeStub, KindsOtherThanElevenMakeAPlainType) {
  smart_ptr<I_Type> type = Plain();
  struct Case {
    const char* name;
    Bytes kind;
  };
  const Case kKinds[] = {{"0", {0x00, 0x00, 0x00, 0x00}},
                         {"10", {0x00, 0x00, 0x00, 0x0A}},
                         {"12", {0x00, 0x00, 0x00, 0x0C}},
                         {"-1", {0xFF, 0xFF, 0xFF, 0xFF}}};
  uint8_t handle = 0xA0;
  for (const Case& c : kKinds) {
    SCOPED_TRACE(c.name);
    Bytes reply = {0x00, 0x00, 0x00, ++handle};
    reply.insert(reply.end(), c.kind.begin(), c.kind.end());
    Answer(kType, OC_Gen_Type::kGetElement, reply);
    smart_ptr<I_Type> element = type->get_Element(0);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->QueryInterface(2006), nullptr);
    EXPECT_NE(element->QueryInterface(2004), nullptr);
  }
}

TEST_F(TypeStub, ANullTypeArgumentIsRefusedBeforeSending) {
  smart_ptr<I_Type> type = Plain();
  const std::function<void()> kCalls[] = {
      [&] { type->TypeAction19(nullptr); },
      [&] { type->TypeAction21(nullptr); },
      [&] { type->TypeAction22(nullptr); },
  };
  for (const auto& call : kCalls) {
    const xException error = Raised(call);
    EXPECT_EQ(error.get_ErrorCode(), err::kFeature);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), "inType == null");
  }
  EXPECT_TRUE(Requests().empty());
}

TEST_F(TypeStub, EachNameCallAsksAgainAndTheFirstAnswerShowsTheSecond) {
  smart_ptr<I_Type> type = Plain();
  Answer(kType, OC_Gen_Type::kGetName, {0x00, 0x00, 0x00, 0x01, 0x01, 'a'});
  const String& first = type->get_Name();
  Answer(kType, OC_Gen_Type::kGetName, {0x00, 0x00, 0x00, 0x01, 0x01, 'b'});
  const String& second = type->get_Name();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.toUtf8(), "b");
  EXPECT_EQ(Requests().size(), 2u);
  // The names of two proxies are kept apart.
  smart_ptr<I_Type> other = Plain(kOther);
  Answer(kOther, OC_Gen_Type::kGetName, {0x00, 0x00, 0x00, 0x01, 0x01, 'c'});
  EXPECT_EQ(other->get_Name().toUtf8(), "c");
  EXPECT_EQ(first.toUtf8(), "b");
}

TEST_F(TypeStub, TheServersErrorIsRaisedAndNoProxyIsMade) {
  smart_ptr<I_Type> type = Plain();
  mTable.OnError(kType, OC_Gen_Type::kGetElement, 0x7020, "No such element.");
  const xException error = Raised([&] { type->get_Element(3); });
  EXPECT_EQ(error.get_ErrorCode(), 0x7020u);
  EXPECT_EQ(error.get_ErrorString().toUtf8(), "No such element.");
  ProxyRegistry* registry = GetStubRegistry(mConnection);
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->get_Count(), 1u);  // the type itself only
}

}  // namespace
}  // namespace zel::test
