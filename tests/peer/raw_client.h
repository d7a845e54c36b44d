// peer::RawClient: a plain TCP client straight over POSIX, for measuring the floor the
// library's streams are compared against; a port that refuses; descriptor probes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace peer {

class RawClient {
 public:
  // Connects to 127.0.0.1:inPort (TCP_NODELAY, receives bounded by 10 seconds).
  explicit RawClient(uint16_t inPort);
  ~RawClient();
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool SendAll(const void* inBytes, size_t inCount);
  bool ReceiveAll(void* outBytes, size_t inCount);

 private:
  int mFd;
};

// A port on 127.0.0.1 that is bound but not listening, for as long as the object lives: a
// connect to it is refused.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  uint16_t port() const { return mPort; }

 private:
  int mFd;
  uint16_t mPort = 0;
};

// A descriptor that is open but no socket (/dev/null); the caller closes it.
int OpenNonSocketDescriptor();
bool IsDescriptorOpen(int inFd);
void CloseDescriptor(int inFd);

}  // namespace peer
