// The shared runtime's number conversions for both text forms: oa_ (single-byte) and u_ (UTF-16).
//
// Formatting writes the digits and a terminator and returns the count written before it; the
// destination holds at least kNumberTextSize units. Parsing skips leading ASCII white space,
// takes an optional sign and stops at the first character that does not belong to the number;
// a value outside the result type is clamped to the type's nearest limit, and a text without a
// number gives 0. Nothing here depends on the process locale: the decimal point is always '.'.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/Export.h"

namespace zel {

inline constexpr size_t kNumberTextSize = 32;

OSTRANA_EXPORT uint32_t oa_ltoa(int32_t inValue, char* outText);
OSTRANA_EXPORT uint32_t oa_ultoa(uint32_t inValue, char* outText);
OSTRANA_EXPORT uint32_t oa_lltoa(int64_t inValue, char* outText);
OSTRANA_EXPORT uint32_t oa_ulltoa(uint64_t inValue, char* outText);
// The shortest text that reads back as the same double ("0.1", "1e+20", "inf", "nan").
OSTRANA_EXPORT uint32_t oa_ftoa(double inValue, char* outText);

OSTRANA_EXPORT uint32_t u_ltou(int32_t inValue, char16_t* outText);
OSTRANA_EXPORT uint32_t u_ultous(uint32_t inValue, char16_t* outText);
OSTRANA_EXPORT uint32_t u_lltou(int64_t inValue, char16_t* outText);
OSTRANA_EXPORT uint32_t u_ulltous(uint64_t inValue, char16_t* outText);
OSTRANA_EXPORT uint32_t u_ftos(double inValue, char16_t* outText);

// "0x" and the value's uppercase hexadecimal digits ("0xFF", "0x0").
OSTRANA_EXPORT uint32_t oa_hextoa(uint64_t inValue, char* outText);

// Parsing reads at most inLength units (-1: up to the terminator); a null text gives 0.
OSTRANA_EXPORT int32_t oa_atol(const char* inText, uint32_t inLength = 0xFFFFFFFF);
OSTRANA_EXPORT uint32_t oa_atoul(const char* inText, uint32_t inLength = 0xFFFFFFFF);
OSTRANA_EXPORT int64_t oa_atoll(const char* inText, uint32_t inLength = 0xFFFFFFFF);
OSTRANA_EXPORT uint64_t oa_atoull(const char* inText, uint32_t inLength = 0xFFFFFFFF);
OSTRANA_EXPORT double oa_atof(const char* inText, uint32_t inLength = 0xFFFFFFFF);

OSTRANA_EXPORT int32_t u_utol(const char16_t* inText, uint32_t inLength = 0xFFFFFFFF);
OSTRANA_EXPORT uint32_t u_ustoul(const char16_t* inText, uint32_t inLength = 0xFFFFFFFF);
OSTRANA_EXPORT int64_t u_utoll(const char16_t* inText, uint32_t inLength = 0xFFFFFFFF);
OSTRANA_EXPORT uint64_t u_ustoull(const char16_t* inText, uint32_t inLength = 0xFFFFFFFF);
OSTRANA_EXPORT double u_utof(const char16_t* inText, uint32_t inLength = 0xFFFFFFFF);

}  // namespace zel
