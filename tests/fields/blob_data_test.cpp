// BLOB, text and picture data on the client: the stubs' method tables, the gated (BLOB part's
// flag) and guarded (policy's flag) slots, the data slots on the current row or value, and
// the picture's stored bytes handed out and taken in as they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fields/OC_Gen_FieldKinds.h"
#include "fields/TextPolicies.h"
#include "ostrana/Client.h"
#include "runtime/errors/Errors.h"
#include "runtime/remote/RemoteSlots.h"
#include "tests/fields/field_fixture.h"
#include "tests/peer/method_table.h"
#include "tests/support/method_tables.h"
#include "tests/support/peer_session.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

constexpr uint64_t kField = 0x51;
using B = OC_Gen_FldBlob;
using P = OC_Gen_FldPicture;

I_FldBlob* BlobPart(I_Unknown& inField) {
  return static_cast<I_FldBlob*>(inField.QueryInterface(I_FldBlob::kInterfaceId));
}
I_FldPicture* PicturePart(I_Unknown& inField) {
  return static_cast<I_FldPicture*>(inField.QueryInterface(I_FldPicture::kInterfaceId));
}
std::vector<uint8_t> Bytes(const std::string& inText) { return {inText.begin(), inText.end()}; }
std::vector<uint8_t> ReadAll(I_FldBlob& inBlob, uint32_t inSize) {
  std::vector<uint8_t> bytes(inSize, 0xEE);
  bytes.resize(inBlob.ReadData(bytes.data(), inSize));
  return bytes;
}

TEST(BlobMethodTables, ListEverySlotOnceWithItsOwnId) {
  ExpectWholeTable("I_FldBlob", B::kMethods, 4, 17);
  ExpectWholeTable("I_FldPicture", P::kMethods, 4, 11);
}

// The fixture's connection has no streams: a request would raise, so an answer proves that
// none went.
TEST_F(FieldTest, ALocalOnlyFieldAnswersItsBlobAndPictureSlotsWithoutARequest) {
  for (uint32_t code : {kTypeBlob, kTypeText, kTypePicture}) {
    SCOPED_TRACE(code);
    smart_ptr<I_Buffered_Field> field = Make(code);
    I_FldBlob* blob = BlobPart(*field);
    ASSERT_NE(blob, nullptr);
    EXPECT_FALSE(blob->get_Flag4());
    blob->put_Flag4(true);
    EXPECT_EQ(blob->get_DataSize(), 0u);
    blob->put_DataSize(3);
    EXPECT_EQ(blob->get_Property8(), 0u);
    EXPECT_EQ(blob->get_Property9(), 0u);
    blob->put_Property9(3);
    EXPECT_FALSE(blob->BlobCall16(3));
    blob->BlobAction17();
  }
  smart_ptr<I_Buffered_Field> picture = Make(kTypePicture);
  I_FldPicture* part = PicturePart(*picture);
  EXPECT_EQ(part->get_Property4(), 0u);
  part->put_Property4(3);
  EXPECT_EQ(part->get_Property6(), 0);
  EXPECT_FALSE(part->LocalCheck11());
  EXPECT_FALSE(part->PutData("x", 1, 0, 0, static_cast<int32_t>(kPictureFormat_JPEG)));
}

class BlobSlotsTest : public PeerSessionTest {
 protected:
  smart_ptr<I_Buffered_Field> Make(uint32_t inCode, bool inLocalOnly) {
    return MakeFieldProxy(inLocalOnly, kField, nullptr, mConnection, inCode, String());
  }
  std::vector<uint32_t> Commands() const {
    std::vector<uint32_t> commands;
    for (const peer::Request& request : Requests()) commands.push_back(request.command);
    return commands;
  }
};

