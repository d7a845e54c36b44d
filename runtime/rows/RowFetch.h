// The row fetch (system method 8) that dynamic buffers and the packet cache send to a record
// set's handle, and its exchange under the connection's lock.
//
//   request  u8 direction, u32 position, u32 rows
//            100 absolute: the records after the position; 102 first; 108 last: the last
//            `position` records; 110 next: the records after the position; 112 previous: the
//            records before it
//   reply    code 10; bool rows follow; when true u32 n, then n records, every field's value
//            in list order
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace zel {

class I_Connection;
class I_IStream;
class I_OStream;
class PacketRcv;

namespace rows {

inline constexpr uint32_t kFetchRows = 8;   // system method
inline constexpr uint32_t kRowsReply = 10;  // its reply code
// Fetch directions.
inline constexpr uint8_t kAbsolute = 100;
inline constexpr uint8_t kFirst = 102;
inline constexpr uint8_t kLast = 108;
inline constexpr uint8_t kNext = 110;
inline constexpr uint8_t kPrevious = 112;

// Sends the request and receives its reply while holding the connection's lock; then, with
// every level of that lock released (the reply is this thread's own), checks the reply code
// (another code raises the server's error) and hands the reply, read position at the bool,
// to inWhileReleased. The lock is back at its depth when this returns or raises.
std::shared_ptr<PacketRcv> FetchRowReply(
    I_Connection& inConnection, I_IStream* inInput, I_OStream* inOutput, uint64_t inRemoteId,
    uint8_t inDirection, uint32_t inPosition, uint32_t inRows,
    const std::function<void(PacketRcv&)>& inWhileReleased = nullptr);

}  // namespace rows
}  // namespace zel
