// The picture conversions against libjpeg-turbo alone: ConvertAny2DIB of a 1024 x 768 JPEG
// against the library's own decode of it into a bitmap of the same rows, and ConvertDIB2JPEG at
// quality 75 against the library's own encode of the same bitmap. Each benchmark alternates the
// two in one run and reports their ratio (limit: 1.2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

#include "platform/pictures/DibLayout.h"
#include "platform/pictures/Pictures.h"

namespace zel {
namespace {

constexpr uint32_t kWidth = 1024;
constexpr uint32_t kHeight = 768;
constexpr int kQuality = 75;
constexpr double kLimit = 1.2;
constexpr size_t kStride = (kWidth * 3 + 3) / 4 * 4;

// A picture with smooth shapes and a little grain, as photographs have.
DIBHandle Picture() {
  DIBHandle dib = pictures::NewDib(kWidth, kHeight);
  uint32_t grain = 12345;
  for (uint32_t y = 0; y < kHeight; ++y) {
    uint8_t* row = pictures::DibRowTopDown(dib.get(), y);
    for (uint32_t x = 0; x < kWidth; ++x) {
      grain = grain * 1103515245 + 12345;
      const int noise = static_cast<int>(grain >> 28) - 8;
      const double v = std::sin(x / 60.0) * std::cos(y / 45.0);
      row[3 * x] = static_cast<uint8_t>(std::clamp(int(128 + 100 * v) + noise, 0, 255));
      row[3 * x + 1] = static_cast<uint8_t>(std::clamp(int(x * 255 / kWidth) + noise, 0, 255));
      row[3 * x + 2] = static_cast<uint8_t>(std::clamp(int(y * 255 / kHeight) + noise, 0, 255));
    }
  }
  return dib;
}

std::vector<uint8_t> Jpeg(const MemoryBlock* inDIB) {
  std::vector<uint8_t> bytes;
  uint32_t length = 0;
  if (!ConvertDIB2JPEG(inDIB, kQuality, bytes, length)) throw std::runtime_error("no JPEG");
  return bytes;
}

void Fail(j_common_ptr inInfo) {
  (*inInfo->err->output_message)(inInfo);
  std::abort();  // the benchmark's own pictures are sound
}

// libjpeg alone: the JPEG decoded into bottom-up padded BGR rows of a buffer made for it.
std::unique_ptr<uint8_t[]> LibjpegDecode(const std::vector<uint8_t>& inJpeg) {
  jpeg_decompress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  error.error_exit = Fail;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, inJpeg.data(), static_cast<unsigned long>(inJpeg.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  std::unique_ptr<uint8_t[]> rows(new uint8_t[kStride * info.output_height]);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rows.get() + kStride * (info.output_height - 1 - info.output_scanline);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return rows;
}

// libjpeg alone: the bitmap's rows, top row first, encoded into a buffer libjpeg makes.
size_t LibjpegEncode(const MemoryBlock* inDIB) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  error.error_exit = Fail;
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &bytes, &size);
  info.image_width = kWidth;
  info.image_height = kHeight;
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const uint8_t* pixels = inDIB->Bytes() + pictures::kDibHeaderSize;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels + kStride * (kHeight - 1 - info.next_scanline));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::free(bytes);
  return size;
}

// Runs ours and the library's alternately, kBlock of each an iteration, so that both see the
// same state of the machine; the ratio of their total times is the figure to hold to the limit.
template <class Ours, class Library>
void Alternate(benchmark::State& ioState, Ours inOurs, Library inLibrary) {
  using Clock = std::chrono::steady_clock;
  constexpr int kBlock = 4;
  Clock::duration oursTime{};
  Clock::duration libraryTime{};
  for (auto _ : ioState) {
    const auto start = Clock::now();
    for (int i = 0; i < kBlock; ++i) inOurs();
    const auto middle = Clock::now();
    for (int i = 0; i < kBlock; ++i) inLibrary();
    const auto end = Clock::now();
    oursTime += middle - start;
    libraryTime += end - middle;
    ioState.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  const double runs = static_cast<double>(ioState.iterations()) * kBlock;
  ioState.counters["ours_ms"] = std::chrono::duration<double, std::milli>(oursTime).count() / runs;
  ioState.counters["libjpeg_ms"] = std::chrono::duration<double, std::milli>(libraryTime).count() / runs;
  ioState.counters["ratio"] =
      std::chrono::duration<double>(oursTime).count() / std::chrono::duration<double>(libraryTime).count();
  ioState.counters["limit"] = kLimit;
}

void BM_ConvertAny2DIBOverLibjpeg(benchmark::State& ioState) {
  const DIBHandle picture = Picture();
  const std::vector<uint8_t> jpeg = Jpeg(picture.get());
  if (!ConvertAny2DIB(jpeg.data(), static_cast<uint32_t>(jpeg.size()))) {
    ioState.SkipWithError("the JPEG did not read");
    return;
  }
  Alternate(
      ioState,
      [&] { benchmark::DoNotOptimize(ConvertAny2DIB(jpeg.data(), static_cast<uint32_t>(jpeg.size()))); },
      [&] { benchmark::DoNotOptimize(LibjpegDecode(jpeg)); });
}
BENCHMARK(BM_ConvertAny2DIBOverLibjpeg)->UseManualTime()->MinTime(2.0);

void BM_ConvertDIB2JPEGOverLibjpeg(benchmark::State& ioState) {
  const DIBHandle picture = Picture();
  std::vector<uint8_t> bytes;
  uint32_t length = 0;
  Alternate(
      ioState,
      [&] { benchmark::DoNotOptimize(ConvertDIB2JPEG(picture.get(), kQuality, bytes, length)); },
      [&] { benchmark::DoNotOptimize(LibjpegEncode(picture.get())); });
}
BENCHMARK(BM_ConvertDIB2JPEGOverLibjpeg)->UseManualTime()->MinTime(2.0);

}  // namespace
}  // namespace zel
