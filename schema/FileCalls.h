// The wire forms that the hand-written file operations of tables and databases share. A file
// travels by the server's level: below 850 inside the request or the final reply (u64 size,
// the bytes), from 850 in chunk frames between the request and the final reply (FileTransfer.h);
// from 872 a request that sends a file also names it by its path.
//
// A null location is refused with xOSFileError 0x59502 "null", and a file to send that does
// not exist with 0x59503 and its path, before anything is sent. A transfer that failed on the
// client's side is raised once the final reply has passed its check, never taken for success.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/Mutex.h"
#include "platform/core/SmartPtr.h"
#include "platform/files/I_Location.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/FileTransfer.h"
#include "runtime/remote/RemoteCall.h"
#include "schema/LocationCalls.h"

namespace zel {

inline constexpr uint16_t kFilePathLevel = 872;  // from here a request names its file's path

// Refuses a file to send that is null (0x59502 "null") or does not exist (0x59503, its path).
void RequireFileToSend(const smart_ptr<I_Location>& inFile);

namespace arg {

// The file's whole contents when the server takes files inside the request (below level 850),
// nothing from 850, where the file follows the request in chunks. Stands for no parameter of
// the slot: the transfer carries the location.
class ContentsBelow850 {
 public:
  using Params = remote::Types<>;
  explicit ContentsBelow850(const smart_ptr<I_Location>& inFile) : mFile(inFile) {}
  void Check(const OC_Connectable_Imp&) const { RequireLocation(mFile); }
  void Put(I_PacketSnd& ioPacket, const OC_Connectable_Imp& inCaller) const {
    if (FileFormFor(inCaller.Connection()->get_ServerVersion()) == FileForm::kContents) {
      WriteFileContents(&ioPacket, mFile);
    }
  }

 private:
  const smart_ptr<I_Location>& mFile;
};

// The file's path as a String from level 872, nothing below. Stands for no parameter either.
class PathFrom872 {
 public:
  using Params = remote::Types<>;
  explicit PathFrom872(const smart_ptr<I_Location>& inFile) : mFile(inFile) {}
  void Check(const OC_Connectable_Imp&) const { RequireLocation(mFile); }
  void Put(I_PacketSnd& ioPacket, const OC_Connectable_Imp& inCaller) const {
    if (inCaller.Connection()->get_ServerVersion() >= kFilePathLevel) {
      ioPacket.PutString(mFile->get_Path());
    }
  }

 private:
  const smart_ptr<I_Location>& mFile;
};

// A parameter of the slot that does not travel: the operation only lets go of it.
template <class T>
struct Unsent {
  using Params = remote::Types<T>;
  void Put(I_PacketSnd&) const {}
};

}  // namespace arg

// The transfer of an operation that has no form with the file inside the request: the second
// chunk protocol from level 871, the first one at every lower level.
struct UploadInChunksFrom {
  smart_ptr<I_Location> mFile;
  void operator()(FileTransfer& ioTransfer) const {
    ioTransfer.Upload(mFile, ioTransfer.ServerForm() == FileForm::kChunks2 ? FileForm::kChunks2
                                                                           : FileForm::kChunks);
  }
};

// The call of an operation that sends the file at its slot's first location, through the call
// helper: the file is refused before anything is sent when it is null or missing; the arguments
// stand for the slot's other parameters (ContentsBelow850 and PathFrom872 for none).
template <auto Slot, class Shape = NaturalShape<Slot>, class Form = LockHeld, class Part,
          class Transfer, class... Args>
typename ResultShape<Shape>::Type CallSendingFile(const Part* inPart, uint32_t inMethod,
                                                  const smart_ptr<I_Location>& inFile,
                                                  Transfer&& inTransfer, const Args&... inArgs) {
  RequireFileToSend(inFile);
  return CallWithTransfer<Slot, Shape, Form>(inPart, inMethod, std::forward<Transfer>(inTransfer),
                                             inArgs...);
}

// The call of an operation whose file comes down into the location: from level 850 in chunks
// before the final reply, below 850 inside it, ahead of the result. Every level of the
// connection lock is released from the final reply to the end (and taken back, also on an
// error); the arguments stand for the slot's other parameters.
template <auto Slot, class Shape = NaturalShape<Slot>, class Part, class... Args>
typename ResultShape<Shape>::Type CallReceivingFile(const Part* inPart, uint32_t inMethod,
                                                    const smart_ptr<I_Location>& inLocation,
                                                    const Args&... inArgs) {
  remote_detail::CheckOperation<Slot, Shape, true, Part, Args...>();
  static_assert(!kMakesObjects<Shape> && !std::is_same_v<Shape, String>,
                "objects and Strings are read under the lock");
  RequireLocation(inLocation);
  RemoteExchange exchange(*inPart, inMethod);
  (arg::CheckArg(inArgs, *inPart), ...);
  (arg::PutArg(exchange.Request(), inArgs, *inPart), ...);
  exchange.Send();
  const FileForm form = FileFormFor(exchange.Connection().get_ServerVersion());
  std::optional<FileTransfer> transfer;
  if (form == FileForm::kContents) {
    exchange.Receive();
  } else {
    transfer.emplace(exchange.Connection());
    transfer->Download(inLocation, form);
    exchange.AdoptReply(transfer->ReceiveFinalReply());
  }
  ReleaseAllLevels released(exchange.Lock());
  exchange.Check();
  if (transfer) {
    transfer->RaiseFailure();
  } else {
    ReadFileContents(&exchange.Reply().mPacket, inLocation);
  }
  return ResultShape<Shape>::Read(exchange.Reply());
}

// Diagnose to a location, of a table or a database: i16 level, bool whether a location was
// given (null means none); the reply, read with every level of the lock released, is the bool,
// then, when a location was given, the report's file contents, written into it at every level.
bool CallDiagnose(const OC_Connectable_Imp& inPart, uint32_t inMethod,
                  const smart_ptr<I_Location>& inLocation, uint16_t inLevel);

}  // namespace zel
