// Files moving between the client's disk and the server on a connection's streams: inside the
// request or reply below level 850, else in acknowledged chunk frames, from 871 after a
// readiness exchange. Every frame of an exchange goes to target 0 with version 0x300.
//
//   chunk            either side   15   u32 n; u64 bytes still to come after it; n raw bytes
//   acknowledgement  either side   79   no parameters (also "ready" in the readiness exchange)
//   refusal          the client    87   no parameters
//   abort            the client    69   a download under the first chunk protocol
//
// A transfer that fails on the client's side keeps the exchange in step with the server (the
// refusal or the abort answers the frame the server waits on). After a refusal the server's
// next frame is awaited within the connection's time-out, and the failure is raised once the
// final reply has arrived and passed its check; after the abort, which ends the exchange,
// nothing is read and the failure is raised at once. A partly received file is removed.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/compress/ZipCompressor.h"
#include "platform/core/Noncopyable.h"
#include "platform/core/SmartPtr.h"
#include "platform/files/I_File.h"
#include "platform/files/I_Location.h"
#include "platform/streams/Stream.h"
#include "runtime/packets/PacketRcv.h"

namespace zel {

class I_Connection;

inline constexpr uint32_t kFileChunkSize = 102400;  // 0x19000: the largest chunk the client sends

// Commands of the frames of an exchange.
namespace transfer {
inline constexpr uint32_t kChunk = 15;
inline constexpr uint32_t kAcknowledge = 79;
inline constexpr uint32_t kRefuse = 87;
inline constexpr uint32_t kAbort = 69;
inline constexpr uint16_t kVersion = 0x300;

// The local file of a transfer, created (emptied) for receiving or opened for sending. A null
// location raises 0x59502 "null"; the file's own errors pass.
smart_ptr<I_File> OpenLocalFile(const smart_ptr<I_Location>& inLocation, bool inCreate);
}  // namespace transfer

// How a server of a level takes and gives files.
enum class FileForm : uint8_t {
  kContents,  // below 850: inside the request or the reply (the file-contents value)
  kChunks,    // 850 to 870: chunk frames between the request and its reply
  kChunks2,   // from 871: a readiness exchange, then chunk frames
};
FileForm FileFormFor(uint16_t inServerVersion);

// One file's exchange on a connection. The caller holds the connection's lock from sending the
// request until the final reply has been received.
class FileTransfer : noncopyable {
 public:
  // The connection's streams, compressor and handle width.
  explicit FileTransfer(I_Connection& inConnection);
  ~FileTransfer();

  // What follows a request just sent: the chunk routine of the form (nothing for kContents,
  // whose file travels inside the request or the reply). False when the file did not go
  // through; RaiseFailure tells why.
  bool Upload(smart_ptr<I_Location> inFile, FileForm inForm);
  bool Download(smart_ptr<I_Location> inFile, FileForm inForm);
  // The form the connection's server takes and gives files in.
  FileForm ServerForm() const;
  // From now on a received file is made only where nothing of its name exists yet, and a
  // symbolic link in its place is never followed: the name taken fails like a file that cannot
  // be made, and nothing already there is emptied or removed.
  void CreateNewFilesOnly() noexcept { mCreateNew = true; }

  // The chunk routines, each after the caller's request. The senders read the file in chunks
  // of kFileChunkSize; the last carries the rest, and a file of 0 bytes is one chunk of 0.
  bool SendFileInChunks(smart_ptr<I_Location> inFile);
  bool SendFileInChunks2(smart_ptr<I_Location> inFile);
  bool ReceiveFileInChunks(smart_ptr<I_Location> inFile);
  bool ReceiveFileInChunks2(smart_ptr<I_Location> inFile);
  // The readiness exchanges of the second protocol: the open (or created) file, or null when
  // the file could not be had or the server is not ready.
  smart_ptr<I_File> SendFile_Open(smart_ptr<I_Location> inFile);
  smart_ptr<I_File> ReceiveFile_Open(smart_ptr<I_Location> inFile);

  // The request's final reply, not yet checked: the server's reply that already ended the
  // exchange where a chunk was due, or else the next frame.
  std::unique_ptr<PacketRcv> ReceiveFinalReply();
  // For after the final reply passed its check: raises why the file did not go through (the
  // local file's error, or 0x59504 when the server refused it); nothing when it did.
  void RaiseFailure();

