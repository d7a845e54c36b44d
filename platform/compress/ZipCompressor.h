// zel::ZipCompressor: the connection's compressor, a zlib stream (deflate with the zlib
// header), level 9 and a 32768-byte working buffer by default.
//
// It keeps one deflate and one inflate stream for its whole life and resets them for each
// block, because setting a stream up costs more than compressing a small frame. Both are made
// on first use. Not thread-safe: the connection's lock serialises its users.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/compress/I_Compressor.h"
#include "platform/core/Export.h"
#include "platform/core/RefCount.h"

struct z_stream_s;

namespace zel {

class OSTRANA_EXPORT ZipCompressor final : public I_Compressor {
 public:
  static constexpr int32_t kDefaultLevel = 9;
  static constexpr uint32_t kDefaultBufferSize = 32768;
  static const INTERFACE_ITEM sInterfaces[];

  explicit ZipCompressor(int32_t inLevel = kDefaultLevel,
                         uint32_t inBufferSize = kDefaultBufferSize);
  ~ZipCompressor() override;
  ZipCompressor(const ZipCompressor&) = delete;
  ZipCompressor& operator=(const ZipCompressor&) = delete;

  int32_t get_Level() const override { return mLevel; }
  void put_Level(int32_t inLevel) override;
  uint32_t EstimateMaxCompressedBytesFor(uint32_t inPlainBytes) const override;
  void PrepareCompress(const void* inBlock, uint32_t inBytes) override;
  uint32_t Compress() override;
  bool FinalizeCompress() override;
  void PrepareUncompress(void* outBlock, uint32_t inBytes) override;
  uint32_t Uncompress(uint32_t inCount) override;
  bool FinalizeUncompress() override;
  void* get_Buffer() override { return mBuffer.get(); }
  uint32_t get_BufferSize() const override { return mBufferSize; }
  void put_BufferSize(uint32_t inBytes) override;
  void ResetBuffer(bool inAfterOutput) override;

  ZEL_COUNTED_OBJECT(ZipCompressor)

 private:
  // Where a block stands between Prepare and Finalize.
  enum class State : uint8_t { kIdle, kWorking, kEnded, kFailed };

  z_stream_s& Deflater();
  z_stream_s& Inflater();

  int32_t mLevel;
  uint32_t mBufferSize;
  std::unique_ptr<uint8_t[]> mBuffer;
  uint32_t mBufferUsed = 0;  // output bytes waiting in the buffer
  std::unique_ptr<z_stream_s> mDeflate;  // null until the first compression
  std::unique_ptr<z_stream_s> mInflate;  // null until the first decompression
  State mCompressState = State::kIdle;
  State mUncompressState = State::kIdle;
};

}  // namespace zel
