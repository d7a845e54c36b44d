// The picture conversions: round trips through each encoded form, the forms recognised by
// their bytes, the encoded files read by the distribution's own decoders, and damaged,
// truncated and hostile pictures answered with null.
#include <gtest/gtest.h>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/pictures/DibLayout.h"
#include "platform/pictures/Pictures.h"
#include "tests/platform/pictures/largest_allocation.h"
#include "tests/platform/pictures/picture_samples.h"
#include "tests/support/temp_folder.h"

namespace zel::test {
namespace {

Bytes Jpeg(const MemoryBlock* inDIB, uint16_t inQuality = 90) {
  Bytes bytes;
  uint32_t length = 0;
  EXPECT_TRUE(ConvertDIB2JPEG(inDIB, inQuality, bytes, length));
  EXPECT_EQ(length, bytes.size());
  return bytes;
}
Bytes Tiff(const MemoryBlock* inDIB, uint16_t inQuality = 90) {
  Bytes bytes;
  uint32_t length = 0;
  EXPECT_TRUE(ConvertDIB2TIFF(inDIB, inQuality, bytes, length));
  EXPECT_EQ(length, bytes.size());
  return bytes;
}
Bytes Pict(const MemoryBlock* inDIB) {
  Bytes bytes;
  uint32_t length = 0;
  EXPECT_TRUE(ConvertDIB2PICT(inDIB, bytes, length));
  EXPECT_EQ(length, bytes.size());
  return bytes;
}
DIBHandle Any(const Bytes& inBytes) { return ConvertAny2DIB(inBytes.data(), static_cast<uint32_t>(inBytes.size())); }

Bytes BlockBytes(const MemoryBlock* inBlock) { return Bytes(inBlock->Bytes(), inBlock->Bytes() + inBlock->Size()); }

// A PNG of the sample picture, written by libpng.
Bytes MakePng(uint32_t inWidth, uint32_t inHeight) {
  Bytes rgb;
  for (uint32_t y = 0; y < inHeight; ++y)
    for (uint32_t x = 0; x < inWidth; ++x) {
      const BGR p = SamplePixel(x, y);
      rgb.insert(rgb.end(), {p.r, p.g, p.b});
    }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = inWidth;
  image.height = inHeight;
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr));
  Bytes png(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr));
  png.resize(size);
  return png;
}

// A BMP file: "BM", u32 file size, u32 0, u32 offset of the rows, then the packed bitmap.
Bytes MakeBmp(const MemoryBlock* inDIB, uint32_t inRowsAt) {
  const uint32_t size = static_cast<uint32_t>(14 + inDIB->Size());
  Bytes bmp = {'B', 'M', uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24), 0, 0, 0, 0,
               uint8_t(inRowsAt), uint8_t(inRowsAt >> 8), 0, 0};
  bmp.insert(bmp.end(), inDIB->Bytes(), inDIB->Bytes() + inDIB->Size());
  return bmp;
}

double MeanDifference(const DibView& inA, const DibView& inB) {
  uint64_t sum = 0;
  for (uint32_t y = 0; y < inA.height; ++y)
    for (uint32_t x = 0; x < inA.width; ++x) {
      const BGR a = inA.At(x, y);
      const BGR b = inB.At(x, y);
      sum += uint64_t(std::abs(a.b - b.b) + std::abs(a.g - b.g) + std::abs(a.r - b.r));
    }
  return double(sum) / (3.0 * inA.width * inA.height);
}

void ExpectSample(const DibView& inView, uint32_t inWidth, uint32_t inHeight,
                  const std::function<BGR(BGR)>& inMap = [](BGR p) { return p; }) {
  ASSERT_EQ(inView.width, inWidth);
  ASSERT_EQ(inView.height, inHeight);
  for (uint32_t y = 0; y < inHeight; ++y)
    for (uint32_t x = 0; x < inWidth; ++x) ASSERT_EQ(inView.At(x, y), inMap(SamplePixel(x, y))) << x << "," << y;
}

