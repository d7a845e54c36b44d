// The own bytes of notifications and properties against bytes written by hand.
#include <gtest/gtest.h>

#include "platform/records/Notification.h"
#include "platform/records/Property.h"
#include "tests/support/packet_pair.h"

namespace zel {
namespace {

using test::Bytes;

// Writes notifications and properties through WriteParams and compares the result with literal
// bytes, so a change of layout fails here. The notification is also read back from the same
// literal bytes, which ties From to the layout and not merely to what To wrote.
TEST(RecordBytesTest, NotificationIsCodeSourceAndText) {
  smart_ptr<Notification> note(new Notification(0x0102, String("db"), String(u"\u00E9")));
  // The count before each text is in characters, not bytes: the one UTF-16 character has count 1
  // but takes two bytes, low byte first, while the counts and the code go high byte first. The
  // byte after the count is 1 for single-byte text and 0 for UTF-16.
  const Bytes expected = {0x00, 0x00, 0x01, 0x02,                  // event code
                          0x00, 0x00, 0x00, 0x02, 0x01, 'd', 'b',   // source
                          0x00, 0x00, 0x00, 0x01, 0x00, 0xE9, 0x00};  // text, UTF-16
  EXPECT_EQ(test::WriteParams([&](I_PacketSnd* p) { note->To(p, true); }).params, expected);

  test::ReplyOf reply(expected);
  smart_ptr<Notification> back(new Notification);
  back->From(reply.get(), true);
  EXPECT_EQ(back->get_Code(), 0x0102u);
  EXPECT_EQ(back->get_Source().toUtf8(), "db");
  EXPECT_EQ(back->get_Text().toU16(), u"\u00E9");
}

TEST(RecordBytesTest, PropertiesTravelAsTheirValue) {
  // Neither kind nor name is written. The long -3 is two's complement FF FF FF FD, the double 1.0
  // is its IEEE 754 pattern 3F F0 and six zero bytes, and an object property writes nothing.
  const struct {
    PROPERTY_TYPE kind;
    void (*set)(I_Value&);
    Bytes bytes;
  } kCases[] = {
      {kPropertyBoolean, [](I_Value& v) { v.put_Boolean(true); }, {0x01}},
      {kPropertyLong, [](I_Value& v) { v.put_Long(-3); }, {0xFF, 0xFF, 0xFF, 0xFD}},
      {kPropertyULong, [](I_Value& v) { v.put_ULong(3); }, {0x00, 0x00, 0x00, 0x03}},
      {kPropertyString, [](I_Value& v) { v.put_String("x", nullptr); }, {0x00, 0x00, 0x00, 0x01, 0x01, 'x'}},
      {kPropertyObject, [](I_Value&) {}, {}},
      {kPropertyDouble, [](I_Value& v) { v.put_Double(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
      {kPropertyLLong, [](I_Value& v) { v.put_LLong(1); }, {0, 0, 0, 0, 0, 0, 0, 0x01}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    smart_ptr<I_Property> property = CreateProperty(c.kind, String("p"));
    ASSERT_TRUE(property);
    // An object property has no value to set, so its setter is skipped.
    if (property->get_Value()) c.set(*property->get_Value());
    auto* bytes = QueryAs<I_Serializable>(property.get());
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(test::WriteParams([&](I_PacketSnd* p) { bytes->To(p, true); }).params, c.bytes);
  }
}

}  // namespace
}  // namespace zel
