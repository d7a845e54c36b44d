// Frames and compound forms made by the peer's codec, then damaged at random (truncated, bytes
// flipped, lengths and counts overwritten), fed to PacketRcv and the compound readers. Each
// one must either read or raise a library error; the sanitizer build watches every byte.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/compress/ZipCompressor.h"
#include "platform/records/DTFormat.h"
#include "platform/sets/BitSet.h"
#include "platform/values/ValueTypes.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/PacketRcv.h"
#include "tests/peer/wire_codec.h"
#include "tests/support/memory_stream.h"
#include "tests/support/value_cases.h"

namespace zel {
namespace {

using Bytes = std::vector<uint8_t>;
using Rng = std::mt19937;

// Rounds of the frame test. The compound test runs a quarter of this, 750, for each of its forms.
constexpr int kRounds = 3000;

// The codes a damaged frame may raise: malformed, version too high, and the stream's own
// when a truncated frame runs out of bytes.
const std::set<uint32_t> kExpected = {err::kMalformedFrame, 0x82514, 0x60508, 0x6050D};

// inBelow must be at least 1. With 0 the upper bound wraps to 0xFFFFFFFF and the result could be
// any number, which is why Damage returns early on empty input.
uint32_t Pick(Rng& ioRng, uint32_t inBelow) {
  return std::uniform_int_distribution<uint32_t>(0, inBelow - 1)(ioRng);
}

// A number that often sits at a limit: 0, 1, all ones, the sign bit, a few bytes, random.
uint32_t EdgeNumber(Rng& ioRng, uint32_t inNear) {
  switch (Pick(ioRng, 8)) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 0xFFFFFFFF;
    case 3: return 0x80000000;
    case 4: return 0x7FFFFFFF;
    // Pick gives 0 to 2, so this is inNear - 1, inNear or inNear + 1: the off-by-one values around
    // the real size.
    case 5: return inNear + Pick(ioRng, 3) - 1;
    case 6: return Pick(ioRng, 64);
    default: return static_cast<uint32_t>(ioRng());
  }
}

void PutBe32(Bytes& ioBytes, size_t inAt, uint32_t inValue) {
  // Writes the high byte first, with shifts of 24, 16, 8 and 0. The caller must leave four bytes
  // from inAt onwards.
  for (int i = 0; i < 4; ++i) ioBytes[inAt + i] = static_cast<uint8_t>(inValue >> (24 - 8 * i));
}

// One random change: truncation, flipped bytes, or a u32 overwritten with an edge number.
Bytes Damage(Bytes inBytes, Rng& ioRng) {
  if (inBytes.empty()) return inBytes;
  switch (Pick(ioRng, 3)) {
    case 0:
      // The new size is below the old one, so at least one byte is lost, and all of them may be.
      inBytes.resize(Pick(ioRng, static_cast<uint32_t>(inBytes.size())));
      break;
    case 1:
      for (uint32_t n = 1 + Pick(ioRng, 3); n != 0; --n) {
        // The mask is 1 to 255 and never 0, so each flip changes its byte. Two flips that hit the
        // same byte can still cancel out.
        inBytes[Pick(ioRng, static_cast<uint32_t>(inBytes.size()))] ^= static_cast<uint8_t>(1 + Pick(ioRng, 255));
      }
      break;
    default:
      // A u32 fits at size - 3 places, which for 4 bytes leaves only place 0. Shorter input stays
      // unchanged, and the number written may equal the old one, so a frame called damaged can
      // still be sound. That is why the tests accept a successful read.
      if (inBytes.size() >= 4) {
        const size_t at = Pick(ioRng, static_cast<uint32_t>(inBytes.size() - 3));
        PutBe32(inBytes, at, EdgeNumber(ioRng, static_cast<uint32_t>(inBytes.size())));
      }
      break;
  }
  return inBytes;
}

// Random typed parameters.
peer::ParamWriter RandomParams(Rng& ioRng, bool inWide) {
  peer::ParamWriter params(inWide);
  for (uint32_t n = Pick(ioRng, 8); n != 0; --n) {
    switch (Pick(ioRng, 6)) {
      case 0: params.U8(static_cast<uint8_t>(ioRng())); break;
      case 1: params.U16(static_cast<uint16_t>(ioRng())); break;
      case 2: params.U32(static_cast<uint32_t>(ioRng())); break;
      // The generator yields 32 bits, so the upper half of this u64 is zero.
      case 3: params.U64(ioRng()); break;
      case 4: params.StrA(std::string(Pick(ioRng, 12), 'a')); break;
      default: params.StrW(std::u16string(Pick(ioRng, 12), u'\x0142')); break;
    }
  }
  return params;
}

// Reads at random until the frame runs out; each read either succeeds or raises 0x82515.
void ReadAtRandom(PacketRcv& ioReply, Rng& ioRng) {
  // The reads take no account of which types were written, since the bytes carry none. The first
  // read that raises ends the loop and leaves through ExpectSound.
  for (int i = 0; i < 16; ++i) {
    switch (Pick(ioRng, 9)) {
      case 0: ioReply.ReadU8(); break;
      case 1: ioReply.ReadU16(); break;
      case 2: ioReply.ReadU32(); break;
      case 3: ioReply.ReadId(); break;
      case 4: { String text; ioReply.ReadString(text); break; }
      // RandomParams makes strings of up to 11 characters, and misread bytes can state any length,
      // so six places are often too few and the reader's limit is put to the test. The size here
      // is in bytes; the wide read below is given characters.
      case 5: { char text[6]; ioReply.ReadStringA(text, sizeof text); break; }
      case 6: { char16_t text[6]; ioReply.ReadStringW(text, 6); break; }
      // The caller owns the array returned, so it is freed at once; otherwise thousands of rounds
      // would leak.
      case 7: delete[] ioReply.ReadNewStringW(); break;
      default: delete[] ioReply.ReadNewStringA(); break;
    }
  }
}

// Runs inCall; anything raised must be a library error with one of the expected codes.
void ExpectSound(const std::function<void()>& inCall, const std::string& inWhat) {
  // An expected error is swallowed and the function returns normally. A caller that must know
  // whether inCall ran to its end has to set a flag as its last step, as the frame test does with
  // received.
  try {
    inCall();
  } catch (const xException& error) {
    EXPECT_TRUE(kExpected.count(error.get_ErrorCode())) << inWhat << ": code 0x" << std::hex
                                                        << error.get_ErrorCode();
  } catch (const std::exception& error) {
    ADD_FAILURE() << inWhat << ": " << error.what();
  }
}

TEST(MutatedFrames, DamagedFramesReadOrAreRefused) {
  // The fixed seed makes a failing round repeatable with the same standard library. All choices
  // draw from this one generator, so adding or removing a draw changes the rounds that follow.
  Rng rng(20261226);
  for (int round = 0; round < kRounds; ++round) {
    const bool wide = Pick(rng, 2) == 1;
    const bool compressed = Pick(rng, 2) == 1;
    // Versions run from 0x360 to 0x37F, while 0x378 is the highest one accepted. Some frames are
    // thus refused for their version alone, even without damage.
    const peer::Frame frame = RandomParams(rng, wide).ToFrame(5, 79, static_cast<uint16_t>(0x360 + Pick(rng, 0x20)));
    const Bytes good = compressed ? peer::EncodeCompressed(frame, wide) : peer::EncodePlain(frame, wide);
    const Bytes bad = Damage(good, rng);

    // Sometimes a damaged reply is still owed before a good one; the compressor takes its
    // input in pieces of a few sizes.
    smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
    const bool owed = Pick(rng, 3) == 0;
    stream->Feed(bad);
    if (owed) {
      stream->Feed(good);
      // The count must match the single frame fed before the good one. When bad was truncated,
      // skipping it runs on into the bytes of good, so this path may raise as well.
      stream->SetPendingReplies(1);
    }
    static constexpr uint32_t kPieces[] = {1, 7, 64, 1u << 16};
    // The raw pointer is kept only to set the buffer size; the smart_ptr given to the reply below
    // takes ownership.
    auto* zip = new ZipCompressor;
    zip->put_BufferSize(kPieces[Pick(rng, 4)]);
    PacketRcv reply(stream.get(), nullptr, smart_ptr<I_Compressor>(zip), wide);
    bool received = false;
    ExpectSound([&] { reply.Receive(); received = true; }, "round " + std::to_string(round));
    if (!received) {
      // No time-out is ever fed here, so a failed Receive has no case in which the stream may stay
      // usable: it must always be broken.
      EXPECT_TRUE(stream->IsBroken()) << "round " << round;
      continue;
    }
    ExpectSound([&] { ReadAtRandom(reply, rng); }, "reads of round " + std::to_string(round));
  }
}

// The compound readers, each with a good form of its own to damage.
struct CompoundCase {
  // form builds sound parameter bytes, and read must consume exactly those. The round without
  // damage checks that the two agree.
  const char* name;
  std::function<Bytes()> form;
  std::function<void(I_PacketRcv*)> read;
};

Bytes ValueForm(uint32_t inType, uint32_t inLength, const Bytes& inOwn) {
  peer::ParamWriter w;
  w.Bool(true).U32(inType).U32(inLength).Bool(true).U16(0);
  // A compound carries its members in place of own bytes, so callers pass inOwn empty. The 2 is
  // the member count and must match the forms that follow: a long holding 7 and a String holding
  // "abc", each laid out like the value around it.
  if (inType == kTypeCompound) {
    w.U32(2).Bool(true).U32(kTypeLong).U32(4).Bool(false).U16(0).Bool(false).U32(7);
    w.Bool(true).U32(kTypeString).U32(10).Bool(true).U16(0).Bool(false).StrA("abc");
  }
  w.Bool(false).Raw(inOwn);
  return w.bytes();
}

const std::vector<CompoundCase>& CompoundCases() {
  // Built once and shared by later calls. The counts inside a form must match what follows them;
  // the bit set, for instance, states 12 bits and so brings 2 bytes. A wrong count would fail the
  // undamaged round.
  static const std::vector<CompoundCase> cases = {
      {"value", [] { return ValueForm(kTypeString, 20, peer::ParamWriter().StrW(u"xyz").bytes()); },
       [](I_PacketRcv* p) { smart_ptr<I_Value> v; ReadValue(p, v, nullptr); }},
      {"binary value", [] { return ValueForm(kTypeVarBinary, 8, peer::ParamWriter().U32(3).U8(1).U8(2).U8(3).bytes()); },
       [](I_PacketRcv* p) { smart_ptr<I_Value> v; ReadValue(p, v, nullptr); }},
      {"compound value", [] { return ValueForm(kTypeCompound, 0, {}); },
       [](I_PacketRcv* p) { smart_ptr<I_Value> v; ReadValue(p, v, nullptr); }},
      {"value array", [] {
         // The count 2 is followed by the same compound form twice, so damage can also hit a
         // member inside an element of the array.
         Bytes one = ValueForm(kTypeCompound, 0, {});
         Bytes all = peer::ParamWriter().U32(2).bytes();
         all.insert(all.end(), one.begin(), one.end());
         all.insert(all.end(), one.begin(), one.end());
         return all; },
       [](I_PacketRcv* p) { smart_ptr<ValueList> v; ReadValueArray(p, v, nullptr); }},
      {"value rows", [] {
         // Two counts come first, one row and one value in it, followed by a single long that
         // holds 9.
         Bytes one = ValueForm(kTypeLong, 4, peer::ParamWriter().U32(9).bytes());
         Bytes all = peer::ParamWriter().U32(1).U32(1).bytes();
         all.insert(all.end(), one.begin(), one.end());
         return all; },
       [](I_PacketRcv* p) { smart_ptr<ValueRows> v; ReadValueArrayArray(p, v, nullptr); }},
      {"strings", [] { return peer::ParamWriter().U32(2).StrA("ab").StrW(u"cd").bytes(); },
       [](I_PacketRcv* p) { smart_ptr<ArrayOfClasses<String>> v; ReadStringArray(p, v); }},
      {"numbers", [] { return peer::ParamWriter().U32(2).U32(1).U32(2).bytes(); },
       [](I_PacketRcv* p) { smart_ptr<ArrayOfSimples<uint32_t>> v; ReadULongArray(p, v); }},
      {"date format", [] { return peer::ParamWriter().U16('.').U16(':').U16(1).U16(2).U16(3).U32(4).U32(5).U32(6).bytes(); },
       [](I_PacketRcv* p) { DTFormat f; ReadDTFormat(p, f); }},
      {"dump result", [] { return peer::ParamWriter().Bool(true).U16(5).U32(1).U32(2).U32(1).StrA("w").U32(1).StrA("o").bytes(); },
       [](I_PacketRcv* p) { smart_ptr<DumpResult> v; ReadDumpResult(p, v); }},
      {"notifications", [] { return peer::ParamWriter().U32(1).U32(4).StrA("s").StrW(u"t").bytes(); },
       [](I_PacketRcv* p) { smart_ptr<ArrayOfSmartPtrs<Notification>> v; ReadNotificationArray(p, v); }},
      {"events", [] { return peer::ParamWriter().U32(1).U32(4).StrA("s").StrA("t").bytes(); },
       [](I_PacketRcv* p) { smart_ptr<ArrayOfClasses<osql::SqliteEvent>> v; ReadSqliteEventArray(p, v); }},
      {"properties", [] { return peer::ParamWriter().U32(3).StrA("a").U32(2).U32(5).StrA("b").U32(4).StrA("x").StrA("c").U32(5).U32(9).bytes(); },
       [](I_PacketRcv* p) { smart_ptr<I_PropertyContainer> v; ReadPropertyContainer(p, v); }},
      {"row set", [] { return peer::ParamWriter().Bool(true).U32(3).U32(1).U32(5).U32(9).bytes(); },
       [](I_PacketRcv* p) { smart_ptr<I_Set> v; ReadRowSet(p, v); }},
      {"array set", [] { return peer::ParamWriter().Bool(true).U32(0).U32(2).U32(1).U32(5).bytes(); },
       [](I_PacketRcv* p) { smart_ptr<I_Set> v; ReadArraySet(p, v); }},
      {"bit set", [] { return peer::ParamWriter().U32(12).U8(0xA5).U8(0xF0).bytes(); },
       [](I_PacketRcv* p) { smart_ptr<BitSet> bits(new BitSet(0)); bits->From(p, true); }},
  };
  return cases;
}

// One value of every kind, as the value form around its own bytes.
std::vector<CompoundCase> EveryKind() {
  // Takes a copy, because the shared list is const and must not grow with each call.
  std::vector<CompoundCase> cases = CompoundCases();
  for (const test::OwnBytesCase& kind : test::kOwnBytesCases) {
    // kind refers to an element of the namespace-level table, so the captured reference outlives
    // the loop. Were the loop variable a copy, the lambda would be left with a dangling reference.
    cases.push_back({kind.name, [&kind] { return ValueForm(kind.type, kind.length, kind.bytes); },
                     [](I_PacketRcv* p) { smart_ptr<I_Value> v; ReadValue(p, v, nullptr); }});
  }
  return cases;
}

TEST(MutatedFrames, DamagedCompoundFormsReadOrAreRefused) {
  Rng rng(1226);
  for (const CompoundCase& c : EveryKind()) {
    for (int round = 0; round < kRounds / 4; ++round) {
      // Round 0 keeps the form whole, to show that a later refusal stems from the damage and not
      // from a form that was wrong to begin with.
      const Bytes params = round == 0 ? c.form() : Damage(c.form(), rng);
      peer::Frame frame;
      frame.version = 0x378;
      frame.command = 79;
      frame.params = params;
      smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
      stream->Feed(peer::EncodePlain(frame, false));
      PacketRcv reply(stream.get(), nullptr, nullptr, false);
      // Only the parameters are damaged and the frame around them is encoded afterwards, so
      // Receive has to succeed. It stands outside ExpectSound so that any error from it fails the
      // test.
      reply.Receive();
      const std::string what = std::string(c.name) + " round " + std::to_string(round);
      if (round == 0) {
        // Called directly, so that even an error listed in kExpected fails the test for a sound
        // form.
        c.read(&reply);  // the good form reads whole
        EXPECT_EQ(reply.get_BytesLeft(), 0u) << what;
        continue;
      }
      // Bytes left over are not checked here, since a smaller count can make a damaged form end
      // early and still read properly.
      ExpectSound([&] { c.read(&reply); }, what);
    }
  }
}

}  // namespace
}  // namespace zel
