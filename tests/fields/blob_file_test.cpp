// A BLOB, text or picture field's data from and to files in a folder of the test's own: round
// trips, an empty file, a missing one, one that ends before its length, and one of 4 GiB.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fields/BlobFile.h"
#include "fields/FieldFactory.h"
#include "fields/FieldObjects.h"
#include "platform/core/RefCount.h"
#include "platform/files/I_File.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/StubRegistry.h"
#include "tests/support/fake_connection.h"
#include "tests/support/raised.h"
#include "tests/support/temp_folder.h"

namespace zel::test {
namespace {

I_FldBlob* BlobPart(I_Unknown& inField) {
  return static_cast<I_FldBlob*>(inField.QueryInterface(I_FldBlob::kInterfaceId));
}
std::string ReadAll(I_FldBlob& inBlob) {
  std::string bytes(inBlob.ReadData(nullptr, 0xFFFFFFFF), '\0');
  bytes.resize(inBlob.ReadData(bytes.data(), static_cast<uint32_t>(bytes.size())));
  return bytes;
}

// A file that reports a length of its test's choosing and holds fewer bytes.
class FakeFile final : public I_File {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  FakeFile(uint64_t inLength, std::string inContents)
      : mLength(inLength), mContents(std::move(inContents)) {}

  smart_ptr<I_Location> get_Location() const override { return nullptr; }
  void put_Location(smart_ptr<I_Location>) override {}
  void Create() override {}
  void Open() override {}
  void Close() override {}
  bool get_IsOpen() const override { return true; }
  uint64_t get_Length() const override { return mLength; }
  uint32_t Read(char* outBytes, uint64_t inOffset, uint32_t inCount) override {
    ++mReads;
    uint32_t count = 0;
    for (uint64_t at = inOffset; at < mContents.size() && count < inCount; ++at) outBytes[count++] = mContents[at];
    return count;
  }
  void Write(const char*, uint64_t, uint32_t) override {}

  uint32_t mReads = 0;

  ZEL_COUNTED_OBJECT(FakeFile)

 private:
  ~FakeFile() override = default;
  uint64_t mLength;
  std::string mContents;
};

const INTERFACE_ITEM FakeFile::sInterfaces[] = {
    {I_File::kInterfaceId, &InterfaceCast<FakeFile, I_File>},
    {0, nullptr},
};

class BlobFileTest : public TempFolderTest {
 protected:
  BlobFileTest() { mConnection->mRegistry = mRegistry.get(); }

  // A local-only field of the code with one row, on it.
  smart_ptr<I_Buffered_Field> Make(uint32_t inCode) {
    smart_ptr<I_Buffered_Field> field = MakeFieldProxy(
        true, 0, nullptr, smart_ptr<I_Connection>(mConnection.get()), inCode, String());
    field->AllocateRows(1);
    field->FirstRow();
    return field;
  }
  std::string PathOf(const std::string& inName) const { return (mFolder / inName).string(); }

