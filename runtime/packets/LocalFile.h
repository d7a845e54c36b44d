// What the file routines of this folder do with a local file: close it however a scope ends,
// and read a stretch of it whole.
#pragma once

#include <cstdint>

#include "platform/files/I_File.h"
#include "platform/packets/I_PacketSnd.h"
#include "platform/strings/String.h"

namespace zel {

// Closes the file however the scope ends (Close raises nothing).
class ClosesFile {
 public:
  explicit ClosesFile(I_File& inFile) : mFile(inFile) {}
  ~ClosesFile() { mFile.Close(); }
  ClosesFile(const ClosesFile&) = delete;
  ClosesFile& operator=(const ClosesFile&) = delete;

 private:
  I_File& mFile;
};

// Reads inCount bytes at inOffset, all of them: a file that ends early (truncated under the
// transfer, or a special file whose length says more than it gives) raises xOSFileError
// kFileError naming inPath, since sending zeros in place of the missing bytes would corrupt
// the copy.
void ReadWhole(I_File& inFile, const String& inPath, char* outBytes, uint64_t inOffset,
               uint32_t inCount);

// The file-contents form of an open file (u64 size, then the bytes), all read before anything
// is put. A file larger than one parameter can carry, or one that ends before its length,
// raises xOSFileError kFileError naming inPath and puts nothing.
void WriteContentsOf(I_PacketSnd* inPacket, I_File& inFile, const String& inPath);

}  // namespace zel
