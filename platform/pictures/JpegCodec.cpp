// JPEG through libjpeg-turbo. libjpeg reports errors by calling back, and a callback that
// returns does not stop it: ours jump back (longjmp) to the step function that started the
// work. The step functions hold no object with a destructor, so the jump skips none; what they
// make lives in the caller's state. A warning means damaged data (a truncated file, a corrupt
// stream) and fails the same way, so a damaged picture gives null instead of a grey patch.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <jpeglib.h>

#include "platform/pictures/Codecs.h"

namespace zel::pictures {
namespace {

// libjpeg's own working memory, beyond which it fails (a progressive picture of the largest
// allowed size needs about 200 MiB of coefficients).
constexpr long kJpegWorkingMemory = 256L << 20;
// A progressive stream of more scans than this is refused: each scan goes over the whole
// picture, so a few kilobytes of empty scans could otherwise keep the decoder busy for minutes.
constexpr int kMaxScans = 500;

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void FailJpeg(j_common_ptr inInfo) { std::longjmp(reinterpret_cast<JpegError*>(inInfo->err)->jump, 1); }

void OnJpegMessage(j_common_ptr inInfo, int inLevel) {
  if (inLevel < 0) FailJpeg(inInfo);  // a warning: the data is damaged
}

void NoJpegOutput(j_common_ptr) {}

void LimitScans(j_common_ptr inInfo) {
  if (inInfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(inInfo)->input_scan_number > kMaxScans)
    FailJpeg(inInfo);
}

void SetUpErrors(JpegError& ioError) {
  jpeg_std_error(&ioError.mgr);
  ioError.mgr.error_exit = FailJpeg;
  ioError.mgr.emit_message = OnJpegMessage;
  ioError.mgr.output_message = NoJpegOutput;
}

struct Decoding {
  jpeg_decompress_struct info{};
  JpegError error{};
  jpeg_progress_mgr progress{};
  DIBHandle dib;
};

bool DecodeSteps(Decoding* ioState, const uint8_t* inBytes, size_t inSize) {
  jpeg_decompress_struct* info = &ioState->info;
  if (setjmp(ioState->error.jump)) return false;
  jpeg_create_decompress(info);
  info->mem->max_memory_to_use = kJpegWorkingMemory;
  ioState->progress.progress_monitor = LimitScans;
  info->progress = &ioState->progress;
  jpeg_mem_src(info, inBytes, static_cast<unsigned long>(inSize));
  jpeg_read_header(info, TRUE);
  if (!DimensionsAllowed(info->image_width, info->image_height)) return false;
  info->out_color_space = JCS_EXT_BGR;  // a DIB's order; grey pictures widen to it too
  jpeg_start_decompress(info);
  if (info->output_components != 3) return false;
  ioState->dib = NewDib(info->output_width, info->output_height);
  if (!ioState->dib) return false;
  MemoryBlock* dib = ioState->dib.get();
  while (info->output_scanline < info->output_height) {
    JSAMPROW rows[16];
    const JDIMENSION count = std::min<JDIMENSION>(16, info->output_height - info->output_scanline);
    for (JDIMENSION i = 0; i < count; ++i) rows[i] = DibRowTopDown(dib, info->output_scanline + i);
    if (jpeg_read_scanlines(info, rows, count) == 0) return false;
  }
  jpeg_finish_decompress(info);
  return true;
}

struct Encoding {
  jpeg_compress_struct info{};
  JpegError error{};
  unsigned char* bytes = nullptr;  // libjpeg's, made with malloc
  unsigned long size = 0;
};

bool EncodeSteps(Encoding* ioState, DibReader* inDIB, int inQuality) {
  jpeg_compress_struct* info = &ioState->info;
  if (setjmp(ioState->error.jump)) return false;
  jpeg_create_compress(info);
  jpeg_mem_dest(info, &ioState->bytes, &ioState->size);
  info->image_width = inDIB->Width();
  info->image_height = inDIB->Height();
  info->input_components = 3;
  info->in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(info);
  jpeg_set_quality(info, inQuality, TRUE);
  jpeg_start_compress(info, TRUE);
  while (info->next_scanline < info->image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(inDIB->RowBGR(info->next_scanline));
    jpeg_write_scanlines(info, &row, 1);
  }
  jpeg_finish_compress(info);
  return true;
}

}  // namespace

DIBHandle DecodeJpeg(const uint8_t* inBytes, size_t inSize) {
  Decoding state;
  SetUpErrors(state.error);
  state.info.err = &state.error.mgr;
  const bool read = DecodeSteps(&state, inBytes, inSize);
  jpeg_destroy_decompress(&state.info);
  if (!read) return nullptr;
  return std::move(state.dib);
}

bool EncodeJpeg(DibReader& inDIB, int inQuality, std::vector<uint8_t>& outBytes) {
  Encoding state;
  SetUpErrors(state.error);
  state.info.err = &state.error.mgr;
  const bool written = EncodeSteps(&state, &inDIB, std::clamp(inQuality, 0, 100));
  jpeg_destroy_compress(&state.info);
  bool kept = false;
  if (written) {
    try {
      outBytes.assign(state.bytes, state.bytes + state.size);
      kept = true;
    } catch (const std::bad_alloc&) {
    }
  }
  std::free(state.bytes);
  return kept;
}

}  // namespace zel::pictures
