// Result shapes and reader adaptors the SQLite stubs share: a String returned by value, and
// one value or value array with no localization context.
#pragma once

#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/strings/String.h"
#include "platform/values/I_Value.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/RemoteResults.h"

namespace zel::osql {

// A String result handed out by value: read into a String of the call's own.
struct TextByValue {
  using Type = String;
  static Type Read(const ReplyOf& inReply) {
    String text;
    inReply.mPacket.ReadString(text);
    return text;
  }
};

// One value in the compound value form, read with no localization context.
inline void ReadPlainValue(I_PacketRcv* inReply, smart_ptr<I_Value>& outValue) {
  ReadValue(inReply, outValue, nullptr);
}
// A value array likewise; a count of 0 leaves it null.
inline void ReadPlainValueArray(I_PacketRcv* inReply, smart_ptr<ValueList>& outValues) {
  ReadValueArray(inReply, outValues, nullptr);
}

}  // namespace zel::osql
