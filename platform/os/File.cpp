// POSIX files: open, pread, pwrite and fstat, each retried when a signal interrupts it.
#include "platform/os/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <type_traits>

namespace zel::os {

namespace {

// The system takes a path up to its first 0 byte: a path that holds one would name another
// file (which Create would truncate), so it names none.
bool IsSystemPath(const std::string& inPath) noexcept {
  return inPath.find('\0') == std::string::npos;
}

}  // namespace

int OpenFile(const std::string& inPath, FileMode inMode, int& outError) noexcept {
  if (!IsSystemPath(inPath)) {
    outError = EINVAL;
    return kNoFile;
  }
  int flags = O_RDONLY;
  if (inMode == FileMode::kCreate) flags = O_RDWR | O_CREAT | O_TRUNC;
  if (inMode == FileMode::kCreateNew) flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
  int file;
  do {
    file = ::open(inPath.c_str(), flags | O_CLOEXEC, 0666);
  } while (file < 0 && errno == EINTR);
  if (file < 0) outError = errno;
  return file < 0 ? kNoFile : file;
}

void CloseFile(int inFile) noexcept {
  if (inFile >= 0) ::close(inFile);
}

int64_t FileSize(int inFile, int& outError) noexcept {
  struct stat status {};
  if (::fstat(inFile, &status) != 0) {
    outError = errno;
    return -1;
  }
  return static_cast<int64_t>(status.st_size);
}

int64_t ReadAt(int inFile, void* outBytes, uint32_t inCount, uint64_t inOffset, int& outError) noexcept {
  auto* at = static_cast<char*>(outBytes);
  uint64_t done = 0;
  while (done < inCount) {
    const ssize_t got = ::pread(inFile, at + done, inCount - done, static_cast<off_t>(inOffset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      outError = errno;
      return -1;
    }
    if (got == 0) break;  // the end of the file
    done += static_cast<uint64_t>(got);
  }
  return static_cast<int64_t>(done);
}

bool WriteAt(int inFile, const void* inBytes, uint32_t inCount, uint64_t inOffset, int& outError) noexcept {
  const auto* at = static_cast<const char*>(inBytes);
  uint64_t done = 0;
  while (done < inCount) {
    const ssize_t put = ::pwrite(inFile, at + done, inCount - done, static_cast<off_t>(inOffset + done));
    if (put < 0) {
      if (errno == EINTR) continue;
      outError = errno;
      return false;
    }
    if (put == 0) {  // no room and no error: do not spin
      outError = EIO;
      return false;
    }
    done += static_cast<uint64_t>(put);
  }
  return true;
}

bool PathExists(const std::string& inPath) noexcept {
  struct stat status {};
  return IsSystemPath(inPath) && ::stat(inPath.c_str(), &status) == 0;
}

bool NameTaken(const std::string& inPath) noexcept {
  struct stat status {};
  return IsSystemPath(inPath) && ::lstat(inPath.c_str(), &status) == 0;
}

bool RemoveFile(const std::string& inPath, int& outError) noexcept {
  if (!IsSystemPath(inPath)) {
    outError = EINVAL;
    return false;
  }
  if (::unlink(inPath.c_str()) == 0) return true;
  outError = errno;
  return false;
}

std::string ErrorText(int inError) {
  char buffer[256] = {};
  // The GNU strerror_r returns the text (maybe not in the buffer); the POSIX one fills it.
  auto text = ::strerror_r(inError, buffer, sizeof buffer);
  if constexpr (std::is_same_v<decltype(text), char*>) {
    return text ? std::string(text) : std::string(buffer);
  } else {
    return std::string(buffer);
  }
}

}  // namespace zel::os