// The BLOB part's flag gates the BLOB slots; the policy's flag guards the picture slots. A
// picture field made local-only with its BLOB part's flag cleared afterwards sends the BLOB
// requests and none of the picture's.
TEST_F(BlobSlotsTest, TheBlobSlotsFollowTheBlobPartsFlagThePictureSlotsThePolicys) {
  mTable.On(kField, B::kGetFlag4, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  mTable.On(kField, B::kGetProperty8, [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(8); });
  mTable.OnEmpty(kField, B::kPutProperty9);
  mTable.On(kField, B::kBlobCall16, [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(true); });
  smart_ptr<I_Buffered_Field> field = Make(kTypePicture, true);
  As<OC_OPicture<OC_Picture_BufferedPolicy>>(field.get())->put_LocalOnly(false);
  I_FldBlob* blob = BlobPart(*field);
  EXPECT_TRUE(blob->get_Flag4());
  EXPECT_EQ(blob->get_Property8(), 8u);
  blob->put_Property9(9);
  EXPECT_TRUE(blob->BlobCall16(16));
  EXPECT_EQ(blob->get_DataSize(), 0u) << "a picture's size is its row's, never asked";
  I_FldPicture* picture = PicturePart(*field);
  EXPECT_EQ(picture->get_Property4(), 0u);
  picture->put_Property4(4);
  EXPECT_EQ(picture->get_Property6(), 0);
  EXPECT_EQ(Commands(), (std::vector<uint32_t>{B::kGetFlag4, B::kGetProperty8, B::kPutProperty9,
                                               B::kBlobCall16}));
  EXPECT_EQ(Requests()[2].params, (peer::Bytes{0x00, 0x00, 0x00, 0x09}));
  EXPECT_EQ(Requests()[3].params, (peer::Bytes{0x00, 0x00, 0x00, 0x10}));
}

// And the other way round: the BLOB part's flag set on a field with a server object silences
// the BLOB slots only.
TEST_F(BlobSlotsTest, ABlobPartMadeLocalOnlySendsOnlyThePictureRequests) {
  mTable.On(kField, P::kGetProperty4, [](peer::ParamReader&, peer::ParamWriter& out) { out.U16(0x0A0B); });
  mTable.OnEmpty(kField, P::kPutProperty4);
  mTable.On(kField, P::kGetProperty6, [](peer::ParamReader&, peer::ParamWriter& out) { out.I16(-2); });
  smart_ptr<I_Buffered_Field> field = Make(kTypePicture, false);
  As<OC_OPicture<OC_Picture_BufferedPolicy>>(field.get())->put_LocalOnly(true);
  EXPECT_FALSE(BlobPart(*field)->get_Flag4());
  BlobPart(*field)->BlobAction17();
  I_FldPicture* picture = PicturePart(*field);
  EXPECT_EQ(picture->get_Property4(), 0x0A0Bu);
  picture->put_Property4(0x0102);
  EXPECT_EQ(picture->get_Property6(), -2);
  EXPECT_FALSE(picture->LocalCheck11());
  EXPECT_EQ(Commands(), (std::vector<uint32_t>{P::kGetProperty4, P::kPutProperty4, P::kGetProperty6}));
  EXPECT_EQ(Requests()[1].params, (peer::Bytes{0x01, 0x02}));
}

TEST_F(BlobSlotsTest, ARemoteTextFieldAsksItsDataSizeABlobFieldNever) {
  mTable.On(kField, B::kGetDataSize, [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(77); });
  smart_ptr<I_Buffered_Field> text = Make(kTypeText, false);
  EXPECT_EQ(BlobPart(*text)->get_DataSize(), 77u);
  text.reset();
  smart_ptr<I_Buffered_Field> blob = Make(kTypeBlob, false);
  EXPECT_EQ(BlobPart(*blob)->get_DataSize(), 0u);
  EXPECT_EQ(Commands(), (std::vector<uint32_t>{B::kGetDataSize}));
}

// A BLOB field with a column of rows, positioned on its first row.
class BlobDataTest : public FieldTest {
 protected:
  smart_ptr<I_Buffered_Field> WithRows(uint32_t inCode, uint32_t inRows = 2) {
    smart_ptr<I_Buffered_Field> field = Make(inCode);
    field->AllocateRows(inRows);
    field->FirstRow();
    return field;
  }
};

TEST_F(BlobDataTest, ReadDataCopiesAtMostSizeAndANullBufferOnlyCounts) {
  smart_ptr<I_Buffered_Field> field = WithRows(kTypeBlob);
  I_FldBlob* blob = BlobPart(*field);
  blob->WriteData("0123456789", 10);
  EXPECT_EQ(blob->get_DataSize(), 10u);
  EXPECT_EQ(blob->ReadData(nullptr, 20), 10u);
  EXPECT_EQ(blob->ReadData(nullptr, 4), 4u);
  std::vector<uint8_t> buffer(6, 0xEE);
  EXPECT_EQ(blob->ReadData(buffer.data(), 4), 4u);
  EXPECT_EQ(buffer, (std::vector<uint8_t>{'0', '1', '2', '3', 0xEE, 0xEE}));
  field->NextRow();
  EXPECT_EQ(blob->ReadData(buffer.data(), 4), 0u) << "the second row holds nothing";
  EXPECT_EQ(BlobPart(*Make(kTypeBlob))->ReadData(buffer.data(), 4), 0u) << "no row array";
}

TEST_F(BlobDataTest, WritingNoBytesLeavesABlobNullAndChangedATextEmpty) {
  smart_ptr<I_Buffered_Field> blob = WithRows(kTypeBlob);
  BlobPart(*blob)->WriteData("abc", 3);
  blob->put_IsChanged(false);
  BlobPart(*blob)->WriteData("abc", 0);
  EXPECT_TRUE(blob->get_Value()->get_IsNull());
  EXPECT_TRUE(blob->get_IsChanged());
  EXPECT_EQ(BlobPart(*blob)->get_DataSize(), 0u);

  smart_ptr<I_Buffered_Field> text = Make(kTypeText);
  BlobPart(*text)->WriteData("abc", 0);
  EXPECT_FALSE(text->get_Value()->get_IsNull());
  EXPECT_TRUE(text->get_Value()->get_String(-1).isEmpty());
}

TEST_F(BlobDataTest, DeleteDataEmptiesTheRowOrTheTextAndMakesItNull) {
  smart_ptr<I_Buffered_Field> picture = WithRows(kTypePicture);
  BlobPart(*picture)->WriteData("abc", 3);
  picture->put_IsChanged(false);
  BlobPart(*picture)->DeleteData();
  EXPECT_EQ(BlobPart(*picture)->get_DataSize(), 0u);
  EXPECT_TRUE(picture->get_Value()->get_IsNull());
  EXPECT_TRUE(picture->get_IsChanged());

  smart_ptr<I_Buffered_Field> text = Make(kTypeText);
  BlobPart(*text)->WriteData("a\0b\0", 4);
  BlobPart(*text)->DeleteData();
  EXPECT_TRUE(text->get_Value()->get_IsNull());
  EXPECT_EQ(BlobPart(*text)->ReadData(nullptr, 10), 0u);
}

// The bytes would be dropped without a row to hold them: the write is refused instead.
TEST_F(BlobDataTest, WriteDataWithoutARowBufferRaises) {
  for (uint32_t code : {kTypeBlob, kTypePicture}) {
    smart_ptr<I_Buffered_Field> field = Make(code);
    const xException error = Raised([&] { BlobPart(*field)->WriteData("abc", 3); });
    EXPECT_EQ(error.get_ErrorCode(), err::kFeature) << code;
    EXPECT_EQ(error.get_ErrorString().toUtf8(), "no row buffer") << code;
  }
}

// A sequence of writes to one text field: its storage grows and shrinks with them, each read
// gives the text and its terminator, and an odd byte of UTF-16 text is dropped, never left as
// half a unit.
TEST_F(BlobDataTest, TextWritesKeepTheTextTerminatedInItsOwnForm) {
  struct Case {
    const char* name;
    bool singleByte;
    std::string bytes;
    std::string read;  // what ReadData gives: the text and its terminator
  };
  const std::string big(301, 'q');
  const Case cases[] = {
      {"three units", false, std::string("a\0b\0c\0", 6), std::string("a\0b\0c\0\0\0", 8)},
      {"an odd count", false, std::string("x\0y\0z", 5), std::string("x\0y\0\0\0", 6)},
      {"one byte", false, std::string("x", 1), std::string("\0\0", 2)},
      {"grows past its storage", false, big, big.substr(0, 300) + std::string("\0\0", 2)},
      {"shrinks again", false, std::string("k\0", 2), std::string("k\0\0\0", 4)},
      {"single-byte", true, "xyz", std::string("xyz\0", 4)},
      {"single-byte, odd long", true, big, big + std::string("\0", 1)},
  };
  smart_ptr<I_Buffered_Field> field = Make(kTypeText);
  I_FldBlob* blob = BlobPart(*field);
  for (const Case& c : cases) {
    field->get_Value()->put_IsSingleByte(c.singleByte);
    blob->WriteData(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
    const std::vector<uint8_t> read = ReadAll(*blob, 1000);
    EXPECT_EQ(std::string(read.begin(), read.end()), c.read) << c.name;
    EXPECT_GE(field->get_Value()->get_Allocated(), read.size() - (c.singleByte ? 1 : 2)) << c.name;
  }
}

TEST_F(BlobDataTest, TextReadDataIntoTheValuesOwnStorageOnlyCounts) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeText);
  I_FldBlob* blob = BlobPart(*field);
  field->get_Value()->put_IsSingleByte(false);
  blob->WriteData("a\0b\0", 4);
  EXPECT_EQ(blob->ReadData(field->get_Value()->begin(), 1), 6u);
  std::vector<uint8_t> two(2, 0xEE);
  EXPECT_EQ(blob->ReadData(two.data(), 2), 2u) << "the smaller of the full size and size";
  EXPECT_EQ(two, (std::vector<uint8_t>{'a', 0}));
}

