// The client-side cursor's reader of a select reply: its counts, its field descriptions in
// local form at the connection's server version, every record of its fields and, from header
// level 864, the select String. No server: the reply is an in-memory packet over a connection
// that answers only its server version.
//
// Input: u8 header level (by its value modulo 5: 863, 864, 869, 870, 888), u8 server version
// (by its value modulo 6: 866, 867, 869, 880, 881, 888), then the cursor's part of the reply.
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor): the counts are checked
//   against the reply's bytes before the rows are made.
// - Reading either returns a cursor or raises a library error.
// - A cursor that was made has as many records as the values that fit in the reply allow,
//   every field answers by its position, and a walk through every record (bounded) answers a
//   current record inside the record count.
#include <cstdint>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "platform/errors/xException.h"
#include "sql/CursorMaker.h"
#include "tests/support/fake_connection.h"
#include "tests/support/packet_pair.h"

static int TestOne(const uint8_t* inData, size_t inSize) {
  using namespace zel;
  static constexpr uint16_t kHeaderLevels[] = {0x35F, 0x360, 0x365, 0x366, 0x378};
  static constexpr uint16_t kServerVersions[] = {0x362, 0x363, 0x365, 0x370, 0x371, 0x378};
  fuzz::Input input(inData, inSize);
  const uint16_t header = kHeaderLevels[input.U8() % 5];
  const uint16_t server = kServerVersions[input.U8() % 6];
  const std::span<const uint8_t> rest = input.Rest();

  smart_ptr<test::FakeConnection> connection(new test::FakeConnection);
  connection->mServerVersion = server;
  test::ReplyOf reply(std::vector<uint8_t>(rest.begin(), rest.end()), header);
  smart_ptr<osql::I_Cursor> cursor;
  fuzz::Survives([&] {
    cursor = osql::MakeCursorProxy(0, smart_ptr<I_Connection>(connection.get()), nullptr, 1, 1,
                                   reply.get());
  });
  if (cursor) {
    const uint32_t fields = cursor->get_FieldCount();
    const uint32_t records = cursor->get_RecordCount();
    fuzz::Check(fields == 0 || uint64_t{fields} * records <= rest.size(),
                "every value of every record came in the reply");
    for (uint16_t index = 1; index <= fields; ++index) {
      fuzz::Check(cursor->get_Field(index) != nullptr, "every field answers by its position");
    }
    fuzz::Check(!cursor->get_Field(static_cast<uint16_t>(fields + 1)), "no field past the end");
    for (int step = 0; step < 64; ++step) {
      bool moved = false;
      fuzz::Survives([&] { moved = cursor->Next(); });
      if (!moved) break;
      fuzz::Check(cursor->get_RecID() >= 1 && cursor->get_RecID() <= records,
                  "the current record is one of the records");
    }
  }
  return 0;
}

// Every input: the largest allocation it caused is held to the bytes it sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::RunBounded(TestOne, inData, inSize);
}
