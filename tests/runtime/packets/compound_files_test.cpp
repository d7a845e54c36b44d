// The file-contents form against bytes written by hand: files of 0 and 3 bytes both ways, a
// received size beyond the frame, and a file too large for one parameter. Files live in a
// fresh folder under the system's temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/I_File.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/CompoundValues.h"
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

}  // namespace
}  // namespace zel
