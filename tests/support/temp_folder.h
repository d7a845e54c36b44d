// zel::test::TempFolderTest: a fixture with a fresh folder of its own under the system's
// temporary folder, removed with everything in it when the test ends. zel::test::ScratchFile: one
// file of the test's own under that folder, removed when it goes out of scope.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/files/Location.h"

namespace zel::test {

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mFolder = std::filesystem::temp_directory_path() /
              ("ostrana-test-" + std::to_string(std::random_device{}()));
    ASSERT_TRUE(std::filesystem::create_directories(mFolder));
  }
  void TearDown() override { std::filesystem::remove_all(mFolder); }

  smart_ptr<I_Location> At(const std::string& inName) const {
    return smart_ptr<I_Location>(new Location(String::FromUtf8((mFolder / inName).string())));
  }
  void Put(const std::string& inName, const std::string& inContents) const {
    std::ofstream(mFolder / inName, std::ios::binary) << inContents;
  }
  std::string Contents(const std::string& inName) const {
    std::string contents(std::filesystem::file_size(mFolder / inName), '\0');
    std::ifstream(mFolder / inName, std::ios::binary)
        .read(contents.data(), static_cast<std::streamsize>(contents.size()));
    return contents;
  }

  std::filesystem::path mFolder;
};

// A file of the test's own, named by the prefix and a random number, removed when the test ends.
struct ScratchFile {
  explicit ScratchFile(const std::string& inPrefix)
      : path(std::filesystem::temp_directory_path() /
             (inPrefix + std::to_string(std::random_device{}()))) {}
  ~ScratchFile() { std::filesystem::remove(path); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  smart_ptr<I_Location> At() const {
    return smart_ptr<I_Location>(new Location(String::FromUtf8(path.string())));
  }
  std::string Contents() const {
    std::string contents(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary)
        .read(contents.data(), static_cast<std::streamsize>(contents.size()));
    return contents;
  }

  std::filesystem::path path;
};

}  // namespace zel::test
