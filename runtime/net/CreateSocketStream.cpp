// The two socket stream classes the library makes, and CreateSocketStream.
#include <new>

#include "runtime/net/Socket_Stream_T.h"

namespace zel {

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

}  // namespace zel
