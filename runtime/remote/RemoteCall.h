// The remote call, written once for every stub: lock, request, arguments, send, reply, check,
// result, unlock. A stub operation is one line that names its interface slot, its method id
// and its arguments with their wire forms (RemoteArgs.h); a slot that returns anything but
// void, a number or a String also names its result shape (RemoteResults.h):
//
//   class OC_Gen_Table : public I_Table, public OC_Connectable_Imp {
//    public:
//     static constexpr uint32_t kGetName = 0x...;  // one id per operation, and the interface's
//     ...                                          // method table (RemoteSlots.h) lists them
//     const String& get_Name() override { return Call<&I_Table::get_Name>(this, kGetName); }
//     uint32_t get_RecordCount() override {
//       return Call<&I_Table::get_RecordCount>(this, kGetRecordCount);
//     }
//     void put_Name(const String& inName) override {
//       Call<&I_Table::put_Name>(this, kPutName, inName);
//     }
//     smart_ptr<I_Field> get_Field(const char* inName) override {
//       return Call<&I_Table::get_Field, Object<MakeFieldProxy>>(this, kGetFieldA,
//                                                               arg::TextA(inName));
//     }
//     void DropField(smart_ptr<I_Field> inField) override {
//       Call<&I_Table::DropField>(this, kDropField, arg::Proxy(inField, "inField"));
//     }
//     void put_Source(smart_ptr<I_Cursor> inSource) override {  // the Part sends a null or
//       Call<&I_Table::put_Source>(this, kPutSource, arg::ProxyOrZero(inSource));  // foreign 0
//     }
//     smart_ptr<ArrayOfClasses<String>> get_Names() override {
//       return Call<&I_Table::get_Names, Compound<ReadStringArray>>(this, kGetNames);
//     }
//     void put_Title(const char* inTitle) override {   // an overloaded slot
//       Call<Overload<const char*>(&I_Table::put_Title)>(this, kPutTitleA, arg::TextA(inTitle));
//     }
//     bool get_IsLocal() override { return local::False(); }   // answered here (LocalBodies.h)
//   };
//
// At compile time each line is held to its slot: the stub answers the slot's interface; the
// shape returns exactly the slot's return type (a 4-byte read in an i16 slot, or a maker of
// another interface than the slot's smart_ptr, does not compile); and the arguments, in order,
// stand for exactly the slot's parameters (an i32 for an i16 parameter, or a literal 0 for a
// u64 one, does not compile).
//
// Two variants share the same steps:
//   Call<&I_X::Slot, Shape, LevelsReleased>(...)
//                                      every level of the connection lock, the caller's too, is
//                                      released from the arrival of the reply to the end, and
//                                      taken back to its depth afterwards, also on an error.
//                                      Object shapes are refused here at compile time: handles
//                                      are resolved and makers run under the lock
//   CallWithTransfer<&I_X::Slot>(this, kId, DownloadInto(file), args...)
//                                      runs a file transfer (FileTransfer.h: UploadFrom,
//                                      DownloadInto, or any callable taking FileTransfer&)
//                                      between sending the request and its final reply, under
//                                      the lock. The final reply is the frame that ended the
//                                      exchange (the server's error where a chunk was due) or
//                                      the next one; it is checked as usual, and only then is
//                                      a failure on the client's side raised (a file that could
//                                      not be read or written, a refusal).
//                                      CallWithTransfer<&I_X::Slot, Shape, LevelsReleased>
//                                      releases after the final reply as above. The transfer
//                                      carries the slot's first smart_ptr<I_Location>
//                                      parameter: the arguments after it stand for all the
//                                      others (a second location among them)
//
// The steps: enter the connection lock once; build the request to the part's handle with the
// method id; put the arguments in order; send; receive the reply; check its code (79, else the
// server's error is raised as xConnectionError); read the result. Every way out, normal or by
// an exception, destroys the reply and the request and leaves the one level entered. Nothing
// is caught. A proxy with no connection or streams raises xFeatureError 0xA000 and sends
// nothing.
//
// A hand-written operation whose steps differ (another reply code, a reply it does not check,
// arguments that depend on the protocol level) runs the same steps through RemoteExchange:
//
//   RemoteExchange exchange(*this, kFieldList);   // lock, request to this part's handle
//   arg::PutArg(exchange.Request(), inFirst);     // any arguments, in order
//   exchange.Send();
//   exchange.Receive();
//   ReleaseAllLevels released(exchange.Lock());
//   exchange.Check(9);                            // a field-list reply
//   ... read from exchange.Reply().mPacket ...
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/compress/ZipCompressor.h"
#include "platform/core/Mutex.h"
#include "platform/core/Noncopyable.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/RemoteArgs.h"
#include "runtime/remote/RemoteResults.h"
#include "runtime/packets/FileTransfer.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"

namespace zel {

inline constexpr uint32_t kReplyOk = 79;

// Lock forms of a call.
struct LockHeld {};        // the one level is held to the end
struct LevelsReleased {};  // every level is released while the reply is checked and read

// One exchange of a call on a part: the level of the lock it holds, its request and its
// reply. Made, it has entered the lock and begun the request; gone, it has left that level,
// after the reply and the request.
class RemoteExchange : noncopyable {
 public:
  RemoteExchange(const OC_Connectable_Imp& inPart, uint32_t inMethod);