  smart_ptr<ProxyRegistry> mRegistry{new ProxyRegistry};
  smart_ptr<FakeConnection> mConnection{new FakeConnection};
};

TEST_F(BlobFileTest, ABlobAndAPictureGoToAFileAndBackByteForByte) {
  const std::string contents("\x00\x01\xFF picture bytes \x00", 19);
  Put("in.bin", contents);
  for (uint32_t code : {kTypeBlob, kTypePicture}) {
    SCOPED_TRACE(code);
    smart_ptr<I_Buffered_Field> field = Make(code);
    BlobPart(*field)->FromFile(At("in.bin"));
    EXPECT_EQ(ReadAll(*BlobPart(*field)), contents);
    EXPECT_FALSE(field->get_Value()->get_IsNull());
    BlobPart(*field)->ToFile(At("out.bin"));
    EXPECT_EQ(Contents("out.bin"), contents);
  }
}

TEST_F(BlobFileTest, AnEmptyFileMakesABlobNullAndANullBlobAnEmptyFile) {
  Put("empty.bin", "");
  smart_ptr<I_Buffered_Field> field = Make(kTypeBlob);
  BlobPart(*field)->WriteData("old", 3);
  BlobPart(*field)->FromFile(At("empty.bin"));
  EXPECT_TRUE(field->get_Value()->get_IsNull());
  EXPECT_EQ(BlobPart(*field)->get_DataSize(), 0u);
  Put("out.bin", "previous contents");
  BlobPart(*field)->ToFile(At("out.bin"));
  EXPECT_EQ(Contents("out.bin"), "");
}

// A text field writes its value's bytes without the terminator, for a local-only field too
// (whose data size, asked of the BLOB part, is 0).
TEST_F(BlobFileTest, ATextFieldWritesItsTextWithoutTheTerminator) {
  const std::vector<std::pair<bool, std::string>> forms = {
      {false, std::string("h\0i\0", 4)}, {true, "hello"}};
  for (const auto& [singleByte, bytes] : forms) {
    SCOPED_TRACE(bytes);
    smart_ptr<I_Buffered_Field> field = Make(kTypeText);
    field->get_Value()->put_IsSingleByte(singleByte);
    Put("in.txt", bytes);
    BlobPart(*field)->FromFile(At("in.txt"));
    EXPECT_EQ(field->get_Value()->get_String(-1).toUtf8(), singleByte ? "hello" : "hi");
    EXPECT_EQ(BlobPart(*field)->get_DataSize(), 0u);
    BlobPart(*field)->ToFile(At("out.txt"));
    EXPECT_EQ(Contents("out.txt"), bytes);
  }
}

TEST_F(BlobFileTest, AMissingFileRaisesAndLeavesTheDataAsTheyWere) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeBlob);
  BlobPart(*field)->WriteData("kept", 4);
  const xException error = Raised([&] { BlobPart(*field)->FromFile(At("missing.bin")); });
  EXPECT_EQ(error.get_ErrorCode(), err::kFileError);
  EXPECT_NE(std::string(error.what()).find(PathOf("missing.bin")), std::string::npos) << error.what();
  EXPECT_EQ(ReadAll(*BlobPart(*field)), "kept");
  EXPECT_NE(Raised([&] { BlobPart(*field)->ToFile(At("no-folder/out.bin")); }).get_ErrorCode(), 0u);
}

// Reading fewer bytes than the length said would store zeros in their place.
TEST_F(BlobFileTest, AFileThatEndsBeforeItsLengthRaises) {
  smart_ptr<FakeFile> file(new FakeFile(10, "four"));
  try {
    ReadFieldFile(*file, String("/somewhere/short.bin"));
    ADD_FAILURE() << "a short read raised nothing";
  } catch (const xOSFileError& error) {
    EXPECT_EQ(error.get_ErrorCode(), err::kFileError);
    EXPECT_NE(std::string(error.what()).find("/somewhere/short.bin"), std::string::npos) << error.what();
  }
}

// A length of 4 GiB or more does not fit a field: refused before anything is allocated or
// read, never stored as its low 32 bits.
TEST_F(BlobFileTest, AFileOf4GiBOrMoreIsRefusedBeforeItIsRead) {
  for (uint64_t length : {uint64_t{0x100000000}, uint64_t{0x100000004}}) {
    smart_ptr<FakeFile> file(new FakeFile(length, "tiny"));
    EXPECT_THROW(ReadFieldFile(*file, String("/big")), xOSFileError) << length;
    EXPECT_EQ(file->mReads, 0u);
  }
}

// The same through FromFile, with a sparse file of 4 GiB and 3 bytes on disk.
TEST_F(BlobFileTest, FromFileOfASparseFileOf4GiBRaisesWithThePath) {
  Put("huge.bin", "");
  std::filesystem::resize_file(mFolder / "huge.bin", uint64_t{0x100000003});
  smart_ptr<I_Buffered_Field> field = Make(kTypeBlob);
  BlobPart(*field)->WriteData("kept", 4);
  try {
    BlobPart(*field)->FromFile(At("huge.bin"));
    ADD_FAILURE() << "a 4 GiB file raised nothing";
  } catch (const xOSFileError& error) {
    EXPECT_NE(std::string(error.what()).find(PathOf("huge.bin")), std::string::npos) << error.what();
  }
  EXPECT_EQ(ReadAll(*BlobPart(*field)), "kept");
}

}  // namespace
}  // namespace zel::test
