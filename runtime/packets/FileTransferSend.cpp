// Sending a file to the server: the first chunk protocol, and the second with its readiness
// exchange.
#include <algorithm>
#include <exception>
#include <vector>

#include "runtime/errors/Errors.h"
#include "runtime/packets/FileTransfer.h"
#include "runtime/packets/LocalFile.h"

namespace zel {

// The chunks of an open file, each answered by the server; anything but 79 ends the transfer
// (the final reply follows). What a local read error does depends on the protocol: the first
// leaves the server waiting for a chunk, so the stream is broken before the error passes on;
// the second answers with a refusal instead of the chunk and keeps the error for later.
bool FileTransfer::SendChunks(I_File& inFile, const smart_ptr<I_Location>& inLocation,
                              bool inCanRefuse) {
  std::vector<char> block;
  uint64_t left = 0;
  for (uint64_t offset = 0;; offset += block.size()) {
    try {
      if (offset == 0) left = inFile.get_Length();
      block.assign(std::min<uint64_t>(left, kFileChunkSize), 0);
      ReadWhole(inFile, inLocation->get_Path(), block.data(), offset,
                static_cast<uint32_t>(block.size()));
    } catch (...) {
      if (!inCanRefuse) {
        mInput->MarkBroken();
        throw;
      }
      KeepLocalError(inLocation);
      SendAnswer(transfer::kRefuse);
      ReceiveFrameAfterRefusal();  // the server's answer; its final reply follows
      return false;
    }
    const auto count = static_cast<uint32_t>(block.size());
    left -= count;
    SendChunk(block.data(), count, left);
    if (ReceiveFrame()->get_Command() != transfer::kAcknowledge) {
      Refused(inLocation);
      return false;
    }
    if (left == 0) return true;
  }
}

// The caller has sent its request.
bool FileTransfer::SendFileInChunks(smart_ptr<I_Location> inFile) {
  smart_ptr<I_File> file;
  try {
    file = transfer::OpenLocalFile(inFile, false);
  } catch (...) {
    mInput->MarkBroken();
    throw;
  }
  ClosesFile closing(*file);
  return SendChunks(*file, inFile, false);
}

// Answers the server's request for the file with 79 (open) or 87 (it cannot be had), then
// reads whether the server is ready. The local error is kept for after the final reply.
smart_ptr<I_File> FileTransfer::SendFile_Open(smart_ptr<I_Location> inFile) {
  smart_ptr<I_File> file;
  try {
    file = transfer::OpenLocalFile(inFile, false);
  } catch (...) {
    KeepLocalError(inFile);
  }
  try {
    SendAnswer(file ? transfer::kAcknowledge : transfer::kRefuse);
    const std::unique_ptr<PacketRcv> answer = file ? ReceiveFrame() : ReceiveFrameAfterRefusal();
    if (answer->get_Command() != transfer::kAcknowledge && file) {
      file->Close();
      file = nullptr;
      Refused(inFile);
    }
  } catch (...) {
    if (file) file->Close();
    throw;
  }
  return file;
}

bool FileTransfer::SendFileInChunks2(smart_ptr<I_Location> inFile) {
  smart_ptr<I_File> file = SendFile_Open(inFile);
  if (!file) return false;
  ClosesFile closing(*file);
  return SendChunks(*file, inFile, true);
}

}  // namespace zel
