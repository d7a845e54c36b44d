// The value forms of compound values against bytes written by hand: one value of every kind
// with and without its compare type, NULL and absent values, compound values and their
// sub-values, value lists, nullable objects, ranges and sets.
#include <gtest/gtest.h>

#include "platform/sets/ArraySet.h"
#include "platform/sets/BitSet.h"
#include "platform/sets/RowSet.h"
#include "platform/values/ValueCompound.h"
#include "platform/values/ValueFactory.h"
#include "platform/values/ValueTypes.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundValues.h"
#include "tests/support/error_code.h"
#include "tests/support/packet_pair.h"
#include "tests/support/value_cases.h"

namespace zel {
namespace {

using test::Be16;
using test::Be32;
using test::Bytes;
using test::Join;

// Values, value lists, ranges and sets are written into a packet and compared with bytes joined by
// hand, and most forms are then read back from such bytes. Make, Long and List build the objects,
// while Descriptor builds the header that the expected bytes of a value start with. The protocol
// version given to WriteParams and ReplyOf must match the one given to Descriptor, since the
// header's size depends on it. Reads are also checked for what they leave alone: an absent value,
// a count of 0 or a malformed frame must not disturb what the caller already holds.
constexpr uint16_t kOld = 0x368;  // 872: no compare type yet
// The first version whose descriptor has a compare type. Testing it next to kOld pins the switch
// to exactly this number, for the writer and the reader alike.
constexpr uint16_t kNew = 0x369;  // 873

// A value made here is NULL until something is put into it, which the NULL tests below rely on.
smart_ptr<I_Value> Make(uint32_t inType, bool inNullable = true) {
  return internal::CreateValue(inType, inNullable, nullptr, nullptr, true);
}

// Not nullable, unlike the default of Make, so the expected descriptors of these values have 0 in
// their nullable byte.
smart_ptr<I_Value> Long(int32_t inNumber) {
  smart_ptr<I_Value> value = Make(kTypeLong, false);
  value->put_Long(inNumber);
  return value;
}

// present, type, length, nullable, [compare type]
Bytes Descriptor(uint32_t inType, uint32_t inLength, bool inNullable, uint16_t inVersion,
                 uint16_t inCompare = 0) {
  Bytes bytes = Join({{0x01}, Be32(inType), Be32(inLength), {uint8_t{inNullable}}});
  // The descriptor takes 1 + 4 + 4 + 1 = 10 bytes before kNew and 12 from it on.
  if (inVersion >= kNew) bytes = Join({bytes, Be16(inCompare)});
  return bytes;
}

// A null pointer among the values is kept as an item; it is written as an absent value and still
// counts.
smart_ptr<ValueList> List(std::initializer_list<smart_ptr<I_Value>> inValues) {
  smart_ptr<ValueList> list(new ValueList);
  for (const auto& value : inValues) list->Append(value);
  return list;
}

TEST(CompoundValueTest, EveryKindWithAndWithoutCompareType) {
  for (const test::OwnBytesCase& c : test::kOwnBytesCases) {
    if (c.type == kTypeCompound) continue;  // its sub-values come below
    for (uint16_t version : {kOld, kNew}) {
      SCOPED_TRACE(std::string(c.name) + (version == kNew ? " with compare type" : ""));
      smart_ptr<I_Value> value = Make(c.type);
      c.set(*value);
      // Set for both versions on purpose: at kOld it must not reach the frame, and the value read
      // back has 0. The two bytes of 0x0102 differ, so a swapped order would show.
      value->put_CompareType(0x0102);
      const Bytes expected = Join({Descriptor(c.type, c.length, true, version, 0x0102), {0x00}, c.bytes});
      const test::SentParams sent = test::WriteParams([&](I_PacketSnd* p) { WriteValue(p, value); }, version);
      EXPECT_EQ(sent.params, expected);
      // Descriptor, NULL byte and own bytes together are one parameter, although several puts are
      // needed to write them.
      EXPECT_EQ(sent.count, 1u);

      test::ReplyOf reply(expected, version);
      smart_ptr<I_Value> back;
      ReadValue(reply.get(), back, nullptr);
      ASSERT_TRUE(back);
      EXPECT_EQ(reply.BytesLeft(), 0u);
      EXPECT_EQ(back->get_Type(), c.type);
      EXPECT_TRUE(back->get_IsNullable());
      EXPECT_FALSE(back->get_IsNull());
      EXPECT_EQ(back->get_CompareType(), version == kNew ? 0x0102 : 0);
      // The text form is one that every kind can give, so a single comparison serves the whole
      // table.
      EXPECT_EQ(back->get_String(-1).toU16(), value->get_String(-1).toU16());
    }
  }
}

TEST(CompoundValueTest, LikeAFieldWithoutOneFallsBackToTheType) {
  // The third argument of the read below is null, so only the descriptor can supply type and
  // length. The length 40 is the room of the column, while the text itself holds one character.
  test::ReplyOf reply(Join({Descriptor(kTypeVarChar, 40, true, 0x378), {0x00}, Be32(1), {0x01, 'q'}}));
  smart_ptr<I_Value> back;
  ReadValueLikeField(reply.get(), back, nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->get_Type(), kTypeVarChar);
  EXPECT_EQ(back->get_MaxChars(), 40u);  // the descriptor's length
  EXPECT_EQ(back->get_String(-1).toUtf8(), "q");
}

TEST(CompoundValueTest, NullAndAbsentValues) {
  smart_ptr<I_Value> null = Make(kTypeLong);
  for (uint16_t version : {kOld, kNew}) {
    // A NULL value still sends its whole descriptor; it is the own bytes that are left out. An
    // absent value, by contrast, is the single byte 0x00 with no descriptor.
    EXPECT_EQ(test::WriteParams([&](I_PacketSnd* p) { WriteValue(p, null); }, version).params,
              Join({Descriptor(kTypeLong, 4, true, version), {/* NULL */ 0x01}}));
  }
  EXPECT_EQ(test::WriteParams([](I_PacketSnd* p) { WriteValue(p, nullptr); }).params, Bytes{0x00});

  test::ReplyOf nullReply(Join({Descriptor(kTypeLong, 4, true, kNew), {0x01}}), kNew);
  // Holds 3 and was made not nullable, yet the read has to turn it into NULL.
  smart_ptr<I_Value> into = Long(3);
  ReadValueInto(nullReply.get(), into, nullptr);
  EXPECT_TRUE(into->get_IsNull());

  // The 0xAA stands for whatever comes next: an absent value takes exactly one byte.
  test::ReplyOf absent({0x00, 0xAA});
  smart_ptr<I_Value> kept = Long(5);
  I_Value* before = kept.get();
  ReadValue(absent.get(), kept, nullptr);
  // Comparing the pointers shows that the caller's object itself is kept, not replaced by an equal
  // one.
  EXPECT_EQ(kept.get(), before);
  EXPECT_EQ(kept->get_Long(), 5);
  EXPECT_EQ(absent.BytesLeft(), 1u);
}

// A compound value of a Long 7 and an absent sub-value, at 0x368.
const Bytes kCompound = Join({Descriptor(kTypeCompound, 2, false, kOld),
                              Be32(2),                                          // sub-values
                              Descriptor(kTypeLong, 4, false, kOld), {0x00}, Be32(7),
                              {0x00},                                           // absent
                              {/* not NULL, no own bytes */ 0x00}});

TEST(CompoundValueTest, CompoundValueCarriesItsSubValues) {
  // The descriptor's length is the number of sub-values, here 2, and the null one counts. The
  // sub-values stand before the compound value's own NULL byte, where another kind would have its
  // own bytes after that byte.
  smart_ptr<I_Value> compound(static_cast<I_Value*>(new Value_Compound(List({Long(7), nullptr}))));
  compound->put_IsNull(false);
  const test::SentParams sent = test::WriteParams([&](I_PacketSnd* p) { WriteValue(p, compound); }, kOld);
  EXPECT_EQ(sent.params, kCompound);
  EXPECT_EQ(sent.count, 1u);

  test::ReplyOf reply(kCompound, kOld);
  smart_ptr<I_Value> back;
  ReadValue(reply.get(), back, nullptr);
  auto* parts = QueryAs<I_ValueCompound>(back.get());
  ASSERT_NE(parts, nullptr);
  const smart_ptr<ValueList> subValues = parts->get_SubValues();
  ASSERT_TRUE(subValues);
  ASSERT_EQ(subValues->get_Count(), 2u);
  EXPECT_EQ((*subValues)[0]->get_Long(), 7);
  EXPECT_FALSE((*subValues)[1]);
}

TEST(CompoundValueTest, ReadIntoAnExistingValueStillTakesTheSubValues) {
  // The marker behind the value catches a reader that fills an existing object but skips its
  // sub-values: the next number would then be read out of the middle of the value.
  test::ReplyOf reply(Join({kCompound, Be32(0xC0FFEE)}), kOld);
  smart_ptr<I_Value> existing(static_cast<I_Value*>(new Value_Compound));
  ReadValueInto(reply.get(), existing, nullptr);
  EXPECT_EQ(existing->get_Length(), 2u);
  EXPECT_EQ(reply.get()->ReadU32(), 0xC0FFEEu);  // the next parameter is where it should be
}

TEST(CompoundValueTest, NestedThreeDeepIsOneParameter) {
  auto inner = smart_ptr<I_Value>(static_cast<I_Value*>(new Value_Compound(List({Long(1)}))));
  auto outer = smart_ptr<I_Value>(static_cast<I_Value*>(new Value_Compound(List({inner, Long(2)}))));
  const smart_ptr<ValueList> list = List({outer, Long(3)});
  const test::SentParams sent = test::WriteParams([&](I_PacketSnd* p) {
    // A parameter of its own ahead of the list, so the expected count is 1 + 1. If nested values
    // or lists counted themselves, the total would be higher than 2.
    p->PutU8(0xEE);
    WriteValueArray(p, list);
  });
  EXPECT_EQ(sent.count, 2u);

  // Drops the one byte of 0xEE, so that the reply starts with the list's count.
  Bytes params(sent.params.begin() + 1, sent.params.end());
  test::ReplyOf reply(params);
  smart_ptr<ValueList> back;
  ReadValueArray(reply.get(), back, nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(reply.BytesLeft(), 0u);
  auto* outerBack = QueryAs<I_ValueCompound>((*back)[0].get());
  ASSERT_NE(outerBack, nullptr);
  auto* innerBack = QueryAs<I_ValueCompound>((*outerBack->get_SubValues())[0].get());
  ASSERT_NE(innerBack, nullptr);
  EXPECT_EQ((*innerBack->get_SubValues())[0]->get_Long(), 1);
  EXPECT_EQ((*back)[1]->get_Long(), 3);
}

TEST(CompoundValueTest, CompoundValuesNestedBeyondSixtyFourAreMalformed) {
  // Compound values, each the one sub-value of the one before, the innermost holding an
  // absent value.
  const auto nested = [](int inLevels) {
    // Built from the inside out: each round wraps what is there as the only sub-value of a new
    // compound value. A level adds 12 + 4 + 1 = 17 bytes, so 64 levels make 1 + 64 * 17 = 1089
    // bytes.
    Bytes value = {0x00};
    for (int level = 0; level < inLevels; ++level) {
      value = Join({Descriptor(kTypeCompound, 1, false, 0x378), Be32(1), value, {/* not NULL */ 0x00}});
    }
    return value;
  };
  // These bytes are well formed apart from their depth, so only the limit on nesting can refuse
  // them. The limit keeps a small frame from driving the reader arbitrarily deep. This case runs
  // first, while the target is still null, to show that nothing was stored.
  test::ReplyOf deepest(nested(65));
  smart_ptr<I_Value> value;
  EXPECT_EQ(test::ErrorCodeOf([&] { ReadValue(deepest.get(), value, nullptr); }), err::kMalformedFrame);
  EXPECT_FALSE(value);
  test::ReplyOf deep(nested(64));
  ReadValue(deep.get(), value, nullptr);
  EXPECT_TRUE(value);
  EXPECT_EQ(deep.BytesLeft(), 0u);
}

TEST(CompoundValueTest, ValueListsAndCountZero) {
  EXPECT_EQ(test::WriteParams([](I_PacketSnd* p) { WriteValueArray(p, nullptr); }).params, Be32(0));
  const smart_ptr<ValueRows> rows(new ValueRows);
  rows->Append(List({Long(9)}));
  rows->Append(nullptr);
  // The outer count is 2, then each row has its own count. The null row is written as a bare 0,
  // just as an empty one would be, so the difference between them does not survive the trip.
  const Bytes expected =
      Join({Be32(2), Be32(1), Descriptor(kTypeLong, 4, false, 0x378), {0x00}, Be32(9), Be32(0)});
  const test::SentParams sent = test::WriteParams([&](I_PacketSnd* p) { WriteValueArrayArray(p, rows); });
  EXPECT_EQ(sent.params, expected);
  EXPECT_EQ(sent.count, 1u);

  test::ReplyOf reply(expected);
  smart_ptr<ValueRows> back;
  ReadValueArrayArray(reply.get(), back, nullptr);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->get_Count(), 2u);
  EXPECT_EQ((*(*back)[0])[0]->get_Long(), 9);
  EXPECT_FALSE((*back)[1]);  // an inner list of 0 stays null

  const smart_ptr<ValueList> before = List({Long(1)});
  smart_ptr<ValueList> list = before;
  smart_ptr<ValueRows> rowsKept = rows;
  // One count of 0 for each of the two reads. Both must leave the caller's pointer as it is, not
  // clear it or give it an empty list.
  test::ReplyOf zero(Join({Be32(0), Be32(0)}));
  ReadValueArray(zero.get(), list, nullptr);
  ReadValueArrayArray(zero.get(), rowsKept, nullptr);
  EXPECT_EQ(list, before);
  EXPECT_EQ(rowsKept, rows);
}

TEST(CompoundValueTest, MalformedValuesAreRefusedAndChangeNothing) {
  // A value takes at least one byte, so a count of 3 with two bytes left cannot be right. Type 14
  // is refused although its count fits. In the last case the outer count fits and the count of
  // sub-values, 0x10000, has nothing behind it.
  const struct {
    const char* name;
    Bytes bytes;
  } kBad[] = {
      {"value list of 0xFFFFFFFF", Join({Be32(0xFFFFFFFF), {0x00, 0x00}})},
      {"value list of 3 with 2", Join({Be32(3), {0x00, 0x00}})},
      {"unknown type 14", Join({Be32(1), Descriptor(14, 0, false, 0x378), {0x00}})},
      {"sub-values beyond the frame",
       Join({Be32(1), Descriptor(kTypeCompound, 0, false, 0x378), Be32(0x10000)})},
  };
  for (const auto& bad : kBad) {
    SCOPED_TRACE(bad.name);
    const smart_ptr<ValueList> before = List({Long(1)});
    smart_ptr<ValueList> list = before;
    test::ReplyOf reply(bad.bytes);
    EXPECT_EQ(test::ErrorCodeOf([&] { ReadValueArray(reply.get(), list, nullptr); }), err::kMalformedFrame);
    EXPECT_EQ(list, before);
  }
  smart_ptr<ValueRows> rows;
  // Even an empty row needs the 4 bytes of its count. 0x40000000 * 4 is 0x100000000, which as a
  // 32-bit product would be 0 and would seem to fit the frame.
  test::ReplyOf huge(Join({Be32(0x40000000), Be32(0)}));
  EXPECT_EQ(test::ErrorCodeOf([&] { ReadValueArrayArray(huge.get(), rows, nullptr); }), err::kMalformedFrame);
  EXPECT_FALSE(rows);
}


// A value read into an existing object whose own bytes run past the frame changes nothing of
// it: neither its NULL state nor its compare type nor its sub-values.
TEST(CompoundValueTest, MalformedValueReadIntoAnExistingOneLeavesItAsItWas) {
  // Everything up to the NULL byte is complete, including compare type 7; only two of the four own
  // bytes are there. The reader has thus seen new values for the NULL state and the compare type
  // before it fails, and may apply neither.
  const Bytes truncatedLong = Join({Descriptor(kTypeLong, 4, true, kNew, 7), {0x00}, {0x01, 0x02}});
  smart_ptr<I_Value> value = Make(kTypeLong);
  value->put_IsNull(true);
  test::ReplyOf reply(truncatedLong, kNew);
  EXPECT_EQ(test::ErrorCodeOf([&] { ReadValueInto(reply.get(), value, nullptr); }), err::kMalformedFrame);
  EXPECT_TRUE(value->get_IsNull());
  EXPECT_EQ(value->get_CompareType(), 0u);

  smart_ptr<I_Value> target = Make(kTypeLong);
  target->put_IsNull(true);
  // The same rule for the form without a descriptor: present, not NULL, then two of four bytes.
  test::ReplyOf object(Join({{0x01, 0x00}, {0x01, 0x02}}));
  EXPECT_EQ(test::ErrorCodeOf([&] { ReadSerializableInto(object.get(), target); }), err::kMalformedFrame);
  EXPECT_TRUE(target->get_IsNull());
}
TEST(CompoundValueTest, NullableObjects) {
  EXPECT_EQ(test::WriteParams([](I_PacketSnd* p) { WriteNullableSerializable(p, nullptr); }).params,
            Bytes{0x00});
  smart_ptr<I_Value> null = Make(kTypeLong);
  // This form has no type and no length: a presence byte, a NULL byte, then the own bytes if there
  // are any. The reader must already know the type, which is why it takes an existing object.
  EXPECT_EQ(test::WriteParams([&](I_PacketSnd* p) { WriteNullableSerializable(p, null); }).params,
            (Bytes{0x01, 0x01}));
  const test::SentParams five =
      test::WriteParams([](I_PacketSnd* p) { WriteNullableSerializable(p, Long(5)); });
  EXPECT_EQ(five.params, Join({{0x01, 0x00}, Be32(5)}));
  EXPECT_EQ(five.count, 1u);

  smart_ptr<I_Value> target = Make(kTypeLong);
  // Three objects in a row, one for each read below: the number 9, an absent one, and a NULL one
  // that ends after its second byte.
  test::ReplyOf reply(Join({{0x01, 0x00}, Be32(9), {0x00}, {0x01, 0x01}}));
  ReadSerializableInto(reply.get(), target);
  EXPECT_EQ(target->get_Long(), 9);
  EXPECT_FALSE(target->get_IsNull());
  ReadSerializableInto(reply.get(), target);  // absent: left as it was
  EXPECT_EQ(target->get_Long(), 9);
  ReadSerializableInto(reply.get(), target);
  EXPECT_TRUE(target->get_IsNull());

  smart_ptr<I_Value> none;
  test::ReplyOf any({0x01, 0x00});
  // Without a target the type is unknown, and so is the number of bytes to take. That is an error
  // of the call and not of the frame, hence kFeature, and it is raised before a byte is consumed.
  EXPECT_EQ(test::ErrorCodeOf([&] { ReadSerializableInto(any.get(), none); }), err::kFeature);
  EXPECT_EQ(any.BytesLeft(), 2u);
}

TEST(CompoundValueTest, RangesAndRangeLists) {
  smart_ptr<Range> range(new Range(Long(1), nullptr, true, false));
  // The two flags enclose the two ends of the range, and an end that is null travels as an absent
  // value.
  const Bytes expected = Join({{/* first flag */ 0x01},
                               Descriptor(kTypeLong, 4, false, kOld), {0x00}, Be32(1),
                               {/* right: absent */ 0x00}, {/* second flag */ 0x00}});
  const test::SentParams one = test::WriteParams([&](I_PacketSnd* p) { WriteRange(p, range); }, kOld);
  EXPECT_EQ(one.params, expected);
  EXPECT_EQ(one.count, 1u);

  smart_ptr<ArrayOfSmartPtrs<Range>> ranges(new ArrayOfSmartPtrs<Range>);
  ranges->Append(range);
  // The same object twice: the list writes it out in full each time and has no form for a repeated
  // item.
  ranges->Append(range);
  const test::SentParams list = test::WriteParams([&](I_PacketSnd* p) { WriteRangeArray(p, ranges); }, kOld);
  EXPECT_EQ(list.params, Join({Be32(2), expected, expected}));
  EXPECT_EQ(list.count, 1u);
  EXPECT_EQ(test::WriteParams([](I_PacketSnd* p) { WriteRangeArray(p, nullptr); }).params, Be32(0));
}

TEST(CompoundValueTest, SetsAndRowSets) {
  smart_ptr<BitSet> bits(new BitSet(3));
  bits->Append(1);
  bits->Append(3);
  // After the presence byte and the u32 3 come the bits, the highest one first: item 1 is 0x80 and
  // item 3 is 0x20, together 0xA0.
  EXPECT_EQ(test::WriteParams([&](I_PacketSnd* p) { WriteSet(p, bits); }).params,
            (Bytes{0x01, 0x00, 0x00, 0x00, 0x03, /* items 1 and 3 */ 0xA0}));
  EXPECT_EQ(test::WriteParams([](I_PacketSnd* p) { WriteSet(p, nullptr); }).params, Bytes{0x00});

  const smart_ptr<I_Set> kept(new ArraySet);
  smart_ptr<I_Set> result = kept;
  // An absent set is handled in two ways: ReadRowSet leaves the caller's set alone, while
  // ReadArraySet further down clears it. A present row set is a count and its items, here 4 and 8.
  test::ReplyOf rows(Join({{0x00}, {0x01}, Be32(2), Be32(4), Be32(8)}));
  ReadRowSet(rows.get(), result);  // absent: left as it was
  EXPECT_EQ(result, kept);
  ReadRowSet(rows.get(), result);
  ASSERT_NE(QueryAs<I_Serializable>(result.get()), nullptr);
  EXPECT_EQ(result->get_Count(), 2u);
  EXPECT_TRUE(result->Include(8));

  // An array set has one more u32 ahead of its count. It is given a value far beyond the frame, so
  // taking it for the count would make the read fail.
  test::ReplyOf arrays(Join({{0x00}, {0x01}, Be32(0xDEADBEEF), Be32(1), Be32(5)}));
  ReadArraySet(arrays.get(), result);  // absent: cleared
  EXPECT_FALSE(result);
  ReadArraySet(arrays.get(), result);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->Include(5));
  EXPECT_EQ(arrays.BytesLeft(), 0u);
}

}  // namespace
}  // namespace zel
