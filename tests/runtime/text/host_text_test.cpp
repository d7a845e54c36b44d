// A host name given as UTF-16 text is narrowed by the routine table's pou_u2a, as every text
// of the library is: a unit above 0xFF becomes '?', never its low byte.
#include <gtest/gtest.h>

#include "platform/strings/String.h"
#include "runtime/connection/ConnectionSupport.h"

namespace zel::test {
namespace {

TEST(HostText, AUtf16HostIsNarrowedUnitByUnit) {
  // U+0131's low byte is '1': cut to its low byte, the text would name 127.0.0.1.
  EXPECT_EQ(HostText(String(u"\u013127.0.0.1")), "?27.0.0.1");
  EXPECT_EQ(HostText(String(u"h\u00E9te")), "h\xE9te");  // a unit up to 0xFF is kept
  EXPECT_EQ(HostText(String("db.example")), "db.example");
}

}  // namespace
}  // namespace zel::test
