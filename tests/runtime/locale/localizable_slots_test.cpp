// The localizable part of a table or a database against the peer: every slot's request, one
// per argument form; the kept texts; the parent, looked up and never made, and refused when it
// is no localizable of this connection; the local slots answered without the lock.
#include <future>
#include <thread>

#include "tests/runtime/locale/localization_fixture.h"
#include "tests/support/lock_holder.h"

namespace zel::test {
namespace {

using peer::Bytes;
namespace ids = peer::localizable;

// Calls the localizable slots of table and database proxies and compares what the peer received,
// or changes what the peer keeps and reads it back through the getters. The fixture serves
// settings for kTable and kDatabase, so a test steers the answers through mTableSettings and
// mDatabaseSettings. The request count shows whether a call reached the server at all. Setting the
// parent needs a second proxy and is tested apart from the table of slots. The last test holds the
// connection's mutex to show which slots do without it.
class LocalizableSlots : public LocalizationTest {};

// The call goes through the interface, so the argument's type in the lambda picks the String or
// the const char* overload. params are the exact argument bytes, without the method or the target.
struct SlotCase {
  const char* name;
  std::function<void(I_Localizable&)> call;
  uint32_t method;
  Bytes params;
};

// The String and const char* forms of a setter are separate methods for the server, so each has a
// row of its own even though their texts are encoded alike.
const std::vector<SlotCase>& SlotCases() {
  static const std::vector<SlotCase> kCases = {
      {"get_ParentLocalizable", [](I_Localizable& l) { l.get_ParentLocalizable(); }, ids::kGetParent, {}},
      {"get_Property6", [](I_Localizable& l) { l.get_Property6(); }, ids::kGetProperty6, {}},
      {"put_Property6 String", [](I_Localizable& l) { l.put_Property6(String("ab")); }, ids::kPutProperty6,
       {0x00, 0x00, 0x00, 0x02, 0x01, 'a', 'b'}},
      {"put_Property6 text", [](I_Localizable& l) { l.put_Property6("abc"); }, ids::kPutProperty6A,
       {0x00, 0x00, 0x00, 0x03, 0x01, 'a', 'b', 'c'}},  // the whole text, up to its terminator
      {"get_Attribute", [](I_Localizable& l) { l.get_Attribute(7); }, ids::kGetAttribute, {0x00, 0x07}},
      {"put_Attribute", [](I_Localizable& l) { l.put_Attribute(3, -1); }, ids::kPutAttribute,
       {0x00, 0x03, 0xFF, 0xFF}},
      {"get_Property11", [](I_Localizable& l) { l.get_Property11(); }, ids::kGetProperty11, {}},
      {"put_Property11 String", [](I_Localizable& l) { l.put_Property11(String(u"\u00e9")); },
       ids::kPutProperty11, {0x00, 0x00, 0x00, 0x01, 0x00, 0xE9, 0x00}},  // UTF-16, low byte first
      {"put_Property11 text", [](I_Localizable& l) { l.put_Property11(""); }, ids::kPutProperty11A,
       {0x00, 0x00, 0x00, 0x00}},  // the empty text: length 0 and nothing else
      {"get_TextEncoding", [](I_Localizable& l) { l.get_TextEncoding(); }, ids::kGetTextEncoding, {}},
      {"put_TextEncoding String", [](I_Localizable& l) { l.put_TextEncoding(String("UTF-8")); },
       ids::kPutTextEncoding, {0x00, 0x00, 0x00, 0x05, 0x01, 'U', 'T', 'F', '-', '8'}},
      {"put_TextEncoding text", [](I_Localizable& l) { l.put_TextEncoding("latin1"); },
       ids::kPutTextEncodingA, {0x00, 0x00, 0x00, 0x06, 0x01, 'l', 'a', 't', 'i', 'n', '1'}},
      {"Method17", [](I_Localizable& l) { l.Method17(0x1234); }, ids::kMethod17, {0x12, 0x34}},
      {"get_Property18", [](I_Localizable& l) { l.get_Property18(); }, ids::kFlagGetters[0], {}},
      {"get_Property19", [](I_Localizable& l) { l.get_Property19(); }, ids::kFlagGetters[1], {}},
      {"get_Property20", [](I_Localizable& l) { l.get_Property20(); }, ids::kFlagGetters[2], {}},
      {"get_Property21", [](I_Localizable& l) { l.get_Property21(-2); }, ids::kGetProperty21, {0xFF, 0xFE}},
      {"get_Property22", [](I_Localizable& l) { l.get_Property22(); }, ids::kFlagGetters[4], {}},
      {"get_Property23", [](I_Localizable& l) { l.get_Property23(); }, ids::kFlagGetters[5], {}},
      {"get_Property24", [](I_Localizable& l) { l.get_Property24(); }, ids::kFlagGetters[6], {}},
  };
  return kCases;
}

TEST_F(LocalizableSlots, EachSlotSendsItsMethodAndArgumentsToTheOwnersHandle) {
  smart_ptr<I_Localizable> table = Owner(kTable);
  for (const SlotCase& c : SlotCases()) {
    SCOPED_TRACE(c.name);
    const size_t before = Requests().size();
    c.call(*table);
    const std::vector<peer::Request> requests = Requests();
    // Exactly one request per call. The ASSERT also keeps the checks below from reading the
    // previous slot's request when nothing was sent.
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().command, c.method);
    EXPECT_EQ(requests.back().target, kTable);
    EXPECT_EQ(requests.back().params, c.params);
  }
}

TEST_F(LocalizableSlots, GettersAnswerWhatTheServerKeeps) {
  smart_ptr<I_Localizable> table = Owner(kTable);
  table->put_TextEncoding("latin1");
  EXPECT_EQ(table->get_TextEncoding().toUtf8(), "latin1");
  // Every character here would fit in one byte, so a UTF-16 result shows that the text is not
  // narrowed on its way there or back.
  table->put_Property11(String(u"\u00e9t\u00e9"));
  EXPECT_FALSE(table->get_Property11().isSingleByte());  // kept in the form that arrived
  EXPECT_EQ(table->get_Property11().toU16(), u"\u00e9t\u00e9");
  // This getter returns char text, so the UTF-16 value is narrowed on reading: U+00E9 becomes the
  // single byte E9, not the UTF-8 pair C3 A9.
  table->put_Property6(String(u"caf\u00e9"));
  EXPECT_STREQ(table->get_Property6(), "caf\xE9");  // read as single-byte text
  table->put_Attribute(3, -7);
  EXPECT_EQ(table->get_Attribute(3), -7);
  // Attribute 9 was never put. Its answer, -1, is also a value that can be stored, so the two
  // cases cannot be told apart by the result.
  EXPECT_EQ(table->get_Attribute(9), -1);
  table->Method17(5);
  // Method17 returns nothing, so its effect is read from the peer's settings.
  EXPECT_EQ(mTableSettings->method17, 5);

  const bool flags[7] = {true, false, true, true, false, false, true};
  // flags[i] answers get_Property(18 + i): flags[3] is the one get_Property21 reads, whatever its
  // argument is here.
  std::copy(std::begin(flags), std::end(flags), mTableSettings->flags);
  EXPECT_EQ((std::vector<bool>{table->get_Property18(), table->get_Property19(), table->get_Property20(),
                               table->get_Property21(4), table->get_Property22(), table->get_Property23(),
                               table->get_Property24()}),
            std::vector<bool>(std::begin(flags), std::end(flags)));
}

TEST_F(LocalizableSlots, EachObjectKeepsItsOwnTexts) {
  smart_ptr<I_Localizable> table = Owner(kTable);
  smart_ptr<I_Localizable> database = Owner(kDatabase);
  mTableSettings->textEncoding = peer::WireText("latin1");
  mDatabaseSettings->textEncoding = peer::WireText("UTF-8");
  // The getters return references to text kept inside each proxy. With one buffer for all objects,
  // both references would read "UTF-8" after the second call.
  const String& tableEncoding = table->get_TextEncoding();
  const String& databaseEncoding = database->get_TextEncoding();
  EXPECT_EQ(tableEncoding.toUtf8(), "latin1");  // reading the other did not change it
  EXPECT_EQ(databaseEncoding.toUtf8(), "UTF-8");

  mTableSettings->property6 = peer::WireText("first");
  // A pointer and not a copy: the characters must live on in the table's proxy after the call, and
  // the database's empty answer must not overwrite them.
  const char* kept = table->get_Property6();
  EXPECT_STREQ(kept, "first");
  EXPECT_STREQ(database->get_Property6(), "");
  EXPECT_STREQ(kept, "first");  // still the table's
}

TEST_F(LocalizableSlots, AFailedTextGetterRaisesTheServersErrorAndKeepsTheLastText) {
  smart_ptr<I_Localizable> table = Owner(kTable);
  mTableSettings->property11 = peer::WireText("one");
  // Refers to the text inside the proxy, so a getter that cleared or replaced it before noticing
  // the error would show in the last check of this property.
  const String& kept = table->get_Property11();
  mTable.OnError(kTable, ids::kGetProperty11, 0x7001, "No such property.");
  const xException error = Raised([&] { table->get_Property11(); });
  EXPECT_EQ(error.get_ErrorCode(), 0x7001u);
  EXPECT_EQ(error.get_ErrorString().toUtf8(), "No such property.");
  EXPECT_EQ(kept.toUtf8(), "one");

  mTable.OnError(kTable, ids::kGetProperty6, 0x7002, "No such property.");
  EXPECT_EQ(Raised([&] { table->get_Property6(); }).get_ErrorCode(), 0x7002u);
  // An error reported by the server ends the one call, not the session: after two of them the
  // connection is still usable.
  EXPECT_TRUE(mConnection->get_IsAlive());
}

TEST_F(LocalizableSlots, TheParentIsALiveProxyOfThisConnectionOrNull) {
  smart_ptr<I_Localizable> table = Owner(kTable);
  // This reference keeps the database's proxy alive. The parent is only looked up among live
  // proxies, so without it kDatabase would give null just as 0x99 does.
  smart_ptr<I_Localizable> database = Owner(kDatabase);
  struct Case {
    uint64_t handle;
    I_Localizable* expected;
  };
  // 0 means no parent, and 0x99 is a handle that no proxy here stands for; both give null. For
  // kDatabase the very same object must come back, not a second proxy for the handle.
  const Case kCases[] = {{0, nullptr}, {0x99, nullptr}, {kDatabase, database.get()}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.handle);
    mTableSettings->parent = c.handle;
    EXPECT_EQ(table->get_ParentLocalizable().get(), c.expected);
  }
  table->put_ParentLocalizable(database, true);
  EXPECT_EQ(mTableSettings->parent, kDatabase);
  EXPECT_TRUE(mTableSettings->parentFlag);
  // Handles are 64 bits wide in the code but take four bytes here: kDatabase, 0x61, and then one
  // byte for the flag.
  EXPECT_EQ(Requests().back().params, (Bytes{0x00, 0x00, 0x00, 0x61, 0x01}));  // u32 handle, bool
}