 private:
  class ReceivedFile;
  enum class ChunkEnd { kMore, kComplete, kFailed };

  bool SendChunks(I_File& inFile, const smart_ptr<I_Location>& inLocation, bool inCanRefuse);
  ChunkEnd TakeChunk(PacketRcv& ioFrame, ReceivedFile& ioFile, std::vector<char>& ioBlock,
                     const smart_ptr<I_Location>& inLocation, uint32_t inRefusal);
  std::unique_ptr<PacketRcv> ReceiveFrame();
  // The server's frame after the client's 87, within the connection's time-out; a time-out
  // breaks the stream and raises 0x6050A.
  std::unique_ptr<PacketRcv> ReceiveFrameAfterRefusal();
  smart_ptr<I_File> MakeReceivedFile(const smart_ptr<I_Location>& inFile) const;
  void SendAnswer(uint32_t inCommand);
  void SendAbort();
  void SendChunk(const char* inBytes, uint32_t inCount, uint64_t inStillToCome);
  // Reads a chunk's header and checks its byte count against the frame; the bytes are left
  // at the cursor. A count beyond the frame breaks the stream and raises 0x82515.
  uint32_t ReadChunkHeader(PacketRcv& ioFrame, uint64_t& outStillToCome);
  void Refused(const smart_ptr<I_Location>& inFile);
  void KeepLocalError(const smart_ptr<I_Location>& inFile);

  I_Connection& mConnection;
  smart_ptr<I_IStream> mInput;
  smart_ptr<I_OStream> mOutput;
  smart_ptr<ZipCompressor> mCompressor;
  bool mWideIds;
  std::unique_ptr<PacketRcv> mFinalReply;  // the server ended the exchange with it
  std::exception_ptr mLocalError;          // raised once the final reply is in
  bool mRefused = false;
  bool mCreateNew = false;
  String mPath;  // of the file that failed
};

// The transfers a remote call runs between its request and its final reply
// (CallWithTransfer): the file sent after the request, or received before the final reply, in
// the server's form unless a form is given.
struct UploadFrom {
  smart_ptr<I_Location> mFile;
  std::optional<FileForm> mForm = std::nullopt;
  void operator()(FileTransfer& ioTransfer) const {
    ioTransfer.Upload(mFile, mForm.value_or(ioTransfer.ServerForm()));
  }
};
struct DownloadInto {
  smart_ptr<I_Location> mFile;
  std::optional<FileForm> mForm = std::nullopt;
  void operator()(FileTransfer& ioTransfer) const {
    ioTransfer.Download(mFile, mForm.value_or(ioTransfer.ServerForm()));
  }
};

// The rest of a request that carries a file, after its Send: the transfer in the form, the
// final reply received and checked for 79 by the connection, then the transfer's failure
// raised. Returns the final reply, read up to its results. RunUpload sends nothing for
// kContents (the file went inside the request); RunDownload receives nothing extra for it (the
// caller reads the file contents from the reply).
std::unique_ptr<PacketRcv> RunUpload(I_Connection& inConnection, smart_ptr<I_Location> inFile,
                                     FileForm inForm);
std::unique_ptr<PacketRcv> RunDownload(I_Connection& inConnection, smart_ptr<I_Location> inFile,
                                       FileForm inForm);

// The connection's own file operations (I_Connection slots 39 and 40), always in the second
// chunk protocol, under the connection's lock from the request to the final reply.
// UploadFile: system method 22 with u32 inKind and the file's name; refuses a null location
// (0x59502 "null"), a missing file (0x59503, its path) and a server of level 0x373 or less
// (0xA000 "Too old oServer") before anything is sent. DownloadFile: system method 24 with the
// two Strings, into the target location; with inCreateNew the target is made only where nothing
// of its name exists (FileTransfer::CreateNewFilesOnly).
void UploadConnectionFile(I_Connection& inConnection, smart_ptr<I_Location> inFile,
                          uint32_t inKind);
void DownloadConnectionFile(I_Connection& inConnection, const String& inRemote,
                            const String& inName, smart_ptr<I_Location> inTarget,
                            bool inCreateNew = false);

}  // namespace zel
