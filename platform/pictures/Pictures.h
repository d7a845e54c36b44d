// Picture conversions between stored picture files and device-independent bitmaps.
//
// Every input is untrusted: dimensions and sizes are checked before anything is allocated, and
// damaged or truncated input gives null or false, never a crash.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Export.h"
#include "platform/pictures/MemoryBlock.h"

namespace zel {

// Recognises JPEG, TIFF, PNG, BMP files, packed bitmaps and the PICT form that ConvertDIB2PICT
// writes by their bytes, and gives a packed bitmap (24 bits, bottom-up); null when none of them
// reads, or the picture is damaged, cut short or larger than 65535 pixels a side or 32 Mi in all.
OSTRANA_EXPORT DIBHandle ConvertAny2DIB(const uint8_t* inBytes, uint32_t inLength);

// Each writes the whole encoded file into outBytes and its length into outLength and answers
// true; on false both are left empty. inQuality runs from 0 to 100 (above is 100): the JPEG's,
// and that of the JPEG compression of the TIFF's strips. A PICT is at most 4095 pixels wide.
OSTRANA_EXPORT bool ConvertDIB2JPEG(const MemoryBlock* inDIB, uint16_t inQuality,
                                    std::vector<uint8_t>& outBytes, uint32_t& outLength);
OSTRANA_EXPORT bool ConvertDIB2TIFF(const MemoryBlock* inDIB, uint16_t inQuality,
                                    std::vector<uint8_t>& outBytes, uint32_t& outLength);
OSTRANA_EXPORT bool ConvertDIB2PICT(const MemoryBlock* inDIB, std::vector<uint8_t>& outBytes,
                                    uint32_t& outLength);

}  // namespace zel
