// Files on disk (made in a fresh folder under the system's temporary folder) and the path
// arithmetic of disk locations.
#include <gtest/gtest.h>

#include <string>

#include "platform/errors/xException.h"
#include "platform/files/File.h"
#include "platform/files/Location.h"
#include "tests/support/error_code.h"
#include "tests/support/temp_folder.h"

namespace zel {
namespace {

using FilesTest = test::TempFolderTest;

// Works on real files in a temporary folder, and on path text alone for the location arithmetic.
// The file tests go from a location to a file object and then to Create or Open, which decide
// whether writing is possible. CodeOf turns a failing call into its error code so that it can be
// compared in one line.
uint32_t CodeOf(void (*inCall)(I_File&), I_File& inFile) {
  return test::ErrorCodeOf([&] { inCall(inFile); });
}

TEST_F(FilesTest, CreateTruncatesAndOffsetsHold) {
  Put("data.bin", "old contents that are long");
  smart_ptr<I_File> file = CreateFileA(At("data.bin"));
  EXPECT_FALSE(file->get_IsOpen());
  // The existing text is dropped at once: the length is 0 before anything is written.
  file->Create();
  EXPECT_EQ(file->get_Length(), 0u);
  file->Write("abc", 0, 3);
  file->Write("XY", 5, 2);  // past the end: the gap reads as zeros
  EXPECT_EQ(file->get_Length(), 7u);
  char out[8] = {};
  // Eight bytes are asked for and seven exist (5 + 2); a read across the end comes back short and
  // does not throw.
  EXPECT_EQ(file->Read(out, 0, 8), 7u);
  // The length is given because the text holds zeros; without it the string would stop after
  // "abc".
  EXPECT_EQ(std::string(out, 7), std::string("abc\0\0XY", 7));
  file->Close();
  file->Open();
  EXPECT_EQ(file->Read(out, 5, 2), 2u);
  EXPECT_EQ(std::string(out, 2), "XY");
  // Only failure is required here, not a particular code. The lambda captures nothing, so it
  // converts to the plain function pointer CodeOf takes.
  EXPECT_NE(CodeOf([](I_File& f) { f.Write("z", 0, 1); }, *file), 0u);  // opened for reading
}

TEST_F(FilesTest, FailuresNameThePath) {
  smart_ptr<I_File> file = CreateFileA(At("missing.bin"));
  try {
    file->Open();
    // Reached only if Open did not throw.
    ADD_FAILURE() << "no exception";
  } catch (const xException& error) {
    EXPECT_EQ(error.get_ErrorCode(), err::kFileError);
    EXPECT_NE(std::string(error.what()).find("missing.bin"), std::string::npos);
  }
  // The failed Open left the file closed, so asking for its length fails as well.
  EXPECT_EQ(CodeOf([](I_File& f) { f.get_Length(); }, *file), err::kFileError);  // not open
  try {
    CreateFileA(nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const xException& error) {
    EXPECT_EQ(error.get_ErrorCode(), err::kFileNoLocation);
    EXPECT_STREQ(error.what(), "null");
  }
}

// A path that holds a 0 character names no file: it must not open, make or truncate the file
// that the text before the 0 names.
TEST_F(FilesTest, APathWithAZeroCharacterNamesNoFile) {
  Put("kept.bin", "contents");
  // The zero is added as a counted string: appending the literal "\0.new" would add nothing, since
  // it ends at its first character.
  const std::string path = (mFolder / "kept.bin").string() + std::string(1, '\0') + ".new";
  smart_ptr<I_Location> location(new Location(String::FromUtf8(path)));
  smart_ptr<I_File> file = CreateFileA(location);
  EXPECT_EQ(CodeOf([](I_File& f) { f.Create(); }, *file), err::kFileError);
  EXPECT_EQ(CodeOf([](I_File& f) { f.Open(); }, *file), err::kFileError);
  EXPECT_FALSE(file->get_IsOpen());
  EXPECT_FALSE(location->get_Exists());
  // Create would have emptied the file had the path been cut at the zero.
  EXPECT_EQ(Contents("kept.bin"), "contents");
}

TEST_F(FilesTest, LocationExistsAndFileName) {
  smart_ptr<I_Location> location = At("here.txt");
  EXPECT_FALSE(location->get_Exists());
  Put("here.txt", "x");
  // The same object now gives the other answer, so existence is looked up at each call and not
  // remembered.
  EXPECT_TRUE(location->get_Exists());
  EXPECT_EQ(location->get_FileName().toUtf8(), "here.txt");
}

TEST(LocationTest, PathArithmetic) {
  // A trailing slash does not count as an empty last name: "/a/b/" has the parent "/a" and the
  // name "b". The root has neither parent nor name, and a bare name has no parent.
  const struct {
    const char* mPath;
    const char* mParent;  // null: none
    const char* mName;
  } kPaths[] = {
      {"/a/b/c.txt", "/a/b", "c.txt"}, {"/a/b/", "/a", "b"}, {"/a", "/", "a"},
      {"/", nullptr, ""},              {"name", nullptr, "name"}, {"", nullptr, ""},
  };
  for (const auto& path : kPaths) {
    SCOPED_TRACE(path.mPath);
    smart_ptr<I_Location> location(new Location(String(path.mPath)));
    smart_ptr<I_Location> parent = location->get_ParentDirectory();
    if (path.mParent == nullptr) {
      EXPECT_FALSE(parent);
    } else {
      ASSERT_TRUE(parent);
      EXPECT_EQ(parent->get_Path().toUtf8(), path.mParent);
    }
    EXPECT_EQ(location->get_FileName().toUtf8(), path.mName);
  }
  smart_ptr<I_Location> folder(new Location(String("/data/")));
  // A slash is added only where the folder lacks one, so neither "/data/" nor "/" yields a double
  // slash.
  EXPECT_EQ(folder->get_ChildLocation("x.db")->get_Path().toUtf8(), "/data/x.db");
  smart_ptr<I_Location> root(new Location(String("/")));
  EXPECT_EQ(root->get_ChildLocation(u"y")->get_Path().toUtf8(), "/y");
  // An empty name gives no location at all, not the folder itself.
  EXPECT_FALSE(folder->get_ChildLocation(""));
  EXPECT_TRUE(smart_ptr<I_Location>(new Location)->get_IsUndefined());
  // The copy keeps the path as it was written, trailing slash included.
  EXPECT_EQ(folder->Clone()->get_Path().toUtf8(), "/data/");
}

}  // namespace
}  // namespace zel
