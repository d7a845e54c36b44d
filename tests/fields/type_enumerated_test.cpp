// The enumerated type against the peer: every remote slot of I_Type_Enumerated with its request
// and reply bytes, the value names loaded by the maker and refreshed when the server's
// modification count changes, names and counts answered from the loaded list, and a name
// handed out before a refresh that replaces the list.
#include <chrono>
#include <future>
#include <vector>

#include "fields/OC_Gen_Type.h"
#include "runtime/errors/Errors.h"
#include "tests/fields/type_fixture.h"
#include "tests/support/lock_holder.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

class TypeEnumerated : public TypeTest {
 protected:
  using E = OC_Gen_Type_Enumerated;
  using T = OC_Gen_Type;

  static smart_ptr<I_Type_Enumerated::Names> NamesOf(std::initializer_list<const char*> inNames) {
    smart_ptr<I_Type_Enumerated::Names> names(new I_Type_Enumerated::Names);
    for (const char* name : inNames) names->Append(String(name));
    return names;
  }
};

TEST_F(TypeEnumerated, EachRemoteSlotSendsItsRequestAndReadsItsReply) {
  // Modification count 0 at the first refresh: no names are loaded, so slots 9 and 10 go to
  // the server too.
  ServeNames(kEnum, 0, {}, 0);
  smart_ptr<I_Type> type = Enumerated();
  ASSERT_EQ(CommandsSince(0), (std::vector<uint32_t>{T::kGetModificationCount}));
  I_Type_Enumerated& enumerated = AsEnumerated(type);
  const Bytes kTwoNames = {0x00, 0x00, 0x00, 0x02,                    // u32 count 2
                           0x00, 0x00, 0x00, 0x01, 0x01, 'a',         // "a"
                           0x00, 0x00, 0x00, 0x02, 0x01, 'b', 'c'};   // "bc"
  const std::vector<TypeSlotCase<I_Type_Enumerated>> kCases = {
      {"4 get_StringList4", [](I_Type_Enumerated& e) { return TextOf(e.get_StringList4()); },
       E::kGetStringList4, {}, kTwoNames, "[a,bc]"},
      {"5 get_Number5", [](I_Type_Enumerated& e) { return TextOf(e.get_Number5()); },
       E::kGetNumber5, {}, {0x01, 0x00}, "256"},                             // u16
      {"6 put_Number5", [](I_Type_Enumerated& e) { e.put_Number5(0xBEEF); return std::string(); },
       E::kPutNumber5, {0xBE, 0xEF}, {}, ""},
      {"7 get_Number7", [](I_Type_Enumerated& e) { return TextOf(e.get_Number7()); },
       E::kGetNumber7, {}, {0x00, 0x09}, "9"},
      {"8 get_ValueNames empty", [](I_Type_Enumerated& e) { return TextOf(e.get_ValueNames()); },
       E::kGetValueNames, {}, {0x00, 0x00, 0x00, 0x00}, "[]"},               // count 0: empty
      {"9 get_StringList9",
       [](I_Type_Enumerated& e) { return TextOf(e.get_StringList9(String("q"))); },
       E::kGetStringList9, {0x00, 0x00, 0x00, 0x01, 0x01, 'q'}, kTwoNames, "[a,bc]"},
      {"10 GetValueName", [](I_Type_Enumerated& e) { return TextOf(e.GetValueName(0x0203)); },
       E::kGetValueName, {0x02, 0x03}, {0x00, 0x00, 0x00, 0x02, 0x01, 'o', 'k'}, "ok"},
      {"11 get_Text11",
       [](I_Type_Enumerated& e) { return TextOf(e.get_Text11(String("t"), 7)); },
       E::kGetText11, {0x00, 0x00, 0x00, 0x01, 0x01, 't', 0x00, 0x07},
       {0x00, 0x00, 0x00, 0x01, 0x01, 'r'}, "r"},                            // String, u16
      {"12 GetValueIndex",
       [](I_Type_Enumerated& e) { return TextOf(e.GetValueIndex(String("bc"))); },
       E::kGetValueIndex, {0x00, 0x00, 0x00, 0x02, 0x01, 'b', 'c'}, {0x00, 0x02}, "2"},
      {"13 get_Number13",
       [](I_Type_Enumerated& e) { return TextOf(e.get_Number13(String("a"), String("b"))); },
       E::kGetNumber13, {0x00, 0x00, 0x00, 0x01, 0x01, 'a', 0x00, 0x00, 0x00, 0x01, 0x01, 'b'},
       {0xFF, 0xFF}, "65535"},
      {"14 EnumAction14",
       [](I_Type_Enumerated& e) { e.EnumAction14(String("a")); return std::string(); },
       E::kEnumAction14, {0x00, 0x00, 0x00, 0x01, 0x01, 'a'}, {}, ""},
      {"15 EnumAction15",
       [](I_Type_Enumerated& e) { e.EnumAction15(NamesOf({"a", "bc"})); return std::string(); },
       E::kEnumAction15, kTwoNames, {}, ""},
      {"16 EnumAction16",
       [](I_Type_Enumerated& e) {
         e.EnumAction16(String("x"), NamesOf({})); return std::string();
       },
       E::kEnumAction16, {0x00, 0x00, 0x00, 0x01, 0x01, 'x', 0x00, 0x00, 0x00, 0x00}, {}, ""},
      {"17 EnumAction17",
       [](I_Type_Enumerated& e) { e.EnumAction17(String("z")); return std::string(); },
       E::kEnumAction17, {0x00, 0x00, 0x00, 0x01, 0x01, 'z'}, {}, ""},
      {"18 EnumAction18",
       [](I_Type_Enumerated& e) { e.EnumAction18(String("a"), String()); return std::string(); },
       E::kEnumAction18, {0x00, 0x00, 0x00, 0x01, 0x01, 'a', 0x00, 0x00, 0x00, 0x00}, {}, ""},
      {"19 EnumAction19",
       [](I_Type_Enumerated& e) {
         e.EnumAction19(String("a"), String("b"), String("c")); return std::string();
       },
       E::kEnumAction19,
       {0x00, 0x00, 0x00, 0x01, 0x01, 'a', 0x00, 0x00, 0x00, 0x01, 0x01, 'b',
        0x00, 0x00, 0x00, 0x01, 0x01, 'c'}, {}, ""},
  };
  RunCases(enumerated, kEnum, kCases);
}