struct Size {
  uint32_t width, height;
};

TEST(PictureLimits, DimensionsAreCappedBySideAndPixels) {
  struct Case {
    uint64_t width, height;
    bool allowed;
  };
  const Case kCases[] = {
      {1, 1, true},        {65535, 512, true},   {65536, 1, false},   {1, 65536, false},
      {0, 5, false},       {5, 0, false},        {8192, 4096, true},  {8192, 4097, false},
      {65535, 65535, false},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(pictures::DimensionsAllowed(c.width, c.height), c.allowed) << c.width << "x" << c.height;
}

TEST(Pictures, JpegRoundTripKeepsSizeAndFormAndPixelsClose) {
  for (const Size s : {Size{1, 1}, Size{37, 23}, Size{64, 48}, Size{3, 100}}) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    DIBHandle source = MakeDib24(s.width, s.height);
    const Bytes jpeg = Jpeg(source.get());
    ASSERT_GE(jpeg.size(), 3u);
    EXPECT_EQ(Bytes(jpeg.begin(), jpeg.begin() + 3), (Bytes{0xFF, 0xD8, 0xFF}));
    DIBHandle back = Any(jpeg);
    const DibView view = View(back.get());
    ASSERT_EQ(view.width, s.width);
    ASSERT_EQ(view.height, s.height);
    // Its colour is kept at half resolution: the sample's sharp squares differ most.
    EXPECT_LT(MeanDifference(View(source.get()), view), 8.0);
  }
}

TEST(Pictures, TiffRoundTripKeepsSizeAndFormAndPixelsClose) {
  for (const Size s : {Size{1, 1}, Size{37, 23}, Size{64, 150}}) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    DIBHandle source = MakeDib24(s.width, s.height);
    const Bytes tiff = Tiff(source.get());
    ASSERT_GE(tiff.size(), 4u);
    EXPECT_EQ(Bytes(tiff.begin(), tiff.begin() + 4), (Bytes{'I', 'I', 0x2A, 0x00}));
    DIBHandle back = Any(tiff);
    const DibView view = View(back.get());
    ASSERT_EQ(view.width, s.width);
    ASSERT_EQ(view.height, s.height);
    EXPECT_LT(MeanDifference(View(source.get()), view), 4.0);
  }
}

TEST(Pictures, QualityChoosesTheCompression) {
  DIBHandle source = MakeNoiseDib(64, 64, 7);
  EXPECT_LT(Jpeg(source.get(), 10).size(), Jpeg(source.get(), 95).size());
  EXPECT_LT(Tiff(source.get(), 10).size(), Tiff(source.get(), 95).size());
  // The quality runs from 0 to 100; beyond it is 100.
  EXPECT_EQ(Jpeg(source.get(), 500), Jpeg(source.get(), 100));
  EXPECT_TRUE(Any(Jpeg(source.get(), 0)));
}

// Widths around the row rules: rows of 3 and 6 bytes stored unpacked, 9 packed, 198 and 201
// on either side of the u16 length; noise for PackBits' literals, the sample for its runs.
const Size kPictSizes[] = {{1, 1}, {2, 3}, {3, 2}, {50, 4}, {66, 2}, {67, 3}, {300, 5}};

TEST(Pictures, PictRoundTripKeepsEveryPixel) {
  for (const Size s : kPictSizes) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    for (DIBHandle source : {MakeDib24(s.width, s.height), MakeNoiseDib(s.width, s.height, s.width)}) {
      DIBHandle back = Any(Pict(source.get()));
      EXPECT_EQ(BlockBytes(back.get()), BlockBytes(source.get()));
    }
  }
}