// An application's own localizable: no part of this library.
class ForeignLocalizable final : public I_Localizable {
 public:
  uint32_t AddRef() noexcept override { return ++mCount; }
  uint32_t Release() noexcept override {
    // The new count is copied to a local because mCount is gone once the object has deleted
    // itself.
    const uint32_t left = --mCount;
    if (left == 0) delete this;
    return left;
  }
  // Admits to being an I_Localizable and nothing else. The refusal tested below therefore cannot
  // rest on this interface being absent.
  void* QueryInterface(uint32_t inId) noexcept override { return inId == kInterfaceId ? this : nullptr; }
  smart_ptr<I_Localizable> get_ParentLocalizable() override { return nullptr; }
  void put_ParentLocalizable(smart_ptr<I_Localizable>, bool) override {}
  const char* get_Property6() override { return ""; }
  void put_Property6(const String&) override {}
  void put_Property6(const char*) override {}
  int16_t get_Attribute(int16_t) override { return 0; }
  void put_Attribute(int16_t, int16_t) override {}
  // The result is a reference, so it has to name a String that outlives the call; a temporary
  // would dangle.
  const String& get_Property11() override { return String::sEmpty; }
  void put_Property11(const String&) override {}
  void put_Property11(const char*) override {}
  const String& get_TextEncoding() override { return String::sEmpty; }
  void put_TextEncoding(const String&) override {}
  void put_TextEncoding(const char*) override {}
  void Method17(int16_t) override {}
  bool get_Property18() override { return false; }
  bool get_Property19() override { return false; }
  bool get_Property20() override { return false; }
  bool get_Property21(int16_t) override { return false; }
  bool get_Property22() override { return false; }
  bool get_Property23() override { return false; }
  bool get_Property24() override { return false; }
  uint32_t get_Property25() override { return 0; }
  I_Collator* get_Collator() override { return nullptr; }
  uint32_t get_Property27() override { return 0; }
  I_Converter* get_Converter() override { return nullptr; }
  uint32_t get_Property29() override { return 0; }
  uint32_t get_Property30() override { return 0; }
  void Method31() override {}
  void Method32() override {}