// What ReadData counts in the value's own storage (the text and its terminator) written back
// from that storage: the storage grows for it, and the bytes are still the text's.
TEST_F(BlobDataTest, TextWriteDataFromTheValuesOwnStorageKeepsItsBytes) {
  for (bool singleByte : {false, true}) {
    smart_ptr<I_Buffered_Field> field = Make(kTypeText);
    I_FldBlob* blob = BlobPart(*field);
    field->get_Value()->put_IsSingleByte(singleByte);
    const std::string text = singleByte ? std::string("abcdefgh") : std::string("a\0b\0c\0d\0", 8);
    blob->WriteData(text.data(), static_cast<uint32_t>(text.size()));
    char* own = field->get_Value()->begin();
    const uint32_t full = blob->ReadData(own, 0);
    blob->WriteData(own, full);
    const std::vector<uint8_t> read = ReadAll(*blob, 1000);
    const std::string expected = text + std::string(singleByte ? 2 : 4, '\0');
    EXPECT_EQ(std::string(read.begin(), read.end()), expected) << singleByte;
  }
}

TEST_F(BlobDataTest, GetDataHandsOutTheRowsOwnBytesForJpegOnly) {
  smart_ptr<I_Buffered_Field> field = WithRows(kTypePicture);
  I_FldPicture* picture = PicturePart(*field);
  const uint8_t untouched = 0;
  const uint8_t* bytes = &untouched;
  uint32_t length = 99;
  EXPECT_TRUE(picture->GetData(static_cast<int32_t>(kPictureFormat_JPEG), 0, &bytes, &length));
  EXPECT_EQ(bytes, &untouched) << "an empty picture leaves the outs as they were";
  EXPECT_EQ(length, 99u);
  BlobPart(*field)->WriteData("\xFF\xD8jpeg", 6);
  EXPECT_FALSE(picture->GetData(static_cast<int32_t>(kPictureFormat_TIFF), 0, &bytes, &length));
  EXPECT_EQ(length, 99u);
  EXPECT_TRUE(picture->GetData(static_cast<int32_t>(kPictureFormat_JPEG), 0, &bytes, &length));
  ASSERT_EQ(length, 6u);
  EXPECT_EQ(std::memcmp(bytes, "\xFF\xD8jpeg", 6), 0);
  std::vector<uint8_t> copy(6);
  BlobPart(*field)->ReadData(copy.data(), 6);
  EXPECT_NE(static_cast<const void*>(bytes), static_cast<const void*>(copy.data()));
}