  PacketSnd& Request() noexcept { return mRequest; }
  void Send() { mRequest.Send(); }
  void Receive() { mReply.Receive(); }
  // Takes a reply that arrived by another road (the final reply of a file transfer) as this
  // exchange's reply.
  void AdoptReply(std::unique_ptr<PacketRcv> inReply) noexcept { mAdopted = std::move(inReply); }
  // The reply code must be the expected one; any other raises the server's error.
  void Check(uint32_t inExpected = kReplyOk);
  ReplyOf Reply() noexcept { return {CurrentReply(), mPart, mMethod}; }
  I_Connection& Connection() const noexcept { return *mPart.Connection(); }
  Thread_Mutex_Win* Lock() const noexcept { return mLevel.mLock; }

 private:
  // The one level of the connection lock this call holds, left by UnlockMutex.
  struct Level {
    explicit Level(const OC_Connectable_Imp& inPart);
    ~Level() { UnlockMutex(&mLock); }
    Thread_Mutex_Win* mLock;
  };

  PacketRcv& CurrentReply() noexcept { return mAdopted ? *mAdopted : mReply; }

  const OC_Connectable_Imp& mPart;
  uint32_t mMethod;
  Level mLevel;  // before the packets: left after all of them are gone
  PacketSnd mRequest;
  PacketRcv mReply;
  std::unique_ptr<PacketRcv> mAdopted;
};

namespace remote_detail {

struct NoTransfer {};

// The compile-time agreement of one operation with its slot: the shape's result is the slot's
// return type, and the arguments stand for the slot's parameters in order (a file transfer's
// file, the first smart_ptr<I_Location>, left out: the transfer carries the file).
template <auto Slot, class Result, bool TransfersAFile, class... Args>
constexpr void CheckSlot() {
  using Traits = remote::SlotTraits<Slot>;
  using Params =
      std::conditional_t<TransfersAFile,
                         typename remote::Without<smart_ptr<I_Location>, typename Traits::Params>::type,
                         typename Traits::Params>;
  static_assert(std::is_same_v<Result, typename Traits::Result>,
                "the result shape reads another type than the slot returns");
  static_assert(std::is_same_v<arg::ParamsOf<Args...>, Params>,
                "the arguments' wire forms do not stand for the slot's parameters, in order and "
                "type for type (arg::As<T> converts a value to a parameter of type T, and to no "
                "other)");
}

// The same, and the stub answers the slot's interface.
template <auto Slot, class Shape, bool TransfersAFile, class Part, class... Args>
constexpr void CheckOperation() {
  static_assert(std::is_base_of_v<typename remote::SlotTraits<Slot>::Interface, Part>,
                "the slot belongs to another interface than this stub's");
  CheckSlot<Slot, typename ResultShape<Shape>::Type, TransfersAFile, Args...>();
}

// Checks the reply, raises what the transfer kept for after it, reads the result.
template <class Shape>
typename ResultShape<Shape>::Type Finish(RemoteExchange& ioExchange, FileTransfer* inTransfer) {
  ioExchange.Check();
  if (inTransfer != nullptr) inTransfer->RaiseFailure();
  return ResultShape<Shape>::Read(ioExchange.Reply());
}

template <class Shape, class Form, class Transfer, class... Args>
typename ResultShape<Shape>::Type Run(const OC_Connectable_Imp& inPart, uint32_t inMethod,
                                      Transfer&& inTransfer, const Args&... inArgs) {
  static_assert(std::is_same_v<Form, LockHeld> || std::is_same_v<Form, LevelsReleased>,
                "the lock form is LockHeld or LevelsReleased");
  RemoteExchange exchange(inPart, inMethod);
  (arg::CheckArg(inArgs, inPart), ...);  // under the lock, before anything is put
  (arg::PutArg(exchange.Request(), inArgs, inPart), ...);
  exchange.Send();
  std::unique_ptr<FileTransfer> transfer;
  if constexpr (std::is_same_v<std::decay_t<Transfer>, NoTransfer>) {
    exchange.Receive();
  } else {
    transfer = std::make_unique<FileTransfer>(exchange.Connection());
    std::forward<Transfer>(inTransfer)(*transfer);
    exchange.AdoptReply(transfer->ReceiveFinalReply());
  }
  if constexpr (std::is_same_v<Form, LevelsReleased>) {
    static_assert(!std::is_same_v<Shape, String>,
                  "a String result lives in the proxy and is read under the lock");
    static_assert(!kMakesObjects<Shape>,
                  "an object result is resolved and made under the lock: a Close and Open "
                  "meanwhile would bind the new proxy to another session");
    ReleaseAllLevels released(exchange.Lock());
    return Finish<Shape>(exchange, transfer.get());
  } else {
    return Finish<Shape>(exchange, transfer.get());
  }
}

}  // namespace remote_detail

template <auto Slot, class Shape = NaturalShape<Slot>, class Form = LockHeld, class Part,
          class... Args>
typename ResultShape<Shape>::Type Call(const Part* inPart, uint32_t inMethod,
                                       const Args&... inArgs) {
  remote_detail::CheckOperation<Slot, Shape, false, Part, Args...>();
  return remote_detail::Run<Shape, Form>(*inPart, inMethod, remote_detail::NoTransfer{},
                                         inArgs...);
}

template <auto Slot, class Shape = NaturalShape<Slot>, class Form = LockHeld, class Part,
          class Transfer, class... Args>
typename ResultShape<Shape>::Type CallWithTransfer(const Part* inPart, uint32_t inMethod,
                                                   Transfer&& inTransfer, const Args&... inArgs) {
  remote_detail::CheckOperation<Slot, Shape, true, Part, Args...>();
  return remote_detail::Run<Shape, Form>(*inPart, inMethod, std::forward<Transfer>(inTransfer),
                                         inArgs...);
}

}  // namespace zel
