// zel::StreamDeadline: one deadline for every wait of a socket stream while a step runs (the
// opening sequence, the probe), after which the stream goes back to its per-wait bound.
#pragma once

#include "platform/core/Noncopyable.h"
#include "platform/core/SmartPtr.h"
#include "platform/streams/Stream.h"
#include "runtime/net/Deadline.h"

namespace zel {

class StreamDeadline : noncopyable {
 public:
  StreamDeadline() = default;
  StreamDeadline(I_IStream& inStream, const Deadline& inDeadline) { Bind(inStream, inDeadline); }
  ~StreamDeadline() { Release(); }

  // From now on every receive, send and handshake wait of inStream's endpoint ends by
  // inDeadline. A stream bound before is released first. The scope holds a reference to the
  // stream, so the stream may be dropped by its owner meanwhile. A stream that is not a
  // socket stream is left alone.
  void Bind(I_IStream& inStream, const Deadline& inDeadline);
  // Gives the stream back the deadline it had before Bind (normally none).
  void Release() noexcept;

 private:
  smart_ptr<I_IStream> mStream;
  Deadline mPrevious;
};

}  // namespace zel
