// The typed puts: each value's bytes on the wire, with the count and payload length it adds,
// and FixParamCount making a compound value one parameter.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/strings/String.h"
#include "runtime/packets/FixParamCount.h"
#include "runtime/packets/PacketSnd.h"
#include "tests/support/memory_stream.h"

namespace zel {
namespace {

using Bytes = std::vector<uint8_t>;

// What one put left in a sent frame: the parameters and the header's count and length.
struct Written {
  Bytes params;
  uint16_t count;
  uint32_t payload;
};

Written Put(const std::function<void(PacketSnd&)>& inPut, bool inWide = false) {
  smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
  PacketSnd request(stream.get(), 1, 2, nullptr, nullptr, 0x378, inWide);
  inPut(request);
  request.Send();
  const Bytes& sent = stream->Sent();
  const size_t header = inWide ? 30 : 26;
  const size_t counts = header - 4 - 2;  // parameter count, then payload length
  return {Bytes(sent.begin() + static_cast<ptrdiff_t>(header), sent.end() - 4),
          static_cast<uint16_t>(sent.at(counts) << 8 | sent.at(counts + 1)),
          static_cast<uint32_t>(sent.at(counts + 2) << 24 | sent.at(counts + 3) << 16 |
                                sent.at(counts + 4) << 8 | sent.at(counts + 5))};
}

struct PutCase {
  const char* name;
  std::function<void(PacketSnd&)> put;
  Bytes bytes;
  bool wide = false;
};

const uint8_t kRaw[] = {0x01, 0x02, 0x03};

const PutCase kPuts[] = {
    {"bool true", [](PacketSnd& p) { p.PutBool(true); }, {0x01}},
    {"bool false", [](PacketSnd& p) { p.PutBool(false); }, {0x00}},
    {"i8 -2", [](PacketSnd& p) { p.PutI8(-2); }, {0xFE}},
    {"u8", [](PacketSnd& p) { p.PutU8(0xAB); }, {0xAB}},
    {"char16 A big-endian", [](PacketSnd& p) { p.PutChar16(u'A'); }, {0x00, 0x41}},
    {"i16 -2", [](PacketSnd& p) { p.PutI16(-2); }, {0xFF, 0xFE}},
    {"u16", [](PacketSnd& p) { p.PutU16(0x1234); }, {0x12, 0x34}},
    {"i32 -2", [](PacketSnd& p) { p.PutI32(-2); }, {0xFF, 0xFF, 0xFF, 0xFE}},
    {"u32", [](PacketSnd& p) { p.PutU32(0x01020304); }, {0x01, 0x02, 0x03, 0x04}},
    {"i64 -2", [](PacketSnd& p) { p.PutI64(-2); }, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
    {"u64", [](PacketSnd& p) { p.PutU64(0x0102030405060708); },
     {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
    {"id 2^32+5 narrow", [](PacketSnd& p) { p.PutId(0x100000005); }, {0x00, 0x00, 0x00, 0x05}},
    {"id 2^32+5 wide", [](PacketSnd& p) { p.PutId(0x100000005); },
     {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x05}, true},
    {"float 1.0", [](PacketSnd& p) { p.PutFloat(1.0f); }, {0x3F, 0x80, 0x00, 0x00}},
    {"float -0.5", [](PacketSnd& p) { p.PutFloat(-0.5f); }, {0xBF, 0x00, 0x00, 0x00}},
    {"double 1.0", [](PacketSnd& p) { p.PutDouble(1.0); },
     {0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"raw bytes", [](PacketSnd& p) { p.PutBytes(kRaw, 3); }, {0x01, 0x02, 0x03}},
    {"no raw bytes", [](PacketSnd& p) { p.PutBytes(nullptr, 0); }, {}},
    {"stringA abc to its end", [](PacketSnd& p) { p.PutStringA("abc", 0xFFFFFFFF); },
     {0x00, 0x00, 0x00, 0x03, 0x01, 0x61, 0x62, 0x63}},
    {"stringA two of abc", [](PacketSnd& p) { p.PutStringA("abc", 2); },
     {0x00, 0x00, 0x00, 0x02, 0x01, 0x61, 0x62}},
    {"stringA null with length 5", [](PacketSnd& p) { p.PutStringA(nullptr, 5); },
     {0x00, 0x00, 0x00, 0x00}},
    {"stringA empty to its end", [](PacketSnd& p) { p.PutStringA("", 0xFFFFFFFF); },
     {0x00, 0x00, 0x00, 0x00}},
    {"stringW AB", [](PacketSnd& p) { p.PutStringW(u"AB", 2); },
     {0x00, 0x00, 0x00, 0x02, 0x00, 0x41, 0x00, 0x42, 0x00}},
    {"stringW euro to its end", [](PacketSnd& p) { p.PutStringW(u"\u20AC", 0xFFFFFFFF); },
     {0x00, 0x00, 0x00, 0x01, 0x00, 0xAC, 0x20}},
    {"stringW null", [](PacketSnd& p) { p.PutStringW(nullptr, 3); }, {0x00, 0x00, 0x00, 0x00}},
    {"empty String", [](PacketSnd& p) { p.PutString(String()); }, {0x00, 0x00, 0x00, 0x00}},
};

TEST(TypedPuts, EachValueHasItsWireFormAndCountsOnce) {
  for (const PutCase& c : kPuts) {
    SCOPED_TRACE(c.name);
    const Written written = Put(c.put, c.wide);
    EXPECT_EQ(written.params, c.bytes);
    EXPECT_EQ(written.count, 1u);
    EXPECT_EQ(written.payload, c.bytes.size());
  }
}

TEST(TypedPuts, StringTravelsInTheFormItHolds) {
  EXPECT_EQ(Put([](PacketSnd& p) { p.PutString(String("ab")); }).params,
            (Bytes{0x00, 0x00, 0x00, 0x02, 0x01, 0x61, 0x62}));
  EXPECT_EQ(Put([](PacketSnd& p) { p.PutString(String(u"A\u00E9")); }).params,
            (Bytes{0x00, 0x00, 0x00, 0x02, 0x00, 0x41, 0x00, 0xE9, 0x00}));
}

TEST(TypedPuts, CompoundValueCountsAsOneParameter) {
  const Written whole = Put([](PacketSnd& p) {
    p.PutU8(9);
    {
      FixParamCount one(&p);
      p.PutU8(1);
      p.PutU16(2);
      p.PutU32(3);
      p.PutStringA("x", 1);
      {
        FixParamCount nested(&p);
        p.PutBool(true);
        p.PutBool(false);
      }
    }
  });
  EXPECT_EQ(whole.count, 2u);
  EXPECT_EQ(whole.payload, 1u + 1 + 2 + 4 + 6 + 2);

  const Written half = Put([](PacketSnd& p) {
    try {
      FixParamCount one(&p);
      p.PutU32(1);
      p.PutU32(2);
      throw std::runtime_error("writer failed half-way");
    } catch (const std::runtime_error&) {
    }
  });
  EXPECT_EQ(half.count, 1u);
  EXPECT_EQ(half.payload, 8u);
}

}  // namespace
}  // namespace zel
