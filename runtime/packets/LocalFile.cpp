// Reading a local file whole for the file-contents form and the chunk senders.
#include "runtime/packets/LocalFile.h"

#include <vector>

#include "runtime/errors/Errors.h"
#include "runtime/packets/FixParamCount.h"

namespace zel {

namespace {
constexpr uint64_t kLargestContents = 0xFFFFFFFE;  // what one parameter can carry
}  // namespace

void ReadWhole(I_File& inFile, const String& inPath, char* outBytes, uint64_t inOffset,
               uint32_t inCount) {
  if (inCount == 0) return;
  if (inFile.Read(outBytes, inOffset, inCount) != inCount) {
    String message = inPath;
    message += ": the file ended before its length";
    throw xOSFileError(err::kFileError, message, nullptr);
  }
}

void WriteContentsOf(I_PacketSnd* inPacket, I_File& inFile, const String& inPath) {
  const uint64_t size = inFile.get_Length();
  // A larger file would arrive as its size alone, that is as an empty file: refuse it
  // before anything is put.
  if (size > kLargestContents) throw xOSFileError(err::kFileError, inPath, nullptr);
  std::vector<char> contents(size, 0);
  ReadWhole(inFile, inPath, contents.data(), 0, static_cast<uint32_t>(size));

  FixParamCount one(inPacket);
  inPacket->PutU64(size);
  if (size != 0) inPacket->PutBytes(contents.data(), static_cast<uint32_t>(size));
}

}  // namespace zel
