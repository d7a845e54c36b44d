// The wire forms of a location in the generated stubs of tables and databases: its path as a
// String argument, a String result made into a location, and a reply that carries a file's
// contents before its result.
//
// A null location is refused with xOSFileError 0x59502 "null" before anything is sent.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/files/I_Location.h"
#include "platform/files/Location.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/RemoteCall.h"

namespace zel {

inline void RequireLocation(const smart_ptr<I_Location>& inLocation) {
  if (!inLocation) throw xOSFileError(err::kTransferNoLocation, "null");
}

namespace arg {

// A location as its path (a smart_ptr<I_Location> parameter).
struct LocationPath {
  using Params = remote::Types<smart_ptr<I_Location>>;
  explicit LocationPath(const smart_ptr<I_Location>& inLocation) : mLocation(inLocation) {}
  void Check(const OC_Connectable_Imp&) const { RequireLocation(mLocation); }
  void Put(I_PacketSnd& ioPacket) const { ioPacket.PutString(mLocation->get_Path()); }
  const smart_ptr<I_Location>& mLocation;
};

}  // namespace arg

// A String read as the path of a new location.
struct LocationFromPath {
  using Type = smart_ptr<I_Location>;
  static Type Read(const ReplyOf& inReply) {
    String path;
    inReply.mPacket.ReadString(path);
    return smart_ptr<I_Location>(new Location(path));
  }
};

// The call of a slot whose reply carries file contents (u64 size, the bytes) before its
// result: the contents are written into a file made (or emptied) at the location, under the
// lock, once the reply passed its check; then the result is read. The arguments stand for the
// slot's other parameters.
template <auto Slot, class Shape = NaturalShape<Slot>, class Part, class... Args>
typename ResultShape<Shape>::Type CallReadingFile(const Part* inPart, uint32_t inMethod,
                                                  const smart_ptr<I_Location>& inLocation,
                                                  const Args&... inArgs) {
  remote_detail::CheckOperation<Slot, Shape, true, Part, Args...>();
  RequireLocation(inLocation);
  RemoteExchange exchange(*inPart, inMethod);
  (arg::CheckArg(inArgs, *inPart), ...);
  (arg::PutArg(exchange.Request(), inArgs, *inPart), ...);
  exchange.Send();
  exchange.Receive();
  exchange.Check();
  ReadFileContents(&exchange.Reply().mPacket, inLocation);
  return ResultShape<Shape>::Read(exchange.Reply());
}

}  // namespace zel
