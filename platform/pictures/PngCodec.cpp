// PNG through libpng. libpng reports errors by calling back, and its callback must not return:
// ours jumps (png_longjmp) back to the step function that started the work, which holds no
// object with a destructor, so the jump skips none. Warnings (a damaged ancillary chunk, which
// libpng drops) are not failures.
#include <cstring>

#include <png.h>

#include "platform/pictures/Codecs.h"

namespace zel::pictures {
namespace {

struct Source {
  const uint8_t* bytes;
  size_t size;
  size_t at;
};

void ReadBytes(png_structp inPng, png_bytep outBytes, size_t inCount) {
  Source* source = static_cast<Source*>(png_get_io_ptr(inPng));
  if (inCount > source->size - source->at) png_error(inPng, "cut short");
  std::memcpy(outBytes, source->bytes + source->at, inCount);
  source->at += inCount;
}

void FailPng(png_structp inPng, png_const_charp) { png_longjmp(inPng, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

struct Decoding {
  png_structp png = nullptr;
  png_infop info = nullptr;
  Source source{};
  DIBHandle dib;
  ~Decoding() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

bool DecodeSteps(Decoding* ioState) {
  png_structp png = ioState->png;
  png_infop info = ioState->info;
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &ioState->source, ReadBytes);
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (!DimensionsAllowed(width, height)) return false;
  // Every form to 8-bit BGR: colour tables and small greys widened, 16 bits cut to their high
  // byte (no gamma step), grey made colour, and an alpha channel dropped, its colours kept.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_strip_alpha(png);
  png_set_bgr(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t{3} * width) return false;
  ioState->dib = NewDib(width, height);
  if (!ioState->dib) return false;
  MemoryBlock* dib = ioState->dib.get();
  // An interlaced picture comes in passes, each adding to the rows the ones before left.
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, DibRowTopDown(dib, y), nullptr);
  png_read_end(png, nullptr);  // through the end chunk: a file cut after the rows is refused
  return true;
}

}  // namespace

DIBHandle DecodePng(const uint8_t* inBytes, size_t inSize) {
  Decoding state;
  state.source = {inBytes, inSize, 0};
  state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, IgnoreWarning);
  if (!state.png) return nullptr;
  state.info = png_create_info_struct(state.png);
  if (!state.info || !DecodeSteps(&state)) return nullptr;
  return std::move(state.dib);
}

}  // namespace zel::pictures