TEST_F(TypeEnumerated, TheMakerLoadsTheNamesAndTheyAreAnsweredWithoutARequest) {
  ServeNames(kEnum, 3, {"red", "green"}, 2);
  smart_ptr<I_Type> type = Enumerated();
  EXPECT_EQ(CommandsSince(0), (std::vector<uint32_t>{T::kGetModificationCount,
                                                     E::kGetValueNames, T::kGetItemCount}));
  I_Type_Enumerated& enumerated = AsEnumerated(type);
  const size_t loaded = Requests().size();
  struct Case {
    uint16_t value;
    const char* name;
  };
  for (const Case& c : {Case{1, "red"}, Case{2, "green"}, Case{0, ""}, Case{3, ""},
                        Case{0xFFFF, ""}}) {
    EXPECT_EQ(enumerated.GetValueName(c.value).toUtf8(), c.name) << c.value;
  }
  EXPECT_EQ(type->get_ItemCount(), 2u);
  EXPECT_EQ(Requests().size(), loaded);
}

TEST_F(TypeEnumerated, WithNoModificationYetEveryNameAndCountIsAsked) {
  ServeNames(kEnum, 0, {"never"}, 1);
  smart_ptr<I_Type> type = Enumerated();
  Answer(kEnum, E::kGetValueName, {0x00, 0x00, 0x00, 0x01, 0x01, 'v'});
  Answer(kEnum, T::kGetItemCount, {0x00, 0x00, 0x00, 0x04});
  const size_t before = Requests().size();
  EXPECT_EQ(AsEnumerated(type).GetValueName(1).toUtf8(), "v");
  EXPECT_EQ(AsEnumerated(type).GetValueName(1).toUtf8(), "v");
  EXPECT_EQ(type->get_ItemCount(), 4u);
  EXPECT_EQ(CommandsSince(before), (std::vector<uint32_t>{E::kGetValueName, E::kGetValueName,
                                                          T::kGetItemCount}));
}

TEST_F(TypeEnumerated, AnEmptyListIsLoadedNotMissing) {
  ServeNames(kEnum, 1, {}, 5);
  smart_ptr<I_Type> type = Enumerated();
  const size_t loaded = Requests().size();
  EXPECT_EQ(AsEnumerated(type).GetValueName(1).toUtf8(), "");
  EXPECT_EQ(type->get_ItemCount(), 5u);  // the number the server gave with the names
  EXPECT_EQ(Requests().size(), loaded);
}

