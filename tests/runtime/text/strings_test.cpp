// The library's strings (OC_String_Custom through OC_StringFactory): forms, capacity rules,
// growth, the buffer operations and the clamped editing operations.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/core/SmartPtr.h"
#include "platform/strings/I_String.h"
#include "runtime/text/StringFactory.h"

namespace zel {
namespace {

// Builds strings through the factory and checks what each operation does to three things at once:
// the text, the form (single-byte or UTF-16) and the capacity. Most cases run on both forms, and
// Text reads either one back as UTF-16 for a common comparison. The tests then follow the harder
// paths: sources that lie in the string's own buffer, buffers lent to the caller and given back
// with a release call, ownership handed away, and positions outside the text.
constexpr uint32_t kAll = 0xFFFFFFFF;
using Str = smart_ptr<I_String>;

I_StringFactory& Factory() { return *GetStringFactory(); }
Str A(const char* inText) { return Str(Factory().CreateString(inText, kAll)); }
Str U(const char16_t* inText) { return Str(Factory().CreateString(inText, kAll)); }

// The text in its own form, widened for comparison.
std::u16string Text(I_String& inString) {
  // The form is asked first because the buffer call of the other form returns a converted copy, in
  // which a lost character could pass unnoticed.
  if (inString.isSingleByte()) {
    const char* text = inString.getBufferA();
    std::u16string out;
    for (uint32_t i = 0; i < inString.length(); ++i) out.push_back(static_cast<unsigned char>(text[i]));
    return out;
  }
  return std::u16string(inString.getBuffer(), inString.length());
}

TEST(OcStringFactory, FillFactoryTakesAtMostTheCapacity) {
  struct Case { uint32_t capacity, count; const char16_t* text; };
  // The smaller of capacity and count decides the length: {2, 5} gives two characters, and {0, 4}
  // an empty string.
  const Case cases[] = {{10, 3, u"xxx"}, {2, 5, u"xx"}, {0, 4, u""}};
  for (const Case& c : cases) {
    const Str single(Factory().CreateString(c.capacity, 'x', c.count));
    const Str wide(Factory().CreateString(c.capacity, u'x', c.count));
    // The raw pointers only borrow; single and wide keep the strings alive through the loop.
    for (I_String* s : {single.get(), wide.get()}) {
      EXPECT_EQ(Text(*s), c.text) << c.capacity << "/" << c.count;
      EXPECT_EQ(s->capacity(), c.capacity);
    }
    EXPECT_TRUE(single->isSingleByte());
    EXPECT_FALSE(wide->isSingleByte());
  }
}

TEST(OcStringFactory, CopiesTextInItsForm) {
  const Str counted(Factory().CreateString("abcdef", 3));
  EXPECT_EQ(Text(*counted), u"abc");
  EXPECT_EQ(counted->capacity(), 3u);
  // The array ends with the lambda, so the string must hold its own copy. The end is exclusive:
  // positions 1 to 3 of "hello" give "ell".
  const Str range = [] {
    const char16_t text[] = u"hello";
    return Str(Factory().CreateString(text + 1, text + 4));
  }();
  EXPECT_EQ(Text(*range), u"ell");
  const char16_t marked[] = u"#up to the end";  // an end just before the begin: to the terminator
  // End minus begin is -1 here, which matches the length that means up to the terminator
  // elsewhere.
  EXPECT_EQ(Text(*Str(Factory().CreateString(marked + 1, marked))), marked + 1);
  EXPECT_EQ(Text(*Str(Factory().CreateString(marked))), marked);
  // Text that is not there: a null text, or a length negative as a signed number.
  for (const Str& none : {Str(Factory().CreateString(static_cast<const char*>(nullptr), 5)),
                          Str(Factory().CreateString("abc", 0xFFFFFFF0)),
                          Str(Factory().CreateString(static_cast<const char16_t*>(nullptr)))}) {
    // Missing text gives a usable empty string, not a null pointer, so callers can call methods on
    // the result.
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isEmpty());
    EXPECT_EQ(none->capacity(), 0u);
  }
}

TEST(OcStringFactory, EncodedTextBecomesUtf16) {
  const Str utf8(Factory().CreateString("caf\xC3\xA9", kAll, "UTF-8"));
  EXPECT_FALSE(utf8->isSingleByte());
  // The bytes 0xC3 0xA9 decode to the one unit U+00E9, so the length falls from 5 bytes to 4
  // units.
  EXPECT_EQ(Text(*utf8), u"caf\u00E9");
  const Str latin1(Factory().CreateString("caf\xE9", kAll, "windows-1252"));
  EXPECT_EQ(Text(*latin1), u"caf\u00E9");
  const Str plain(Factory().CreateString("abc", kAll, nullptr));
  EXPECT_TRUE(plain->isSingleByte());
}

TEST(OcStringCustom, CloneKeepsFormAndTrimsCapacity) {
  const Str text(Factory().CreateString(20, 'q', 4));
  const Str copy(text->clone());
  EXPECT_EQ(Text(*copy), u"qqqq");
  EXPECT_EQ(copy->capacity(), 4u);
  EXPECT_TRUE(copy->isSingleByte());
  EXPECT_FALSE(Str(U(u"w")->clone())->isSingleByte());
}

TEST(OcStringCustom, AppendGrowsAsEachFormDoes) {
  struct Case { bool wide; const char16_t* appended; uint32_t capacity; };
  // The string starts with capacity 3. One more character adds the minimum of 16, giving 19; 22
  // more add their own number, giving 25.
  const Case cases[] = {
      {false, u"d", 19},                         // single-byte: by max(text, 16)
      {false, u"0123456789012345678901", 25},    // single-byte: by the text's 22
      {true, u"d", 19},                          // UTF-16: by 16 up to 16 units
      {true, u"0123456789012345678901", 25},     // UTF-16: by the text's length
  };
  for (const Case& c : cases) {
    const Str text = c.wide ? U(u"abc") : A("abc");
    // The appended text is UTF-16 for both forms, so the single-byte rows narrow it while they
    // grow.
    text->append(c.appended, kAll);
    EXPECT_EQ(Text(*text), std::u16string(u"abc") + c.appended);
    EXPECT_EQ(text->capacity(), c.capacity) << c.wide;
    EXPECT_EQ(text->isSingleByte(), !c.wide);
  }
  const Str exact(Factory().CreateString(5, u'x', 2));  // fits: no growth
  exact->append(u"yyy", kAll);
  EXPECT_EQ(exact->capacity(), 5u);
}

TEST(OcStringCustom, AppendConvertsIntoTheStringsForm) {
  const Str single = A("a");
  single->append(u'\u0101');  // no single-byte form
  single->append(u'\u00E9');
  single->append(*U(u"\u20ACz"));
  // U+0101 and U+20AC each become one '?', so the length still counts one byte per appended unit.
  EXPECT_EQ(Text(*single), u"a?\u00E9?z");
  const Str wide = U(u"a");
  wide->append("\xE9", kAll);
  wide->append(*A("\xFF"));
  EXPECT_EQ(Text(*wide), u"a\u00E9\u00FF");
}

TEST(OcStringCustom, AppendAndAssignFromItself) {
  for (const Str& text : {A("abc"), U(u"abc")}) {
    // The source is the string's own buffer, which growth replaces; the old block has to last
    // until its text has been copied.
    text->append(*text);
    EXPECT_EQ(Text(*text), u"abcabc");
    // The string is both source and target: "abc", then the whole "abcabc", then the remaining
    // "abc".
    text->insert(3, *text);
    EXPECT_EQ(Text(*text), u"abcabcabcabc");
    text->assign(*text);
    EXPECT_EQ(Text(*text), u"abcabcabcabc");
  }
  const Str single = A("abcdef");
  // The source points into the buffer being replaced, so the new text must be taken before the old
  // block goes.
  single->assign(single->getBufferA() + 2, -1);
  EXPECT_EQ(Text(*single), u"cdef");
  // The assign left capacity 4. Growing by 16 gives 20, so the next append, from 6 to 9
  // characters, stays in the block its source lies in.
  single->append(single->getBufferA(), 2);  // in place: room left after the assign? none, grows
  single->append(single->getBufferA() + 1, 3);  // in place now
  EXPECT_EQ(Text(*single), u"cdefcddef");
  const Str wide = U(u"uvwxyz");
  wide->assign(wide->getBuffer() + 3, kAll);
  EXPECT_EQ(Text(*wide), u"xyz");
  const Str mixed = A("hello");
  // getBuffer on a single-byte string returns a UTF-16 copy that the string itself keeps. The
  // assign switches the form and must read that copy before discarding it.
  mixed->assign(mixed->getBuffer() + 1, 3);  // its own converted copy
  EXPECT_EQ(Text(*mixed), u"ell");
  EXPECT_FALSE(mixed->isSingleByte());
}

TEST(OcStringCustom, AssignResetsFormAndCapacity) {
  const Str text(Factory().CreateString(30, u'z', 3));
  // An assign does not keep the larger buffer: capacity falls from 30 to 4, and the form follows
  // the argument.
  EXPECT_EQ(text->assign("abcd", -1), 4u);
  EXPECT_TRUE(text->isSingleByte());
  EXPECT_EQ(text->capacity(), 4u);
  // A null text empties the string, and the form stays single-byte although the argument's type is
  // UTF-16.
  EXPECT_EQ(text->assign(static_cast<const char16_t*>(nullptr), 2), 0u);
  EXPECT_TRUE(text->isEmpty());
  EXPECT_TRUE(text->isSingleByte());  // clear keeps the form
  text->assign(*U(u"wide"));
  EXPECT_FALSE(text->isSingleByte());
  text->assign(*A(""));
  EXPECT_TRUE(text->isEmpty());
}

TEST(OcStringCustom, GetBufferOfTheOtherFormIsAConvertedCopy) {
  const Str single = A("caf\xE9");
  const char16_t* wide = single->getBuffer();
  EXPECT_EQ(std::u16string(wide), u"caf\u00E9");
  EXPECT_TRUE(single->isSingleByte());
  const Str narrowed = U(u"\u0100x\u00E9");
  EXPECT_STREQ(narrowed->getBufferA(), "?x\xE9");  // never a 0 byte from a non-zero unit
  EXPECT_FALSE(narrowed->isSingleByte());
}

TEST(OcStringCustom, SizedBufferKeepsOrSwitches) {
  const Str wide(Factory().CreateString(10, u'w', 3));
  char16_t* kept = wide->getBuffer();
  // A request within the capacity returns the same block with its text intact, so pointers taken
  // earlier stay valid.
  EXPECT_EQ(wide->getBuffer(4), kept);
  EXPECT_EQ(Text(*wide), u"www");
  EXPECT_EQ(wide->capacity(), 10u);

  const Str single = A("abcdef");
  // Asking for a sized buffer of the other form switches the string to it and drops the text. The
  // capacity is the request plus one: 4 gives 5, and 2 gives 3 below.
  char16_t* fresh = single->getBuffer(4);
  EXPECT_FALSE(single->isSingleByte());
  EXPECT_EQ(single->capacity(), 5u);
  EXPECT_EQ(single->length(), 0u);
  EXPECT_EQ(fresh[0], 0);

  const Str other = U(u"abc");
  char* narrow = other->getBufferA(2);
  EXPECT_TRUE(other->isSingleByte());
  EXPECT_EQ(other->capacity(), 3u);
  EXPECT_EQ(narrow[0], 0);
}

// A caller may fill every unit of the capacity it asked for; the terminator and later appends
// stay inside the block (the sanitizer build checks the bytes).
TEST(OcStringCustom, FilledSizedBufferStaysInsideItsBlock) {
  const Str wide = U(u"");
  char16_t* buffer = wide->getBuffer(4);
  // Fills 5 units after a request for 4, since the capacity is 5. The terminator needs a further
  // unit behind them.
  for (int i = 0; i < 5; ++i) buffer[i] = static_cast<char16_t>(u'a' + i);
  // With -1 the length is found by looking for a terminator, and that search has to end at the
  // capacity, here giving 5.
  EXPECT_EQ(wide->releaseBuffer(-1), buffer);  // no terminator within the capacity
  EXPECT_EQ(Text(*wide), u"abcde");
  wide->append(u'f');
  EXPECT_EQ(Text(*wide), u"abcdef");

  const Str single = A("");
  char* bytes = single->getBufferA(3);
  std::memcpy(bytes, "wxyz", 4);
  EXPECT_EQ(single->releaseBufferA(100), 4u);  // clamped to the capacity
  single->append("!", kAll);
  EXPECT_EQ(Text(*single), u"wxyz!");
  // A release with a smaller length cuts the text there.
  EXPECT_EQ(single->releaseBufferA(2), 2u);
  EXPECT_EQ(Text(*single), u"wx");
}

TEST(OcStringCustom, WrongFormBufferCallsThrowTheBareCode) {
  const Str wide = U(u"keep");
  // EXPECT_THROW checks the type alone, so the inner catch compares the code and throws it on for
  // the outer check.
  EXPECT_THROW(
      try { wide->getBufferOwnershipA(); } catch (uint32_t code) {
        EXPECT_EQ(code, 0x99514u);
        throw;
      },
      uint32_t);
  EXPECT_THROW(wide->releaseBufferA(-1), uint32_t);
  // The refused calls must leave text and form as they were.
  EXPECT_EQ(Text(*wide), u"keep");
  const Str single = A("keep");
  EXPECT_THROW(single->releaseBuffer(-1), uint32_t);
  EXPECT_THROW(single->getBufferOwnership(), uint32_t);
  EXPECT_EQ(Text(*single), u"keep");
}

TEST(OcStringCustom, OwnershipLeavesTheStringEmpty) {
  const Str wide = U(u"mine");
  // The caller now owns the block and frees it with delete[], which this unique_ptr type does.
  std::unique_ptr<char16_t[]> taken(wide->getBufferOwnership());
  EXPECT_EQ(std::u16string(taken.get()), u"mine");
  EXPECT_TRUE(wide->isEmpty());
  EXPECT_EQ(wide->capacity(), 0u);
  // The emptied string allocates anew and stays usable.
  wide->append(u"again", kAll);
  EXPECT_EQ(Text(*wide), u"again");
}

TEST(OcStringCustom, EditingClampsPositionsAndCounts) {
  struct Case { int32_t left, right; const char16_t* leftText; const char16_t* rightText; };
  // Negative counts give an empty string, and 99 is cut to the length of 5.
  const Case slices[] = {{2, 2, u"ab", u"de"}, {-1, -3, u"", u""}, {99, 99, u"abcde", u"abcde"}};
  for (const Case& c : slices) {
    for (const Str& text : {A("abcde"), U(u"abcde")}) {
      const Str left(text->left(c.left));
      const Str right(text->right(c.right));
      EXPECT_EQ(Text(*left), c.leftText);
      EXPECT_EQ(Text(*right), c.rightText);
      EXPECT_EQ(left->isSingleByte(), text->isSingleByte());
    }
  }
  struct Edit { int32_t position, count; const char16_t* removed; const char16_t* inserted; };
  // Position -4 becomes 0 and 9 becomes the end, where a removal finds nothing and an insertion
  // appends. A count of 99 at position 3 removes the two remaining characters, and a negative
  // count removes none.
  const Edit edits[] = {
      {1, 2, u"ade", u"a--bcde"},  {-4, 1, u"bcde", u"--abcde"}, {3, 99, u"abc", u"abc--de"},
      {9, 1, u"abcde", u"abcde--"}, {2, -1, u"abcde", u"ab--cde"},
  };
  for (const Edit& e : edits) {
    for (const Str& text : {A("abcde"), U(u"abcde")}) {
      // Cloned before the removal so that the insertion also starts from "abcde".
      const Str copy(text->clone());
      text->remove(e.position, e.count);
      EXPECT_EQ(Text(*text), e.removed) << e.position << "," << e.count;
      copy->insert(e.position, *A("--"));
      EXPECT_EQ(Text(*copy), e.inserted) << e.position;
    }
  }
}

TEST(OcStringCustom, ClearFreesTheBufferAndKeepsTheForm) {
  const Str wide = U(u"abc");
  EXPECT_EQ(wide->clear(), 0u);
  // After clear the buffer is null, not an empty text, so a caller must not read through it.
  EXPECT_EQ(wide->getBuffer(), nullptr);
  EXPECT_EQ(wide->capacity(), 0u);
  EXPECT_FALSE(wide->isSingleByte());
}

TEST(OcStringCustom, CharactersBySignedIndex) {
  const Str single = A("a\xE9");
  EXPECT_EQ(single->charAt(0), 0x61u);
  EXPECT_EQ(single->charAt(1), 0xFFFFFFE9u);  // the byte sign-extends
  EXPECT_EQ(single->charAt(2), 0u);
  EXPECT_EQ(single->charAt(-1), 0u);
  EXPECT_EQ(U(u"\u00E9")->charAt(0), 0xE9u);

  // Unlike charAt, which answers 0 outside the text, the setters clamp the index: -5 writes the
  // first character and 7 the last.
  single->setCharA(-5, 'X');
  single->setCharA(7, 'Y');
  single->setChar(0, u'Z');  // wrong form: nothing
  EXPECT_EQ(Text(*single), u"XY");
  const Str wide = U(u"abc");
  wide->setChar(-1, u'1');
  wide->setChar(3, u'3');
  wide->setCharA(1, '2');  // wrong form: nothing
  EXPECT_EQ(Text(*wide), u"1b3");
  const Str empty = U(u"");
  // An empty string has no character to clamp to, so nothing is written and the length stays 0.
  empty->setChar(0, u'x');
  EXPECT_TRUE(empty->isEmpty());
}

TEST(OcStringCustom, FixedAnswers) {
  const Str text = A("x");
  EXPECT_FALSE(text->get_Property14());
  EXPECT_FALSE(text->get_Property15());
  EXPECT_EQ(text->get_Property48(), nullptr);
  EXPECT_FALSE(text->get_Property55());
  EXPECT_EQ(text->QueryInterface(I_String::kInterfaceId), static_cast<void*>(text.get()));
  EXPECT_EQ(GetStringFactory()->QueryInterface(I_StringFactory::kInterfaceId),
            static_cast<void*>(GetStringFactory()));
}

}  // namespace
}  // namespace zel