TEST(Pictures, PictFormIsTheOneDirectBitsOpcode) {
  // Two pixels: (r 0x11, g 0x22, b 0x33) and (r 0x44, g 0x55, b 0x66).
  DIBHandle dib = MemoryBlock::Make(40 + 8);
  const uint8_t header[] = {40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0};
  std::memcpy(dib->Bytes(), header, sizeof header);
  const uint8_t row[] = {0x33, 0x22, 0x11, 0x66, 0x55, 0x44};
  std::memcpy(dib->Bytes() + 40, row, sizeof row);
  const Bytes expected = {
      0x00, 0x76,                                      // picture size 118
      0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02,  // frame 0, 0, 1, 2
      0x00, 0x11, 0x02, 0xFF,                          // version 2
      0x0C, 0x00, 0xFF, 0xFE, 0x00, 0x00,              // header, version -2, reserved
      0x00, 0x48, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00,  // 72 dpi, 72 dpi
      0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02,  // source rect
      0x00, 0x00, 0x00, 0x00,                          // reserved
      0x00, 0x9A, 0x00, 0x00, 0x00, 0xFF,              // direct bits, base address
      0x80, 0x08,                                      // pixel map, 8 row bytes
      0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02,  // bounds
      0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00,  // version 0, pack type 4, pack size 0
      0x00, 0x48, 0x00, 0x00, 0x00, 0x48, 0x00, 0x00,  // 72 dpi, 72 dpi
      0x00, 0x10, 0x00, 0x20, 0x00, 0x03, 0x00, 0x08,  // direct RGB, 32 bits, 3 components of 8
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // plane bytes, colour table
      0x00, 0x00, 0x00, 0x00,                          // reserved
      0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02,  // source rect
      0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02,  // destination rect
      0x00, 0x00,                                      // mode: copy
      0x11, 0x44, 0x22, 0x55, 0x33, 0x66,              // row: red, green, blue, unpacked
      0x00, 0xFF,                                      // end
  };
  EXPECT_EQ(Pict(dib.get()), expected);
}

TEST(Pictures, PictIsRefusedBeyondItsWidestRows) {
  Bytes bytes{1, 2};
  uint32_t length = 7;
  EXPECT_TRUE(ConvertDIB2PICT(MakeDib24(4095, 1).get(), bytes, length));
  EXPECT_FALSE(ConvertDIB2PICT(MakeDib24(4096, 1).get(), bytes, length));
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(length, 0u);
}

// Every bitmap form read gives the same 24-bit bottom-up bitmap, as a packed bitmap handed to
// ConvertAny2DIB and through each encoder.
TEST(Pictures, BitmapFormsReadAlike) {
  struct Case {
    const char* name;
    DIBHandle dib;
    std::function<BGR(BGR)> map;
  };
  const std::function<BGR(BGR)> same = [](BGR p) { return p; };
  const Case kCases[] = {
      {"24 bits", MakeDib24(21, 9), same},
      {"24 bits top-down", MakeDib24(21, 9, true), same},
      {"32 bits", MakeDib32(21, 9), same},
      {"8 bits with a colour table", MakeDib8(21, 9), Palette8},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ExpectSample(View(ConvertAny2DIB(c.dib->Bytes(), uint32_t(c.dib->Size())).get()), 21, 9, c.map);
    ExpectSample(View(Any(Pict(c.dib.get())).get()), 21, 9, c.map);
    EXPECT_EQ(View(Any(Jpeg(c.dib.get())).get()).width, 21u);
    EXPECT_EQ(View(Any(Tiff(c.dib.get())).get()).width, 21u);
  }
}

TEST(Pictures, BitMasksOf32BitsAreRead) {
  // 40-byte header, then the masks red 0xFF, green 0xFF00, blue 0xFF0000 (RGBX bytes).
  DIBHandle dib = MemoryBlock::Make(40 + 12 + 4 * 2);
  const uint8_t bytes[] = {40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 32, 0, 3, 0, 0, 0, 0, 0, 0, 0,
                           0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0,
                           0,  0, 0xFF, 0, 0x11, 0x22, 0x33, 0, 0x44, 0x55, 0x66, 0};
  std::memcpy(dib->Bytes(), bytes, sizeof bytes);
  DIBHandle read = ConvertAny2DIB(dib->Bytes(), uint32_t(dib->Size()));
  const DibView view = View(read.get());
  ASSERT_EQ(view.width, 2u);
  EXPECT_EQ(view.At(0, 0), (BGR{0x33, 0x22, 0x11}));
  EXPECT_EQ(view.At(1, 0), (BGR{0x66, 0x55, 0x44}));
}

