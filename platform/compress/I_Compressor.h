// zel::I_Compressor: the block compressor that packet frames use (one per connection).
//
// Compressing: PrepareCompress(block), then Compress() until it returns 0, taking each piece
// of output from get_Buffer() and emptying the buffer with ResetBuffer(true); FinalizeCompress().
// Decompressing: PrepareUncompress(destination, exact size), then for each piece of input copy
// it to get_Buffer() (at most get_BufferSize() bytes), Uncompress(piece length) and
// ResetBuffer(false); FinalizeUncompress(). The two Finalize calls say whether the whole block
// went through undamaged; a caller that leaves early calls them too, and ignores the answer.
#pragma once

#include <cstdint>

#include "platform/core/Unknown.h"

namespace zel {

class I_Compressor : public I_Unknown {
 public:
  virtual int32_t get_Level() const = 0;                                         // 4
  virtual void put_Level(int32_t inLevel) = 0;                                   // 5
  // An upper bound of the compressed size of a block of that many bytes.
  virtual uint32_t EstimateMaxCompressedBytesFor(uint32_t inPlainBytes) const = 0;  // 6
  virtual void PrepareCompress(const void* inBlock, uint32_t inBytes) = 0;       // 7
  // Compresses into the buffer after what it already holds; the bytes added, 0 at the end.
  virtual uint32_t Compress() = 0;                                               // 8
  // True when the block was compressed whole and every byte of output was handed out.
  virtual bool FinalizeCompress() = 0;                                           // 9
  virtual void PrepareUncompress(void* outBlock, uint32_t inBytes) = 0;          // 10
  // Decompresses the first inCount bytes of the buffer; the bytes produced.
  virtual uint32_t Uncompress(uint32_t inCount) = 0;                             // 11
  // True when the input was one undamaged stream that filled the destination exactly.
  virtual bool FinalizeUncompress() = 0;                                         // 12
  virtual void* get_Buffer() = 0;                                                // 13
  virtual uint32_t get_BufferSize() const = 0;                                   // 14
  virtual void put_BufferSize(uint32_t inBytes) = 0;                             // 15
  // Makes the whole buffer free again: true after output was taken from it, false after the
  // input in it was used.
  virtual void ResetBuffer(bool inAfterOutput) = 0;                              // 16
};

}  // namespace zel
