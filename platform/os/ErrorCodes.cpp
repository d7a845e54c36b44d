// errno -> Windows Sockets number, and the thread-local last socket error.
#include "platform/os/ErrorCodes.h"

#include <cerrno>

namespace zel::os {

namespace {

thread_local int tLastError = 0;

struct ErrnoPair {
  int mErrno;
  int mWinsock;
};

// POSIX has two names for some numbers (EAGAIN/EWOULDBLOCK, ENOTSUP/EOPNOTSUPP on Linux);
// the first matching row wins, so duplicates cost nothing.
constexpr ErrnoPair kErrnoTable[] = {
    {EINTR, 10004},           {EBADF, 10009},         {EACCES, 10013},
    {EFAULT, 10014},          {EINVAL, 10022},        {EMFILE, 10024},
    {ENFILE, 10024},          {EAGAIN, 10035},        {EWOULDBLOCK, 10035},
    {EINPROGRESS, 10036},     {EALREADY, 10037},      {ENOTSOCK, 10038},
    {EDESTADDRREQ, 10039},    {EMSGSIZE, 10040},      {EPROTOTYPE, 10041},
    {ENOPROTOOPT, 10042},     {EPROTONOSUPPORT, 10043}, {ESOCKTNOSUPPORT, 10044},
    {EOPNOTSUPP, 10045},      {ENOTSUP, 10045},       {EPFNOSUPPORT, 10046},
    {EAFNOSUPPORT, 10047},    {EADDRINUSE, 10048},    {EADDRNOTAVAIL, 10049},
    {ENETDOWN, 10050},        {ENETUNREACH, 10051},   {ENETRESET, 10052},
    {ECONNABORTED, 10053},    {ECONNRESET, 10054},    {ENOBUFS, 10055},
    {EISCONN, 10056},         {ENOTCONN, 10057},      {ESHUTDOWN, 10058},
    {ETOOMANYREFS, 10059},    {ETIMEDOUT, 10060},     {ECONNREFUSED, 10061},
    {ELOOP, 10062},           {ENAMETOOLONG, 10063},  {EHOSTDOWN, 10064},
    {EHOSTUNREACH, 10065},    {ENOTEMPTY, 10066},     {EUSERS, 10068},
    {EDQUOT, 10069},          {ESTALE, 10070},        {EREMOTE, 10071},
    // A send on a connection the peer has reset: Windows reports the reset itself.
    {EPIPE, 10054},
    // Windows Sockets' own "not enough memory" (WSA_NOT_ENOUGH_MEMORY).
    {ENOMEM, 8},
};

}  // namespace

int ToWinsockError(int inErrno) noexcept {
  if (inErrno == 0) return 0;
  for (const ErrnoPair& pair : kErrnoTable) {
    if (pair.mErrno == inErrno) return pair.mWinsock;
  }
  return inErrno;
}

int WSAGetLastError() noexcept { return tLastError; }

void WSASetLastError(int inError) noexcept { tLastError = inError; }

void RecordErrno() noexcept { tLastError = ToWinsockError(errno); }

}  // namespace zel::os
