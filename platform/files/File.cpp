// zel::FileWin over platform/os/File: one descriptor, opened by Create or Open.
#include "platform/files/File.h"

#include <cerrno>
#include <string>
#include <utility>

#include "platform/errors/xException.h"
#include "platform/os/File.h"

namespace zel {

const INTERFACE_ITEM FileWin::sInterfaces[] = {
    {I_File::kInterfaceId, &InterfaceCast<FileWin, I_File>},
    {0, nullptr},
};

FileWin::~FileWin() { os::CloseFile(mFile); }

void FileWin::put_Location(smart_ptr<I_Location> inLocation) {
  Close();
  mLocation = std::move(inLocation);
}

void FileWin::Fail(int inError) const {
  std::string message = mLocation ? mLocation->get_Path().toUtf8() : std::string("null");
  message += ": " + os::ErrorText(inError);
  throw xException(err::kFileError, message.c_str());
}

void FileWin::OpenAs(int inMode) {
  if (!mLocation) throw xException(err::kFileNoLocation, "null");
  Close();
  int error = 0;
  mFile = os::OpenFile(mLocation->get_Path().toUtf8(), static_cast<os::FileMode>(inMode), error);
  if (mFile == os::kNoFile) Fail(error);
}

void FileWin::Create() { OpenAs(static_cast<int>(os::FileMode::kCreate)); }

void FileWin::CreateNew() { OpenAs(static_cast<int>(os::FileMode::kCreateNew)); }

void FileWin::Open() { OpenAs(static_cast<int>(os::FileMode::kRead)); }

void FileWin::Close() {
  os::CloseFile(mFile);
  mFile = os::kNoFile;
}

bool FileWin::get_IsOpen() const { return mFile != os::kNoFile; }

int FileWin::Descriptor() const {
  if (mFile == os::kNoFile) Fail(EBADF);
  return mFile;
}

uint64_t FileWin::get_Length() const {
  int error = 0;
  const int64_t size = os::FileSize(Descriptor(), error);
  if (size < 0) Fail(error);
  return static_cast<uint64_t>(size);
}

uint32_t FileWin::Read(char* outBytes, uint64_t inOffset, uint32_t inCount) {
  int error = 0;
  const int64_t got = os::ReadAt(Descriptor(), outBytes, inCount, inOffset, error);
  if (got < 0) Fail(error);
  return static_cast<uint32_t>(got);
}

void FileWin::Write(const char* inBytes, uint64_t inOffset, uint32_t inCount) {
  int error = 0;
  if (!os::WriteAt(Descriptor(), inBytes, inCount, inOffset, error)) Fail(error);
}

smart_ptr<I_File> CreateFileA(smart_ptr<I_Location> inLocation) {
  if (!inLocation) throw xException(err::kFileNoLocation, "null");
  smart_ptr<I_File> file(new FileWin);
  file->put_Location(std::move(inLocation));
  return file;
}

}  // namespace zel