TEST(Pictures, PngAndBmpFilesAreRecognised) {
  ExpectSample(View(Any(MakePng(19, 11)).get()), 19, 11);
  DIBHandle dib24 = MakeDib24(19, 11);
  ExpectSample(View(Any(MakeBmp(dib24.get(), 14 + 40)).get()), 19, 11);
  DIBHandle dib8 = MakeDib8(19, 11);
  ExpectSample(View(Any(MakeBmp(dib8.get(), 14 + 40 + 216 * 4)).get()), 19, 11, Palette8);
}

class PictureDecoders : public TempFolderTest {
 protected:
  void Need(const char* inTool) {
    if (!HaveTool(inTool)) GTEST_SKIP() << inTool << " is not installed (scripts/packages.txt)";
  }
  std::string Path(const char* inName) const { return (mFolder / inName).string(); }
  std::string Output(const char* inName) const {
    const Bytes bytes = ReadFile(mFolder / inName);
    return std::string(bytes.begin(), bytes.end());
  }
  // The PPM a decoder wrote, against the sample picture: dimensions, then the largest and the
  // mean channel difference.
  struct Difference {
    int largest = 256;
    double mean = 256;
  };
  Difference PpmDifference(const char* inName, uint32_t inWidth, uint32_t inHeight) const {
    Ppm ppm;
    EXPECT_TRUE(ParsePpm(ReadFile(mFolder / inName), ppm)) << Output(inName).substr(0, 200);
    EXPECT_EQ(ppm.width, inWidth);
    EXPECT_EQ(ppm.height, inHeight);
    Difference d;
    if (ppm.width != inWidth || ppm.height != inHeight) return d;
    d.largest = 0;
    uint64_t sum = 0;
    for (uint32_t y = 0; y < inHeight; ++y)
      for (uint32_t x = 0; x < inWidth; ++x) {
        const BGR p = SamplePixel(x, y);
        const uint8_t* q = &ppm.rgb[3 * (size_t{y} * inWidth + x)];
        const int dr = std::abs(q[0] - p.r), dg = std::abs(q[1] - p.g), db = std::abs(q[2] - p.b);
        d.largest = std::max({d.largest, dr, dg, db});
        sum += uint64_t(dr + dg + db);
      }
    d.mean = double(sum) / (3.0 * inWidth * inHeight);
    return d;
  }
};

TEST_F(PictureDecoders, DjpegReadsTheJpeg) {
  Need("djpeg");
  WriteFile(mFolder / "p.jpg", Jpeg(MakeDib24(37, 23).get(), 95));
  ASSERT_EQ(RunCommand("djpeg -ppm -outfile '" + Path("p.ppm") + "' '" + Path("p.jpg") + "'", mFolder / "log"), 0)
      << Output("log");
  EXPECT_EQ(Output("log"), "") << "no warning";
  EXPECT_LT(PpmDifference("p.ppm", 37, 23).mean, 8.0);
}

TEST_F(PictureDecoders, TiffinfoReadsTheTiff) {
  Need("tiffinfo");
  WriteFile(mFolder / "p.tif", Tiff(MakeDib24(37, 23).get(), 80));
  // -D reads every strip's data too.
  ASSERT_EQ(RunCommand("tiffinfo -D '" + Path("p.tif") + "'", mFolder / "info"), 0) << Output("info");
  const std::string info = Output("info");
  EXPECT_NE(info.find("Image Width: 37 Image Length: 23"), std::string::npos) << info;
  EXPECT_NE(info.find("Compression Scheme: JPEG"), std::string::npos) << info;
  EXPECT_EQ(info.find("rror"), std::string::npos) << info;
}

