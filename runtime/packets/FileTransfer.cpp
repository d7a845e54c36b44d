// What every file exchange shares: its frames, the final reply, the failure kept for after it,
// and the two entry points for operations that carry a file.
#include "runtime/packets/FileTransfer.h"

#include <string>
#include <utility>

#include "platform/connection/I_Connection.h"
#include "platform/files/File.h"
#include "runtime/net/Socket_Stream_T.h"
#include "runtime/net/StreamDeadline.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/PacketSnd.h"

namespace zel {

namespace {
constexpr uint16_t kFirstChunkLevel = 850;   // chunk frames from here
constexpr uint16_t kReadinessLevel = 871;    // the readiness exchange from here
}  // namespace

FileForm FileFormFor(uint16_t inServerVersion) {
  if (inServerVersion < kFirstChunkLevel) return FileForm::kContents;
  if (inServerVersion < kReadinessLevel) return FileForm::kChunks;
  return FileForm::kChunks2;
}

smart_ptr<I_File> transfer::OpenLocalFile(const smart_ptr<I_Location>& inLocation, bool inCreate) {
  if (!inLocation) throw xOSFileError(err::kTransferNoLocation, "null");
  smart_ptr<I_File> file = CreateFileA(inLocation);
  if (inCreate) {
    file->Create();
  } else {
    file->Open();
  }
  return file;
}

FileTransfer::FileTransfer(I_Connection& inConnection)
    : mConnection(inConnection),
      mInput(inConnection.get_InputStream()),
      mOutput(inConnection.get_OutputStream()),
      mCompressor(inConnection.get_Compressor()),
      mWideIds(inConnection.get_WideIDs()) {
  if (!mInput || !mOutput) throw xStreamError(err::kReceive, u"not connected");
}

FileTransfer::~FileTransfer() = default;

bool FileTransfer::Upload(smart_ptr<I_Location> inFile, FileForm inForm) {
  switch (inForm) {
    case FileForm::kContents: return true;
    case FileForm::kChunks: return SendFileInChunks(std::move(inFile));
    case FileForm::kChunks2: return SendFileInChunks2(std::move(inFile));
  }
  return false;
}

bool FileTransfer::Download(smart_ptr<I_Location> inFile, FileForm inForm) {
  switch (inForm) {
    case FileForm::kContents: return true;
    case FileForm::kChunks: return ReceiveFileInChunks(std::move(inFile));
    case FileForm::kChunks2: return ReceiveFileInChunks2(std::move(inFile));
  }
  return false;
}

FileForm FileTransfer::ServerForm() const { return FileFormFor(mConnection.get_ServerVersion()); }

std::unique_ptr<PacketRcv> FileTransfer::ReceiveFrame() {
  auto frame = std::make_unique<PacketRcv>(mInput.get(), nullptr, mCompressor, mWideIds);
  frame->Receive();
  return frame;
}

// A server that does not expect the refusal at that point of the exchange may never answer
// it. The answer is therefore awaited, as a whole, no longer than the connection's time-out, on
// a plain socket as on a TLS one; when that fails, the stream is broken, since an answer
// arriving later would be taken for the next call's reply.
std::unique_ptr<PacketRcv> FileTransfer::ReceiveFrameAfterRefusal() {
  StreamDeadline bound;
  if (const SOCK_Stream* endpoint = SocketEndpointOf(mInput.get()); endpoint && endpoint->timeout()) {
    bound.Bind(*mInput, Deadline::After(*endpoint->timeout()));
  }
  try {
    return ReceiveFrame();
  } catch (...) {
    mInput->MarkBroken();
    throw;
  }
}

// 79 or 87: a header of 26 bytes (30 with wide handles) and the trailer, nothing else.
void FileTransfer::SendAnswer(uint32_t inCommand) {
  PacketSnd answer(mOutput.get(), 0, inCommand, nullptr, mCompressor, transfer::kVersion, mWideIds);
  answer.Send();
}

// The same frame as an answer, made the way a frame whose header comes later is made.
void FileTransfer::SendAbort() {
  PacketSnd abort(mOutput.get(), nullptr, mCompressor, transfer::kVersion, mWideIds);
  abort.Restart(0, transfer::kAbort, transfer::kVersion);
  abort.Send();
}

// Three parameters: u32 n, u64 still to come, the n bytes (payload 12 + n).
void FileTransfer::SendChunk(const char* inBytes, uint32_t inCount, uint64_t inStillToCome) {
  PacketSnd chunk(mOutput.get(), 0, transfer::kChunk, nullptr, mCompressor, transfer::kVersion,
                  mWideIds);
  chunk.PutU32(inCount);
  chunk.PutU64(inStillToCome);
  chunk.PutBytes(inBytes, inCount);
  chunk.Send();
}

uint32_t FileTransfer::ReadChunkHeader(PacketRcv& ioFrame, uint64_t& outStillToCome) {
  try {
    const uint32_t count = ioFrame.ReadU32();
    outStillToCome = ioFrame.ReadU64();
    if (count > ioFrame.get_BytesLeft()) {
      const std::string message = "a chunk of " + std::to_string(count) + " bytes in a frame with " +
                                  std::to_string(ioFrame.get_BytesLeft()) + " left";
      throw xConnectionError(err::kMalformedFrame, String(message.c_str()), nullptr);
    }
    return count;
  } catch (const xConnectionError&) {
    // The server waits for an answer to a chunk the client cannot take: the exchange cannot
    // go on in step.
    mInput->MarkBroken();
    throw;
  }
}

void FileTransfer::Refused(const smart_ptr<I_Location>& inFile) {
  mRefused = true;
  if (inFile) mPath = inFile->get_Path();
}

void FileTransfer::KeepLocalError(const smart_ptr<I_Location>& inFile) {
  if (!mLocalError) mLocalError = std::current_exception();
  if (inFile) mPath = inFile->get_Path();
}

std::unique_ptr<PacketRcv> FileTransfer::ReceiveFinalReply() {
  if (mFinalReply) return std::move(mFinalReply);
  return ReceiveFrame();
}

void FileTransfer::RaiseFailure() {
  if (mLocalError) std::rethrow_exception(std::exchange(mLocalError, nullptr));
  if (mRefused) {
    mRefused = false;
    String message("The server did not take or give the whole file: ");
    message += mPath;
    throw xOSFileError(err::kTransferRefused, message, nullptr);
  }
}

namespace {

template <class Run>
std::unique_ptr<PacketRcv> RunTransfer(I_Connection& inConnection, Run&& inRun) {
  MutexLock hold(*inConnection.get_Mutex());
  FileTransfer transfer(inConnection);
  inRun(transfer);
  std::unique_ptr<PacketRcv> reply = transfer.ReceiveFinalReply();
  inConnection.CheckReply(reply.get(), transfer::kAcknowledge);
  transfer.RaiseFailure();
  return reply;
}

}  // namespace

std::unique_ptr<PacketRcv> RunUpload(I_Connection& inConnection, smart_ptr<I_Location> inFile,
                                     FileForm inForm) {
  return RunTransfer(inConnection, [&](FileTransfer& t) { t.Upload(std::move(inFile), inForm); });
}

std::unique_ptr<PacketRcv> RunDownload(I_Connection& inConnection, smart_ptr<I_Location> inFile,
                                       FileForm inForm) {
  return RunTransfer(inConnection, [&](FileTransfer& t) { t.Download(std::move(inFile), inForm); });
}

}  // namespace zel
