// The peer's method table: answers by (target, method), the record of requests, and the loud
// reply to a request nobody expected.
#include "tests/peer/method_table.h"

#include <cinttypes>
#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

namespace peer {

namespace {

constexpr uint32_t kUnexpected = 0x80002;

struct Entry {
  MethodTable::CodedBuilder builder;  // null for an error
  uint32_t errorCode = 0;
  std::string errorMessage;
};

}  // namespace

struct MethodTable::State {
  std::mutex lock;
  std::map<std::pair<uint64_t, uint32_t>, Entry> entries;
  std::vector<Request> requests;
  std::string unexpected;

  ScriptedReply Answer(const Request& inRequest, bool inWideIds) {
    Entry entry;
    {
      std::lock_guard<std::mutex> hold(lock);
      requests.push_back(inRequest);
      const auto found = entries.find({inRequest.target, inRequest.command});
      if (found == entries.end()) {
        char line[96];
        std::snprintf(line, sizeof line, "Unexpected request 0x%X to 0x%" PRIX64 ".",
                      inRequest.command, inRequest.target);
        unexpected += std::string(line) + "\n";
        ScriptedReply refusal;
        refusal.errorCode = kUnexpected;
        refusal.errorMessage = line;
        return refusal;
      }
      entry = found->second;  // the builder runs outside the lock
    }
    ScriptedReply reply;
    reply.params = ParamWriter(inWideIds);
    if (!entry.builder) {
      reply.errorCode = entry.errorCode;
      reply.errorMessage = entry.errorMessage;
      return reply;
    }
    ParamReader request(inRequest.params, inWideIds);
    try {
      reply.command = entry.builder(request, reply.params);
    } catch (const CodecError& error) {  // the request's parameters were not what it expected
      std::lock_guard<std::mutex> hold(lock);
      unexpected += std::string("Malformed request: ") + error.what() + "\n";
      reply.errorCode = kUnexpected;
      reply.errorMessage = error.what();
    }
    return reply;
  }
};

MethodTable::MethodTable() : mState(std::make_shared<State>()) {}

MethodTable& MethodTable::On(uint64_t inTarget, uint32_t inMethod, Builder inBuilder) {
  return OnCoded(inTarget, inMethod,
                 [builder = std::move(inBuilder)](ParamReader& ioRequest, ParamWriter& outReply) {
                   builder(ioRequest, outReply);
                   return uint32_t{79};
                 });
}

MethodTable& MethodTable::OnCoded(uint64_t inTarget, uint32_t inMethod, CodedBuilder inBuilder) {
  std::lock_guard<std::mutex> hold(mState->lock);
  mState->entries[{inTarget, inMethod}] = Entry{std::move(inBuilder), 0, {}};
  return *this;
}

MethodTable& MethodTable::OnEmpty(uint64_t inTarget, uint32_t inMethod) {
  return On(inTarget, inMethod, [](ParamReader&, ParamWriter&) {});
}

MethodTable& MethodTable::OnError(uint64_t inTarget, uint32_t inMethod, uint32_t inCode,
                                  std::string inMessage) {
  std::lock_guard<std::mutex> hold(mState->lock);
  mState->entries[{inTarget, inMethod}] = Entry{nullptr, inCode, std::move(inMessage)};
  return *this;
}

void MethodTable::Serve(SessionSettings& ioSettings) const {
  ioSettings.methods = [state = mState](const Request& inRequest, bool inWideIds) {
    return state->Answer(inRequest, inWideIds);
  };
}

std::vector<Request> MethodTable::Requests() const {
  std::lock_guard<std::mutex> hold(mState->lock);
  return mState->requests;
}

std::string MethodTable::Unexpected() const {
  std::lock_guard<std::mutex> hold(mState->lock);
  return mState->unexpected;
}

}  // namespace peer