TEST_F(PictureDecoders, GraphicsMagickReadsEveryForm) {
  Need("gm");
  for (const Size s : kPictSizes) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    Bytes pict(512, 0);  // the file header
    const Bytes picture = Pict(MakeDib24(s.width, s.height).get());
    pict.insert(pict.end(), picture.begin(), picture.end());
    WriteFile(mFolder / "p.pict", pict);
    ASSERT_EQ(RunCommand("gm convert 'PICT:" + Path("p.pict") + "' 'ppm:" + Path("pict.ppm") + "'", mFolder / "log"), 0)
        << Output("log");
    EXPECT_EQ(PpmDifference("pict.ppm", s.width, s.height).largest, 0);
    // The file form, with its header, reads here too.
    ExpectSample(View(Any(pict).get()), s.width, s.height);
  }
  ASSERT_EQ(RunCommand("gm identify 'PICT:" + Path("p.pict") + "'", mFolder / "id"), 0) << Output("id");
  EXPECT_NE(Output("id").find("300x5"), std::string::npos) << Output("id");

  DIBHandle dib = MakeDib24(55, 13);
  WriteFile(mFolder / "p.jpg", Jpeg(dib.get(), 95));
  WriteFile(mFolder / "p.tif", Tiff(dib.get(), 95));
  for (const char* name : {"p.jpg", "p.tif"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(RunCommand(std::string("gm convert '") + Path(name) + "' 'ppm:" + Path("out.ppm") + "'", mFolder / "log"), 0)
        << Output("log");
    EXPECT_LT(PpmDifference("out.ppm", 55, 13).mean, 8.0);
  }
}

