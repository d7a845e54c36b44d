// The socket stream's wire forms and write buffer, over an endpoint that records every send
// and receive the stream makes (so that "nothing sent yet" can be seen without timing).
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/SmartPtr.h"
#include "runtime/errors/Errors.h"
#include "runtime/net/Socket_Stream_T.h"
#include "tests/runtime/net/net_test_support.h"

namespace zel {
namespace {

using Bytes = std::vector<uint8_t>;

// Replaces the socket's two transfer calls, so no test here needs a connection. Each send_n call
// becomes its own entry in `sends`, which lets tests check how the stream grouped its bytes as
// well as what they were.
class RecordingEndpoint : public SOCK_Stream {
 public:
  RecordingEndpoint(unsigned inTimeoutSeconds, void* inHandle) : SOCK_Stream(inTimeoutSeconds, inHandle) {}

  // Copies the bytes out, because the caller's memory may be reused or gone by the time a test
  // looks. The copy is made before the result is chosen, so a send that `sendResult` reports as
  // short or failed is still recorded in full.
  int send_n(const void* inBuffer, int inLength, int, const Time_Value*, unsigned*) override {
    const auto* bytes = static_cast<const uint8_t*>(inBuffer);
    sends.emplace_back(bytes, bytes + inLength);
    // An empty std::function tests as false, so a test that sets no `sendResult` gets the whole
    // length back.
    return sendResult ? sendResult(inLength) : inLength;
  }
  // Hands out the bytes of `incoming`; fewer than asked once they run out (the peer closed).
  int recv_n(void* outBuffer, int inLength, int, const Time_Value*) override {
    // Records the length asked for, not the length delivered, so a read that runs short still
    // shows its full request.
    reads.push_back(inLength);
    const int count = std::min<int>(inLength, static_cast<int>(incoming.size()));
    // The copy must come before the erase, which moves the remaining bytes to the front for the
    // next read.
    std::copy_n(incoming.begin(), count, static_cast<uint8_t*>(outBuffer));
    incoming.erase(incoming.begin(), incoming.begin() + count);
    return count;
  }

  // Joins the sends in order and so hides where one ended and the next began; tests about grouping
  // look at `sends` itself.
  Bytes SentBytes() const {
    Bytes all;
    for (const Bytes& send : sends) all.insert(all.end(), send.begin(), send.end());
    return all;
  }

