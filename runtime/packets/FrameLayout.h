// The frame on the wire: magic numbers, header offsets and the limits a received frame must
// keep. Every number of a frame is big-endian.
//
// Plain frame (offsets with 32-bit / 64-bit target ids):
//   0 magic u32 0xF2F2F2F2 | 4 total length u32 (whole frame) | 8 protocol version u16 |
//   10 target id u32 / u64 | 14/18 command u32 | 18/22 reserved u16 | 20/24 parameter count u16 |
//   22/26 payload length u32 | 26/30 parameters | end-4 trailer u32 0xF4F4F4F4
// Compressed frame: 0 magic u32 0xF5F5F5F5 | 4 total length u32 (16 + compressed + 4) |
//   8 plain length u32 | 12 compressed length u32 | 16 compressed plain frame | end marker
//   u32 0xF6F6F6F6
#pragma once

#include <cstdint>

namespace zel::frame {

inline constexpr uint32_t kPlainMagic = 0xF2F2F2F2;       // plain frame
inline constexpr uint32_t kTrailer = 0xF4F4F4F4;          // end of a plain frame
inline constexpr uint32_t kCompressedMagic = 0xF5F5F5F5;  // compressed frame
inline constexpr uint32_t kEndMarker = 0xF6F6F6F6;        // end of a compressed frame

inline constexpr uint32_t kOffsetTotal = 4;
inline constexpr uint32_t kOffsetVersion = 8;
inline constexpr uint32_t kOffsetTarget = 10;
inline constexpr uint32_t kTrailerBytes = 4;
inline constexpr uint32_t kCompressedHeadBytes = 16;  // magic, total, plain and compressed lengths
inline constexpr uint32_t kCompressedOverhead = kCompressedHeadBytes + 4;  // and the end marker

// The header up to the first parameter, and the smallest whole frame.
constexpr uint32_t HeaderBytes(bool inWideIds) { return inWideIds ? 30 : 26; }
constexpr uint32_t MinFrameBytes(bool inWideIds) { return HeaderBytes(inWideIds) + kTrailerBytes; }
// Where the reserved u16, the parameter count and the payload length stand.
constexpr uint32_t OffsetReserved(bool inWideIds) { return inWideIds ? 22 : 18; }

// A frame of at most this many bytes goes out plain even when the packet has a compressor.
inline constexpr uint32_t kLargestPlainSend = 1024;
// The highest protocol level a received frame may carry (888).
inline constexpr uint16_t kMaxVersion = 0x378;
// A received frame's total, plain and compressed lengths are refused above this before
// anything is allocated for them.
inline constexpr uint32_t kMaxReceivedFrameBytes = 256u << 20;  // 256 MiB
// A frame that is built cannot state a length above this.
inline constexpr uint64_t kMaxFrameBytes = 0xFFFFFFFF;

}  // namespace zel::frame