// Files another program wrote, from a PPM of the sample picture: every form reads, the
// lossless ones pixel for pixel.
TEST_F(PictureDecoders, FilesGraphicsMagickWroteRead) {
  Need("gm");
  constexpr uint32_t kWidth = 45;
  constexpr uint32_t kHeight = 17;
  Bytes ppm;
  const std::string head = "P6\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
  ppm.assign(head.begin(), head.end());
  for (uint32_t y = 0; y < kHeight; ++y)
    for (uint32_t x = 0; x < kWidth; ++x) {
      const BGR p = SamplePixel(x, y);
      ppm.insert(ppm.end(), {p.r, p.g, p.b});
    }
  WriteFile(mFolder / "sample.ppm", ppm);
  struct Case {
    const char* options;
    const char* file;
    bool lossless;
  };
  const Case kCases[] = {
      {"-quality 90", "a.jpg", false},
      {"-interlace Line -quality 90", "progressive.jpg", false},
      {"-colorspace Gray", "grey.jpg", false},
      {"", "a.png", true},
      {"-matte", "alpha.png", true},
      {"-depth 16", "deep.png", true},
      {"", "a.bmp", true},
      {"", "BMP3:v3.bmp", true},
      {"-compress LZW", "lzw.tif", true},
      {"-compress None", "plain.tif", true},
      {"-compress JPEG", "jpeg.tif", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    const std::string file = c.file;
    const std::string name = file.substr(file.find(':') + 1);
    const std::string target = file.find(':') == std::string::npos ? Path(c.file) : file.substr(0, file.find(':') + 1) + Path(name.c_str());
    ASSERT_EQ(RunCommand(std::string("gm convert '") + Path("sample.ppm") + "' " + c.options + " '" + target + "'",
                         mFolder / "log"),
              0)
        << Output("log");
    DIBHandle dib = Any(ReadFile(mFolder / name));
    const DibView view = View(dib.get());
    ASSERT_EQ(view.width, kWidth);
    ASSERT_EQ(view.height, kHeight);
    if (std::string(c.options).find("Gray") != std::string::npos) continue;  // grey: dimensions only
    if (c.lossless) {
      ExpectSample(view, kWidth, kHeight);
    } else {
      DIBHandle sample = MakeDib24(kWidth, kHeight);
      EXPECT_LT(MeanDifference(View(sample.get()), view), 8.0);
    }
  }
}

// Damaged and truncated pictures of every kind give null.
TEST(Pictures, DamagedAndTruncatedPicturesGiveNull) {
  DIBHandle dib = MakeDib24(40, 30);
  struct Kind {
    const char* name;
    Bytes good;
    std::function<void(Bytes&)> damage;
  };
  const Kind kKinds[] = {
      {"jpeg", Jpeg(dib.get()),
       [](Bytes& b) {  // an end marker in the middle of the compressed data, after the scan's start
         size_t scan = 0;
         while (scan + 1 < b.size() && !(b[scan] == 0xFF && b[scan + 1] == 0xDA)) ++scan;
         const size_t at = scan + (b.size() - scan) / 2;
         b[at] = 0xFF;
         b[at + 1] = 0xD9;
       }},
      {"tiff", Tiff(dib.get()), [](Bytes& b) { b[7] = 0x7F; }},  // the directory past the end
      {"png", MakePng(40, 30), [](Bytes& b) { b[b.size() / 2] ^= 0x5A; }},  // a checksum fails
      {"pict", Pict(dib.get()), [](Bytes& b) { b[110] ^= 0x01; }},  // the first row's length
      {"bmp", MakeBmp(dib.get(), 54), [](Bytes& b) { b[10] = 0xF0; b[11] = 0xFF; }},  // rows past the end
      {"dib", BlockBytes(dib.get()), [](Bytes& b) { b[14] = 16; }},  // 16 bits a pixel
  };
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(Any(k.good)) << "the undamaged one reads";
    for (size_t length : {k.good.size() - 1, k.good.size() * 3 / 4, k.good.size() / 2, size_t{20}, size_t{3}}) {
      EXPECT_FALSE(Any(Bytes(k.good.begin(), k.good.begin() + static_cast<long>(length)))) << "cut to " << length;
    }
    Bytes damaged = k.good;
    k.damage(damaged);
    EXPECT_FALSE(Any(damaged)) << "damaged";
  }
  EXPECT_FALSE(ConvertAny2DIB(nullptr, 10));
  EXPECT_FALSE(Any(Bytes{}));
  EXPECT_FALSE(Any(Bytes(64, 0x41))) << "no known form";
}

void PutBE16(Bytes& ioBytes, size_t inAt, uint16_t inValue) {
  ioBytes[inAt] = uint8_t(inValue >> 8);
  ioBytes[inAt + 1] = uint8_t(inValue);
}

// A PNG chunk: u32 length, type, data, CRC-32 of type and data.
void AddChunk(Bytes& ioPng, const char* inType, const Bytes& inData) {
  const uint32_t n = uint32_t(inData.size());
  ioPng.insert(ioPng.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
  Bytes typed(inType, inType + 4);
  typed.insert(typed.end(), inData.begin(), inData.end());
  const uint32_t crc = uint32_t(crc32(0, typed.data(), uInt(typed.size())));
  ioPng.insert(ioPng.end(), typed.begin(), typed.end());
  ioPng.insert(ioPng.end(), {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)});
}

