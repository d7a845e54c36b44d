// zel::test::TempFolder: a fresh folder of its own under the system's temporary folder
// (mkdtemp), removed with everything in it when the object goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/SmartPtr.h"
#include "platform/files/I_Location.h"

namespace zel::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return mPath; }
  std::string PathOf(const std::string& inName) const { return mPath + "/" + inName; }
  // A disk location (zel::Location) of a name inside the folder.
  smart_ptr<I_Location> At(const std::string& inName) const;

  void Write(const std::string& inName, const std::vector<uint8_t>& inBytes) const;
  std::vector<uint8_t> Read(const std::string& inName) const;
  bool Exists(const std::string& inName) const;

 private:
  std::string mPath;
};

// inCount bytes of a pattern that does not repeat within a chunk.
std::vector<uint8_t> PatternBytes(size_t inCount);

}  // namespace zel::test