 private:
  // Starts at 0: nobody owns the object until AddRef is called, and the Release that returns the
  // count to 0 deletes it.
  uint32_t mCount = 0;
};

TEST_F(LocalizableSlots, AParentThatIsNoLocalizableOfThisConnectionIsRefusedBeforeSending) {
  // A second session with its own peer makes the third case a genuine proxy of this library that
  // differs only in its connection.
  peer::SessionSettings elsewhere;
  std::unique_ptr<peer::SessionPeer> otherPeer = peer::SessionPeer::Start(elsewhere);
  smart_ptr<I_Connection> other = oclient::CreateConnection(String("127.0.0.1"), String("demo"),
                                                            String("demo"), nullptr, otherPeer->port(), 5);
  other->Open();
  smart_ptr<I_Localizable> table = Owner(kTable);
  // A handle has meaning only within its own connection. Sending kDatabase from the other one
  // would silently name this server's object of the same number, so the connection has to be
  // compared and not just the handle.
  const std::pair<const char*, smart_ptr<I_Localizable>> kRefused[] = {
      {"null", nullptr},
      {"foreign", smart_ptr<I_Localizable>(new ForeignLocalizable)},
      {"another connection", MakeLocalizableOwnerProxy(kDatabase, other)},
  };
  const size_t before = Requests().size();
  for (const auto& [name, parent] : kRefused) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Raised([&] { table->put_ParentLocalizable(parent, true); }).get_ErrorCode(), err::kFeature);
  }
  // One comparison covers all three cases: a request sent for any of them would have raised the
  // count.
  EXPECT_EQ(Requests().size(), before);
  other->Close(true);
}