// PutData on a field with no server object that is not local-only.
class PictureDataTest : public FieldTest {
 protected:
  PictureDataTest()
      : mField(MakeFieldProxy(false, 0, nullptr, smart_ptr<I_Connection>(mConnection.get()),
                              kTypePicture, String())) {}
  smart_ptr<I_Buffered_Field> mField;
};

TEST_F(PictureDataTest, PutDataStoresJpegBytesAndAnswersFalseWhenItCannot) {
  I_FldPicture* picture = PicturePart(*mField);
  const auto jpeg = static_cast<int32_t>(kPictureFormat_JPEG);
  EXPECT_FALSE(picture->PutData("abc", 3, 0, 0, jpeg)) << "no row buffer: the failure is answered";
  mField->AllocateRows(1);
  EXPECT_FALSE(picture->PutData(nullptr, 3, 0, 0, jpeg));
  EXPECT_FALSE(picture->PutData("abc", 3, 0, 0, static_cast<int32_t>(kPictureFormat_TIFF)));
  EXPECT_EQ(BlobPart(*mField)->get_DataSize(), 0u);
  EXPECT_TRUE(picture->PutData("abc", 3, 0, 0, jpeg));
  EXPECT_EQ(ReadAll(*BlobPart(*mField), 10), Bytes("abc"));
}

