// The compound forms of values: one value with its descriptor, lists of values, nullable
// objects, ranges and sets.
#include <utility>

#include "platform/fields/I_Field.h"
#include "platform/sets/ArraySet.h"
#include "platform/sets/RowSet.h"
#include "platform/values/OwnBytes.h"
#include "platform/values/ValueCompound.h"
#include "platform/values/ValueFactory.h"
#include "platform/values/ValueRaw.h"
#include "platform/values/ValueTypes.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundListForm.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/FixParamCount.h"

namespace zel {

namespace {

// The smallest wire form of a list element: a value is at least its present flag.
constexpr uint64_t kMinValueBytes = 1;
constexpr uint64_t kMinCountBytes = 4;
// Compound values inside compound values: deeper than this, a reply is taken as malformed
// rather than read by recursion as deep as it claims.
constexpr uint32_t kMaxNesting = 64;

// Makes the value a descriptor names, when the reader was given none.
smart_ptr<I_Value> MakeValue(uint32_t inType, bool inNullable, uint32_t inLength,
                             void* inLocalizable, smart_ptr<ValueList> inSubValues) {
  switch (inType) {
    case kTypeDate:
    case kTypeTime:
    case kTypeDateTime:
    case kTypeVariant:
    case kTypeArray:
      return internal::CreateValue(inType, inNullable, nullptr, inLocalizable, true);
    case kTypePicture: {
      using Picture = Value_Raw_T<type_traits<unsigned char>, kTypePicture>;
      smart_ptr<I_Value> picture(new Picture(inNullable));
      picture->put_IsRemote(true);
      return picture;
    }
    case kTypeCompound:
      return smart_ptr<I_Value>(
          static_cast<I_Value*>(new Value_Compound(std::move(inSubValues), inNullable)));
    default:
      break;
  }
  // A descriptor's length is the server's word alone: a text only reports it as its maximum,
  // but a binary value would take it as room and commit that much at begin(). The room of a
  // binary value made here is what arrives for it (its own bytes).
  const bool lengthIsRoom = inType == kTypeFixedBinary || inType == kTypeVarBinary;
  smart_ptr<I_Value> value = internal::CreateValue(inType, inNullable,
                                                   lengthIsRoom ? nullptr : &inLength,
                                                   inLocalizable, false);
  if (!value) {
    String message(u"malformed frame: a value of unknown type ");
    message.addULong(inType);
    throw xConnectionError(err::kMalformedFrame, message, nullptr);
  }
  return value;
}

void ReadList(I_PacketRcv* inPacket, smart_ptr<ValueList>& ioValues, void* inLocalizable,
              uint32_t inDepth);

// Reads one value; a new value comes from the field when one is given, else from the type.
// Absent: nothing more is read and ioValue stays as it was.
void ReadOneValue(I_PacketRcv* inPacket, smart_ptr<I_Value>& ioValue, void* inLocalizable,
                  I_Field* inField, uint32_t inDepth) {
  if (!inPacket->ReadBool()) return;
  const uint32_t type = inPacket->ReadU32();
  const uint32_t length = inPacket->ReadU32();
  const bool nullable = inPacket->ReadBool();
  const uint16_t compareType =
      inPacket->get_Version() >= kCompareTypeVersion ? inPacket->ReadU16() : 0;
  // Every writer sends the sub-values of a compound value, so they are read whatever
  // receives them: otherwise the rest of the reply would be read from the wrong place.
  smart_ptr<ValueList> subValues;
  if (type == kTypeCompound) {
    if (inDepth == kMaxNesting) {
      throw xConnectionError(err::kMalformedFrame, "malformed frame: compound values nested too deep");
    }
    ReadList(inPacket, subValues, inLocalizable, inDepth + 1);
  }

  smart_ptr<I_Value> value = ioValue;
  if (!value && inField != nullptr) {
    if (smart_ptr<I_Value> model = inField->get_Value()) value = model->Clone(false);
  }
  const bool fresh = !value;
  if (fresh) value = MakeValue(type, nullable, length, inField ? nullptr : inLocalizable, subValues);
  // The own bytes first: when they fail, an existing value is left as it was.
  const bool isNull = inPacket->ReadBool();
  if (!isNull) compound::OwnBytesOf(value.get(), "object").From(inPacket, true);
  if (!fresh && type == kTypeCompound) {
    if (auto* compound = QueryAs<I_ValueCompound>(value.get())) compound->put_SubValues(subValues);
  }
  value->put_IsNull(isNull);
  value->put_CompareType(compareType);
  ioValue = std::move(value);
}

void ReadList(I_PacketRcv* inPacket, smart_ptr<ValueList>& ioValues, void* inLocalizable,
              uint32_t inDepth) {
  compound::ReadList(inPacket, ioValues, kMinValueBytes, compound::OnZero::kKeep, [&] {
    smart_ptr<I_Value> value;  // an absent value is appended as null
    ReadOneValue(inPacket, value, inLocalizable, nullptr, inDepth);
    return value;
  });
}

}  // namespace

void WriteValue(I_PacketSnd* inPacket, smart_ptr<I_Value> inValue) {
  FixParamCount one(inPacket);
  inPacket->PutBool(static_cast<bool>(inValue));
  if (!inValue) return;
  inPacket->PutU32(inValue->get_Type());
  inPacket->PutU32(inValue->get_Length());
  inPacket->PutBool(inValue->get_IsNullable());
  if (inPacket->get_Version() >= kCompareTypeVersion) inPacket->PutU16(inValue->get_CompareType());
  if (inValue->get_Type() == kTypeCompound) {
    auto* compound = QueryAs<I_ValueCompound>(inValue.get());
    WriteValueArray(inPacket, compound ? compound->get_SubValues() : nullptr);
  }
  const bool isNull = inValue->get_IsNull();
  inPacket->PutBool(isNull);
  if (!isNull) compound::OwnBytesOf(inValue.get(), "object").To(inPacket, true);
}

void WriteValueArray(I_PacketSnd* inPacket, smart_ptr<ValueList> inValues) {
  compound::WriteList(inPacket, inValues,
                      [&](const smart_ptr<I_Value>& inValue) { WriteValue(inPacket, inValue); });
}

void WriteValueArrayArray(I_PacketSnd* inPacket, smart_ptr<ValueRows> inRows) {
  compound::WriteList(inPacket, inRows,
                      [&](const smart_ptr<ValueList>& inRow) { WriteValueArray(inPacket, inRow); });
}

void WriteNullableSerializable(I_PacketSnd* inPacket, smart_ptr<I_Value> inValue,
                               I_Serializable* inBytes) {
  FixParamCount one(inPacket);
  inPacket->PutBool(static_cast<bool>(inValue));
  if (!inValue) return;
  const bool isNull = inValue->get_IsNull();
  inPacket->PutBool(isNull);
  if (isNull) return;
  (inBytes ? *inBytes : compound::OwnBytesOf(inValue.get(), "object")).To(inPacket, true);
}

void WriteRange(I_PacketSnd* inPacket, smart_ptr<Range> inRange) {
  FixParamCount one(inPacket);
  inPacket->PutBool(inRange ? inRange->get_FirstFlag() : false);
  WriteValue(inPacket, inRange ? inRange->get_LeftValue() : nullptr);
  WriteValue(inPacket, inRange ? inRange->get_RightValue() : nullptr);
  inPacket->PutBool(inRange ? inRange->get_SecondFlag() : false);
}

void WriteRangeArray(I_PacketSnd* inPacket, smart_ptr<ArrayOfSmartPtrs<Range>> inRanges) {
  compound::WriteList(inPacket, inRanges,
                      [&](const smart_ptr<Range>& inRange) { WriteRange(inPacket, inRange); });
}

void WriteSet(I_PacketSnd* inPacket, smart_ptr<I_Set> inSet) {
  FixParamCount one(inPacket);
  inPacket->PutBool(static_cast<bool>(inSet));
  if (inSet) compound::OwnBytesOf(inSet.get(), "object").To(inPacket, true);
}

void ReadValue(I_PacketRcv* inPacket, smart_ptr<I_Value>& ioValue, void* inLocalizable) {
  ReadOneValue(inPacket, ioValue, inLocalizable, nullptr, 0);
}

void ReadValueInto(I_PacketRcv* inPacket, smart_ptr<I_Value>& ioValue, void* inLocalizable) {
  ReadOneValue(inPacket, ioValue, inLocalizable, nullptr, 0);
}

void ReadValueLikeField(I_PacketRcv* inPacket, smart_ptr<I_Value>& ioValue, I_Field* inField) {
  ReadOneValue(inPacket, ioValue, nullptr, inField, 0);
}

void ReadValueArray(I_PacketRcv* inPacket, smart_ptr<ValueList>& ioValues, void* inLocalizable) {
  ReadList(inPacket, ioValues, inLocalizable, 0);
}

void ReadValueArrayArray(I_PacketRcv* inPacket, smart_ptr<ValueRows>& ioRows, void* inLocalizable) {
  compound::ReadList(inPacket, ioRows, kMinCountBytes, compound::OnZero::kKeep, [&] {
    smart_ptr<ValueList> row;
    ReadValueArray(inPacket, row, inLocalizable);
    return row;
  });
}

void ReadSerializableInto(I_PacketRcv* inPacket, smart_ptr<I_Value>& ioValue,
                          I_Serializable* inBytes) {
  if (!ioValue) throw xFeatureError(err::kFeature, "no value to read into");
  if (!inPacket->ReadBool()) return;
  const bool isNull = inPacket->ReadBool();
  // When the own bytes fail, nothing changed.
  if (!isNull) (inBytes ? *inBytes : compound::OwnBytesOf(ioValue.get(), "object")).From(inPacket, true);
  ioValue->put_IsNull(isNull);
}

void ReadRowSet(I_PacketRcv* inPacket, smart_ptr<I_Set>& ioSet) {
  if (!inPacket->ReadBool()) return;
  smart_ptr<RowSet> rows(new RowSet);
  rows->From(inPacket, true);
  ioSet = std::move(rows);
}

void ReadArraySet(I_PacketRcv* inPacket, smart_ptr<I_Set>& ioSet) {
  if (!inPacket->ReadBool()) {
    ioSet.reset();
    return;
  }
  inPacket->ReadU32();  // not used
  smart_ptr<ArraySet> items(new ArraySet(0));
  items->From(inPacket, true);
  ioSet = std::move(items);
}

}  // namespace zel
