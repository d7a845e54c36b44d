// The library's exception classes and the codes it throws itself. Errors the server reports
// keep the server's code and message (xConnectionError with the reply's code).
#pragma once

#include <cstdint>

#include "platform/errors/xException.h"

namespace zel {

// Codes the library throws; the upper digits group them.
namespace err {
inline constexpr uint32_t kFeature = 0xA000;             // operation not offered
inline constexpr uint32_t kNullConnection = 0xA503;      // factory given no connection
inline constexpr uint32_t kNoLocation = 0x51501;         // SQLite database without location
inline constexpr uint32_t kCacheFull = 0x53503;          // packet cache cannot free room
inline constexpr uint32_t kCursor = 0x56500;             // client-side cursor misuse
inline constexpr uint32_t kTransferNoLocation = 0x59502; // file transfer without location
inline constexpr uint32_t kFileMissing = 0x59503;        // local file to send does not exist
inline constexpr uint32_t kTransferRefused = 0x59504;    // file refused, yet answered 79
inline constexpr uint32_t kServerNoLocation = 0x59511;   // server operation without location
inline constexpr uint32_t kLinger = 0x60000;             // linger failed while closing
inline constexpr uint32_t kPeerClosed = 0x60508;         // the peer closed the socket
inline constexpr uint32_t kReceive = 0x6050A;            // receive failed, or stream broken
inline constexpr uint32_t kSend = 0x6050B;               // send failed
inline constexpr uint32_t kShortReceive = 0x6050D;       // fewer bytes than asked
inline constexpr uint32_t kTls = 0x63000;                // a TLS step failed
inline constexpr uint32_t kNoCertificate = 0x63501;      // "Certificate could not be obtained."
inline constexpr uint32_t kBonjour = 0x64501;            // a DNS-SD call failed
inline constexpr uint32_t kBonjourWait = 0x64502;        // waiting on DNS-SD sockets failed
inline constexpr uint32_t kSqlite = 0x68500;             // SQLite cursor or statement misuse
inline constexpr uint32_t kKeyValueRefused = 0x69000;    // key-value store of kind 0
inline constexpr uint32_t kNoRecord = 0x70504;           // record id 0 and no current record
inline constexpr uint32_t kNotConnected = 0x82000;       // no connection established
inline constexpr uint32_t kCenterDetached = 0x8250B;     // notification center detached
inline constexpr uint32_t kVersionTooHigh = 0x82514;     // reply version above 0x378
// kMalformedFrame (0x82515, malformed frame) comes with xException.h.
inline constexpr uint32_t kInvalidCharset = 0x2C000;     // the server's "Invalid character set."
inline constexpr uint32_t kWrongBufferForm = 0x99514;    // thrown bare by strings
}  // namespace err

#define ZEL_DECLARE_ERROR(Name, Base, ...)                                   \
  class OSTRANA_EXPORT Name : public Base {                                  \
   public:                                                                   \
    using Base::Base;                                                        \
    Name(const Name&) = default;                                             \
    ~Name() override; /* anchors the vtable in Errors.cpp */                 \
    void Reserved2() const override {}                                       \
  };

ZEL_DECLARE_ERROR(xConnectionError, xException)
ZEL_DECLARE_ERROR(xFeatureError, xException)
ZEL_DECLARE_ERROR(xDBError, xException)
ZEL_DECLARE_ERROR(xTableError, xException)
ZEL_DECLARE_ERROR(xKeyValueError, xException)
ZEL_DECLARE_ERROR(xBonjourError, xException)
ZEL_DECLARE_ERROR(xOSFileError, xException)
ZEL_DECLARE_ERROR(xStreamError, xException)
ZEL_DECLARE_ERROR(xSSLError, xException)
ZEL_DECLARE_ERROR(xExternalError, xException)
ZEL_DECLARE_ERROR(xInsufficientError, xException)

namespace osql {
ZEL_DECLARE_ERROR(xSqliteError, xOSQLException)
ZEL_DECLARE_ERROR(xCursorError, xOSQLException)
}  // namespace osql

#undef ZEL_DECLARE_ERROR

}  // namespace zel
