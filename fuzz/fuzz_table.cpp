// The table proxy's readers of server bytes: the field list (its counts and every field
// description at the level chosen), the field order, the record read-back of AddRecord and
// UpdateRecord, and the row replies of its record buffer. The server is a loopback peer that
// plays a fixed opening at that level, then sends the input.
//
// Input: u8 level (by its value modulo 7: 866, 867, 869, 880, 881, 887, 888), u8 operation
// count n, n operations (u8 each, by its value modulo 7: AddRecord, UpdateRecord of the
// current record, reload the field list, load the field order, next, previous, first), then
// the frames the server sends: the field-list reply (code 9) that the table maker reads
// first, then the replies to the requests the operations send.
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor).
// - Making the table and every operation either returns or raises a library error.
// - A table that was made has a field list of at most 0xFFFF fields whose size is the user
//   field count plus the system-field count, and every position it answers is inside it.
#include <cstdint>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "platform/connection/I_Connection.h"
#include "platform/errors/xException.h"
#include "schema/OC_Table.h"

static int TestOne(const uint8_t* inData, size_t inSize) {
  using namespace zel;
  static constexpr uint16_t kLevels[] = {0x362, 0x363, 0x365, 0x370, 0x371, 0x377, 0x378};
  fuzz::Input input(inData, inSize);
  const uint16_t level = kLevels[input.U8() % 7];
  const std::span<const uint8_t> operations = input.Take(input.U8() % 16);
  const std::span<const uint8_t> rest = input.Rest();

  static fuzz::LoopbackPeer peer;
  {
    smart_ptr<I_Connection> connection = fuzz::OpenThrough(peer, fuzz::OpeningFor(level), rest);
    if (connection) {
      smart_ptr<I_Table> table;
      fuzz::Survives([&] { table = MakeTableProxy(0x51, connection); });
      if (table) {
        auto& imp = dynamic_cast<OC_Table_imp&>(*table);
        for (const uint8_t operation : operations) {
          fuzz::Survives([&] {
            switch (operation % 7) {
              case 0: table->AddRecord(); break;
              case 1: table->UpdateRecord(0); break;
              case 2: imp.LoadFields(); break;
              case 3: imp.LoadFieldOrder(); break;
              case 4: table->NextRecord(); break;
              case 5: table->PrevRecord(); break;
              default: table->FirstRecord(); break;
            }
          });
          const FieldList* fields = imp.FieldListObject().get();
          if (fields != nullptr) {
            fuzz::Check(fields->get_Count() <= 0xFFFF, "a field list holds at most 0xFFFF fields");
            fuzz::Check(uint32_t{table->get_FieldCount()} + imp.SystemFieldCount() ==
                            fields->get_Count() ||
                        fields->get_Count() < imp.SystemFieldCount(),
                        "the field list is the user fields after the system fields");
            fuzz::Check(!table->get_Field(static_cast<uint16_t>(table->get_FieldCount() + 1)),
                        "no field past the end of the list");
          }
        }
        table = nullptr;
      }
      connection->Close(false);
    }
  }
  peer.Finish();
  return 0;
}

// Every input: the largest allocation it caused is held to the bytes it sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::RunBounded(TestOne, inData, inSize);
}
