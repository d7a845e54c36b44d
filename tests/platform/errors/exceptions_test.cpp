// The base exceptions: messages built from their parts in order (null parts skipped), in
// both text forms, and the UTF-8 form that what() gives.
#include <gtest/gtest.h>

#include "platform/errors/xException.h"

namespace zel {
namespace {

// Builds exceptions from up to four text parts and compares the code, the stored message and the
// UTF-8 text of what(). Copies, assignment and a derived class must give the same answers.
TEST(Exceptions, MessagesFromSingleByteParts) {
  struct Case { const char* p1; const char* p2; const char* p3; const char* p4; const char* message; };
  const Case cases[] = {
      {"Table ", "T1", " not found", ".", "Table T1 not found."},
      {"a", nullptr, "c", nullptr, "ac"},
      {nullptr, nullptr, nullptr, "last", "last"},
      {nullptr, nullptr, nullptr, nullptr, ""},
      {"caf\xE9", nullptr, nullptr, nullptr, "caf\xC3\xA9"},  // Latin-1 bytes, UTF-8 in what()
  };
  for (const Case& c : cases) {
    const xException e(0x82515, c.p1, c.p2, c.p3, c.p4);
    EXPECT_EQ(e.get_ErrorCode(), 0x82515u);
    EXPECT_EQ(e.get_ErrorString().toUtf8(), c.message);
    // For the empty message only the code and the string are checked; what() is left open.
    if (*c.message != 0) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(Exceptions, MessagesFromUtf16Parts) {
  // The null third part is skipped without ending the message. In what(), U+00BB takes two bytes
  // (C2 BB) and U+540D three (E5 90 8D).
  const xException e(7, u"Feld \u00BB", u"\u540D\u524D", nullptr, u"\u00AB fehlt");
  EXPECT_EQ(e.get_ErrorString().toU16(), u"Feld \u00BB\u540D\u524D\u00AB fehlt");
  EXPECT_STREQ(e.what(), "Feld \xC2\xBB\xE5\x90\x8D\xE5\x89\x8D\xC2\xAB fehlt");
}

TEST(Exceptions, MessageStringAndCopies) {
  const xException original(0xA000, String(u"not offered"), nullptr);
  const xException copy(original);
  EXPECT_EQ(copy.get_ErrorCode(), 0xA000u);
  EXPECT_EQ(copy.get_ErrorString().toUtf8(), "not offered");
  EXPECT_EQ(copy.get_Connection(), nullptr);
  // Starts with another code and text, so a what() that kept its old text after the assignment
  // would be noticed.
  xException assigned(1, "other");
  assigned = original;
  EXPECT_STREQ(assigned.what(), "not offered");
  try {
    // Caught by reference as std::exception, so the text must come through the virtual what().
    throw osql::xOSQLException(0x56500, "cursor ", "closed");
  } catch (const std::exception& caught) {
    EXPECT_STREQ(caught.what(), "cursor closed");
  }
}

}  // namespace
}  // namespace zel