TEST_F(TypeEnumerated, ARefreshReloadsOnlyWhenTheModificationCountChanged) {
  ServeNames(kEnum, 3, {"red", "green"}, 2);
  smart_ptr<I_Type> type = Enumerated();
  auto* connectable = static_cast<I_Connectable*>(type->QueryInterface(301));
  ASSERT_NE(connectable, nullptr);

  size_t before = Requests().size();
  connectable->Refresh();
  EXPECT_EQ(CommandsSince(before), (std::vector<uint32_t>{T::kGetModificationCount}));

  ServeNames(kEnum, 4, {"cyan", "magenta", "yellow"}, 3);
  before = Requests().size();
  connectable->Refresh();
  EXPECT_EQ(CommandsSince(before), (std::vector<uint32_t>{T::kGetModificationCount,
                                                          E::kGetValueNames, T::kGetItemCount}));
  EXPECT_EQ(AsEnumerated(type).GetValueName(3).toUtf8(), "yellow");
  EXPECT_EQ(type->get_ItemCount(), 3u);
}

TEST_F(TypeEnumerated, ARefreshThroughTheTypePartReloadsToo) {
  ServeNames(kEnum, 3, {"red"}, 1);
  smart_ptr<I_Type> type = Enumerated();
  ServeNames(kEnum, 9, {"blue"}, 1);
  // The type part's own connectable part, not the one the object answers for 301.
  I_Connectable& typePart = static_cast<OC_Gen_Type&>(*type);
  ASSERT_NE(static_cast<void*>(&typePart), type->QueryInterface(301));
  typePart.Refresh();
  EXPECT_EQ(AsEnumerated(type).GetValueName(1).toUtf8(), "blue");
}

TEST_F(TypeEnumerated, ANameHandedOutStaysValidWhenARefreshReplacesTheList) {
  ServeNames(kEnum, 3, {"a long first value name", "second"}, 2);
  smart_ptr<I_Type> type = Enumerated();
  const String& name = AsEnumerated(type).GetValueName(1);
  ServeNames(kEnum, 4, {"other"}, 1);
  static_cast<I_Connectable*>(type->QueryInterface(301))->Refresh();  // the old list is freed
  // Read after the free under AddressSanitizer if the name were the list's own String.
  EXPECT_EQ(name.toUtf8(), "a long first value name");
  EXPECT_EQ(AsEnumerated(type).GetValueName(1).toUtf8(), "other");
}

TEST_F(TypeEnumerated, ARefreshThatFailsAfterTheNamesIsTriedAgainByTheNext) {
  ServeNames(kEnum, 3, {"red"}, 1);
  smart_ptr<I_Type> type = Enumerated();
  auto* connectable = static_cast<I_Connectable*>(type->QueryInterface(301));
  ServeNames(kEnum, 4, {"blue"}, 1);
  mTable.OnError(kEnum, T::kGetItemCount, 0x7030, "Type busy.");
  EXPECT_EQ(Raised([&] { connectable->Refresh(); }).get_ErrorCode(), 0x7030u);

  ServeNames(kEnum, 4, {"green"}, 1);
  const size_t before = Requests().size();
  connectable->Refresh();  // the count 4 was not kept: the names load again
  EXPECT_EQ(CommandsSince(before), (std::vector<uint32_t>{T::kGetModificationCount,
                                                          E::kGetValueNames, T::kGetItemCount}));
  EXPECT_EQ(AsEnumerated(type).GetValueName(1).toUtf8(), "green");
}

// Answers from the loaded list wait for a call that holds the connection lock on another
// thread, so that they never see a list, count and modification count changing apart.
TEST_F(TypeEnumerated, AnswersFromTheListPassTheConnectionLock) {
  ServeNames(kEnum, 3, {"red", "green"}, 2);
  smart_ptr<I_Type> type = Enumerated();
  I_Type_Enumerated& enumerated = AsEnumerated(type);
  LockHolder holder(*mConnection->get_Mutex());
  std::future<std::string> name =
      std::async(std::launch::async, [&] { return enumerated.GetValueName(2).toUtf8(); });
  std::future<uint32_t> count =
      std::async(std::launch::async, [&] { return type->get_ItemCount(); });
  // Ready only once the holder lets go; an answer that did not pass the lock would be ready now.
  const bool answeredWhileHeld =
      name.wait_for(std::chrono::milliseconds(200)) == std::future_status::ready ||
      count.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
  holder.Release();
  EXPECT_FALSE(answeredWhileHeld);
  EXPECT_EQ(name.get(), "green");
  EXPECT_EQ(count.get(), 2u);
}

}  // namespace
}  // namespace zel::test
