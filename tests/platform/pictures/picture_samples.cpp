// The picture tests' sample bitmaps and decoder runs (see picture_samples.h).
#include "tests/platform/pictures/picture_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace zel::test {
namespace {

// Builds packed bitmaps in memory (a 40-byte header, an optional colour table, then padded rows)
// and reads converted ones back for comparison. The sample bitmaps take their header from Blank
// and their colours from SamplePixel, so a test can recompute the pixel expected at a position.
// View checks a converted bitmap's header before At does arithmetic on its rows. The remaining
// functions carry bytes through files, run command-line decoders and parse the PPM they write.
uint32_t Stride(uint32_t inWidth, uint32_t inBits) { return (inWidth * inBits + 31) / 32 * 4; }

void PutLE(uint8_t* p, uint32_t v, int inBytes) {
  for (int i = 0; i < inBytes; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t GetLE(const uint8_t* p, int inBytes) {
  uint32_t v = 0;
  for (int i = inBytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// A packed bitmap with its header: rows filled by the caller.
DIBHandle Blank(uint32_t inWidth, int32_t inHeight, uint16_t inBits, uint32_t inColours) {
  const uint32_t rows = static_cast<uint32_t>(inHeight < 0 ? -inHeight : inHeight);
  // Stride pads each row to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, and (120 +
  // 31) / 32 * 4 gives 16 bytes.
  DIBHandle dib = MemoryBlock::Make(40 + inColours * 4 + Stride(inWidth, inBits) * rows);
  uint8_t* h = dib->Bytes();
  PutLE(h, 40, 4);
  PutLE(h + 4, inWidth, 4);
  // A negative height marks top-down rows and keeps its two's complement form: -9 is stored as
  // 0xFFFFFFF7.
  PutLE(h + 8, static_cast<uint32_t>(inHeight), 4);
  PutLE(h + 12, 1, 2);
  PutLE(h + 14, inBits, 2);
  PutLE(h + 20, Stride(inWidth, inBits) * rows, 4);
  PutLE(h + 24, 2835, 4);  // 72 dots per inch
  PutLE(h + 28, 2835, 4);
  PutLE(h + 32, inColours, 4);
  return dib;
}

// Multiplying before dividing gives a level from 0 to 5, spread over 0 to 255 in steps of 51: 100
// becomes 600 / 256 = 2, so 102.
uint8_t Level6(uint8_t inChannel) { return static_cast<uint8_t>((inChannel * 6 / 256) * 51); }

}  // namespace

BGR SamplePixel(uint32_t inX, uint32_t inY) {
  // The casts wrap at 256, so wide pictures get further jumps: blue is 255 at x = 51 and 4 at x =
  // 52.
  BGR p{static_cast<uint8_t>(inX * 5), static_cast<uint8_t>(inY * 7), static_cast<uint8_t>((inX + inY) * 3)};
  if (inX % 16 < 4 && inY % 16 < 4) p = {250, 250, 250};
  return p;
}

BGR Palette8(BGR inPixel) { return {Level6(inPixel.b), Level6(inPixel.g), Level6(inPixel.r)}; }

DIBHandle MakeDib24(uint32_t inWidth, uint32_t inHeight, bool inTopDown) {
  const int32_t height = inTopDown ? -static_cast<int32_t>(inHeight) : static_cast<int32_t>(inHeight);
  DIBHandle dib = Blank(inWidth, height, 24, 0);
  for (uint32_t y = 0; y < inHeight; ++y) {
    // Bottom-up storage puts the picture's top row last, so y = 0 lands in stored row inHeight -
    // 1.
    uint8_t* row = dib->Bytes() + 40 + Stride(inWidth, 24) * (inTopDown ? y : inHeight - 1 - y);
    for (uint32_t x = 0; x < inWidth; ++x) {
      const BGR p = SamplePixel(x, y);
      row[3 * x] = p.b;
      row[3 * x + 1] = p.g;
      row[3 * x + 2] = p.r;
    }
  }
  return dib;
}

DIBHandle MakeDib32(uint32_t inWidth, uint32_t inHeight) {
  DIBHandle dib = Blank(inWidth, static_cast<int32_t>(inHeight), 32, 0);
  for (uint32_t y = 0; y < inHeight; ++y) {
    uint8_t* row = dib->Bytes() + 40 + Stride(inWidth, 32) * (inHeight - 1 - y);
    for (uint32_t x = 0; x < inWidth; ++x) {
      const BGR p = SamplePixel(x, y);
      row[4 * x] = p.b;
      row[4 * x + 1] = p.g;
      row[4 * x + 2] = p.r;
      row[4 * x + 3] = 0x7F;  // the fourth byte is not a colour
    }
  }
  return dib;
}

DIBHandle MakeDib8(uint32_t inWidth, uint32_t inHeight) {
  DIBHandle dib = Blank(inWidth, static_cast<int32_t>(inHeight), 8, 216);
  uint8_t* table = dib->Bytes() + 40;
  for (uint32_t i = 0; i < 216; ++i) {
    // Entry i is blue + 6 * green + 36 * red in levels, the same order the pixel loop uses for its
    // indices. Changing one without the other gives wrong colours.
    table[4 * i] = static_cast<uint8_t>(i % 6 * 51);
    table[4 * i + 1] = static_cast<uint8_t>(i / 6 % 6 * 51);
    table[4 * i + 2] = static_cast<uint8_t>(i / 36 * 51);
  }
  for (uint32_t y = 0; y < inHeight; ++y) {
    uint8_t* row = table + 216 * 4 + Stride(inWidth, 8) * (inHeight - 1 - y);
    for (uint32_t x = 0; x < inWidth; ++x) {
      const BGR p = SamplePixel(x, y);
      // Each division truncates before its weight is applied. Blue 100, green 200, red 30 give 2 +
      // 4 * 6 + 0 = 26, and entry 26 holds 102, 204, 0, as Palette8 does.
      row[x] = static_cast<uint8_t>(p.b * 6 / 256 + p.g * 6 / 256 * 6 + p.r * 6 / 256 * 36);
    }
  }
  return dib;
}

DIBHandle MakeNoiseDib(uint32_t inWidth, uint32_t inHeight, uint32_t inSeed) {
  DIBHandle dib = Blank(inWidth, static_cast<int32_t>(inHeight), 24, 0);
  // The standard fixes this generator's sequence, so a seed gives the same noise on each run.
  std::mt19937 random(inSeed);
  for (uint32_t y = 0; y < inHeight; ++y) {
    uint8_t* row = dib->Bytes() + 40 + Stride(inWidth, 24) * y;
    for (uint32_t x = 0; x < 3 * inWidth; ++x) row[x] = static_cast<uint8_t>(random());
  }
  return dib;
}

BGR DibView::At(uint32_t inX, uint32_t inY) const {
  // inY must be below height, or the unsigned subtraction wraps. The view only points into the
  // block, which must outlive it.
  const uint8_t* p = rows + Stride(width, 24) * (height - 1 - inY) + 3 * inX;
  return {p[0], p[1], p[2]};
}

DibView View(const MemoryBlock* inDIB) {
  DibView view;
  if (!inDIB || inDIB->Size() < 40) {
    // This failure does not stop the test, so callers compare the dimensions before reading
    // pixels.
    ADD_FAILURE() << "no bitmap";
    return view;
  }
  const uint8_t* h = inDIB->Bytes();
  const uint32_t width = GetLE(h + 4, 4);
  const int32_t height = static_cast<int32_t>(GetLE(h + 8, 4));
  // Widening first keeps the product from wrapping at 32 bits. A height of zero or less gives 0
  // here and is refused below.
  const uint64_t image = height > 0 ? uint64_t{Stride(width, 24)} * static_cast<uint32_t>(height) : 0;
  const bool ok = GetLE(h, 4) == 40 && GetLE(h + 12, 2) == 1 && GetLE(h + 14, 2) == 24 && GetLE(h + 16, 4) == 0 &&
                  height > 0 && inDIB->Size() == 40 + image && GetLE(h + 20, 4) == image;
  if (!ok) {
    ADD_FAILURE() << "not a 24-bit bottom-up packed bitmap: header " << GetLE(h, 4) << ", " << width << " x "
                  << height << ", " << GetLE(h + 14, 2) << " bits, compression " << GetLE(h + 16, 4)
                  << ", image size " << GetLE(h + 20, 4) << ", block " << inDIB->Size();
    return view;
  }
  view.width = width;
  view.height = static_cast<uint32_t>(height);
  view.bits = 24;
  view.rows = h + 40;
  return view;
}

void WriteFile(const std::filesystem::path& inPath, const Bytes& inBytes) {
  // The temporary stream closes at the end of the statement, so the file is flushed before a
  // decoder opens it.
  std::ofstream(inPath, std::ios::binary)
      .write(reinterpret_cast<const char*>(inBytes.data()), static_cast<std::streamsize>(inBytes.size()));
}

Bytes ReadFile(const std::filesystem::path& inPath) {
  std::ifstream in(inPath, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool HaveTool(const std::string& inName) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (!dir.empty() && ::access((std::filesystem::path(dir) / inName).c_str(), X_OK) == 0) return true;
  }
  return false;
}

int RunCommand(const std::string& inCommand, const std::filesystem::path& inOutput) {
  // The quotes let the path hold spaces, but it must not hold a single quote itself.
  const std::string command = inCommand + " >'" + inOutput.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// On false, the dimensions may already be overwritten; rgb changes only on success.
bool ParsePpm(const Bytes& inBytes, Ppm& outPpm) {
  // "P6", width, height, maximum value, one white-space byte, then the pixels.
  std::string head(inBytes.begin(), inBytes.begin() + static_cast<long>(std::min<size_t>(inBytes.size(), 64)));
  std::istringstream in(head);
  std::string magic;
  uint32_t maximum = 0;
  in >> magic >> outPpm.width >> outPpm.height >> maximum;
  if (!in || magic != "P6" || maximum != 255) return false;
  // Exactly one byte is skipped, since a first pixel byte may itself look like white space. For
  // "P6\n37 23\n255\n" tellg is 12 and the pixels start at 13.
  const size_t at = static_cast<size_t>(in.tellg()) + 1;
  const size_t size = size_t{3} * outPpm.width * outPpm.height;
  if (inBytes.size() < at + size) return false;
  outPpm.rgb.assign(inBytes.begin() + static_cast<long>(at), inBytes.begin() + static_cast<long>(at + size));
  return true;
}

}  // namespace zel::test
