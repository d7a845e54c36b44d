// peer::MethodTable: the peer's side of remote calls on proxies. Each entry answers one method
// id sent to one target handle, with an ordinary reply (code 79) whose parameters a builder
// writes, or with the server's error. Every request the table sees is recorded; one it has no
// entry for gets the error "Unexpected request ..." and is listed by Unexpected(), which a
// test fixture checks at its end so that the test fails loudly.
//
//   peer::MethodTable table;
//   table.On(0x51, kGetCount, [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(7); });
//   table.OnError(0x51, kDrop, 0x1234, "No such table.");
//   table.Serve(settings);       // before the session peer starts
//   ... calls ...
//   EXPECT_EQ(table.Unexpected(), "");
//   EXPECT_EQ(table.Requests()[0].params, (peer::Bytes{...}));
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/peer/session_script.h"
#include "tests/peer/wire_codec.h"

namespace peer {

class MethodTable {
 public:
  // Reads what it needs of the request's parameters and writes the reply's.
  using Builder = std::function<void(ParamReader& ioRequest, ParamWriter& outReply)>;
  // The same, returning the reply's code.
  using CodedBuilder = std::function<uint32_t(ParamReader& ioRequest, ParamWriter& outReply)>;

  MethodTable();

  // Entries may be added or replaced at any time, also while a session runs.
  MethodTable& On(uint64_t inTarget, uint32_t inMethod, Builder inBuilder);
  MethodTable& OnCoded(uint64_t inTarget, uint32_t inMethod, CodedBuilder inBuilder);
  // A reply with no parameters.
  MethodTable& OnEmpty(uint64_t inTarget, uint32_t inMethod);
  MethodTable& OnError(uint64_t inTarget, uint32_t inMethod, uint32_t inCode,
                       std::string inMessage);

  // Makes the session hand every command it does not answer itself to this table. The table's
  // state is shared with the session, so either may go first.
  void Serve(SessionSettings& ioSettings) const;

  // Every request the table was asked, in order, as it arrived.
  std::vector<Request> Requests() const;
  // One line per request that had no entry; "" when there was none.
  std::string Unexpected() const;

 private:
  struct State;
  std::shared_ptr<State> mState;
};

}  // namespace peer
