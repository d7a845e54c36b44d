// PNG through libpng's simplified reading interface, which catches libpng's own errors inside
// libpng and answers 0: none of its jumps crosses our code.
#include <cstring>

#include <png.h>

#include "platform/pictures/Codecs.h"

namespace zel::pictures {
namespace {

// libpng's simplified reader stops once it has the rows, so a file cut after them would read as
// whole: the chunks (u32 length, type, data, CRC) must run whole up to the end chunk.
bool ReachesEnd(const uint8_t* inBytes, size_t inSize) {
  size_t at = 8;  // after the signature
  while (inSize - at >= 12) {
    const uint64_t length = GetBE32(inBytes + at);
    if (length > inSize - at - 12) return false;
    if (std::memcmp(inBytes + at + 4, "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  return false;
}

}  // namespace

DIBHandle DecodePng(const uint8_t* inBytes, size_t inSize) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (inSize < 8 || !ReachesEnd(inBytes, inSize)) return nullptr;
  if (!png_image_begin_read_from_memory(&image, inBytes, inSize)) {
    png_image_free(&image);
    return nullptr;
  }
  DIBHandle dib;
  if (DimensionsAllowed(image.width, image.height)) dib = NewDib(image.width, image.height);
  if (!dib) {
    png_image_free(&image);
    return nullptr;
  }
  // A transparent picture is laid on black; a negative stride asks for the rows bottom-up.
  image.format = PNG_FORMAT_BGR;
  const auto stride = static_cast<png_int_32>(DibStride(image.width, 24));
  if (!png_image_finish_read(&image, nullptr, DibPixels(dib.get()), -stride, nullptr)) {
    png_image_free(&image);
    return nullptr;
  }
  png_image_free(&image);
  return dib;
}

}  // namespace zel::pictures
