// Receiving a file from the server: the first chunk protocol, and the second with its
// readiness exchange. The file is written in order from offset 0 and removed unless it arrived
// whole.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/File.h"
#include "platform/os/File.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/FileTransfer.h"

namespace zel {

namespace {

// Closes the file and removes it from the disk; raises nothing.
void Discard(I_File& inFile, const smart_ptr<I_Location>& inLocation) noexcept {
  inFile.Close();
  try {
    int error = 0;
    os::RemoveFile(inLocation->get_Path().toUtf8(), error);
  } catch (...) {
    // No memory for the path: the partial file stays, and the transfer's own error is what
    // the caller needs to see.
  }
}

}  // namespace

// The file being received: appended to in order, closed when it goes, and removed from the
// disk unless Keep() said it arrived whole.
class FileTransfer::ReceivedFile : noncopyable {
 public:
  ReceivedFile(smart_ptr<I_File> inFile, smart_ptr<I_Location> inLocation)
      : mFile(std::move(inFile)), mLocation(std::move(inLocation)) {}
  ~ReceivedFile() {
    if (!mFile) return;
    if (mKept) {
      mFile->Close();
    } else {
      Discard(*mFile, mLocation);
    }
  }
  bool IsOpen() const { return static_cast<bool>(mFile); }
  void Append(const char* inBytes, uint32_t inCount) {
    if (inCount == 0) return;
    mFile->Write(inBytes, mAt, inCount);
    mAt += inCount;
  }
  void Keep() { mKept = true; }

 private:
  smart_ptr<I_File> mFile;
  smart_ptr<I_Location> mLocation;
  uint64_t mAt = 0;
  bool mKept = false;
};

// Writes a chunk's bytes into the file and answers the chunk: 79, or inRefusal when the file
// cannot take them. After 87 the final reply is read (within the time-out) and the error kept
// for after it; after the abort 69 the error is raised at once.
FileTransfer::ChunkEnd FileTransfer::TakeChunk(PacketRcv& ioFrame, ReceivedFile& ioFile,
                                               std::vector<char>& ioBlock,
                                               const smart_ptr<I_Location>& inLocation,
                                               uint32_t inRefusal) {
  uint64_t stillToCome = 0;
  ioBlock.resize(ReadChunkHeader(ioFrame, stillToCome));
  const auto count = static_cast<uint32_t>(ioBlock.size());
  ioFrame.ReadBytes(ioBlock.data(), count);
  try {
    if (!ioFile.IsOpen()) std::rethrow_exception(mLocalError);  // it could not be made
    ioFile.Append(ioBlock.data(), count);
  } catch (...) {
    KeepLocalError(inLocation);
    if (inRefusal == transfer::kAbort) {
      // The first protocol ends with the abort: the server sends nothing after it.
      SendAbort();
      std::rethrow_exception(std::exchange(mLocalError, nullptr));
    }
    SendAnswer(inRefusal);
    mFinalReply = ReceiveFrameAfterRefusal();
    return ChunkEnd::kFailed;
  }
  SendAnswer(transfer::kAcknowledge);
  if (stillToCome != 0) return ChunkEnd::kMore;
  ioFile.Keep();
  return ChunkEnd::kComplete;
}

// The caller has sent its request; the server sends chunks, each answered with 79. A frame
// that is not a chunk is the server's final reply (an error, or 79 without the rest of the
// file), which ends the exchange. A file that cannot be made or written is announced with the
// abort frame at the next chunk, and its error is raised at once: nothing follows the abort.
bool FileTransfer::ReceiveFileInChunks(smart_ptr<I_Location> inFile) {
  smart_ptr<I_File> created;
  try {
    created = MakeReceivedFile(inFile);
  } catch (...) {
    KeepLocalError(inFile);
  }
  ReceivedFile file(std::move(created), inFile);
  std::vector<char> block;
  for (;;) {
    std::unique_ptr<PacketRcv> frame;
    try {
      frame = ReceiveFrame();
    } catch (...) {
      mInput->MarkBroken();  // the rest of the file would be taken as replies
      throw;
    }
    if (frame->get_Command() != transfer::kChunk) {
      mFinalReply = std::move(frame);
      Refused(inFile);
      return false;
    }
    const ChunkEnd end = TakeChunk(*frame, file, block, inFile, transfer::kAbort);
    if (end != ChunkEnd::kMore) return end == ChunkEnd::kComplete;
  }
}

// The file a download writes: made or emptied, or with CreateNewFilesOnly made only where
// nothing of its name exists (no symbolic link followed). A name found taken there, though the
// caller saw it free (something put there since), fails as a taken name does: 0x59503 with
// the file's name.
smart_ptr<I_File> FileTransfer::MakeReceivedFile(const smart_ptr<I_Location>& inFile) const {
  if (!mCreateNew) return transfer::OpenLocalFile(inFile, true);
  if (!inFile) throw xOSFileError(err::kTransferNoLocation, "null");
  smart_ptr<FileWin> file(new FileWin);
  file->put_Location(inFile);
  try {
    file->CreateNew();
  } catch (const xException&) {
    if (os::NameTaken(inFile->get_Path().toUtf8())) {
      throw xOSFileError(err::kFileMissing, inFile->get_FileName(), nullptr);
    }
    throw;
  }
  return smart_ptr<I_File>(file.get());
}

// Reads whether the server is ready to send; when it is, makes the file. Answers 79, or 87
// when the file could not be made: a 79 would announce a file the client cannot take, so the
// refusal keeps the server from sending its chunks. The final reply is then read within the
// time-out, and the error kept for after it.
smart_ptr<I_File> FileTransfer::ReceiveFile_Open(smart_ptr<I_Location> inFile) {
  const bool ready = ReceiveFrame()->get_Command() == transfer::kAcknowledge;
  smart_ptr<I_File> file;
  if (ready) {
    try {
      file = MakeReceivedFile(inFile);
    } catch (...) {
      KeepLocalError(inFile);
    }
  } else {
    Refused(inFile);
  }
  try {
    SendAnswer(ready && !file ? transfer::kRefuse : transfer::kAcknowledge);
  } catch (...) {
    if (file) Discard(*file, inFile);
    throw;
  }
  if (ready && !file) mFinalReply = ReceiveFrameAfterRefusal();
  return file;
}

// After the readiness exchange, chunks each answered with 79. Any other frame where a chunk is
// due, and a chunk that cannot be written, is answered with 87 (the frame is never read as a
// chunk); the final reply follows, read within the time-out.
bool FileTransfer::ReceiveFileInChunks2(smart_ptr<I_Location> inFile) {
  ReceivedFile file(ReceiveFile_Open(inFile), inFile);
  if (!file.IsOpen()) return false;
  std::vector<char> block;
  for (;;) {
    std::unique_ptr<PacketRcv> frame = ReceiveFrame();
    if (frame->get_Command() != transfer::kChunk) {
      SendAnswer(transfer::kRefuse);
      Refused(inFile);
      mFinalReply = ReceiveFrameAfterRefusal();
      return false;
    }
    const ChunkEnd end = TakeChunk(*frame, file, block, inFile, transfer::kRefuse);
    if (end != ChunkEnd::kMore) return end == ChunkEnd::kComplete;
  }
}

}  // namespace zel
