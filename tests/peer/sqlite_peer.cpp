// The server's side of the SQLite databases: the creation of a database and the reply parts
// its objects answer with.
#include "tests/peer/sqlite_peer.h"

#include <mutex>

#include "tests/peer/peer_server.h"
#include "tests/peer/session_script.h"

namespace peer::sqlite {

namespace {

constexpr uint32_t kTypeLong = 8;
constexpr uint32_t kTypeVarChar = 20;
constexpr uint16_t kCompareType = 0;

}  // namespace

void PutColumns(ParamWriter& ioReply, const std::vector<ColumnTexts>& inColumns) {
  ioReply.U32(static_cast<uint32_t>(inColumns.size()));
  for (size_t list = 0; list < 4; ++list) {
    for (const ColumnTexts& column : inColumns) ioReply.StrA(column[list]);
  }
}

void PutValue(ParamWriter& ioReply, const CellValue& inValue) {
  if (inValue.kind == CellValue::Kind::kAbsent) {
    ioReply.Bool(false);
    return;
  }
  const bool text = inValue.kind == CellValue::Kind::kVarChar;
  ioReply.Bool(true)
      .U32(text ? kTypeVarChar : kTypeLong)
      .U32(text ? 40 : 4)
      .Bool(true)
      .U16(kCompareType);
  ioReply.Bool(inValue.kind == CellValue::Kind::kNull);
  if (inValue.kind == CellValue::Kind::kLong) ioReply.I32(inValue.number);
  if (text) ioReply.StrA(inValue.text);
}

void PutRows(ParamWriter& ioReply, const std::vector<std::vector<CellValue>>& inRows) {
  ioReply.U32(static_cast<uint32_t>(inRows.size()));
  for (const std::vector<CellValue>& row : inRows) {
    ioReply.U32(static_cast<uint32_t>(row.size()));
    for (const CellValue& value : row) PutValue(ioReply, value);
  }
}

void PutClientCursor(ParamWriter& ioReply, uint64_t inHandle,
                     const std::vector<ColumnTexts>& inColumns,
                     const std::vector<std::vector<CellValue>>& inRows) {
  ioReply.Id(inHandle);
  PutColumns(ioReply, inColumns);
  PutRows(ioReply, inRows);
}

struct CreationPeer::State {
  mutable std::mutex lock;
  CreationScript script;
  std::vector<CreationSeen> seen;
};

CreationPeer::CreationPeer() : mState(std::make_shared<State>()) {}

void CreationPeer::Script(CreationScript inScript) {
  std::lock_guard<std::mutex> hold(mState->lock);
  mState->script = std::move(inScript);
}

RequestHandler CreationPeer::Handler() {
  return [state = mState](Conversation& ioConversation, const Decoded& inRequest, bool inWideIds) {
    const Frame& frame = inRequest.frame;
    if (frame.command != kCreateDatabase) return false;
    ParamReader request(frame.params, inWideIds);
    CreationSeen seen;
    seen.target = frame.target;
    seen.params = frame.params;
    seen.path = request.Str();
    seen.first = static_cast<int32_t>(request.U32());
    seen.second = static_cast<int32_t>(request.U32());
    CreationScript script;
    {
      std::lock_guard<std::mutex> hold(state->lock);
      state->seen.push_back(seen);
      script = state->script;
    }
    ParamWriter reply(inWideIds);
    if (script.errorCode != 0) {
      reply.U32(script.errorCode).StrA(script.errorMessage);
      ioConversation.Send(EncodePlain(reply.ToFrame(frame.target, kErrorReply), inWideIds));
    } else {
      ioConversation.Send(EncodePlain(reply.ToFrame(script.handle, kReplyOk), inWideIds));
    }
    return true;
  };
}

std::vector<CreationSeen> CreationPeer::Seen() const {
  std::lock_guard<std::mutex> hold(mState->lock);
  return mState->seen;
}

}  // namespace peer::sqlite
