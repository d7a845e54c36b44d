// Socket error numbers as the library reports them on every platform (the Windows Sockets
// numbers), the errno translation, and the thread-local "last error" that stands for Windows'.
#pragma once

#include "platform/core/Export.h"

namespace zel::os {

// The Windows Sockets numbers the library names. Unlisted errno values translate as the table
// in ErrorCodes.cpp says.
inline constexpr int kWSAEINTR = 10004;
inline constexpr int kWSAEBADF = 10009;
inline constexpr int kWSAEINVAL = 10022;
inline constexpr int kWSAEWOULDBLOCK = 10035;
inline constexpr int kWSAEINPROGRESS = 10036;
inline constexpr int kWSAENOTSOCK = 10038;
inline constexpr int kWSAEOPNOTSUPP = 10045;
inline constexpr int kWSAECONNRESET = 10054;
inline constexpr int kWSAETIMEDOUT = 10060;
inline constexpr int kWSAECONNREFUSED = 10061;
inline constexpr int kWSAHOST_NOT_FOUND = 11001;

// The Windows Sockets number of an errno value; 0 stays 0, a value without a counterpart is
// returned unchanged (it stays below 10000, so it never poses as a Windows Sockets number).
OSTRANA_EXPORT int ToWinsockError(int inErrno) noexcept;

// The calling thread's last socket error, as Windows keeps it per thread. Every call of this
// layer that fails sets it; calls that succeed leave it alone.
OSTRANA_EXPORT int WSAGetLastError() noexcept;
OSTRANA_EXPORT void WSASetLastError(int inError) noexcept;

// Sets the last error from the calling thread's errno; for the implementation of this layer.
void RecordErrno() noexcept;

}  // namespace zel::os
