// peer::RawClient: a plain TCP client straight over POSIX, for measuring the floor the
// library's streams are compared against; and descriptor probes for tests of closing.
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

// A descriptor that is open but no socket (/dev/null); the caller closes it.
int OpenNonSocketDescriptor();
bool IsDescriptorOpen(int inFd);
void CloseDescriptor(int inFd);

}  // namespace peer
