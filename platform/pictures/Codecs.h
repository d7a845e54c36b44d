// The codecs behind the picture conversions, one file each: every decoder reads untrusted
// bytes and answers null for anything it cannot read whole; every encoder reads a bitmap whose
// header DibReader has checked, appends the file to outBytes and answers false on failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pictures/DibLayout.h"

namespace zel::pictures {

DIBHandle DecodeJpeg(const uint8_t* inBytes, size_t inSize);
bool EncodeJpeg(DibReader& inDIB, int inQuality, std::vector<uint8_t>& outBytes);

DIBHandle DecodeTiff(const uint8_t* inBytes, size_t inSize);
bool EncodeTiff(DibReader& inDIB, int inQuality, std::vector<uint8_t>& outBytes);

DIBHandle DecodePng(const uint8_t* inBytes, size_t inSize);

// The PICT form of EncodePict: an optional 512-byte file header, then the picture.
bool LooksLikePict(const uint8_t* inBytes, size_t inSize);
DIBHandle DecodePict(const uint8_t* inBytes, size_t inSize);
bool EncodePict(DibReader& inDIB, std::vector<uint8_t>& outBytes);

}  // namespace zel::pictures
