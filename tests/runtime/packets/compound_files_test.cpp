// The file-contents form against bytes written by hand: files of 0 and 3 bytes both ways, a
// received size beyond the frame, and a file too large for one parameter. Files live in a
// fresh folder under the system's temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/I_File.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/LocalFile.h"
#include "runtime/packets/PacketSnd.h"
#include "tests/support/packet_pair.h"
#include "tests/support/temp_folder.h"

namespace zel {
namespace {

using test::Be64;
using test::Bytes;
using test::Join;

using CompoundFileTest = test::TempFolderTest;

TEST_F(CompoundFileTest, ZeroAndThreeBytesEachWay) {
  Put("empty", "");
  Put("abc", "abc");
  EXPECT_EQ(test::WriteParams([&](I_PacketSnd* p) { WriteFileContents(p, At("empty")); }).params, Be64(0));
  const test::SentParams three = test::WriteParams([&](I_PacketSnd* p) { WriteFileContents(p, At("abc")); });
  EXPECT_EQ(three.params, Join({Be64(3), {'a', 'b', 'c'}}));
  EXPECT_EQ(three.count, 1u);

  Put("target", "old contents");
  test::ReplyOf reply(Join({Be64(3), {'x', 'y', 'z'}, Be64(0)}));
  ReadFileContents(reply.get(), At("target"));
  EXPECT_EQ(Contents("target"), "xyz");
  ReadFileContents(reply.get(), At("target"));  // 0 bytes: an empty file
  EXPECT_TRUE(std::filesystem::exists(mFolder / "target"));
  EXPECT_EQ(Contents("target"), "");
}

TEST_F(CompoundFileTest, SizeBeyondTheFrameIsMalformedAndWritesNothing) {
  Put("kept", "kept");
  for (uint64_t size : {uint64_t{4}, uint64_t{0xFFFFFFFF}, uint64_t{0x100000000}}) {
    SCOPED_TRACE(size);
    test::ReplyOf reply(Join({Be64(size), {'a', 'b', 'c'}}));
    try {
      ReadFileContents(reply.get(), At("kept"));
      ADD_FAILURE() << "no exception";
    } catch (const xConnectionError& error) {
      EXPECT_EQ(error.get_ErrorCode(), err::kMalformedFrame);
    }
    EXPECT_EQ(Contents("kept"), "kept");
  }
}

TEST_F(CompoundFileTest, FileTooLargeForOneParameterIsRefusedBeforeAnythingIsPut) {
  // Sparse: takes no room on disk.
  { std::ofstream(mFolder / "huge", std::ios::binary); }
  std::filesystem::resize_file(mFolder / "huge", 0xFFFFFFFF);
  smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
  PacketSnd request(stream.get(), 1, 79, nullptr, nullptr, 0x378, false);
  try {
    WriteFileContents(&request, At("huge"));
    ADD_FAILURE() << "no exception";
  } catch (const xOSFileError& error) {
    EXPECT_EQ(error.get_ErrorCode(), err::kFileError);
    EXPECT_NE(std::string(error.what()).find("huge"), std::string::npos);
  }
  EXPECT_EQ(request.get_ParamCount(), 0u);

  try {
    WriteFileContents(&request, At("missing"));
    ADD_FAILURE() << "no exception";
  } catch (const xException& error) {
    EXPECT_EQ(error.get_ErrorCode(), err::kFileError);
  }
  EXPECT_EQ(request.get_ParamCount(), 0u);
}

// A file whose length says more than it holds, as a file truncated under the reader or a
// special file does: Read gives inHeld bytes of 'x' at most.
class ShorterThanItsLength final : public I_File {
 public:
  ShorterThanItsLength(uint64_t inLength, uint32_t inHeld) : mLength(inLength), mHeld(inHeld) {}
  uint32_t AddRef() noexcept override { return 1; }
  uint32_t Release() noexcept override { return 1; }
  void* QueryInterface(uint32_t) noexcept override { return nullptr; }
  smart_ptr<I_Location> get_Location() const override { return nullptr; }
  void put_Location(smart_ptr<I_Location>) override {}
  void Create() override {}
  void Open() override {}
  void Close() override {}
  bool get_IsOpen() const override { return true; }
  uint64_t get_Length() const override { return mLength; }
  uint32_t Read(char* outBytes, uint64_t inOffset, uint32_t inCount) override {
    const uint32_t count = inOffset >= mHeld ? 0 : std::min<uint32_t>(inCount, mHeld - inOffset);
    std::fill_n(outBytes, count, 'x');
    return count;
  }
  void Write(const char*, uint64_t, uint32_t) override {}

 private:
  uint64_t mLength;
  uint32_t mHeld;
};

TEST(FileContentsOfAnOpenFile, AFileThatEndsBeforeItsLengthIsAnErrorAndPutsNothing) {
  smart_ptr<test::MemoryStream> stream(new test::MemoryStream);
  PacketSnd request(stream.get(), 1, 79, nullptr, nullptr, 0x378, false);
  ShorterThanItsLength file(10, 4);
  try {
    WriteContentsOf(&request, file, String("/tmp/shrinking"));
    ADD_FAILURE() << "no exception: the missing 6 bytes would go out as zeros";
  } catch (const xOSFileError& error) {
    EXPECT_EQ(error.get_ErrorCode(), err::kFileError);
    EXPECT_NE(std::string(error.what()).find("/tmp/shrinking"), std::string::npos);
  }
  EXPECT_EQ(request.get_ParamCount(), 0u);

  // A file that holds what its length says goes out whole.
  ShorterThanItsLength whole(3, 3);
  EXPECT_EQ(test::WriteParams([&](I_PacketSnd* p) { WriteContentsOf(p, whole, String("w")); }).params,
            Join({Be64(3), {'x', 'x', 'x'}}));
}

TEST(FileContentsOfAnOpenFile, AChunkReadThatComesShortIsAnError) {
  // The chunk senders read each chunk with the same ReadWhole: a second chunk that ends early.
  ShorterThanItsLength file(102401, 102400);
  std::vector<char> block(102400);
  ReadWhole(file, String("f"), block.data(), 0, 102400);
  EXPECT_THROW(ReadWhole(file, String("f"), block.data(), 102400, 1), xOSFileError);
}

}  // namespace
}  // namespace zel
