// One value of every kind with its own bytes written by hand, shared by the tests of own
// bytes and of the compound value form. length is what get_Length answers for it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/strings/String.h"
#include "platform/values/I_Value.h"

namespace zel::test {

struct OwnBytesCase {
  const char* name;
  uint32_t type;
  std::function<void(I_Value&)> set;
  uint32_t length;
  std::vector<uint8_t> bytes;
};

inline const char16_t kWideText[] = u"\u0100z";
inline const char kRawBytes[] = {'\x01', '\x02', '\x03'};

inline const OwnBytesCase kOwnBytesCases[] = {
    {"Bool", 2, [](I_Value& v) { v.put_Boolean(true); }, 1, {0x01}},
    {"Byte", 3, [](I_Value& v) { v.put_Byte(0xAB); }, 1, {0xAB}},
    {"Short", 4, [](I_Value& v) { v.put_Short(-2); }, 2, {0xFF, 0xFE}},
    {"UShort", 5, [](I_Value& v) { v.put_UShort(0x1234); }, 2, {0x12, 0x34}},
    {"Medium", 6, [](I_Value& v) { v.put_Long(-2); }, 4, {0xFF, 0xFF, 0xFF, 0xFE}},
    {"UMedium", 7, [](I_Value& v) { v.put_ULong(0x00ABCDEF); }, 4, {0x00, 0xAB, 0xCD, 0xEF}},
    {"Long", 8, [](I_Value& v) { v.put_Long(0x01020304); }, 4, {0x01, 0x02, 0x03, 0x04}},
    {"ULong", 9, [](I_Value& v) { v.put_ULong(0xFFFFFFFE); }, 4, {0xFF, 0xFF, 0xFF, 0xFE}},
    {"LLong", 10, [](I_Value& v) { v.put_LLong(-2); }, 8,
     {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
    {"ULLong", 11, [](I_Value& v) { v.put_ULLong(0x0102030405060708); }, 8,
     {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
    {"Float", 12, [](I_Value& v) { v.put_Float(1.5f); }, 4, {0x3F, 0xC0, 0x00, 0x00}},
    {"Double", 13, [](I_Value& v) { v.put_Double(-2.5); }, 8,
     {0xC0, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    // 2024-03-15: 2024 x 512 + 3 x 32 + 15
    {"Date", 16, [](I_Value& v) { v.put_Long(2024 * 512 + 3 * 32 + 15); }, 4, {0x00, 0x0F, 0xD0, 0x6F}},
    // 12:34:56.789 in milliseconds since midnight
    {"Time", 17, [](I_Value& v) { v.put_ULong(((12 * 60 + 34) * 60 + 56) * 1000 + 789); }, 4,
     {0x02, 0xB3, 0x2C, 0x95}},
    // the two above: date x 86 400 000 + time
    {"DateTime", 18,
     [](I_Value& v) { v.put_LLong(int64_t{2024 * 512 + 3 * 32 + 15} * 86400000 + 45296789); }, 8,
     {0x00, 0x00, 0x51, 0x70, 0xCD, 0x15, 0x10, 0x95}},
    {"String single-byte", 19, [](I_Value& v) { v.put_String("ab", nullptr); }, 2,
     {0x00, 0x00, 0x00, 0x02, /* form */ 0x01, 0x61, 0x62}},
    {"VarChar UTF-16", 20, [](I_Value& v) { v.put_String(kWideText, nullptr); }, 2,
     {0x00, 0x00, 0x00, 0x02, /* form */ 0x00, /* U+0100 */ 0x00, 0x01, /* z */ 0x7A, 0x00}},
    {"Text empty", 24, [](I_Value& v) { v.put_String(String()); }, 0, {0x00, 0x00, 0x00, 0x00}},
    {"FixedBinary", 21, [](I_Value& v) { v.put_String(kRawBytes, kRawBytes + 3); }, 3,
     {0x00, 0x00, 0x00, 0x03, 0x01, 0x02, 0x03}},
    {"VarBinary empty", 22, [](I_Value& v) { v.put_String(kRawBytes, kRawBytes); }, 0,
     {0x00, 0x00, 0x00, 0x00}},
    {"Blob", 23, [](I_Value& v) { v.put_String(kRawBytes, kRawBytes + 1); }, 1,
     {0x00, 0x00, 0x00, 0x01, 0x01}},
    {"Picture", 25, [](I_Value& v) { v.put_String(kRawBytes, kRawBytes + 2); }, 2,
     {0x00, 0x00, 0x00, 0x02, 0x01, 0x02}},
    {"RecID", 28, [](I_Value& v) { v.put_ULong(7); }, 4, {0x00, 0x00, 0x00, 0x07}},
    {"OID", 29, [](I_Value& v) { v.put_LLong(-1); }, 8, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {"ObjectPtr", 30, [](I_Value& v) { v.put_ULong(0x10); }, 4, {0x00, 0x00, 0x00, 0x10}},
    {"Enum 8-bit", 33, [](I_Value& v) { v.put_ULong(5); }, 1, {0x05}},
    {"Enum 16-bit", 34, [](I_Value& v) { v.put_ULong(0x0102); }, 2, {0x01, 0x02}},
    {"Money", 37, [](I_Value& v) { v.put_Double(0.25); }, 8,
     {0x3F, 0xD0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"Variant", 38, [](I_Value& v) { v.put_String(kRawBytes, kRawBytes + 3); }, 3,
     {0x00, 0x00, 0x00, 0x03, 0x01, 0x02, 0x03}},
    {"Array", 39, [](I_Value& v) { v.put_String(kRawBytes, kRawBytes + 2); }, 2,
     {0x00, 0x00, 0x00, 0x02, 0x01, 0x02}},
    {"Compound without sub-values", 99, [](I_Value&) {}, 0, {}},
};

}  // namespace zel::test