// A progressive grey JPEG of 8 x 8 pixels, written by libjpeg with a scan script of its own:
// the DC scan, then each of the 63 AC coefficients alone, first at point transform inLowBits
// and then refined one bit a scan, that is 1 + 63 * (inLowBits + 1) scans.
Bytes ManyScanJpeg(int inLowBits) {
  std::vector<jpeg_scan_info> scans;
  scans.push_back({1, {0}, 0, 0, 0, 0});
  for (int k = 1; k < 64; ++k) {
    scans.push_back({1, {0}, k, k, 0, inLowBits});
    for (int al = inLowBits - 1; al >= 0; --al) scans.push_back({1, {0}, k, k, al + 1, al});
  }
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = 8;
  info.image_height = 8;
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  info.scan_info = scans.data();
  info.num_scans = static_cast<int>(scans.size());
  jpeg_start_compress(&info, TRUE);
  for (uint32_t y = 0; y < 8; ++y) {
    uint8_t row[8];
    for (uint32_t x = 0; x < 8; ++x) row[x] = static_cast<uint8_t>((x * 37 + y * 91) & 0xFF);
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes bytes(out, out + size);
  std::free(out);
  return bytes;
}

// Each scan goes over the whole picture, so the decoder stops at 500 of them: 379 scans read,
// 505 do not.
TEST(Pictures, AJpegOfMoreThan500ScansGivesNull) {
  const DIBHandle within = Any(ManyScanJpeg(5));
  ASSERT_TRUE(within) << "379 scans";
  EXPECT_EQ(pictures::GetLE32(within->Bytes() + 4), 8u);
  EXPECT_FALSE(Any(ManyScanJpeg(7))) << "505 scans";
}

// libpng drops an ancillary chunk whose checksum fails, with a warning: the picture still
// reads. libtiff's complaints about a damaged file go to the open's own handlers, never to the
// process's standard error.
TEST(Pictures, APngWarningIsNoFailureATiffErrorNoOutput) {
  const Bytes good = MakePng(5, 4);
  Bytes text;
  AddChunk(text, "tEXt", {'k', 0, 'v'});
  text[text.size() - 1] ^= 0xFF;  // the checksum
  Bytes png(good.begin(), good.begin() + 33);  // the signature and IHDR
  png.insert(png.end(), text.begin(), text.end());
  png.insert(png.end(), good.begin() + 33, good.end());
  EXPECT_TRUE(Any(png));

  Bytes tiff = Tiff(MakeDib24(20, 10).get());
  tiff[7] = 0x7F;  // the directory past the end
  Bytes cut = Tiff(MakeDib24(20, 10).get());
  cut.resize(cut.size() / 2);
  testing::internal::CaptureStderr();
  const bool read = Any(tiff) || Any(cut);
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(read);
  EXPECT_EQ(printed, "");
}

// Headers that ask for pictures of billions of pixels, with a few bytes behind them: each is
// refused before its bitmap would be made. So is a PICT of allowed dimensions whose rows could
// not fit in its bytes.
TEST(Pictures, HostileDimensionsGiveNull) {
  Bytes jpeg = Jpeg(MakeDib24(8, 8).get());
  for (size_t i = 0; i + 8 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // start of frame: u16 length, u8 precision, u16 h, u16 w
      PutBE16(jpeg, i + 5, 60000);
      PutBE16(jpeg, i + 7, 60000);
      break;
    }
  Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  AddChunk(png, "IHDR", {0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 8, 2, 0, 0, 0});  // 65535 x 65535 RGB
  AddChunk(png, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
  AddChunk(png, "IEND", {});
  // "II", 42, directory at 8: 8 entries (tag, type, count, value), then the next directory 0.
  Bytes tiff = {'I', 'I', 42, 0, 8, 0, 0, 0, 8, 0};
  auto entry = [&tiff](uint16_t inTag, uint16_t inType, uint32_t inValue) {
    tiff.insert(tiff.end(), {uint8_t(inTag), uint8_t(inTag >> 8), uint8_t(inType), 0, 1, 0, 0, 0, uint8_t(inValue),
                             uint8_t(inValue >> 8), uint8_t(inValue >> 16), uint8_t(inValue >> 24)});
  };
  entry(256, 4, 65535);   // width
  entry(257, 4, 65535);   // length
  entry(258, 3, 8);       // bits a sample
  entry(259, 3, 1);       // no compression
  entry(262, 3, 1);       // grey
  entry(273, 4, 110);     // the strip's offset
  entry(278, 4, 65535);   // rows a strip
  entry(279, 4, 16);      // the strip's bytes
  tiff.insert(tiff.end(), 20, 0);
  Bytes dib = {40, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 1, 0, 24, 0};
  dib.resize(40 + 64, 0);
  Bytes bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0};
  bmp.insert(bmp.end(), dib.begin(), dib.end());
  // The PICT of 4095 x 32767 pixels: every rect (bottom, right) and the row bytes.
  Bytes pict = Pict(MakeDib24(2, 1).get());
  for (size_t at : {6, 32, 52, 96, 104}) {
    PutBE16(pict, at, 32767);
    PutBE16(pict, at + 2, 4095);
  }
  PutBE16(pict, 46, 0x8000 | 16380);
  Bytes shortPict = pict;
  for (size_t at : {6, 32, 52, 96, 104}) PutBE16(shortPict, at, 8000);  // 4095 x 8000: allowed
  ASSERT_TRUE(pictures::DimensionsAllowed(4095, 8000));
  const std::pair<const char*, Bytes> kCases[] = {{"jpeg", jpeg}, {"png", png},   {"tiff", tiff},
                                                  {"dib", dib},   {"bmp", bmp},   {"pict", pict},
                                                  {"pict of rows beyond its bytes", shortPict}};
  for (const auto& [name, bytes] : kCases) {
    ResetLargestArray();
    EXPECT_FALSE(Any(bytes)) << name;
    EXPECT_LT(LargestArray(), size_t{1} << 20) << name;
  }
}

// Bitmaps the encoders cannot read: each answers false and leaves its results empty.
TEST(Pictures, EncodersRefuseBitmapsTheyCannotRead) {
  auto withHeader = [](std::function<void(uint8_t*)> inChange, size_t inCut = 0) {
    DIBHandle good = MakeDib24(5, 4);
    inChange(good->Bytes());
    return MemoryBlock::Copy(good->Bytes(), good->Size() - inCut);
  };
  const std::pair<const char*, DIBHandle> kCases[] = {
      {"null", nullptr},
      {"empty", MemoryBlock::Make(0)},
      {"header only", MemoryBlock::Make(39)},
      {"a row short", withHeader([](uint8_t*) {}, 1)},
      {"16 bits", withHeader([](uint8_t* h) { h[14] = 16; })},
      {"compressed", withHeader([](uint8_t* h) { h[16] = 1; })},
      {"width 0", withHeader([](uint8_t* h) { h[4] = 0; })},
      {"height 0", withHeader([](uint8_t* h) { h[8] = 0; })},
      {"height of the lowest i32", withHeader([](uint8_t* h) { h[8] = h[9] = h[10] = 0, h[11] = 0x80; })},
      {"header of 39", withHeader([](uint8_t* h) { h[0] = 39; })},
      {"more colours than 8 bits hold", withHeader([](uint8_t* h) { h[14] = 8, h[33] = 2; })},
      // A 43-byte header of 32 bits with masks, the block ending inside the masks (a fuzz find).
      {"masks past a 43-byte header", withHeader([](uint8_t* h) { h[0] = 43, h[14] = 32, h[16] = 3; }, 104 - 51)},
  };
  for (const auto& [name, dib] : kCases) {
    SCOPED_TRACE(name);
    Bytes bytes{9};
    uint32_t length = 1;
    EXPECT_FALSE(ConvertDIB2JPEG(dib.get(), 75, bytes, length));
    EXPECT_TRUE(bytes.empty() && length == 0);
    bytes = {9};
    length = 1;
    EXPECT_FALSE(ConvertDIB2TIFF(dib.get(), 75, bytes, length));
    EXPECT_TRUE(bytes.empty() && length == 0);
    bytes = {9};
    length = 1;
    EXPECT_FALSE(ConvertDIB2PICT(dib.get(), bytes, length));
    EXPECT_TRUE(bytes.empty() && length == 0);
    if (dib) {
      EXPECT_FALSE(ConvertAny2DIB(dib->Bytes(), uint32_t(dib->Size())));
    }
  }
}

}  // namespace
}  // namespace zel::test
