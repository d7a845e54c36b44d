// The method ids of zel::I_NotificationCenter, and its method table in slot order.
#pragma once

#include <cstdint>

#include "runtime/remote/RemoteSlots.h"

namespace zel::center_methods {

// Constants name the 32-bit ids, and one constexpr table ties them to interface slots 4 to 10, so
// the pairing can be checked at compile time.
inline constexpr uint32_t kGetStringList4 = 0x422334D1;
inline constexpr uint32_t kGetStringList5 = 0x79148C1A;
inline constexpr uint32_t kGetStringList6 = 0x7F328548;
inline constexpr uint32_t kPutString7 = 0x980C3353;
inline constexpr uint32_t kPutString8 = 0xB315A491;
inline constexpr uint32_t kCall9 = 0x25BAAC4E;
inline constexpr uint32_t kPutStrings10 = 0xA6842312;

// Slots match the numbers beside OC_NotificationCenter's overrides: slot 9 carries kCall9, for
// Call9.
inline constexpr MethodSlot kMethods[] = {
    {4, kGetStringList4}, {5, kGetStringList5}, {6, kGetStringList6}, {7, kPutString7},
    {8, kPutString8},     {9, kCall9},          {10, kPutStrings10},
};

}  // namespace zel::center_methods