// The row's own bytes, as GetData hands them out, written back: the new bytes are taken before
// the old ones go.
TEST_F(PictureDataTest, WriteDataAndPutDataFromTheRowsOwnBytesKeepThem) {
  smart_ptr<I_Buffered_Field> field = mField;
  field->AllocateRows(1);
  field->FirstRow();
  I_FldPicture* picture = PicturePart(*field);
  const std::string data = "\xFF\xD8 a picture of some length";
  BlobPart(*field)->WriteData(data.data(), static_cast<uint32_t>(data.size()));
  const uint8_t* bytes = nullptr;
  uint32_t length = 0;
  ASSERT_TRUE(picture->GetData(static_cast<int32_t>(kPictureFormat_JPEG), 0, &bytes, &length));
  BlobPart(*field)->WriteData(bytes + 2, length - 2);
  std::vector<uint8_t> read = ReadAll(*BlobPart(*field), 100);
  EXPECT_EQ(std::string(read.begin(), read.end()), data.substr(2));

  ASSERT_TRUE(picture->GetData(static_cast<int32_t>(kPictureFormat_JPEG), 0, &bytes, &length));
  EXPECT_TRUE(picture->PutData(bytes, length, 0, 0, static_cast<int32_t>(kPictureFormat_JPEG)));
  read = ReadAll(*BlobPart(*field), 100);
  EXPECT_EQ(std::string(read.begin(), read.end()), data.substr(2));
}

// A block's size beyond a row's 32-bit length is refused before a byte is read (the bytes
// given here are only 3).
TEST_F(PictureDataTest, ARawBlockOf4GiBOrMoreIsRefusedBeforeItIsRead) {
  mField->AllocateRows(1);
  I_FldBlob& blob = *BlobPart(*mField);
  EXPECT_FALSE(StoreRawBlock(blob, "abc", size_t{0x100000000}));
  EXPECT_FALSE(StoreRawBlock(blob, "abc", 0));
  EXPECT_FALSE(StoreRawBlock(blob, nullptr, 3));
  EXPECT_EQ(blob.get_DataSize(), 0u);
  EXPECT_TRUE(StoreRawBlock(blob, "abc", 3));
  EXPECT_EQ(ReadAll(blob, 10), Bytes("abc"));
}

}  // namespace
}  // namespace zel::test
