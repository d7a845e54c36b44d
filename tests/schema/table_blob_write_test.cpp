// Data put into a table's BLOB and picture fields (WriteData, PutDIB) reach the server with the
// table's next record write, in the BLOB form: the NULL flag, the u32 length, the bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/fields/I_FieldKinds.h"
#include "platform/pictures/MemoryBlock.h"
#include "platform/pictures/Pictures.h"
#include "runtime/remote/ProxyMakers.h"
#include "tests/schema/table_fixture.h"

namespace zel::test {
namespace {

constexpr uint32_t kEnd = 0xF7F7F7F7;
constexpr uint64_t kBlob = 0x201;
constexpr uint64_t kPicture = 0x202;

// A 2 x 2 packed bitmap of 24 bits: the 40-byte header, then two bottom-up rows of six bytes
// padded to eight.
Bytes SmallDib() {
  Bytes dib = {40, 0, 0, 0,  2, 0, 0, 0,  2, 0, 0, 0,  1, 0, 24, 0,  0, 0, 0, 0,
               16, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0};
  const Bytes rows = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0, 0,
                      0x70, 0x80, 0x90, 0xA0, 0xB0, 0xC0, 0, 0};
  dib.insert(dib.end(), rows.begin(), rows.end());
  return dib;
}

// The BLOB form of the bytes, not NULL.
Bytes BlobForm(const Bytes& inBytes) {
  const auto n = static_cast<uint32_t>(inBytes.size());
  Bytes form = {0x00, uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
  form.insert(form.end(), inBytes.begin(), inBytes.end());
  return form;
}

Bytes Concat(std::initializer_list<Bytes> inParts) {
  Bytes all;
  for (const Bytes& part : inParts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class TableBlobWrite : public TableTest {
 protected:
  // A table of (RecID, OID, b: BLOB, p: Picture) holding one record: b is "ABC", p is NULL.
  smart_ptr<I_Table> Open() {
    std::vector<FieldDesc> fields = SystemFields();
    FieldDesc blob = LongField(kBlob, "b", 3);
    blob.type = kTypeBlob;
    blob.nullable = true;
    blob.maxLength = 0;
    FieldDesc picture = LongField(kPicture, "p", 4);
    picture.type = kTypePicture;
    picture.nullable = true;
    picture.maxLength = 0;
    fields.push_back(blob);
    fields.push_back(picture);
    ServeFieldList(kTable, fields, 1);
    peer::RecordSetScript script;
    peer::ParamWriter values;
    PutRecID(values, 1);
    PutOID(values, 1001);
    values.Bool(false).U32(3).Raw(Bytes{'A', 'B', 'C'});  // b
    values.Bool(true);                                     // p: NULL
    script.records.push_back(values.bytes());
    script.keys.push_back(1);
    mRows.Add(kTable, std::move(script));
    return MakeTableProxy(kTable, mConnection);
  }
  static I_FldBlob* BlobOf(I_Table& inTable, const char* inName) {
    smart_ptr<I_Field> field = inTable.get_Field(String(inName));
    return field ? static_cast<I_FldBlob*>(field->QueryInterface(I_FldBlob::kInterfaceId)) : nullptr;
  }
  static I_FldPicture* PictureOf(I_Table& inTable, const char* inName) {
    smart_ptr<I_Field> field = inTable.get_Field(String(inName));
    return field ? static_cast<I_FldPicture*>(field->QueryInterface(I_FldPicture::kInterfaceId))
                 : nullptr;
  }
  peer::Request Last(uint32_t inMethod) const {
    peer::Request found;
    for (const peer::Request& request : Requests()) {
      if (request.command == inMethod) found = request;
    }
    return found;
  }
};

TEST_F(TableBlobWrite, WrittenDataAndARawPictureReachTheServerInTheNextUpdate) {
  Start();
  smart_ptr<I_Table> table = Open();
  I_FldBlob* blob = BlobOf(*table, "b");
  I_FldPicture* picture = PictureOf(*table, "p");
  ASSERT_NE(blob, nullptr);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(blob->get_DataSize(), 3u);  // the row as fetched

  const Bytes data = {'x', 'y', 0x00, 0xFF, 'z'};
  blob->WriteData(data.data(), static_cast<uint32_t>(data.size()));
  const Bytes dib = SmallDib();
  DIBHandle block = MemoryBlock::Copy(dib.data(), dib.size());
  ASSERT_TRUE(picture->PutDIB(block, kPictureFormat_Raw, 0));
  EXPECT_EQ(block->LockCount(), 0u);

  mMethods.On(kTable, OC_Gen_Table::kUpdateRecord,
              [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(kEnd); });
  table->UpdateRecord(0);
  EXPECT_EQ(Last(OC_Gen_Table::kUpdateRecord).params,
            Concat({{0x00, 0x00, 0x00, 0x01,  // record 1
                     0x00, 0x02,              // two changed fields
                     0x00, 0x01},             // b
                    {0x00, 0x00, 0x00, 0x00, 0x05, 'x', 'y', 0x00, 0xFF, 'z'},
                    {0x00, 0x02},             // p: the block byte for byte
                    BlobForm(dib)}));
  // Stored with the row: the data stay, and the next write sends nothing.
  EXPECT_EQ(blob->get_DataSize(), 5u);
  EXPECT_FALSE(table->get_Field(String("b"))->get_IsChanged());
}

// A new record: the converted JPEG (what the picture services make of the bitmap) and the
// deleted BLOB data, NULL, go out in the add.
TEST_F(TableBlobWrite, AConvertedPictureAndDeletedDataReachTheServerInTheNextAdd) {
  Start();
  smart_ptr<I_Table> table = Open();
  const Bytes dib = SmallDib();
  DIBHandle block = MemoryBlock::Copy(dib.data(), dib.size());
  std::vector<uint8_t> jpeg;
  uint32_t length = 0;
  ASSERT_TRUE(ConvertDIB2JPEG(block.get(), 80, jpeg, length));
  ASSERT_EQ(length, jpeg.size());

  I_FldBlob* blob = BlobOf(*table, "b");
  I_FldPicture* picture = PictureOf(*table, "p");
  ASSERT_NE(blob, nullptr);
  ASSERT_NE(picture, nullptr);
  blob->DeleteData();
  ASSERT_TRUE(picture->PutDIB(block, kPictureFormat_JPEG, 80));

  mMethods.On(kTable, OC_Gen_Table::kAddRecord, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.U32(2).U32(kEnd);
  });
  EXPECT_EQ(table->AddRecord(), 2u);
  EXPECT_EQ(Last(OC_Gen_Table::kAddRecord).params,
            Concat({{0x00, 0x02,         // two fields
                     0x00, 0x01, 0x01,   // b: NULL
                     0x00, 0x02},        // p: the JPEG file
                    BlobForm(jpeg)}));
}

}  // namespace
}  // namespace zel::test
