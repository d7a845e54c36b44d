// zel::Value_Compound: a value that holds values; copies are deep.
#include "platform/values/ValueCompound.h"

#include <utility>

#include "platform/values/ValueTypes.h"

namespace zel {

namespace {

// Holds an array of values as one value and keeps copies independent: Clone with data and Assign
// both go through DeepCopy, which clones each sub-value with its data. put_SubValues and
// get_SubValues, by contrast, share the array with the caller. Putting an array clears the NULL
// state. The text is a joined view for reading only.
smart_ptr<ArrayOfSmartPtrs<I_Value>> DeepCopy(const ArrayOfSmartPtrs<I_Value>* inValues) {
  if (inValues == nullptr) return nullptr;
  smart_ptr<ArrayOfSmartPtrs<I_Value>> copy(new ArrayOfSmartPtrs<I_Value>(inValues->get_Count()));
  for (const smart_ptr<I_Value>& value : *inValues) {
    // A null entry is appended as null, so positions in the copy match the source.
    copy->Append(value ? value->Clone(true) : nullptr);
  }
  return copy;
}

}  // namespace

const INTERFACE_ITEM Value_Compound::sInterfaces[] = {
    {I_Value::kInterfaceId, &InterfaceCast<Value_Compound, I_Value>},
    {I_Serializable::kInterfaceId, &InterfaceCast<Value_Compound, I_Serializable>},
    {I_ValueCompound::kInterfaceId, &InterfaceCast<Value_Compound, I_ValueCompound>},
    {0, nullptr},
};

Value_Compound::Value_Compound(smart_ptr<ArrayOfSmartPtrs<I_Value>> inSubValues, bool inNullable)
    : Value_imp(kTypeCompound, inNullable), mSubValues(std::move(inSubValues)) {}

smart_ptr<I_Value> Value_Compound::Clone(bool inCopyData) const {
  auto* copy = new Value_Compound(inCopyData ? DeepCopy(mSubValues.get()) : nullptr,
                                  get_IsNullable());
  copy->CopySettingsFrom(*this);
  // The constructor starts a nullable copy as NULL, so the state has to be carried over with the
  // data. A copy without data keeps that starting state.
  if (inCopyData) copy->put_IsNull(get_IsNull());
  return smart_ptr<I_Value>(static_cast<I_Value*>(copy));
}

void Value_Compound::Assign(const I_Value& inOther) {
  if (inOther.get_IsNull()) {
    put_IsNull(true);
    return;
  }
  auto* compound = QueryAs<I_ValueCompound>(const_cast<I_Value*>(&inOther));
  // The copy is complete before put_SubValues replaces the array, so assigning a value to itself
  // keeps its sub-values.
  put_SubValues(compound ? DeepCopy(compound->get_SubValues().get()) : nullptr);
}

uint32_t Value_Compound::get_Length() const { return mSubValues ? mSubValues->get_Count() : 0; }

String Value_Compound::get_String(int32_t inMaxChars) const {
  String text;
  if (mSubValues) {
    for (uint32_t i = 0; i < mSubValues->get_Count(); ++i) {
      // The separator goes in before the null check, so a null entry still holds its place: "1",
      // null, "3" give "1, , 3".
      if (i != 0) text.append(", ");
      if (const smart_ptr<I_Value>& value = (*mSubValues)[i]) text.append(value->get_String(-1));
    }
  }
  // The limit applies to the joined text, separators included; a negative one means no limit.
  return inMaxChars >= 0 ? text.left(inMaxChars) : text;
}

void Value_Compound::put_String(const String& /*inText*/) {}

void Value_Compound::put_SubValues(smart_ptr<ArrayOfSmartPtrs<I_Value>> inSubValues) {
  mSubValues = std::move(inSubValues);
  MarkNotNull();
}

void Value_Compound::From(I_PacketRcv* /*inPacket*/, bool /*inOwnBytes*/) {}

void Value_Compound::To(I_PacketSnd* /*inPacket*/, bool /*inOwnBytes*/) const {}

}  // namespace zel
