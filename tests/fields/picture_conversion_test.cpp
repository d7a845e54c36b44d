// A picture field's bitmaps: PutDIB by format (a raw block byte for byte, JPEG, TIFF and PICT
// files through the platform's conversions) and GetDIB back, the block unlocked on every path.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

#include "fields/TextPolicies.h"
#include "platform/pictures/MemoryBlock.h"
#include "platform/pictures/Pictures.h"
#include "runtime/errors/Errors.h"
#include "tests/fields/field_fixture.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

I_FldBlob* BlobPart(I_Unknown& inField) {
  return static_cast<I_FldBlob*>(inField.QueryInterface(I_FldBlob::kInterfaceId));
}
I_FldPicture* PicturePart(I_Unknown& inField) {
  return static_cast<I_FldPicture*>(inField.QueryInterface(I_FldPicture::kInterfaceId));
}

void PutLE(std::vector<uint8_t>& ioBytes, size_t inAt, uint32_t inValue, int inWidth) {
  for (int i = 0; i < inWidth; ++i) ioBytes[inAt + i] = static_cast<uint8_t>(inValue >> (8 * i));
}
uint32_t GetLE(const uint8_t* inBytes, int inWidth) {
  uint32_t value = 0;
  for (int i = inWidth - 1; i >= 0; --i) value = (value << 8) | inBytes[i];
  return value;
}

// A packed 24-bit bitmap of the size: the 40-byte header, then bottom-up rows padded to 4
// bytes, filled with a gradient.
DIBHandle MakeDIB(uint32_t inWidth, uint32_t inHeight) {
  const uint32_t stride = (inWidth * 3 + 3) & ~3u;
  std::vector<uint8_t> bytes(40 + size_t{stride} * inHeight, 0);
  PutLE(bytes, 0, 40, 4);        // header size
  PutLE(bytes, 4, inWidth, 4);   // width
  PutLE(bytes, 8, inHeight, 4);  // height, positive: bottom-up
  PutLE(bytes, 12, 1, 2);        // planes
  PutLE(bytes, 14, 24, 2);       // bits per pixel
  PutLE(bytes, 20, stride * inHeight, 4);
  for (uint32_t y = 0; y < inHeight; ++y) {
    for (uint32_t x = 0; x < inWidth * 3; ++x) bytes[40 + y * stride + x] = static_cast<uint8_t>(x * 7 + y * 13);
  }
  return MemoryBlock::Copy(bytes.data(), bytes.size());
}

