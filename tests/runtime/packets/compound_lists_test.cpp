// The list and record forms of compound values against bytes written by hand: string and
// number lists, key bytes, sort items, the date/time format, dump and import results,
// notifications, SQLite events and property containers, and counts beyond the frame.
#include <gtest/gtest.h>

#include <functional>

#include "platform/connection/I_Connectable.h"
#include "platform/connection/I_Connection.h"
#include "platform/core/RefCount.h"
#include "platform/sets/BitSet.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundValues.h"
#include "tests/support/error_code.h"
#include "tests/support/packet_pair.h"

namespace zel {
namespace {

using test::Be16;
using test::Be32;
using test::Be64;
using test::Bytes;
using test::Join;

// A proxy that is nothing but its remote handle.
class FakeProxy final : public I_Connectable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  explicit FakeProxy(uint64_t inRemoteID) : mRemoteID(inRemoteID) {}
  void ReadRemoteID() override {}
  void WriteRemoteID() override {}
  void Refresh() override {}
  void Reserved7() override {}
  smart_ptr<I_Connection> get_Connection() override { return nullptr; }
  void put_Connection(smart_ptr<I_Connection>) override {}
  uint64_t get_RemoteID() const override { return mRemoteID; }
  void put_RemoteID(uint64_t inRemoteID) override { mRemoteID = inRemoteID; }
  bool get_Property12() override { return false; }
  ZEL_COUNTED_OBJECT(FakeProxy)
 private:
  // Private, so a proxy cannot stand on the stack or be deleted directly; its life ends through
  // its reference count. Tests hand each new one straight to a smart_ptr.
  ~FakeProxy() override = default;
  uint64_t mRemoteID;
};
// The entry with id 0 ends the table. I_Connectable is the one interface listed, and it is the one
// that carries the remote handle.
const INTERFACE_ITEM FakeProxy::sInterfaces[] = {
    {I_Connectable::kInterfaceId, &InterfaceCast<FakeProxy, I_Connectable>},
    {0, nullptr},
};

// The expected form of a string whose characters travel as one byte each: a u32 count, the byte
// 0x01, then the characters. "warn" gives 00 00 00 04 01 and four letters. An empty string is the
// count 0 alone, without the form byte, so a reader must not look for one.
Bytes StrA(const std::string& inText) {
  if (inText.empty()) return Be32(0);
  return Join({Be32(static_cast<uint32_t>(inText.size())), {0x01}, Bytes(inText.begin(), inText.end())});
}

// An empty initializer gives an empty list, not a null pointer; tests that need a null list pass
// nullptr themselves.
template <class T>
smart_ptr<ArrayOfClasses<T>> ListOf(std::initializer_list<T> inItems) {
  smart_ptr<ArrayOfClasses<T>> list(new ArrayOfClasses<T>);
  for (const T& item : inItems) list->Append(item);
  return list;
}

TEST(CompoundListTest, StringLists) {
  const auto texts = ListOf<String>({String("a"), String(u"\u00E9"), String()});
  // U+00E9 travels in the two-byte form, marked 0x00, with its low byte first (E9 00), although
  // the counts around it are big-endian. The count is in characters, so it is 1 and not 2.
  const Bytes expected = Join({Be32(3), StrA("a"), Be32(1), {0x00, 0xE9, 0x00}, Be32(0)});
  const test::SentParams sent = test::WriteParams([&](I_PacketSnd* p) { WriteStringArray(p, texts); });
  EXPECT_EQ(sent.params, expected);
  // A list is one parameter however many items it has; the writers of single items must not raise
  // the count themselves.
  EXPECT_EQ(sent.count, 1u);

  // Two lists back to back: the three strings, then a bare count of 0 for the second read. The
  // second read also fails if the first one stops at the wrong byte.
  test::ReplyOf reply(Join({expected, Be32(0)}));
  smart_ptr<ArrayOfClasses<String>> back;
  ReadStringArray(reply.get(), back);
  ASSERT_EQ(back->get_Count(), 3u);
  EXPECT_EQ((*back)[1].toU16(), u"\u00E9");
  const auto kept = back;
  ReadStringArray(reply.get(), back);  // a count of 0 replaces the list with an empty one
  ASSERT_TRUE(back);
  EXPECT_NE(back, kept);
  EXPECT_EQ(back->get_Count(), 0u);
}

TEST(CompoundListTest, NumberListsAndKeyBytes) {
  const auto numbers = ListOf<uint32_t>({1, 0xFFFFFFFF});
  EXPECT_EQ(test::WriteParams([&](I_PacketSnd* p) { WriteULongArray(p, numbers); }).params,
            Join({Be32(2), Be32(1), Be32(0xFFFFFFFF)}));
  test::ReplyOf reply(Join({Be32(2), Be32(7), Be32(8), Be32(0)}));
  smart_ptr<ArrayOfSimples<uint32_t>> back;
  ReadULongArray(reply.get(), back);
  ASSERT_EQ(back->get_Count(), 2u);
  EXPECT_EQ((*back)[1], 8u);
  // Holding a second pointer to the list makes the comparison below one of identity: the reader
  // must neither replace the list nor hand back a new empty one, as ReadStringArray does.
  const auto kept = back;
  ReadULongArray(reply.get(), back);  // a count of 0 leaves it untouched
  EXPECT_EQ(back, kept);

  // Key bytes follow their u32 count unwidened, so three of them take 4 + 3 = 7 bytes. A null
  // buffer is written as a count of 0.
  const auto key = ListOf<uint8_t>({0x01, 0x02, 0x03});
  EXPECT_EQ(test::WriteParams([&](I_PacketSnd* p) { WriteByteBuffer(p, key); }).params,
            Join({Be32(3), {0x01, 0x02, 0x03}}));
  EXPECT_EQ(test::WriteParams([](I_PacketSnd* p) { WriteByteBuffer(p, nullptr); }).params, Be32(0));
}

TEST(CompoundListTest, SortItemsSendTheFieldHandles) {
  // The three items cover a proxy with a handle above 32 bits, no object at all, and an object
  // that is no proxy. The last two are both sent as handle 0; neither is an error.
  const auto items = ListOf<SortItem>({{smart_ptr<I_Unknown>(new FakeProxy(0x100000105)), 1},
                                       {nullptr, 2},
                                       {smart_ptr<I_Unknown>(static_cast<I_Set*>(new BitSet(1))), 3}});
  // With narrow handles the low 32 bits travel: 0x100000105 goes out as 0x105. Each item is a
  // handle and a u32, so the list takes 4 + 3 * 8 = 28 bytes.
  EXPECT_EQ(test::WriteParams([&](I_PacketSnd* p) { WriteSortItemArray(p, items); }).params,
            Join({Be32(3), Be32(0x105), Be32(1), Be32(0), Be32(2), Be32(0), Be32(3)}));
  // The last argument selects 64-bit handles. The number after each handle stays 32 bits wide,
  // giving 4 + 3 * 12 = 40 bytes.
  EXPECT_EQ(test::WriteParams([&](I_PacketSnd* p) { WriteSortItemArray(p, items); }, 0x378, true).params,
            Join({Be32(3), Be64(0x100000105), Be32(1), Be64(0), Be32(2), Be64(0), Be32(3)}));
}

TEST(CompoundListTest, DateTimeFormatIsTwentyTwoBytes) {
  DTFormat format;
  format.mDateFormat = 0xFFFFFFFF;  // -1 as the i16 that travels
  format.mFourthField = 0x12345;    // its low 16 bits travel
  // Five 16-bit fields come first and three 32-bit fields after them, 5 * 2 + 3 * 4 = 22 bytes,
  // with no count and no presence byte. The fields not set above show the defaults of DTFormat.
  const Bytes expected = Join({{0x00, '/'}, {0x00, ':'}, {0xFF, 0xFF}, Be16(0x2345), Be16(20), Be32(32),
                               Be32(1900), Be32(2000)});
  ASSERT_EQ(expected.size(), 22u);
  const test::SentParams sent = test::WriteParams([&](I_PacketSnd* p) { WriteDTFormat(p, format); });
  EXPECT_EQ(sent.params, expected);
  EXPECT_EQ(sent.count, 1u);

  // Both middle fields arrive as the same bytes FF FE, so a difference between them after reading
  // can come only from how each one is widened. The values differ from the defaults, which shows
  // that they were really read.
  test::ReplyOf reply(Join({{0x00, '.'}, {0x00, '-'}, {0xFF, 0xFE}, {0xFF, 0xFE}, Be16(30), Be32(0xFFFFFFFF),
                            Be32(1950), Be32(2050)}));
  DTFormat back;
  ReadDTFormat(reply.get(), back);
  EXPECT_EQ(back.mDateSeparator, u'.');
  EXPECT_EQ(back.mTimeSeparator, u'-');
  EXPECT_EQ(back.mDateFormat, 0xFFFFFFFEu);   // widened with its sign
  EXPECT_EQ(back.mFourthField, 0xFFFEu);      // without
  EXPECT_EQ(back.mCenturyBound, 30u);
  EXPECT_EQ(back.mLastField, 0xFFFFFFFFu);
  EXPECT_EQ(back.mCenturyAboveBound, 1950u);
  EXPECT_EQ(back.mCenturyBelowBound, 2050u);
  EXPECT_EQ(reply.BytesLeft(), 0u);
}

TEST(CompoundListTest, DumpAndImportResults) {
  // The leading 0x01 says that a result is present. Flags 0x5 are bits 0 and 2, one for each of
  // the two lists that follow the numbers; a list whose bit is clear has no bytes in the frame,
  // not even a count.
  test::ReplyOf both(Join({{0x01}, Be16(0x5), Be32(10), Be32(2),  // flags, successful, failed
                           Be32(1), StrA("warn"), Be32(1), StrA("out")}));
  smart_ptr<DumpResult> dump;
  ReadDumpResult(both.get(), dump);
  ASSERT_TRUE(dump);
  EXPECT_EQ(dump->get_Flags(), 0x5u);
  EXPECT_EQ(dump->get_SuccessfulCount(), 10u);
  EXPECT_EQ(dump->get_FailedCount(), 2u);
  EXPECT_EQ((*dump->get_Warnings())[0].toUtf8(), "warn");
  EXPECT_EQ((*dump->get_Outputs())[0].toUtf8(), "out");
  EXPECT_EQ(both.BytesLeft(), 0u);

  // Bit 1 carries nothing; an existing result keeps its flags.
  test::ReplyOf none(Join({{0x01}, Be16(0x2), Be32(4), Be32(0), Be32(0xABCD), {0x00}}));
  // The object's own flags 0x7 must not decide what is read. The frame says 0x2, so no list
  // follows; going by 0x7 would take the 0xABCD behind the numbers for a count of warnings.
  smart_ptr<DumpResult> existing(new DumpResult(0x7));
  ReadDumpResult(none.get(), existing);
  EXPECT_EQ(existing->get_Flags(), 0x7u);
  EXPECT_EQ(existing->get_SuccessfulCount(), 4u);
  EXPECT_FALSE(existing->get_Warnings());
  EXPECT_EQ(none.get()->ReadU32(), 0xABCDu);
  // The last byte of the frame is a presence byte of 0, so there is no result to read and the null
  // pointer stays null.
  smart_ptr<DumpResult> absent;
  ReadDumpResult(none.get(), absent);
  EXPECT_FALSE(absent);

  // Outputs beyond the frame: the existing result keeps its numbers and warnings.
  test::ReplyOf cut(Join({{0x01}, Be16(0x5), Be32(10), Be32(2), Be32(1), StrA("warn"), Be32(9)}));
  // Its count of 1 and its null warnings differ from the 10 and the "warn" in the frame, so a
  // partial store would show.
  smart_ptr<DumpResult> kept(new DumpResult(0x5));
  kept->put_SuccessfulCount(1);
  // The numbers and the warnings are complete here; only the final count of 9 has nothing behind
  // it. The reader therefore may not store anything in the result until the last list has been
  // read.
  EXPECT_EQ(test::ErrorCodeOf([&] { ReadDumpResult(cut.get(), kept); }), err::kMalformedFrame);
  EXPECT_EQ(kept->get_SuccessfulCount(), 1u);
  EXPECT_EQ(kept->get_FailedCount(), 0u);
  EXPECT_FALSE(kept->get_Warnings());

  // An import result has one number where a dump result has two. Its flag bit 0 is set, so a
  // warnings list of count 0 follows and gives an empty list, not a null one.
  test::ReplyOf import(Join({{0x01}, Be16(0x1), Be32(77), Be32(0)}));
  smart_ptr<ImportResult> result;
  ReadImportResult(import.get(), result);
  EXPECT_EQ(result->get_AsULong(), 77u);
  EXPECT_EQ(result->get_Warnings()->get_Count(), 0u);
}

TEST(CompoundListTest, NotificationsAndEvents) {
  const Bytes first = Join({Be32(1), StrA("db"), StrA("changed")});
  const Bytes second = Join({Be32(2), Be32(0), Be32(0)});
  // One reply serves three reads in order: a single notification without a count, a list of two,
  // and a list of count 0 that must leave the previous list in place.
  test::ReplyOf reply(Join({first, Be32(2), first, second, Be32(0)}));
  smart_ptr<Notification> one;
  ReadNotification(reply.get(), one);
  EXPECT_EQ(one->get_Source().toUtf8(), "db");
  smart_ptr<ArrayOfSmartPtrs<Notification>> list;
  ReadNotificationArray(reply.get(), list);
  ASSERT_EQ(list->get_Count(), 2u);
  EXPECT_EQ((*list)[0]->get_Text().toUtf8(), "changed");
  EXPECT_EQ((*list)[1]->get_Code(), 2u);
  const auto kept = list;
  ReadNotificationArray(reply.get(), list);
  EXPECT_EQ(list, kept);

  // An event is a u32 and two strings. The 0 at the end is no part of it but the count of the
  // second list read below.
  test::ReplyOf events(Join({Be32(1), Be32(18), StrA("main"), StrA("t1"), Be32(0)}));
  smart_ptr<ArrayOfClasses<osql::SqliteEvent>> got;
  ReadSqliteEventArray(events.get(), got);
  ASSERT_EQ(got->get_Count(), 1u);
  EXPECT_EQ((*got)[0].mNumber, 18u);
  EXPECT_EQ((*got)[0].mSecond.toUtf8(), "t1");
  const auto keptEvents = got;
  ReadSqliteEventArray(events.get(), got);
  EXPECT_EQ(got, keptEvents);
}

TEST(CompoundListTest, PropertyContainerWithAnObjectReference) {
  smart_ptr<I_PropertyContainer> container = CreatePropertyContainer();
  smart_ptr<I_Property> size = CreateProperty(kPropertyLong, String("size"));
  size->get_Value()->put_Long(7);
  container->Add(size);
  // Given as 16-bit text, the name still goes out in the one-byte form, as the expected bytes
  // show; a character such as U+00E9 would need the two-byte form.
  smart_ptr<I_Property> owner = CreateProperty(kPropertyObject, String(u"owner"));
  owner->put_Object(smart_ptr<I_Unknown>(new FakeProxy(0x42)));
  container->Add(owner);
  container->Add(CreateProperty(kPropertyObject, String("none")));
  // Each property is its name, a u32 kind and its value. Kind 2 carries the number 7, kind 5 a
  // remote handle, which is 0 for the property that has no object.
  const Bytes expected = Join({Be32(3), StrA("size"), Be32(2), Be32(7), StrA("owner"), Be32(5), Be32(0x42),
                               StrA("none"), Be32(5), Be32(0)});
  const test::SentParams sent =
      test::WriteParams([&](I_PacketSnd* p) { WritePropertyContainer(p, container); });
  EXPECT_EQ(sent.params, expected);
  EXPECT_EQ(sent.count, 1u);
  EXPECT_EQ(test::WriteParams([](I_PacketSnd* p) { WriteObjectArray(p, nullptr); }).params, Be32(0));

  test::ReplyOf reply(Join({expected, Be32(0)}));
  smart_ptr<I_PropertyContainer> back;
  ReadPropertyContainer(reply.get(), back);
  ASSERT_EQ(back->get_Count(), 3u);
  // Properties are numbered from 1, unlike the items of the lists, which start at 0.
  EXPECT_EQ(back->get_Property(1)->get_Value()->get_Long(), 7);
  EXPECT_EQ(back->get_Property(2)->get_Name().toUtf8(), "owner");
  // Reading creates no proxy: the property keeps the bare handle 0x42 and its object stays null.
  // Writing must therefore fall back on the stored handle, or a container sent back would lose its
  // references.
  EXPECT_EQ(back->get_Property(2)->get_RemoteID(), 0x42u);
  EXPECT_FALSE(back->get_Property(2)->get_Object());
  // Sent back, the property names the handle it arrived with.
  EXPECT_EQ(test::WriteParams([&](I_PacketSnd* p) { WritePropertyContainer(p, back); }).params, expected);
  const auto kept = back;
  ReadPropertyContainer(reply.get(), back);  // a count of 0: a new empty container
  EXPECT_NE(back, kept);
  EXPECT_EQ(back->get_Count(), 0u);

  // With 64-bit handles the same kind 5 is followed by eight bytes. The container read here
  // replaces the empty one from the read before.
  test::ReplyOf wide(Join({Be32(1), StrA("o"), Be32(5), Be64(0x100000001)}), 0x378, true);
  ReadPropertyContainer(wide.get(), back);
  EXPECT_EQ(back->get_Property(1)->get_RemoteID(), 0x100000001u);
}

TEST(CompoundListTest, CountsBeyondTheFrameAreRefused) {
  // Each reader gets a target of its own inside its lambda, so readers of different types run
  // through one loop. The u32 list claims 3 items, 12 bytes, with 8 left. The property with kind
  // 99 has a fitting count but is refused all the same, as the kind decides what bytes follow it.
  const struct {
    const char* name;
    Bytes bytes;
    std::function<void(I_PacketRcv*)> read;
  } kBad[] = {
      {"string list", Join({Be32(0xFFFFFFFF), Be32(0)}),
       [](I_PacketRcv* p) { smart_ptr<ArrayOfClasses<String>> l; ReadStringArray(p, l); }},
      {"u32 list", Join({Be32(3), Be32(1), Be32(2)}),
       [](I_PacketRcv* p) { smart_ptr<ArrayOfSimples<uint32_t>> l; ReadULongArray(p, l); }},
      {"notification list", Join({Be32(2), Be32(1), Be32(0), Be32(0)}),
       [](I_PacketRcv* p) { smart_ptr<ArrayOfSmartPtrs<Notification>> l; ReadNotificationArray(p, l); }},
      {"property container", Join({Be32(0x20000000), Be32(0)}),
       [](I_PacketRcv* p) { smart_ptr<I_PropertyContainer> c; ReadPropertyContainer(p, c); }},
      {"property of unknown kind", Join({Be32(1), StrA("x"), Be32(99), Be32(0)}),
       [](I_PacketRcv* p) { smart_ptr<I_PropertyContainer> c; ReadPropertyContainer(p, c); }},
      {"event list", Join({Be32(0x10000000), Be32(0)}),
       [](I_PacketRcv* p) { smart_ptr<ArrayOfClasses<osql::SqliteEvent>> l; ReadSqliteEventArray(p, l); }},
  };
  for (const auto& bad : kBad) {
    SCOPED_TRACE(bad.name);
    test::ReplyOf reply(bad.bytes);
    EXPECT_EQ(test::ErrorCodeOf([&] { bad.read(reply.get()); }), err::kMalformedFrame);
  }
}

}  // namespace
}  // namespace zel
