// Closes a file however the scope that opened it ends (I_File::Close raises nothing).
#pragma once

#include "platform/files/I_File.h"

namespace zel {

class ClosesFile {
 public:
  explicit ClosesFile(I_File& inFile) noexcept : mFile(inFile) {}
  ~ClosesFile() { mFile.Close(); }
  ClosesFile(const ClosesFile&) = delete;
  ClosesFile& operator=(const ClosesFile&) = delete;

 private:
  I_File& mFile;
};

}  // namespace zel
