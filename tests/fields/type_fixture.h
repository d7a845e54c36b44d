// What the type tests stand on: a connection open to the session peer, the type proxies the
// maker builds on it, the peer's answers for an enumerated type's load, and the conversation
// of one slot as a case (the call, the request's parameters, the reply's, the result as text).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fields/OC_Gen_Type.h"
#include "fields/TypeMaker.h"
#include "platform/fields/I_Type.h"
#include "runtime/remote/Connectable.h"
#include "tests/peer/method_table.h"
#include "tests/support/peer_session.h"

namespace zel::test {

using peer::Bytes;

template <class Interface>
struct TypeSlotCase {
  const char* name;
  std::function<std::string(Interface&)> call;
  uint32_t method;
  Bytes request;  // the parameters after the header
  Bytes reply;    // the parameters after the reply code 79
  std::string result;
};

inline std::string TextOf(const String& inText) { return inText.toUtf8(); }
inline std::string TextOf(bool inValue) { return inValue ? "true" : "false"; }
template <class Number>
std::string TextOf(Number inValue) {
  return std::to_string(inValue);
}
// "null", or the names between brackets.
inline std::string TextOf(const smart_ptr<I_Type_Enumerated::Names>& inNames) {
  if (!inNames) return "null";
  std::string text = "[";
  for (uint32_t i = 0; i < inNames->get_Count(); ++i) {
    text += (i == 0 ? "" : ",") + (*inNames)[i].toUtf8();
  }
  return text + "]";
}

class TypeTest : public PeerSessionTest {
 protected:
  static constexpr uint64_t kType = 0x81;
  static constexpr uint64_t kOther = 0x82;
  static constexpr uint64_t kEnum = 0x83;
  static constexpr int32_t kPlainKind = 0;
  static constexpr int32_t kEnumKind = 11;

  // The peer answers the method on the handle with these reply parameters.
  void Answer(uint64_t inHandle, uint32_t inMethod, const Bytes& inReply) {
    mTable.On(inHandle, inMethod, [inReply](peer::ParamReader&, peer::ParamWriter& outReply) {
      if (!inReply.empty()) outReply.Raw(inReply);
    });
  }

  // The answers of an enumerated type's load: its modification count, its names and the number
  // of values the server reports.
  void ServeNames(uint64_t inHandle, uint32_t inModifications, std::vector<std::string> inNames,
                  uint32_t inItemCount) {
    mTable.On(inHandle, OC_Gen_Type::kGetModificationCount,
              [inModifications](peer::ParamReader&, peer::ParamWriter& out) {
                out.U32(inModifications);
              });
    mTable.On(inHandle, OC_Gen_Type_Enumerated::kGetValueNames,
              [inNames](peer::ParamReader&, peer::ParamWriter& out) {
                peer::ParamWriter list;
                list.U32(static_cast<uint32_t>(inNames.size()));
                for (const std::string& name : inNames) list.StrA(name);
                out.Raw(list.bytes());  // one parameter: the count, then the Strings
              });
    mTable.On(inHandle, OC_Gen_Type::kGetItemCount,
              [inItemCount](peer::ParamReader&, peer::ParamWriter& out) { out.U32(inItemCount); });
  }

  smart_ptr<I_Type> Plain(uint64_t inHandle = kType) {
    return MakeTypeProxy(inHandle, mConnection, kPlainKind);
  }
  smart_ptr<I_Type> Enumerated(uint64_t inHandle = kEnum) {
    return MakeTypeProxy(inHandle, mConnection, kEnumKind);
  }
  static I_Type_Enumerated& AsEnumerated(const smart_ptr<I_Type>& inType) {
    auto* enumerated = static_cast<I_Type_Enumerated*>(inType->QueryInterface(2006));
    if (enumerated == nullptr) throw std::logic_error("not an enumerated type");
    return *enumerated;
  }

  // The live proxy the connection's registry holds for the handle, or null.
  smart_ptr<I_Connectable> Registered(uint64_t inHandle) {
    ProxyRegistry* registry = GetStubRegistry(mConnection);
    return registry != nullptr ? registry->Find(inHandle) : nullptr;
  }

  // The commands the peer saw from the index on, in order.
  std::vector<uint32_t> CommandsSince(size_t inFirst) const {
    std::vector<uint32_t> commands;
    const std::vector<peer::Request> requests = Requests();
    for (size_t i = inFirst; i < requests.size(); ++i) commands.push_back(requests[i].command);
    return commands;
  }

  // Each case against the object on the handle: one request with the case's method and
  // parameters to that handle, and the result the case expects.
  template <class Interface>
  void RunCases(Interface& ioObject, uint64_t inHandle,
                const std::vector<TypeSlotCase<Interface>>& inCases) {
    for (const TypeSlotCase<Interface>& c : inCases) {
      SCOPED_TRACE(c.name);
      Answer(inHandle, c.method, c.reply);
      const size_t before = Requests().size();
      EXPECT_EQ(c.call(ioObject), c.result);
      const std::vector<peer::Request> requests = Requests();
      ASSERT_EQ(requests.size(), before + 1);
      EXPECT_EQ(requests.back().command, c.method);
      EXPECT_EQ(requests.back().target, inHandle);
      EXPECT_EQ(requests.back().params, c.request);
    }
  }
};

}  // namespace zel::test
