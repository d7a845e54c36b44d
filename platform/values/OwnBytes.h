// The own bytes of values, sets, notifications and properties (what I_Serializable writes and
// reads), and the checked count read that every reader of a count uses.
//
// Own bytes are big-endian and fixed width; a value's null state travels outside them, in the
// compound-value forms. By field type code:
//
//   | Type codes                                   | Own bytes                                     |
//   |----------------------------------------------|-----------------------------------------------|
//   | 2 Bool                                       | 1 byte, 0 or 1                                |
//   | 3 Byte, 33 Enum (8-bit)                      | u8                                            |
//   | 4 Short, 5 UShort, 34 Enum (16-bit)          | 2 bytes                                       |
//   | 6, 7, 8, 9, 28, 30 (Medium, UMedium, Long,   | 4 bytes                                       |
//   |   ULong, RecID, ObjectPtr)                   |                                               |
//   | 10, 11, 29 (LLong, ULLong, OID)              | 8 bytes                                       |
//   | 12 Float                                     | IEEE 754 binary32                             |
//   | 13 Double, 37 Money                          | IEEE 754 binary64                             |
//   | 16 Date                                      | i32: year x 512 + month x 32 + day            |
//   | 17 Time                                      | u32: milliseconds since midnight              |
//   | 18 DateTime                                  | i64: date as above x 86 400 000 + time        |
//   | 19, 20, 24 (String, VarChar, Text)           | the String wire form                          |
//   | 21, 22, 23, 25, 38, 39 (binary kinds,        | u32 length, then the bytes                    |
//   |   Variant, Array)                            |                                               |
//   | 99 Compound                                  | none: its sub-values travel in the value form |
//   | BitSet                                       | u32 bit count n, then ceil(n / 8) bytes, item |
//   |                                              | 1 in the high bit of the first byte           |
//   | ArraySet, RowSet                             | u32 count, then that many u32 record numbers, |
//   |                                              | ascending                                     |
//
// A notification (zel::Notification, the element of reply codes 84 and 85):
//
//   u32 event code, String source (what raised it), String text.
//
// A property (zel::I_Property) of a container: the own bytes of its kind's value.
//
//   | PROPERTY_TYPE    | Own bytes         |
//   |------------------|-------------------|
//   | 1 Boolean        | 1 byte, 0 or 1    |
//   | 2 Long           | i32               |
//   | 3 ULong          | u32               |
//   | 4 String         | the String form   |
//   | 5 Object         | none (the container carries the object's remote handle) |
//   | 6 Double         | IEEE 754 binary64 |
//   | 7 LLong          | i64               |
//
// String wire form: u32 length in characters; when not 0, a form byte (1 single-byte text,
// 0 UTF-16) and the text (UTF-16 units low byte first).
#pragma once

#include <cstdint>

#include "platform/core/Export.h"

namespace zel {

class I_PacketRcv;

// Raises the packet's malformed-frame error (0x82515) unless inCount items of at least
// inEachBytes bytes fit in what is left of its parameters. Sizes are computed in 64 bits.
OSTRANA_EXPORT void RequireRoom(I_PacketRcv& inPacket, uint64_t inCount, uint64_t inEachBytes);

// Reads a u32 count and checks it with RequireRoom before the caller reserves anything.
OSTRANA_EXPORT uint32_t ReadCount(I_PacketRcv& inPacket, uint64_t inEachBytes);

}  // namespace zel
