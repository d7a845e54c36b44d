// TIFF through libtiff, read from and written to memory. libtiff reports errors by return
// values; its messages go to handlers of this open only (never to the process's standard
// error), and one allocation above kTiffLargestAllocation fails instead of being made.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include <tiffio.h>

#include "platform/pictures/Codecs.h"

namespace zel::pictures {
namespace {

// As large as the raster of the largest allowed picture.
constexpr tmsize_t kTiffLargestAllocation = tmsize_t{128} << 20;
// Written strips hold this many rows: JPEG compression wants a multiple of 16.
constexpr uint32_t kRowsPerStrip = 64;

// The file libtiff reads or writes: the given bytes, or a growing vector.
struct MemoryFile {
  const uint8_t* bytes = nullptr;
  uint64_t size = 0;
  std::vector<uint8_t>* out = nullptr;
  uint64_t at = 0;
};

MemoryFile* FileOf(thandle_t inHandle) { return static_cast<MemoryFile*>(inHandle); }

tmsize_t ReadFile(thandle_t inHandle, void* outBytes, tmsize_t inCount) {
  MemoryFile* f = FileOf(inHandle);
  const uint8_t* bytes = f->out ? f->out->data() : f->bytes;
  const uint64_t size = f->out ? f->out->size() : f->size;
  if (inCount <= 0 || f->at >= size) return 0;
  const uint64_t count = std::min<uint64_t>(uint64_t(inCount), size - f->at);
  std::memcpy(outBytes, bytes + f->at, count);
  f->at += count;
  return tmsize_t(count);
}

tmsize_t WriteFile(thandle_t inHandle, void* inBytes, tmsize_t inCount) {
  MemoryFile* f = FileOf(inHandle);
  if (!f->out || inCount < 0) return -1;
  try {
    if (f->out->size() < f->at + uint64_t(inCount)) f->out->resize(f->at + uint64_t(inCount));
  } catch (const std::bad_alloc&) {
    return -1;  // libtiff fails the write
  }
  std::memcpy(f->out->data() + f->at, inBytes, size_t(inCount));
  f->at += uint64_t(inCount);
  return inCount;
}

toff_t SeekFile(thandle_t inHandle, toff_t inOffset, int inWhence) {
  MemoryFile* f = FileOf(inHandle);
  const uint64_t size = f->out ? f->out->size() : f->size;
  uint64_t base = 0;
  if (inWhence == SEEK_CUR) base = f->at;
  else if (inWhence == SEEK_END) base = size;
  else if (inWhence != SEEK_SET) return toff_t(-1);
  // An offset is unsigned, so a step back arrives wrapped around: the sum wraps back with it.
  const uint64_t target = base + inOffset;
  if (target > (uint64_t{1} << 40)) return toff_t(-1);
  f->at = target;
  return target;
}

int CloseFile(thandle_t) { return 0; }
toff_t SizeOfFile(thandle_t inHandle) {
  MemoryFile* f = FileOf(inHandle);
  return f->out ? f->out->size() : f->size;
}
int MapFile(thandle_t, void**, toff_t*) { return 0; }
void UnmapFile(thandle_t, void*, toff_t) {}

int Silent(TIFF*, void*, const char*, const char*, va_list) { return 1; }  // 1: no other handler

TIFF* Open(MemoryFile& ioFile, const char* inMode) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return nullptr;
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, kTiffLargestAllocation);
  TIFFOpenOptionsSetErrorHandlerExtR(options, Silent, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, Silent, nullptr);
  TIFF* tiff = TIFFClientOpenExt("picture", inMode, &ioFile, ReadFile, WriteFile, SeekFile, CloseFile,
                                 SizeOfFile, MapFile, UnmapFile, options);
  TIFFOpenOptionsFree(options);
  return tiff;
}

struct CloseTiff {
  void operator()(TIFF* inTiff) const { TIFFClose(inTiff); }
};
using TiffPtr = std::unique_ptr<TIFF, CloseTiff>;

}  // namespace

DIBHandle DecodeTiff(const uint8_t* inBytes, size_t inSize) {
  MemoryFile file;
  file.bytes = inBytes;
  file.size = inSize;
  TiffPtr tiff(Open(file, "rm"));
  if (!tiff) return nullptr;
  uint32_t width = 0;
  uint32_t height = 0;
  if (!TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
      !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) || !DimensionsAllowed(width, height))
    return nullptr;
  char why[1024];
  if (!TIFFRGBAImageOK(tiff.get(), why)) return nullptr;
  std::unique_ptr<uint32_t[]> raster(new (std::nothrow) uint32_t[size_t(width) * height]);
  if (!raster) return nullptr;
  // Bottom row first, as in a DIB; 1 stops at the first damaged strip.
  if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.get(), ORIENTATION_BOTLEFT, 1))
    return nullptr;
  DIBHandle dib = NewDib(width, height);
  if (!dib) return nullptr;
  const uint64_t stride = DibStride(width, 24);
  for (uint32_t y = 0; y < height; ++y) {
    const uint32_t* in = raster.get() + size_t(width) * y;
    uint8_t* out = DibPixels(dib.get()) + stride * y;
    for (uint32_t x = 0; x < width; ++x, out += 3) {
      out[0] = static_cast<uint8_t>(TIFFGetB(in[x]));
      out[1] = static_cast<uint8_t>(TIFFGetG(in[x]));
      out[2] = static_cast<uint8_t>(TIFFGetR(in[x]));
    }
  }
  return dib;
}

// RGB, 8 bits a sample, strips compressed as JPEG at the quality asked.
bool EncodeTiff(DibReader& inDIB, int inQuality, std::vector<uint8_t>& outBytes) {
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> row(size_t(inDIB.Width()) * 3);
  MemoryFile file;
  file.out = &bytes;
  TiffPtr tiff(Open(file, "w"));
  if (!tiff) return false;
  TIFF* t = tiff.get();
  const bool set = TIFFSetField(t, TIFFTAG_IMAGEWIDTH, inDIB.Width()) &&
                   TIFFSetField(t, TIFFTAG_IMAGELENGTH, inDIB.Height()) &&
                   TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8) && TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3) &&
                   TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
                   TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
                   TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
                   TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_JPEG) &&
                   TIFFSetField(t, TIFFTAG_JPEGQUALITY, std::clamp(inQuality, 1, 100)) &&
                   TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, kRowsPerStrip);
  if (!set) return false;
  for (uint32_t y = 0; y < inDIB.Height(); ++y) {
    const uint8_t* bgr = inDIB.RowBGR(y);
    for (uint32_t x = 0; x < inDIB.Width(); ++x) {
      row[3 * x] = bgr[3 * x + 2];
      row[3 * x + 1] = bgr[3 * x + 1];
      row[3 * x + 2] = bgr[3 * x];
    }
    if (TIFFWriteScanline(t, row.data(), y, 0) < 0) return false;
  }
  if (!TIFFFlush(t)) return false;
  tiff.reset();
  outBytes = std::move(bytes);
  return true;
}

}  // namespace zel::pictures
