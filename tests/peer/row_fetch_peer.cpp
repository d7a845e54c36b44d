// The server's side of the row fetch: windows of a scripted record set, and scripted answers.
#include "tests/peer/row_fetch_peer.h"

#include <algorithm>
#include <mutex>

#include "tests/peer/peer_server.h"

namespace peer {

namespace {

constexpr uint32_t kErrorCode = 0x45;

// The first record (from 1) and the count of the window a request asks for.
std::pair<size_t, size_t> Window(const RecordSetScript& inSet, uint8_t inDirection,
                                 uint32_t inPosition, uint32_t inRows) {
  const size_t total = inSet.records.size();
  size_t at = inPosition;  // a record number
  if (!inSet.keys.empty() && (inDirection == 110 || inDirection == 112)) {
    const auto key = std::find(inSet.keys.begin(), inSet.keys.end(), inPosition);
    at = key == inSet.keys.end() ? total + 1 : static_cast<size_t>(key - inSet.keys.begin()) + 1;
  }
  size_t first = 1;
  size_t count = inRows;
  switch (inDirection) {
    case 100:
    case 110: first = at + 1; break;
    case 102: first = 1; break;
    case 108:
      count = std::min<size_t>({inPosition, inRows, total});
      first = total - count + 1;
      break;
    case 112:
      count = std::min<size_t>(inRows, at > 0 ? at - 1 : 0);
      first = at - count;
      break;
    default: count = 0; break;
  }
  if (first > total) return {first, 0};
  return {first, std::min(count, total - first + 1)};
}

}  // namespace

struct RowFetchPeer::State {
  mutable std::mutex lock;
  std::map<uint64_t, RecordSetScript> sets;
  std::map<uint64_t, size_t> counts;
  std::vector<FetchSeen> seen;
};

RowFetchPeer::RowFetchPeer() : mState(std::make_shared<State>()) {}

void RowFetchPeer::Add(uint64_t inHandle, RecordSetScript inScript) {
  std::lock_guard<std::mutex> hold(mState->lock);
  mState->sets[inHandle] = std::move(inScript);
}

RequestHandler RowFetchPeer::Handler() {
  std::shared_ptr<State> state = mState;
  return [state](Conversation& ioConversation, const Decoded& inRequest, bool inWideIds) {
    const Frame& frame = inRequest.frame;
    if (frame.command != kFetchRows) return false;
    FetchSeen seen{frame.target, 0, 0, 0, frame.version};
    ParamReader reader(frame.params, inWideIds);
    seen.direction = reader.U8();
    seen.position = reader.U32();
    seen.rows = reader.U32();
    ParamWriter reply(inWideIds);
    uint32_t code = kRowsReply;
    {
      std::lock_guard<std::mutex> hold(state->lock);
      const auto set = state->sets.find(frame.target);
      if (set == state->sets.end()) return false;
      state->seen.push_back(seen);
      const size_t number = state->counts[frame.target]++;
      RecordSetScript::Answer answer;
      if (const auto scripted = set->second.answers.find(number); scripted != set->second.answers.end()) {
        answer = scripted->second;
      }
      auto [first, count] = Window(set->second, seen.direction, seen.position, seen.rows);
      switch (answer.kind) {
        case RecordSetScript::Answer::Kind::kError:
          code = kErrorCode;
          reply.U32(answer.code).StrA(answer.message);
          break;
        case RecordSetScript::Answer::Kind::kNoRows:
          reply.Bool(false);
          break;
        case RecordSetScript::Answer::Kind::kRaw:
          reply.Raw(answer.params);
          break;
        case RecordSetScript::Answer::Kind::kTooMany:
          count = seen.rows + 1;
          first = 1;
          [[fallthrough]];
        case RecordSetScript::Answer::Kind::kRows:
          if (count == 0) {
            reply.Bool(false);
            break;
          }
          reply.Bool(true).U32(static_cast<uint32_t>(count));
          for (size_t i = 0; i < count; ++i) {
            const auto& records = set->second.records;
            reply.Raw(records[std::min(first - 1 + i, records.size() - 1)]);
          }
          break;
      }
    }
    ioConversation.Send(EncodePlain(reply.ToFrame(frame.target, code, 0x378), inWideIds));
    return true;
  };
}

std::vector<FetchSeen> RowFetchPeer::Seen() const {
  std::lock_guard<std::mutex> hold(mState->lock);
  return mState->seen;
}

size_t RowFetchPeer::Count(uint64_t inHandle) const {
  std::lock_guard<std::mutex> hold(mState->lock);
  const auto found = mState->counts.find(inHandle);
  return found == mState->counts.end() ? 0 : found->second;
}

void RowFetchPeer::ClearSeen() {
  std::lock_guard<std::mutex> hold(mState->lock);
  mState->seen.clear();
}

}  // namespace peer
