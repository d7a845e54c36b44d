// zel::test::TempFolderTest: a fixture with a fresh folder of its own under the system's
// temporary folder, removed with everything in it when the test ends.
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

}  // namespace zel::test
