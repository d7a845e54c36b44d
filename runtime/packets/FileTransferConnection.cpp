// The connection's UploadFile and DownloadFile: a session request, its first reply, the file
// in the second chunk protocol, and the final reply.
#include <utility>

#include "platform/connection/I_Connection.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/FileTransfer.h"
#include "runtime/packets/PacketSnd.h"

namespace zel {

namespace {

constexpr uint32_t kUploadFile = 22;    // system methods sent to the session
constexpr uint32_t kDownloadFile = 24;
constexpr uint16_t kLastRefusedLevel = 0x373;

// The request to the session, its first reply checked, then the file's exchange and the final
// reply, all under one hold of the connection's lock.
template <class PutArguments, class Exchange>
void RunSessionTransfer(I_Connection& inConnection, uint32_t inMethod, PutArguments&& inPut,
                        Exchange&& inExchange) {
  smart_ptr<I_Connection> connection(&inConnection);
  MutexLock hold(*inConnection.get_Mutex());
  FileTransfer transfer(inConnection);
  {
    PacketSnd request(inConnection.get_OutputStream().get(), inConnection.get_ConnectionID64(),
                      inMethod, connection);
    inPut(request);
    request.Send();
  }
  {
    PacketRcv reply(inConnection.get_InputStream().get(), connection);
    reply.Receive();
    inConnection.CheckReply(&reply, transfer::kAcknowledge);
  }
  inExchange(transfer);
  const std::unique_ptr<PacketRcv> reply = transfer.ReceiveFinalReply();
  inConnection.CheckReply(reply.get(), transfer::kAcknowledge);
  transfer.RaiseFailure();
}

}  // namespace

void UploadConnectionFile(I_Connection& inConnection, smart_ptr<I_Location> inFile,
                          uint32_t inKind) {
  if (!inFile) throw xOSFileError(err::kTransferNoLocation, "null");
  if (!inFile->get_Exists()) throw xOSFileError(err::kFileMissing, inFile->get_Path().c_strA());
  if (inConnection.get_ServerVersion() <= kLastRefusedLevel) {
    throw xFeatureError(err::kFeature, "Too old oServer");
  }
  RunSessionTransfer(
      inConnection, kUploadFile,
      [&](PacketSnd& ioRequest) {
        ioRequest.PutU32(inKind);
        const String name = inFile->get_FileName();
        if (inConnection.get_IsSingleByte()) {
          // The name's single-byte text read in the connection's encoding.
          ioRequest.PutString(String(name.c_strA(), name.length(), inConnection.get_Encoding()));
        } else {
          ioRequest.PutString(name);
        }
      },
      [&](FileTransfer& ioTransfer) { ioTransfer.SendFileInChunks2(inFile); });
}

void DownloadConnectionFile(I_Connection& inConnection, const String& inRemote,
                            const String& inName, smart_ptr<I_Location> inTarget,
                            bool inCreateNew) {
  RunSessionTransfer(
      inConnection, kDownloadFile,
      [&](PacketSnd& ioRequest) {
        ioRequest.PutString(inRemote);
        ioRequest.PutString(inName);
      },
      [&](FileTransfer& ioTransfer) {
        if (inCreateNew) ioTransfer.CreateNewFilesOnly();
        ioTransfer.ReceiveFileInChunks2(std::move(inTarget));
      });
}

}  // namespace zel
