// The server's side of file transfers: uploads taken chunk by chunk, downloads sent chunk by
// chunk, in either protocol, with the refusals and wrong frames a script asks for.
#include "tests/peer/transfer_peer.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>

#include "tests/peer/peer_server.h"

namespace peer {

namespace {

constexpr uint16_t kTransferVersion = 0x300;
constexpr size_t kCompressAbove = 1024;

class Exchanger {
 public:
  Exchanger(Conversation& ioConversation, const TransferScript& inScript, bool inWideIds,
            Exchange& ioRecord)
      : mConversation(ioConversation), mScript(inScript), mWideIds(inWideIds), mRecord(ioRecord) {}

  void Run() {
    if (mScript.firstReply && mScript.firstError != 0) return SendError(mScript.firstError);
    if (mScript.firstReply) SendCode(79);
    if (mScript.direction == TransferScript::Direction::kUpload) {
      TakeUpload();
    } else {
      GiveDownload();
    }
  }

 private:
  bool Second() const { return mScript.form == TransferScript::Form::kChunks2; }

  void Send(const Frame& inFrame) {
    const bool compress = inFrame.params.size() > kCompressAbove;
    mConversation.Send(compress ? EncodeCompressed(inFrame, mWideIds) : EncodePlain(inFrame, mWideIds));
  }
  void SendCode(uint32_t inCode) { Send(ParamWriter(mWideIds).ToFrame(0, inCode, kTransferVersion)); }
  void SendChunk(const uint8_t* inBytes, size_t inCount, uint64_t inStillToCome, size_t inClaimed) {
    ParamWriter params(mWideIds);
    params.U32(static_cast<uint32_t>(inClaimed)).U64(inStillToCome).Raw({inBytes, inCount});
    Send(params.ToFrame(0, kChunkFrame, kTransferVersion));
  }
  void SendFinal() {
    if (mScript.finalError != 0) return SendError(mScript.finalError);
    ParamWriter params(mWideIds);
    if (!mScript.finalParams.empty()) params.Raw(mScript.finalParams);
    Send(params.ToFrame(0, 79, 0x378));
  }
  // The final reply that answers the client's 87, unless the script keeps silent: then the
  // connection stays open, unanswered, until the client closes it (or the stall's bound passes).
  void AfterRefusal() {
    if (!mScript.silentAfterRefusal) return SendFinal();
    mConversation.Stall();
    mConversation.Close();
  }
  void SendError(uint32_t inCode) {
    ParamWriter params(mWideIds);
    params.U32(inCode).StrA(mScript.finalMessage);
    Send(params.ToFrame(0, kErrorReply, 0x378));
  }

  // The client's next frame, kept; a chunk's parameters are read out.
  const ClientFrame& Read() {
    ClientFrame frame;
    frame.wire = mConversation.ReadFrame();
    frame.decoded = Decode(frame.wire, mWideIds);
    if (frame.command() == kChunkFrame) {
      ParamReader reader(frame.decoded.frame.params, mWideIds);
      frame.length = reader.U32();
      frame.stillToCome = reader.U64();
      frame.bytes = reader.Raw(std::min<size_t>(frame.length, reader.left()));
    }
    mRecord.frames.push_back(std::move(frame));
    return mRecord.frames.back();
  }
  void Unexpected(const ClientFrame& inFrame) {
    mRecord.problem = "unexpected frame " + std::to_string(inFrame.command());
  }

  void TakeUpload() {
    if (Second()) {
      const uint32_t clientReady = Read().command();
      if (clientReady != 79 && mScript.silentAfterRefusal) return AfterRefusal();
      SendCode(clientReady == 79 && mScript.ready ? 79 : kRefusalFrame);
      if (clientReady != 79 || !mScript.ready) return SendFinal();
    }
    for (size_t chunk = 0;; ++chunk) {
      const ClientFrame& frame = Read();
      if (Second() && frame.command() == kRefusalFrame) {  // the client could not read its file
        if (mScript.silentAfterRefusal) return AfterRefusal();
        SendCode(79);
        return SendFinal();
      }
      if (frame.command() != kChunkFrame) {
        Unexpected(frame);
        return SendFinal();
      }
      mRecord.received.insert(mRecord.received.end(), frame.bytes.begin(), frame.bytes.end());
      const bool last = frame.stillToCome == 0;
      if (mScript.refuseChunk == chunk) {
        SendCode(kRefusalFrame);
        return SendFinal();
      }
      SendCode(79);
      if (last) return SendFinal();
    }
  }