TEST_F(LocalizableSlots, TheLocalSlotsOfAPartAnswerWithoutTheLock) {
  smart_ptr<I_Localizable> table = Owner(kTable);
  LockHolder holder(*mConnection->get_Mutex());
  // The slots run on a thread of their own, so one that waited for the mutex would block there
  // while this thread can still give up waiting.
  std::future<std::vector<uint64_t>> answers = std::async(std::launch::async, [&] {
    table->Method31();
    table->Method32();
    // The two pointers are turned into integers so that a single comparison covers all six
    // answers.
    return std::vector<uint64_t>{table->get_Property25(), table->get_Property27(), table->get_Property29(),
                                 table->get_Property30(), reinterpret_cast<uintptr_t>(table->get_Collator()),
                                 reinterpret_cast<uintptr_t>(table->get_Converter())};
  });
  const bool answeredWhileHeld = answers.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // Must come before answers.get(). If a slot had blocked on the mutex, get() would wait for it
  // forever, and so would the destructor of a future made by std::async.
  holder.Release();
  EXPECT_TRUE(answeredWhileHeld);
  EXPECT_EQ(answers.get(), (std::vector<uint64_t>{0, 0, 0, 0, 0, 0}));  // no converter, no collator
}

}  // namespace
}  // namespace zel::test
