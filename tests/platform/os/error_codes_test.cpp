// The errno -> Windows Sockets numbers, and the last error kept per thread.
#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

#include "platform/os/ErrorCodes.h"

namespace zel::os {
namespace {

// Walks a table of errno values through the conversion, then shows that two threads each keep
// their own last error.
struct ErrnoCase {
  int errnoValue;
  int winsock;
};

// The mapping can't be reversed: ECONNRESET and EPIPE both become 10054, and EAGAIN and
// EWOULDBLOCK both 10035.
const ErrnoCase kErrnoCases[] = {
    {0, 0},
    {EINTR, 10004},       {EBADF, 10009},        {EACCES, 10013},      {EINVAL, 10022},
    {EAGAIN, 10035},      {EWOULDBLOCK, 10035},  {EINPROGRESS, 10036}, {EALREADY, 10037},
    {ENOTSOCK, 10038},    {EMSGSIZE, 10040},     {EOPNOTSUPP, 10045},  {EADDRINUSE, 10048},
    {ENETUNREACH, 10051}, {ECONNABORTED, 10053}, {ECONNRESET, 10054},  {EPIPE, 10054},
    {ENOBUFS, 10055},     {ENOTCONN, 10057},     {ETIMEDOUT, 10060},   {ECONNREFUSED, 10061},
    {EHOSTUNREACH, 10065},
    {ENOENT, ENOENT},  // no counterpart: unchanged
};

TEST(ErrorCodes, ErrnoBecomesTheWindowsSocketsNumber) {
  for (const ErrnoCase& c : kErrnoCases) {
    EXPECT_EQ(ToWinsockError(c.errnoValue), c.winsock) << "errno " << c.errnoValue;
  }
}

TEST(ErrorCodes, LastErrorBelongsToItsThread) {
  WSASetLastError(kWSAETIMEDOUT);
  // Starts at -1 so that the 0 expected from a fresh thread can't be mistaken for a value never
  // written.
  int seenThere = -1;
  std::thread other([&seenThere] {
    seenThere = WSAGetLastError();
    WSASetLastError(kWSAECONNREFUSED);
  });
  // The join must come before seenThere is read, and it ensures that the other thread has already
  // set its own, different error.
  other.join();
  EXPECT_EQ(seenThere, 0);
  EXPECT_EQ(WSAGetLastError(), kWSAETIMEDOUT);
}

}  // namespace
}  // namespace zel::os
