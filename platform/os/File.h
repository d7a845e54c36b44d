// The operating system's file calls, for zel::FileWin and zel::Location: paths are UTF-8,
// positions 64-bit. Each call reports failure with the system's error number and never
// raises.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Export.h"

namespace zel::os {

enum class FileMode {
  kRead,    // an existing file, for reading
  kCreate,  // made or truncated to 0 bytes, for reading and writing
  // Made only where nothing of that name exists yet (a symbolic link, dangling or not, counts
  // and is never followed), for reading and writing; EEXIST otherwise.
  kCreateNew,
};

inline constexpr int kNoFile = -1;

// The file's descriptor, or kNoFile with outError set.
int OpenFile(const std::string& inPath, FileMode inMode, int& outError) noexcept;
void CloseFile(int inFile) noexcept;
// The file's size in bytes, or -1 with outError set.
int64_t FileSize(int inFile, int& outError) noexcept;
// Reads up to inCount bytes at inOffset, as many as the file holds there; the count read, or
// -1 with outError set.
int64_t ReadAt(int inFile, void* outBytes, uint32_t inCount, uint64_t inOffset, int& outError) noexcept;
// Writes all inCount bytes at inOffset; false with outError set.
bool WriteAt(int inFile, const void* inBytes, uint32_t inCount, uint64_t inOffset, int& outError) noexcept;
bool PathExists(const std::string& inPath) noexcept;
// Whether anything has the name, a symbolic link included even when it leads nowhere (the
// link itself is looked at, not followed).
OSTRANA_EXPORT bool NameTaken(const std::string& inPath) noexcept;
// Removes the file at the path; false with outError set.
OSTRANA_EXPORT bool RemoveFile(const std::string& inPath, int& outError) noexcept;
// The system's text for an error number.
std::string ErrorText(int inError);

}  // namespace zel::os