class PictureConversionTest : public FieldTest {
 protected:
  // A picture field that is not local-only, on no server, with one row.
  PictureConversionTest()
      : mField(MakeFieldProxy(false, 0, nullptr, smart_ptr<I_Connection>(mConnection.get()),
                              kTypePicture, String())) {
    mField->AllocateRows(1);
    mField->FirstRow();
  }
  std::vector<uint8_t> Stored() {
    std::vector<uint8_t> bytes(BlobPart(*mField)->get_DataSize());
    BlobPart(*mField)->ReadData(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return bytes;
  }
  smart_ptr<I_Buffered_Field> mField;
};

TEST_F(PictureConversionTest, ARawBlockIsStoredByteForByteAndUnlocked) {
  DIBHandle dib = MakeDIB(5, 3);
  ASSERT_TRUE(PicturePart(*mField)->PutDIB(dib, kPictureFormat_Raw, 0));
  EXPECT_EQ(dib->LockCount(), 0u);
  EXPECT_EQ(Stored(), std::vector<uint8_t>(dib->Bytes(), dib->Bytes() + dib->Size()));
  DIBHandle back = PicturePart(*mField)->GetDIB();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(GetLE(back->Bytes() + 4, 4), 5u);
  EXPECT_EQ(GetLE(back->Bytes() + 8, 4), 3u);
}

// The store raises without a row: the error passes to the caller with the block unlocked.
TEST_F(PictureConversionTest, ARawBlockIsUnlockedAlsoWhenStoringRaises) {
  smart_ptr<I_Buffered_Field> noRows = MakeFieldProxy(
      false, 0, nullptr, smart_ptr<I_Connection>(mConnection.get()), kTypePicture, String());
  DIBHandle dib = MakeDIB(2, 2);
  EXPECT_EQ(Raised([&] { PicturePart(*noRows)->PutDIB(dib, kPictureFormat_Raw, 0); }).get_ErrorCode(),
            err::kFeature);
  EXPECT_EQ(dib->LockCount(), 0u);
  // An empty block stores nothing; the lock it was given (if any) is undone too.
  if (DIBHandle empty = MemoryBlock::Make(0)) {
    EXPECT_FALSE(PicturePart(*mField)->PutDIB(empty, kPictureFormat_Raw, 0));
    EXPECT_EQ(empty->LockCount(), 0u);
  }
}

TEST_F(PictureConversionTest, JpegAndTiffKeepTheSizeAndPictIsStored) {
  struct Case {
    const char* name;
    uint32_t format;
    std::vector<uint8_t> magic;
  };
  const Case cases[] = {
      {"JPEG", kPictureFormat_JPEG, {0xFF, 0xD8}},
      {"TIFF", kPictureFormat_TIFF, {}},
      {"PICT", kPictureFormat_PICT, {}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(PicturePart(*mField)->PutDIB(MakeDIB(16, 8), c.format, 90)) << c.name;
    const std::vector<uint8_t> stored = Stored();
    ASSERT_GE(stored.size(), c.magic.size()) << c.name;
    EXPECT_TRUE(std::equal(c.magic.begin(), c.magic.end(), stored.begin())) << c.name;
    if (c.format == kPictureFormat_TIFF) {
      ASSERT_GE(stored.size(), 4u);
      const bool little = stored[0] == 'I' && stored[1] == 'I' && stored[2] == 42 && stored[3] == 0;
      const bool big = stored[0] == 'M' && stored[1] == 'M' && stored[2] == 0 && stored[3] == 42;
      EXPECT_TRUE(little || big) << "a TIFF header";
    }
    DIBHandle back = PicturePart(*mField)->GetDIB();
    ASSERT_NE(back, nullptr) << c.name;
    EXPECT_EQ(GetLE(back->Bytes() + 4, 4), 16u) << c.name;
    EXPECT_EQ(GetLE(back->Bytes() + 8, 4), 8u) << c.name;
  }
}

TEST_F(PictureConversionTest, PutDIBRefusesWhatItCannotStoreAndChangesNothing) {
  ASSERT_TRUE(PicturePart(*mField)->PutDIB(MakeDIB(2, 2), kPictureFormat_Raw, 0));
  const std::vector<uint8_t> before = Stored();
  EXPECT_FALSE(PicturePart(*mField)->PutDIB(MakeDIB(2, 2), 7, 0)) << "an unknown format";
  EXPECT_FALSE(PicturePart(*mField)->PutDIB(nullptr, kPictureFormat_JPEG, 75));
  const uint8_t junk[] = {1, 2, 3, 4, 5};
  EXPECT_FALSE(PicturePart(*mField)->PutDIB(MemoryBlock::Copy(junk, sizeof junk), kPictureFormat_JPEG, 75))
      << "a block that is no bitmap";
  EXPECT_EQ(Stored(), before);
  smart_ptr<I_Buffered_Field> local = Make(kTypePicture);
  local->AllocateRows(1);
  EXPECT_FALSE(PicturePart(*local)->PutDIB(MakeDIB(2, 2), kPictureFormat_Raw, 0)) << "local-only";
}

TEST_F(PictureConversionTest, GetDIBOfAnEmptyOrDamagedPictureIsNull) {
  EXPECT_EQ(PicturePart(*mField)->GetDIB(), nullptr);
  BlobPart(*mField)->WriteData("\xFF\xD8 not a jpeg", 13);
  EXPECT_EQ(PicturePart(*mField)->GetDIB(), nullptr);
}

}  // namespace
}  // namespace zel::test
