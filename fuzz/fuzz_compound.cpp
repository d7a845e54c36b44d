// Every compound reader on parameters from the input; what it read is written back with the
// matching writer and read again.
//
// Input: u8 reader choice, u8 flags (bit 0 64-bit handles, bit 1 a server level below the
// compare type, 0x360), then the reply's parameters.
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor).
// - A reader either returns or raises a reply error; when it raises, its result is the object
//   it was given (a reader replaces its result only once the whole value has been read).
// - write(read(x)) is stable: what was read, written back, reads back whole (every parameter
//   byte taken), and writing that gives the same bytes again.
// - A reader without a writer of its own reads the same bytes the same way twice.
#include <cstdint>
#include <functional>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "platform/records/DTFormat.h"
#include "platform/sets/ArraySet.h"
#include "platform/sets/BitSet.h"
#include "platform/sets/RowSet.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/packets/FixParamCount.h"
#include "tests/support/packet_pair.h"

namespace zel::fuzz {
namespace {

struct Form {
  uint16_t version;
  bool wide;
};

// Reads a T from the parameters with inRead; returns whether it read, and checks the result
// was left alone on failure. outLeft: parameter bytes not read.
template <class T>
bool ReadChecked(const Bytes& inParams, const Form& inForm, T& ioResult,
                 const std::function<void(I_PacketRcv*, T&)>& inRead, uint32_t* outLeft) {
  const T before = ioResult;
  test::ReplyOf reply(inParams, inForm.version, inForm.wide);
  const bool read = Sound([&] { inRead(reply.get(), ioResult); }, {err::kMalformedFrame});
  if (!read) Check(ioResult == before, "a reader that fails leaves its result alone");
  if (outLeft != nullptr) *outLeft = reply.BytesLeft();
  return read;
}

// write(read(x)) is stable, for a result held by a smart pointer (or any copyable T).
template <class T>
void RoundTrip(const Bytes& inParams, const Form& inForm, T inFresh,
               const std::function<void(I_PacketRcv*, T&)>& inRead,
               const std::function<void(I_PacketSnd*, const T&)>& inWrite) {
  T first = inFresh;
  if (!ReadChecked<T>(inParams, inForm, first, inRead, nullptr)) return;
  const Bytes written =
      test::WriteParams([&](I_PacketSnd* p) { inWrite(p, first); }, inForm.version, inForm.wide).params;
  T second = inFresh;
  uint32_t left = 0;
  Check(ReadChecked<T>(written, inForm, second, inRead, &left), "what was written reads back");
  Check(left == 0, "what was written reads back whole");
  const Bytes again =
      test::WriteParams([&](I_PacketSnd* p) { inWrite(p, second); }, inForm.version, inForm.wide).params;
  Check(again == written, "write(read(x)) is stable");
}

// A reader without a writer: the same bytes read twice take the same bytes.
template <class T>
void ReadTwice(const Bytes& inParams, const Form& inForm, T inFresh,
               const std::function<void(I_PacketRcv*, T&)>& inRead) {
  T first = inFresh;
  T second = inFresh;
  uint32_t left1 = 0;
  uint32_t left2 = 0;
  const bool one = ReadChecked<T>(inParams, inForm, first, inRead, &left1);
  const bool two = ReadChecked<T>(inParams, inForm, second, inRead, &left2);
  Check(one == two && (!one || left1 == left2), "a reader reads the same bytes the same way");
}

template <class Item>
smart_ptr<Item> New() { return smart_ptr<Item>(new Item); }

void Run(uint8_t inChoice, const Bytes& inParams, const Form& inForm) {
  switch (inChoice % 16) {
    case 0:
      RoundTrip<smart_ptr<I_Value>>(inParams, inForm, nullptr,
          [](I_PacketRcv* p, smart_ptr<I_Value>& v) { ReadValue(p, v, nullptr); },
          [](I_PacketSnd* p, const smart_ptr<I_Value>& v) { WriteValue(p, v); });
      break;
    case 1:
      RoundTrip<smart_ptr<ValueList>>(inParams, inForm, New<ValueList>(),
          [](I_PacketRcv* p, smart_ptr<ValueList>& v) { ReadValueArray(p, v, nullptr); },
          [](I_PacketSnd* p, const smart_ptr<ValueList>& v) { WriteValueArray(p, v); });
      break;
    case 2:
      RoundTrip<smart_ptr<ValueRows>>(inParams, inForm, New<ValueRows>(),
          [](I_PacketRcv* p, smart_ptr<ValueRows>& v) { ReadValueArrayArray(p, v, nullptr); },
          [](I_PacketSnd* p, const smart_ptr<ValueRows>& v) { WriteValueArrayArray(p, v); });
      break;
    case 3:
      RoundTrip<smart_ptr<I_Set>>(inParams, inForm, nullptr,
          [](I_PacketRcv* p, smart_ptr<I_Set>& v) { ReadRowSet(p, v); },
          [](I_PacketSnd* p, const smart_ptr<I_Set>& v) { WriteSet(p, v); });
      break;
    case 4:
      // The array set form is the set form with an unused u32 after the flag.
      RoundTrip<smart_ptr<I_Set>>(inParams, inForm, nullptr,
          [](I_PacketRcv* p, smart_ptr<I_Set>& v) { ReadArraySet(p, v); },
          [](I_PacketSnd* p, const smart_ptr<I_Set>& v) {
            FixParamCount one(p);
            p->PutBool(static_cast<bool>(v));
            if (v) {
              p->PutU32(0);
              dynamic_cast<I_Serializable&>(*v).To(p, true);
            }
          });
      break;
    case 5:
      RoundTrip<smart_ptr<ArrayOfClasses<String>>>(inParams, inForm, New<ArrayOfClasses<String>>(),
          [](I_PacketRcv* p, smart_ptr<ArrayOfClasses<String>>& v) { ReadStringArray(p, v); },
          [](I_PacketSnd* p, const smart_ptr<ArrayOfClasses<String>>& v) { WriteStringArray(p, v); });
      break;
    case 6:
      RoundTrip<smart_ptr<ArrayOfSimples<uint32_t>>>(inParams, inForm, New<ArrayOfSimples<uint32_t>>(),
          [](I_PacketRcv* p, smart_ptr<ArrayOfSimples<uint32_t>>& v) { ReadULongArray(p, v); },
          [](I_PacketSnd* p, const smart_ptr<ArrayOfSimples<uint32_t>>& v) { WriteULongArray(p, v); });
      break;
    case 7: {
      // DTFormat is a plain struct: its round trip compares the bytes written.
      DTFormat format{};
      test::ReplyOf reply(inParams, inForm.version, inForm.wide);
      if (!Sound([&] { ReadDTFormat(reply.get(), format); }, {err::kMalformedFrame})) break;
      const Bytes written = test::WriteParams([&](I_PacketSnd* p) { WriteDTFormat(p, format); },
                                              inForm.version, inForm.wide).params;
      Check(written.size() == 22, "a date/time format is 22 bytes");
      const Bytes taken(inParams.begin(), inParams.begin() + 22);
      Check(written == taken, "a date/time format writes back as it arrived");
    } break;
    case 8:
      RoundTrip<smart_ptr<I_PropertyContainer>>(inParams, inForm, nullptr,
          [](I_PacketRcv* p, smart_ptr<I_PropertyContainer>& v) { ReadPropertyContainer(p, v); },
          [](I_PacketSnd* p, const smart_ptr<I_PropertyContainer>& v) { WritePropertyContainer(p, v); });
      break;
    case 9:
      RoundTrip<smart_ptr<ArrayOfSmartPtrs<Notification>>>(inParams, inForm, New<ArrayOfSmartPtrs<Notification>>(),
          [](I_PacketRcv* p, smart_ptr<ArrayOfSmartPtrs<Notification>>& v) { ReadNotificationArray(p, v); },
          [](I_PacketSnd* p, const smart_ptr<ArrayOfSmartPtrs<Notification>>& v) {
            FixParamCount one(p);
            p->PutU32(v->get_Count());
            for (uint32_t i = 0; i < v->get_Count(); ++i) (*v)[i]->To(p, true);
          });
      break;
    case 10:
      RoundTrip<smart_ptr<BitSet>>(inParams, inForm, smart_ptr<BitSet>(new BitSet(0)),
          [](I_PacketRcv* p, smart_ptr<BitSet>& v) {
            smart_ptr<BitSet> bits(new BitSet(0));
            bits->From(p, true);
            v = bits;
          },
          [](I_PacketSnd* p, const smart_ptr<BitSet>& v) { v->To(p, true); });
      break;
    case 11:
      ReadTwice<smart_ptr<DumpResult>>(inParams, inForm, nullptr,
          [](I_PacketRcv* p, smart_ptr<DumpResult>& v) { ReadDumpResult(p, v); });
      break;
    case 12:
      ReadTwice<smart_ptr<ImportResult>>(inParams, inForm, nullptr,
          [](I_PacketRcv* p, smart_ptr<ImportResult>& v) { ReadImportResult(p, v); });
      break;
    case 13:
      ReadTwice<smart_ptr<ArrayOfClasses<osql::SqliteEvent>>>(inParams, inForm, nullptr,
          [](I_PacketRcv* p, smart_ptr<ArrayOfClasses<osql::SqliteEvent>>& v) { ReadSqliteEventArray(p, v); });
      break;
    case 14:
      RoundTrip<smart_ptr<Notification>>(inParams, inForm, nullptr,
          [](I_PacketRcv* p, smart_ptr<Notification>& v) { ReadNotification(p, v); },
          [](I_PacketSnd* p, const smart_ptr<Notification>& v) {
            FixParamCount one(p);
            v->To(p, true);
          });
      break;
    default:
      RoundTrip<smart_ptr<I_Value>>(inParams, inForm, nullptr,
          [](I_PacketRcv* p, smart_ptr<I_Value>& v) { ReadValueInto(p, v, nullptr); },
          [](I_PacketSnd* p, const smart_ptr<I_Value>& v) { WriteValue(p, v); });
      break;
  }
}

}  // namespace
}  // namespace zel::fuzz

static int TestOne(const uint8_t* inData, size_t inSize) {
  zel::fuzz::Input input(inData, inSize);
  const uint8_t choice = input.U8();
  const uint8_t flags = input.U8();
  const std::span<const uint8_t> rest = input.Rest();
  const zel::fuzz::Form form{static_cast<uint16_t>((flags & 2) != 0 ? 0x360 : 0x378), (flags & 1) != 0};
  zel::fuzz::Run(choice, zel::fuzz::Bytes(rest.begin(), rest.end()), form);
  return 0;
}

// Every input: the largest allocation it caused is held to the bytes it sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::RunBounded(TestOne, inData, inSize);
}
