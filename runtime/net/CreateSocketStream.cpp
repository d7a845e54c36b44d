// The two socket stream classes the library makes, CreateSocketStream, and the deadline scope
// over their endpoints.
#include <new>

#include "runtime/net/Socket_Stream_T.h"
#include "runtime/net/StreamDeadline.h"

namespace zel {

// Builds a plain or a TLS socket stream with its write buffer, and lets a StreamDeadline put a
// deadline on the endpoint inside such a stream and later give back the one it had before. The
// scope reaches the endpoint through SocketEndpointOf, a dynamic_cast, so binding a stream without
// a socket endpoint does nothing.
template class Socket_Stream_T<Binary_Socket_Stream, SOCK_Stream>;
template class Socket_Stream_T<Binary_Socket_Stream, SSL_SOCK_Stream>;

namespace {

template <class StreamClass>
I_IStream* MakeStream(uint32_t inTimeoutSeconds, uint32_t inBufferSize) {
  auto* stream = new StreamClass(inTimeoutSeconds);
  try {
    stream->SetWriteBuffer(inBufferSize);
  } catch (...) {
    delete stream;
    throw;
  }
  return stream;
}

}  // namespace

I_IStream* CreateSocketStream(uint32_t inTimeoutSeconds, uint32_t inBufferSize, bool inUseTLS) {
  try {
    return inUseTLS ? MakeStream<TLS_Socket_Stream>(inTimeoutSeconds, inBufferSize)
                    : MakeStream<Plain_Socket_Stream>(inTimeoutSeconds, inBufferSize);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

SOCK_Stream* SocketEndpointOf(I_Stream* inStream) noexcept { return dynamic_cast<SOCK_Stream*>(inStream); }

void StreamDeadline::Bind(I_IStream& inStream, const Deadline& inDeadline) {
  // Releasing first gives the earlier stream its deadline back, so binding the same stream twice
  // saves its own deadline and not the one this scope had set.
  Release();
  SOCK_Stream* endpoint = SocketEndpointOf(&inStream);
  if (endpoint == nullptr) return;
  mStream = smart_ptr<I_IStream>(&inStream);
  mPrevious = endpoint->deadline();
  endpoint->set_deadline(inDeadline);
}

void StreamDeadline::Release() noexcept {
  if (!mStream) return;
  SocketEndpointOf(mStream.get())->set_deadline(mPrevious);
  mStream = smart_ptr<I_IStream>();
  mPrevious = Deadline();
}

}  // namespace zel
