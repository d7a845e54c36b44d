// A field's data from and to a file, through zel::FileWin.
#include "fields/BlobFile.h"

#include <utility>

#include "platform/files/File.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/LocalFile.h"

namespace zel {

namespace {

constexpr uint64_t kLargestData = 0xFFFFFFFF;  // a field's data length is 32 bits

String PathOf(const smart_ptr<I_Location>& inLocation) {
  return inLocation ? inLocation->get_Path() : String(u"null");
}

}  // namespace

std::vector<char> ReadFieldFile(I_File& inFile, const String& inPath) {
  const uint64_t length = inFile.get_Length();
  if (length > kLargestData) {
    String message = inPath;
    message += String(u": a file of 4 GiB or more does not fit a field");
    throw xOSFileError(err::kFileError, message, nullptr);
  }
  std::vector<char> bytes(static_cast<size_t>(length), 0);
  ReadWhole(inFile, inPath, bytes.data(), 0, static_cast<uint32_t>(length));
  return bytes;
}

void LoadFieldFile(OC_Blob_imp_For_BufferedPolicy& ioBlob, smart_ptr<I_Location> inLocation) {
  const String path = PathOf(inLocation);
  smart_ptr<FileWin> file(new FileWin);
  file->put_Location(std::move(inLocation));
  file->Open();
  ClosesFile closes(*file);
  const std::vector<char> bytes = ReadFieldFile(*file, path);
  ioBlob.WriteData(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

void SaveFieldFile(OC_Blob_imp_For_BufferedPolicy& ioBlob, smart_ptr<I_Location> inLocation) {
  smart_ptr<FileWin> file(new FileWin);
  file->put_Location(std::move(inLocation));
  file->Create();
  ClosesFile closes(*file);
  const uint32_t length = ioBlob.LocalDataLength();
  std::vector<char> bytes(length, 0);
  const uint32_t got = ioBlob.ReadData(bytes.data(), length);
  file->Write(bytes.data(), 0, got);
}

}  // namespace zel
