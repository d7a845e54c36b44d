// Small bitmaps made by the picture tests, the pixels they hold, and runs of the distribution's
// own decoders on files the conversions wrote.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/pictures/MemoryBlock.h"

namespace zel::test {

using Bytes = std::vector<uint8_t>;

struct BGR {
  uint8_t b, g, r;
  bool operator==(const BGR&) const = default;
};

// The sample picture's pixel at (x, y), y from the top: smooth gradients, so that JPEG keeps
// them closely, and a few sharp edges.
BGR SamplePixel(uint32_t inX, uint32_t inY);

// Packed bitmaps of the sample picture. 24 and 32 bits, bottom-up unless inTopDown; the 8-bit
// one maps each pixel to a 216-colour table and SamplePixel's colours through it.
DIBHandle MakeDib24(uint32_t inWidth, uint32_t inHeight, bool inTopDown = false);
DIBHandle MakeDib32(uint32_t inWidth, uint32_t inHeight);
DIBHandle MakeDib8(uint32_t inWidth, uint32_t inHeight);
// The colour MakeDib8 stores for a pixel.
BGR Palette8(BGR inPixel);
// A bitmap of inWidth x inHeight of seeded random pixels (nothing repeats for PackBits).
DIBHandle MakeNoiseDib(uint32_t inWidth, uint32_t inHeight, uint32_t inSeed);

// The header fields of a 24-bit bottom-up packed bitmap the conversions give, checked, and its
// pixel at (x, y) from the top.
struct DibView {
  uint32_t width = 0;
  uint32_t height = 0;
  uint16_t bits = 0;
  const uint8_t* rows = nullptr;
  BGR At(uint32_t inX, uint32_t inY) const;
};
// Fails the test (and answers an empty view) unless inDIB is 40-byte header, 24 bits, no
// compression, positive height and exactly the rows' bytes after the header.
DibView View(const MemoryBlock* inDIB);

void WriteFile(const std::filesystem::path& inPath, const Bytes& inBytes);
Bytes ReadFile(const std::filesystem::path& inPath);
// True when the named program is on the PATH.
bool HaveTool(const std::string& inName);
// Runs a shell command, standard output and error into inOutput; its exit status.
int RunCommand(const std::string& inCommand, const std::filesystem::path& inOutput);

// A binary PPM (P6) as a decoder wrote it: its dimensions and top-down RGB pixels.
struct Ppm {
  uint32_t width = 0;
  uint32_t height = 0;
  Bytes rgb;
};
bool ParsePpm(const Bytes& inBytes, Ppm& outPpm);

}  // namespace zel::test