  void GiveDownload() {
    if (Second()) {
      SendCode(mScript.ready ? 79 : kRefusalFrame);
      const uint32_t answer = Read().command();
      if (!mScript.ready) return SendFinal();
      if (answer != 79) return AfterRefusal();
    }
    const Bytes& file = mScript.file;
    for (size_t chunk = 0, at = 0;; ++chunk) {
      const size_t count = std::min(mScript.chunkSize, file.size() - at);
      const uint64_t stillToCome = file.size() - at - count;
      if (chunk == mScript.insteadAt && mScript.instead != TransferScript::Instead::kChunk) {
        return GiveInstead(file.data() + at, count, stillToCome);
      }
      SendChunk(file.data() + at, count, stillToCome, count);
      const ClientFrame& answer = Read();
      if (answer.command() != 79) {
        if (answer.command() != (Second() ? kRefusalFrame : kAbortFrame)) Unexpected(answer);
        if (answer.command() == kAbortFrame) {  // the abort ends the exchange
          if (mScript.closeAfterAbort) mConversation.Close();
          return;
        }
        return AfterRefusal();
      }
      at += count;
      if (stillToCome == 0) return SendFinal();
    }
  }

  void GiveInstead(const uint8_t* inBytes, size_t inCount, uint64_t inStillToCome) {
    switch (mScript.instead) {
      case TransferScript::Instead::kFinalError:
        return SendFinal();
      case TransferScript::Instead::kAcknowledge:
      case TransferScript::Instead::kError: {
        if (mScript.instead == TransferScript::Instead::kError) {
          SendError(mScript.finalError);
        } else {
          SendCode(79);
        }
        const ClientFrame& answer = Read();
        if (answer.command() != kRefusalFrame) Unexpected(answer);
        return AfterRefusal();
      }
      case TransferScript::Instead::kOverlongChunk:
        return SendChunk(inBytes, inCount, inStillToCome, inCount + 10);
      case TransferScript::Instead::kChunk:
        break;
    }
  }

  Conversation& mConversation;
  const TransferScript& mScript;
  bool mWideIds;
  Exchange& mRecord;
};

}  // namespace

struct TransferPeer::State {
  mutable std::mutex lock;
  mutable std::condition_variable added;
  std::map<uint32_t, TransferScript> scripts;
  std::vector<Exchange> exchanges;
};

TransferPeer::TransferPeer() : mState(std::make_shared<State>()) {}

void TransferPeer::Script(uint32_t inCommand, TransferScript inScript) {
  std::lock_guard<std::mutex> hold(mState->lock);
  mState->scripts[inCommand] = std::move(inScript);
}

RequestHandler TransferPeer::Handler() {
  std::shared_ptr<State> state = mState;
  return [state](Conversation& ioConversation, const Decoded& inRequest, bool inWideIds) {
    TransferScript script;
    {
      std::lock_guard<std::mutex> hold(state->lock);
      const auto found = state->scripts.find(inRequest.frame.command);
      if (found == state->scripts.end()) return false;
      script = found->second;
    }
    Exchange record;
    record.request = inRequest.frame;
    const auto keep = [&] {
      std::lock_guard<std::mutex> hold(state->lock);
      state->exchanges.push_back(std::move(record));
      state->added.notify_all();
    };
    try {
      Exchanger(ioConversation, script, inWideIds, record).Run();
    } catch (...) {
      keep();
      throw;
    }
    keep();
    return true;
  };
}

std::vector<Exchange> TransferPeer::Exchanges(size_t inCount, std::chrono::seconds inWait) const {
  std::unique_lock<std::mutex> hold(mState->lock);
  mState->added.wait_for(hold, inWait, [&] { return mState->exchanges.size() >= inCount; });
  return mState->exchanges;
}

}  // namespace peer
