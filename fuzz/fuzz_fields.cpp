// Field values read from replies into a field's rows (both forms: the value form of every
// kind, the BLOB form of Blob and Picture), and the record set that a search answers.
//
// Input: u8 kind (an index into the field kinds below), u8 flags (bit 0 nullable, bit 1
// local-only, bit 2 advance after each read, bit 3 read a search's record set first), u8 row
// count (0 to 7), then the parameters of a reply: field values one after another.
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor).
// - Reading raises nothing but 0x82515 (the bytes ran out or a length is beyond them).
// - A failed read leaves the current row where it was; a read that succeeds moves it by one
//   exactly when asked to.
// - What a field writes after a read, read into a fresh field of the same kind, is written
//   again as the same bytes.
// - A value that is not NULL, read into a row, comes back from that row (LoadRow) as the same
//   bytes: the row's block holds exactly what was stored, whether it was reused or new.
#include <cstdint>
#include <vector>

#include "fields/FieldFactory.h"
#include "fuzz/support/fuzz_support.h"
#include "platform/errors/xException.h"
#include "platform/values/ValueTypes.h"
#include "runtime/packets/CompoundValues.h"
#include "tests/support/packet_pair.h"

namespace zel::fuzz {
namespace {

constexpr uint32_t kKinds[] = {
    kTypeBool,   kTypeByte,     kTypeShort,  kTypeUShort, kTypeLong,    kTypeULong,
    kTypeMedium, kTypeUMedium,  kTypeLLong,  kTypeULLong, kTypeFloat,   kTypeDouble,
    kTypeDate,   kTypeTime,     kTypeDateTime, kTypeMoney, kTypeRecID,  kTypeOID,
    kTypeString, kTypeVarChar,  kTypeText,   kTypeFixedBinary, kTypeVarBinary, kTypeBlob,
    kTypePicture, kTypeVariant, kTypeArray,  kTypeObjectPtr,
};

smart_ptr<I_Buffered_Field> MakeField(uint32_t inCode, bool inNullable, uint32_t inRows) {
  smart_ptr<I_Buffered_Field> field = MakeFieldProxy(true, 0, nullptr, nullptr, inCode, String());
  if (!field) return nullptr;
  field->put_CachedNullable(inNullable);
  field->put_CachedMaxLength(64);
  field->AllocateRows(inRows);
  field->FirstRow();
  return field;
}

Bytes Written(I_Buffered_Field& ioField) {
  return test::WriteParams([&](I_PacketSnd* p) { ioField.WriteValue(p); }).params;
}

}  // namespace
}  // namespace zel::fuzz

static int TestOne(const uint8_t* inData, size_t inSize) {
  using namespace zel;
  fuzz::Input input(inData, inSize);
  const uint32_t code = fuzz::kKinds[input.U8() % std::size(fuzz::kKinds)];
  const uint8_t flags = input.U8();
  const uint32_t rows = input.U8() % 8;
  const bool nullable = (flags & 1) != 0;
  const bool advance = (flags & 4) != 0;
  const std::span<const uint8_t> rest = input.Rest();
  test::ReplyOf reply(fuzz::Bytes(rest.begin(), rest.end()));

  if ((flags & 8) != 0) {
    smart_ptr<I_Set> found;
    if (!fuzz::Sound([&] { ReadRowSet(reply.get(), found); }, {err::kMalformedFrame})) return 0;
  }

  smart_ptr<I_Buffered_Field> field = fuzz::MakeField(code, nullable, rows);
  if (!field) return 0;
  // A Float or Double field with a server object asks it at Init: those stay local-only.
  if ((flags & 2) == 0 && code != kTypeFloat && code != kTypeDouble) field->Init(nullptr, false, String());
  for (int read = 0; read < 16 && reply.BytesLeft() != 0; ++read) {
    const uint32_t before = field->get_RowIndex();
    if (!fuzz::Sound([&] { field->ReadValue(reply.get(), advance); }, {err::kMalformedFrame})) {
      fuzz::Check(field->get_RowIndex() == before, "a failed read leaves the row");
      break;
    }
    fuzz::Check(field->get_RowIndex() == before + (advance ? 1u : 0u), "a read moves one row when asked");
    if (advance) field->PrevRow();
    const fuzz::Bytes written = fuzz::Written(*field);
    const bool blobForm = code == kTypeBlob || code == kTypePicture;
    const bool null = blobForm ? written.at(0) != 0 : written.size() >= 2 && written[1] != 0;
    if (!null && field->get_RowIndex() < rows) {
      field->LoadRow();
      fuzz::Check(fuzz::Written(*field) == written, "a row gives back the value stored in it");
    }
    smart_ptr<I_Buffered_Field> again = fuzz::MakeField(code, nullable, 1);
    test::ReplyOf copy(written);
    fuzz::Check(fuzz::Sound([&] { again->ReadValue(copy.get(), false); }), "a field reads what a field wrote");
    fuzz::Check(fuzz::Written(*again) == written, "what was read is written the same way");
    if (advance) field->NextRow();
  }
  return 0;
}

// Every input: the largest allocation it caused is held to the bytes it sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::RunBounded(TestOne, inData, inSize);
}
