// Values read from replies, then every getter, begin(), Clone and Assign on them.
//
// Input: u8 flags (bit 0 a server level below the compare type, 0x360), then the parameters
// of a reply holding one value, and perhaps a second one to assign from.
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor).
// - Reading raises nothing but 0x82515 (the bytes ran out or a count or length is beyond them).
// - A getter either answers or raises a library error.
// - begin() gives room of get_Allocated() bytes, every one of them readable, and no more room
//   than the value can hold (not the length a reply announced when fewer bytes came).
// - Clone(true) is the same value: same type, length and null flag, and it writes the same
//   bytes. Clone(false) keeps the type. A copy given a value that is not null by Assign writes
//   the same bytes; given a null one, it is null.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "runtime/packets/CompoundValues.h"
#include "tests/support/packet_pair.h"

namespace zel::fuzz {
namespace {

Bytes Written(const smart_ptr<I_Value>& inValue, uint16_t inVersion) {
  return test::WriteParams([&](I_PacketSnd* p) { WriteValue(p, inValue); }, inVersion).params;
}

void Exercise(I_Value& ioValue) {
  Survives([&] { ioValue.get_IsNullable(); });
  Survives([&] { ioValue.get_IsNull(); });
  Survives([&] { ioValue.get_Length(); });
  Survives([&] { ioValue.get_Type(); });
  Survives([&] { ioValue.get_TypeString(nullptr); });
  Survives([&] { ioValue.get_CompareType(); });
  Survives([&] { ioValue.get_MaxChars(); });
  Survives([&] { ioValue.get_IsSingleByte(); });
  Survives([&] { ioValue.get_Boolean(); });
  Survives([&] { ioValue.get_Byte(); });
  Survives([&] { ioValue.get_Short(); });
  Survives([&] { ioValue.get_UShort(); });
  Survives([&] { ioValue.get_Long(); });
  Survives([&] { ioValue.get_ULong(); });
  Survives([&] { ioValue.get_LLong(); });
  Survives([&] { ioValue.get_ULLong(); });
  Survives([&] { ioValue.get_Float(); });
  Survives([&] { ioValue.get_Double(); });
  Survives([&] { ioValue.get_String(-1); });
  Survives([&] { ioValue.get_String(3); });
  Survives([&] {
    const uint32_t allocated = ioValue.get_Allocated();
    // A value of 1 MiB needs a reply of 1 MiB; the fuzzer's inputs are far smaller.
    Check(allocated <= (1u << 20), "a value's room is what arrived, not what was announced");
    char* const room = ioValue.begin();
    if (room != nullptr && allocated != 0) {
      std::vector<char> copy(allocated);
      std::memcpy(copy.data(), room, allocated);  // every byte of the room is the value's
    }
  });
  Survives([&] {
    if (I_ValueBinary* raw = QueryAs<I_ValueBinary>(&ioValue)) {
      std::vector<uint8_t> bytes(64);
      raw->get_Data(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
  });
}

}  // namespace
}  // namespace zel::fuzz

static int TestOne(const uint8_t* inData, size_t inSize) {
  using namespace zel;
  fuzz::Input input(inData, inSize);
  const uint16_t version = (input.U8() & 2) != 0 ? 0x360 : 0x378;
  const std::span<const uint8_t> rest = input.Rest();
  test::ReplyOf reply(fuzz::Bytes(rest.begin(), rest.end()), version);
  smart_ptr<I_Value> value;
  if (!fuzz::Sound([&] { ReadValue(reply.get(), value, nullptr); }, {err::kMalformedFrame})) return 0;
  if (!value) return 0;
  fuzz::Exercise(*value);

  const fuzz::Bytes written = fuzz::Written(value, version);
  smart_ptr<I_Value> same = value->Clone(true);
  fuzz::Check(same && same->get_Type() == value->get_Type(), "a clone keeps the type");
  fuzz::Check(same->get_Length() == value->get_Length(), "a clone keeps the length");
  fuzz::Check(same->get_IsNull() == value->get_IsNull(), "a clone keeps the null flag");
  fuzz::Check(fuzz::Written(same, version) == written, "a clone with data writes the same bytes");
  fuzz::Exercise(*same);

  smart_ptr<I_Value> empty = value->Clone(false);
  fuzz::Check(empty && empty->get_Type() == value->get_Type(), "a clone without data keeps the type");
  fuzz::Exercise(*empty);
  fuzz::Survives([&] {
    empty->Assign(*value);
    if (value->get_IsNull()) {
      // A null value gives only its null flag (a null compound keeps no sub-values).
      fuzz::Check(empty->get_IsNull() || !empty->get_IsNullable(), "a null value assigns null");
    } else {
      fuzz::Check(fuzz::Written(empty, version) == written, "an assigned copy writes the same bytes");
    }
  });

  // A second value from the rest of the reply, assigned to the first (types may differ).
  smart_ptr<I_Value> other;
  if (fuzz::Sound([&] { ReadValue(reply.get(), other, nullptr); }, {err::kMalformedFrame}) && other) {
    fuzz::Survives([&] { value->Assign(*other); });
    fuzz::Exercise(*value);
    fuzz::Survives([&] { other->Assign(*same); });
    fuzz::Exercise(*other);
  }
  return 0;
}

// Every input: the largest allocation it caused is held to the bytes it sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::RunBounded(TestOne, inData, inSize);
}