  std::vector<Bytes> sends;
  std::vector<int> reads;
  Bytes incoming;
  std::function<int(int)> sendResult;  // what send_n returns for a length; default: all sent
};

using RecordingStream = Socket_Stream_T<Binary_Socket_Stream, RecordingEndpoint>;

smart_ptr<RecordingStream> MakeStream(uint32_t inBufferSize = kSocketWriteBuffer) {
  smart_ptr<RecordingStream> stream(new RecordingStream(0));
  stream->SetWriteBuffer(inBufferSize);
  return stream;
}

// --- wire forms of the writes ---

struct PutCase {
  const char* name;
  std::function<void(Binary_Socket_Stream&)> write;
  Bytes expected;
  // GoogleTest finds this by argument-dependent lookup and prints the case name in failures;
  // without it the struct would be dumped as raw bytes.
  friend void PrintTo(const PutCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};

// Numbers go out high byte first, UTF-16 characters low byte first. -2 as int32 is 0xFFFFFFFE,
// giving FF FF FF FE; 1.0 is the IEEE 754 double 0x3FF0000000000000; -2.5f is 0xC0200000. String
// lengths count characters, not bytes: the euro sign and 'x' give length 2, the form byte 0, then
// AC 20 78 00. A null or empty string is four zero bytes with no form byte after them.
const PutCase kPuts[] = {
    {"U32", [](Binary_Socket_Stream& s) { s.put(uint32_t{0x01020304}); }, {0x01, 0x02, 0x03, 0x04}},
    {"I32", [](Binary_Socket_Stream& s) { s.put(int32_t{-2}); }, {0xFF, 0xFF, 0xFF, 0xFE}},
    {"U16", [](Binary_Socket_Stream& s) { s.put(uint16_t{0xABCD}); }, {0xAB, 0xCD}},
    {"I16", [](Binary_Socket_Stream& s) { s.put(int16_t{-1}); }, {0xFF, 0xFF}},
    {"U64", [](Binary_Socket_Stream& s) { s.put(uint64_t{0x0102030405060708}); },
     {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
    {"I64", [](Binary_Socket_Stream& s) { s.put(int64_t{-2}); }, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
    {"Double", [](Binary_Socket_Stream& s) { s.put(1.0); }, {0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"Float", [](Binary_Socket_Stream& s) { s.put(-2.5f); }, {0xC0, 0x20, 0x00, 0x00}},
    {"BoolTrue", [](Binary_Socket_Stream& s) { s.put(true); }, {0x01}},
    {"BoolFalse", [](Binary_Socket_Stream& s) { s.put(false); }, {0x00}},
    {"Char", [](Binary_Socket_Stream& s) { s.put('a'); }, {0x61}},
    {"Byte", [](Binary_Socket_Stream& s) { s.put(uint8_t{0xFE}); }, {0xFE}},
    {"Utf16Char", [](Binary_Socket_Stream& s) { s.put(u'A'); }, {0x41, 0x00}},          // low byte first
    {"Utf16CharEuro", [](Binary_Socket_Stream& s) { s.put(u'\u20AC'); }, {0xAC, 0x20}},
    {"RawBytes", [](Binary_Socket_Stream& s) { s.put(static_cast<const void*>("\x01\x02\x03"), 3u); }, {0x01, 0x02, 0x03}},
    // Strings: u32 length, then form byte 1 (single-byte) or 0 (UTF-16, low byte first).
    {"TextToTerminator", [](Binary_Socket_Stream& s) { s.put("abc", -1); },
     {0x00, 0x00, 0x00, 0x03, 0x01, 0x61, 0x62, 0x63}},
    {"TextLengthZero", [](Binary_Socket_Stream& s) { s.put("abc", 0); }, {0x00, 0x00, 0x00, 0x00}},
    {"NullTextLengthFive", [](Binary_Socket_Stream& s) { s.put(static_cast<const char*>(nullptr), 5); },
     {0x00, 0x00, 0x00, 0x00}},
    {"EmptyTextToTerminator", [](Binary_Socket_Stream& s) { s.put("", -1); }, {0x00, 0x00, 0x00, 0x00}},
    {"TextGivenLength", [](Binary_Socket_Stream& s) { s.put("abcdef", 2); }, {0x00, 0x00, 0x00, 0x02, 0x01, 0x61, 0x62}},
    {"WideGivenLength", [](Binary_Socket_Stream& s) { s.put(u"AB", 2); },
     {0x00, 0x00, 0x00, 0x02, 0x00, 0x41, 0x00, 0x42, 0x00}},
    {"WideToTerminator", [](Binary_Socket_Stream& s) { s.put(u"\u20ACx", -1); },
     {0x00, 0x00, 0x00, 0x02, 0x00, 0xAC, 0x20, 0x78, 0x00}},
    {"WideNull", [](Binary_Socket_Stream& s) { s.put(static_cast<const char16_t*>(nullptr), 3); },
     {0x00, 0x00, 0x00, 0x00}},
};

class StreamPuts : public ::testing::TestWithParam<PutCase> {};

TEST_P(StreamPuts, WritesTheWireForm) {
  smart_ptr<RecordingStream> stream = MakeStream();
  GetParam().write(*stream);
  // Holds only while a case is shorter than the default buffer; the longest form in kPuts is 9
  // bytes.
  EXPECT_TRUE(stream->sends.empty());  // still in the buffer
  stream->Flush();
  EXPECT_EQ(stream->SentBytes(), GetParam().expected);
}

// The prefix makes this suite Stream/StreamPuts, separate from the plain TEST(StreamPuts, ...)
// tests below, which use another fixture class; GoogleTest fails a suite that mixes fixture
// classes.
INSTANTIATE_TEST_SUITE_P(Stream, StreamPuts, ::testing::ValuesIn(kPuts), nettest::CaseName());

// A negative length other than -1 would be read as about 4 GiB past the caller's text: it is
// refused before anything is written.
TEST(StreamPuts, NegativeLengthsOtherThanMinusOneAreRefused) {
  struct Case {
    const char* name;
    std::function<void(Binary_Socket_Stream&)> write;
  };
  // -2 lies right beside the accepted -1, and INT32_MIN is the far end of the range, whose
  // negation does not fit in an int32_t.
  const Case kCases[] = {
      {"text -2", [](Binary_Socket_Stream& s) { s.put("abc", -2); }},
      {"text lowest", [](Binary_Socket_Stream& s) { s.put("abc", INT32_MIN); }},
      {"wide -2", [](Binary_Socket_Stream& s) { s.put(u"abc", -2); }},
      {"wide lowest", [](Binary_Socket_Stream& s) { s.put(u"abc", INT32_MIN); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    smart_ptr<RecordingStream> stream = MakeStream();
    EXPECT_EQ(nettest::RaisedBy<xFeatureError>([&] { c.write(*stream); }).code, 0xA000u);
    // Flushing first gives the next check its meaning: a length prefix left in the buffer before
    // the refusal would be sent here and seen.
    stream->Flush();
    EXPECT_TRUE(stream->sends.empty());
  }
}

TEST(StreamPuts, LongWideTextKeepsEveryCharacter) {
  std::u16string text(700, u'\0');
  // The values run from 0x0100 to 0x03BB, all different and none zero, so a lost, repeated or
  // byte-swapped character shows up.
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(0x0100 + i);
  smart_ptr<RecordingStream> stream = MakeStream();
  stream->put(text.c_str(), static_cast<int32_t>(text.size()));
  stream->Flush();
  const Bytes sent = stream->SentBytes();
  // Five bytes of header and 1400 of text make 1405. This is an ASSERT because the loop below
  // indexes by that size.
  ASSERT_EQ(sent.size(), 5 + 2 * text.size());
  // 700 is 0x02BC, and the fifth byte is the UTF-16 form byte. The extra parentheses keep the
  // macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 5), (Bytes{0x00, 0x00, 0x02, 0xBC, 0x00}));  // 700
  // Character i occupies bytes 5 + 2i and 6 + 2i: for i = 256 the character is 0x0200, so byte 517
  // is 0x00 and byte 518 is 0x02.
  for (size_t i = 0; i < text.size(); ++i) {
    ASSERT_EQ(sent[5 + 2 * i], static_cast<uint8_t>(text[i])) << i;
    ASSERT_EQ(sent[6 + 2 * i], static_cast<uint8_t>(text[i] >> 8)) << i;
  }
}

// --- reads: exact sizes, big-endian ---

TEST(StreamGets, EachReadTakesExactlyItsBytes) {
  smart_ptr<RecordingStream> stream = MakeStream();
  stream->incoming = {
      0x01, 0x02, 0x03, 0x04,                          // u32
      0xFF, 0xFE,                                      // i16
      0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // double 1.0
      0xC0, 0x20, 0x00, 0x00,                          // float -2.5
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE,  // i64 -2
      0x02,                                            // bool: not 0
      0x41, 0x00, 0xAC, 0x20,                          // two UTF-16 characters
      0x41, 0x00,                                      // one more
  };
  uint32_t u32 = 0;
  int16_t i16 = 0;
  double d = 0;
  float f = 0;
  int64_t i64 = 0;
  // Starts false, so the incoming 0x02 has to change it; a comparison with 1 alone would leave it
  // false.
  bool b = false;
  char16_t text[2] = {};
  char16_t one = 0;
  stream->get(u32).get(i16).get(d).get(f).get(i64).get(b).get(text, 2);
  stream->get(one);
  EXPECT_EQ(u32, 0x01020304u);
  EXPECT_EQ(i16, -2);
  EXPECT_EQ(d, 1.0);
  EXPECT_EQ(f, -2.5f);
  EXPECT_EQ(i64, -2);
  EXPECT_TRUE(b);
  EXPECT_EQ(text[0], u'A');
  EXPECT_EQ(text[1], u'\u20AC');
  EXPECT_EQ(one, u'A');
  // One receive per get, with the two characters taken together as 4 bytes. The sizes add up to
  // 33, exactly what `incoming` held.
  EXPECT_EQ(stream->reads, (std::vector<int>{4, 2, 8, 4, 8, 1, 4, 2}));
}

TEST(StreamGets, ReadOfNoBytesReadsNothing) {
  smart_ptr<RecordingStream> stream = MakeStream();
  uint8_t byte = 0;
  EXPECT_NO_THROW(stream->get(&byte, 0u));
  // A null destination is accepted here because the count is zero.
  EXPECT_NO_THROW(stream->get(static_cast<char16_t*>(nullptr), 0));
  EXPECT_TRUE(stream->reads.empty());
}

// --- the write buffer ---

TEST(StreamBuffer, ExactFitIsSentAtOnce) {
  smart_ptr<RecordingStream> stream = MakeStream(1440);
  stream->put(Bytes(1440, 0x11).data(), 1440u);
  ASSERT_EQ(stream->sends.size(), 1u);
  EXPECT_EQ(stream->sends[0].size(), 1440u);
  // The buffer is already empty, so this flush must not add an empty send.
  stream->Flush();
  EXPECT_EQ(stream->sends.size(), 1u);
}

TEST(StreamBuffer, OneByteLessWaitsForFlush) {
  smart_ptr<RecordingStream> stream = MakeStream(1440);
  // The temporary vector is destroyed at the end of this statement, so the buffered bytes have to
  // be the stream's own copy.
  stream->put(Bytes(1439, 0x11).data(), 1439u);
  EXPECT_TRUE(stream->sends.empty());
  stream->Flush();
  ASSERT_EQ(stream->sends.size(), 1u);
  EXPECT_EQ(stream->sends[0].size(), 1439u);
}

// 1000 buffered + 3000: 440 fill the buffer, 1440 go out, the other 2560 go straight out.
TEST(StreamBuffer, LargeWriteFillsFlushesAndSendsTheRestDirectly) {
  Bytes data(4000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
  smart_ptr<RecordingStream> stream = MakeStream(1440);
  stream->put(data.data(), 1000u);
  stream->put(data.data() + 1000, 3000u);
  ASSERT_EQ(stream->sends.size(), 2u);
  EXPECT_EQ(stream->sends[0].size(), 1440u);
  // The rest leaves as one send rather than being cut into buffer-sized pieces of 1440 and 1120.
  EXPECT_EQ(stream->sends[1].size(), 2560u);
  EXPECT_EQ(stream->SentBytes(), data);
  stream->Flush();
  EXPECT_EQ(stream->sends.size(), 2u);  // nothing left in the buffer
}

TEST(StreamBuffer, RestThatFitsStaysBuffered) {
  smart_ptr<RecordingStream> stream = MakeStream(1440);
  stream->put(Bytes(1000, 0x22).data(), 1000u);
  // 440 of these bytes top up the 1000 already waiting and trigger the 1440-byte send; the other
  // 1060 are fewer than 1440, so they wait for Flush.
  stream->put(Bytes(1500, 0x33).data(), 1500u);
  ASSERT_EQ(stream->sends.size(), 1u);
  stream->Flush();
  ASSERT_EQ(stream->sends.size(), 2u);
  EXPECT_EQ(stream->sends[1], Bytes(1060, 0x33));
}

TEST(StreamBuffer, ResetDropsWhatWasWritten) {
  smart_ptr<RecordingStream> stream = MakeStream(1440);
  stream->put(uint32_t{7});
  // Discards the four buffered bytes without sending them, which leaves the following Flush
  // nothing to do.
  stream->Reset();
  stream->Flush();
  EXPECT_TRUE(stream->sends.empty());
}

TEST(StreamBuffer, WithoutBufferEveryPutIsSent) {
  smart_ptr<RecordingStream> stream = MakeStream(0);
  stream->put(uint16_t{0x0102}).put(uint8_t{3});
  // Compares `sends` rather than SentBytes, since the joined bytes would be the same if both puts
  // had left in a single send.
  EXPECT_EQ(stream->sends, (std::vector<Bytes>{{0x01, 0x02}, {0x03}}));
}

}  // namespace
}  // namespace zel
