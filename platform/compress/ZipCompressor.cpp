// The zlib block compressor: one deflate and one inflate stream, reset for every block.
#include "platform/compress/ZipCompressor.h"

#include <zlib.h>

#include <algorithm>
#include <new>

namespace zel {

const INTERFACE_ITEM ZipCompressor::sInterfaces[] = {{0, nullptr}};

namespace {

// zlib knows the levels 0 to 9 and -1 (its default); others are taken as the nearest.
int32_t ValidLevel(int32_t inLevel) { return std::clamp<int32_t>(inLevel, -1, 9); }

}  // namespace

ZipCompressor::ZipCompressor(int32_t inLevel, uint32_t inBufferSize)
    : mLevel(ValidLevel(inLevel)),
      mBufferSize(std::max<uint32_t>(inBufferSize, 1)),
      mBuffer(new uint8_t[mBufferSize]) {}

ZipCompressor::~ZipCompressor() {
  if (mDeflate) deflateEnd(mDeflate.get());
  if (mInflate) inflateEnd(mInflate.get());
}

// A new level takes effect with the next block: the deflate stream is made again for it.
void ZipCompressor::put_Level(int32_t inLevel) {
  inLevel = ValidLevel(inLevel);
  if (inLevel == mLevel) return;
  mLevel = inLevel;
  if (mDeflate) {
    deflateEnd(mDeflate.get());
    mDeflate.reset();
  }
}

uint32_t ZipCompressor::EstimateMaxCompressedBytesFor(uint32_t inPlainBytes) const {
  const uLong bound = compressBound(inPlainBytes);
  return bound > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(bound);
}

z_stream_s& ZipCompressor::Deflater() {
  if (!mDeflate) {
    auto stream = std::make_unique<z_stream_s>();
    if (deflateInit(stream.get(), mLevel) != Z_OK) throw std::bad_alloc();
    mDeflate = std::move(stream);
  } else if (deflateReset(mDeflate.get()) != Z_OK) {
    throw std::bad_alloc();
  }
  return *mDeflate;
}

z_stream_s& ZipCompressor::Inflater() {
  if (!mInflate) {
    auto stream = std::make_unique<z_stream_s>();
    if (inflateInit(stream.get()) != Z_OK) throw std::bad_alloc();
    mInflate = std::move(stream);
  } else if (inflateReset(mInflate.get()) != Z_OK) {
    throw std::bad_alloc();
  }
  return *mInflate;
}

void ZipCompressor::PrepareCompress(const void* inBlock, uint32_t inBytes) {
  z_stream_s& stream = Deflater();
  stream.next_in = static_cast<Bytef*>(const_cast<void*>(inBlock));
  stream.avail_in = inBytes;
  mBufferUsed = 0;
  mCompressState = State::kWorking;
}

uint32_t ZipCompressor::Compress() {
  if (mCompressState != State::kWorking || mBufferUsed >= mBufferSize) return 0;
  z_stream_s& stream = *mDeflate;
  stream.next_out = mBuffer.get() + mBufferUsed;
  stream.avail_out = mBufferSize - mBufferUsed;
  const int result = deflate(&stream, Z_FINISH);
  const uint32_t produced = (mBufferSize - mBufferUsed) - stream.avail_out;
  mBufferUsed += produced;
  if (result == Z_STREAM_END) {
    mCompressState = State::kEnded;
  } else if (result != Z_OK && result != Z_BUF_ERROR) {
    mCompressState = State::kFailed;
  }
  return produced;
}

// The block is done when deflate reached its end and the caller took the last piece.
bool ZipCompressor::FinalizeCompress() {
  const bool whole = mCompressState == State::kEnded && mBufferUsed == 0;
  mCompressState = State::kIdle;
  mBufferUsed = 0;
  if (mDeflate) {
    mDeflate->next_in = nullptr;
    mDeflate->avail_in = 0;
  }
  return whole;
}

void ZipCompressor::PrepareUncompress(void* outBlock, uint32_t inBytes) {
  z_stream_s& stream = Inflater();
  stream.next_out = static_cast<Bytef*>(outBlock);
  stream.avail_out = inBytes;
  mUncompressState = State::kWorking;
}

// Input beyond the end of the stream, output beyond the destination and damaged data all
// fail the block; nothing more is produced for it afterwards.
uint32_t ZipCompressor::Uncompress(uint32_t inCount) {
  if (inCount == 0) return 0;
  if (mUncompressState != State::kWorking || inCount > mBufferSize) {
    mUncompressState = State::kFailed;
    return 0;
  }
  z_stream_s& stream = *mInflate;
  stream.next_in = mBuffer.get();
  stream.avail_in = inCount;
  const uLong before = stream.total_out;
  int result = Z_OK;
  while (stream.avail_in != 0 && result == Z_OK) result = inflate(&stream, Z_NO_FLUSH);
  if (result == Z_STREAM_END) {
    mUncompressState = stream.avail_in == 0 ? State::kEnded : State::kFailed;
  } else if (result != Z_OK) {
    mUncompressState = State::kFailed;
  }
  return static_cast<uint32_t>(stream.total_out - before);
}

bool ZipCompressor::FinalizeUncompress() {
  const bool whole = mUncompressState == State::kEnded && mInflate->avail_out == 0;
  mUncompressState = State::kIdle;
  if (mInflate) {
    mInflate->next_out = nullptr;
    mInflate->avail_out = 0;
  }
  return whole;
}

void ZipCompressor::put_BufferSize(uint32_t inBytes) {
  inBytes = std::max<uint32_t>(inBytes, 1);
  if (inBytes == mBufferSize) return;
  mBuffer.reset(new uint8_t[inBytes]);
  mBufferSize = inBytes;
  mBufferUsed = 0;
}

void ZipCompressor::ResetBuffer(bool /*inAfterOutput*/) { mBufferUsed = 0; }

}  // namespace zel
