// The record buffers (dynamic, cached through the packet cache, static) over three fields
// (u32, u32, String), with the row replies from the input. The server is a loopback peer that
// plays a fixed opening, then sends the input.
//
// Input: u8 kind (0 dynamic, 1 dynamic navigating by key, 2 cached, 3 static), u8 capacity
// (1 to 8), u8 record count (0 to 63), u8 move count n, n moves (u8 each, by its value modulo
// 9: first, last, next, previous, go to record value / 9, set the values and append a record,
// set them and update the current one, delete it, prepare a new record), then the frames the
// server sends: the row replies (code 10, bool rows follow, u32 n, n records) or, for a
// static buffer, one reply holding every record.
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor).
// - A move either returns or raises a library error (a server's error reply carries any code).
// - No field is moved to or stored in a row outside its column (the fields count each as a
//   fault), however many rows a reply claims.
// - A static buffer's current record is one of its records (a dynamic buffer leaves the
//   range of a record to the server).
#include <cstdint>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "platform/connection/I_Connection.h"
#include "platform/errors/xException.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/rows/RecordBufferCached.h"
#include "runtime/rows/RecordBufferDynamic.h"
#include "runtime/rows/RecordBufferStatic.h"
#include "tests/support/fake_field.h"

static int TestOne(const uint8_t* inData, size_t inSize) {
  using namespace zel;
  fuzz::Input input(inData, inSize);
  const uint8_t kind = input.U8() % 4;
  const uint32_t capacity = input.U8() % 8 + 1;
  const uint32_t records = input.U8() % 64;
  const std::span<const uint8_t> moves = input.Take(input.U8() % 32);
  const std::span<const uint8_t> rest = input.Rest();

  static fuzz::LoopbackPeer peer;
  {
    smart_ptr<I_Connection> connection = fuzz::OpenThrough(peer, fuzz::OpeningFor(0x378), rest);
    if (connection) {
      std::vector<smart_ptr<test::FakeField>> fakes = {
          smart_ptr<test::FakeField>(new test::FakeField(test::FakeField::Kind::kULong, "id")),
          smart_ptr<test::FakeField>(new test::FakeField(test::FakeField::Kind::kULong, "number")),
          smart_ptr<test::FakeField>(new test::FakeField(test::FakeField::Kind::kText, "name"))};
      smart_ptr<FieldList> fields(new FieldList());
      for (const auto& field : fakes) fields->Append(smart_ptr<I_Buffered_Field>(field.get()));

      smart_ptr<I_RecordBuffer> buffer;
      fuzz::Survives([&] {
        switch (kind) {
          case 0: case 1:
            buffer = smart_ptr<I_RecordBuffer>(
                new DynamicBuffer(records, capacity, fields, connection, 0x51, kind == 1));
            break;
          case 2:
            buffer = smart_ptr<I_RecordBuffer>(new CachedBuffer(records, fields, connection, 0x51, false));
            break;
          default: {
            buffer = smart_ptr<I_RecordBuffer>(new StaticBuffer(records, fields, connection, 0x51));
            PacketRcv reply(connection->get_InputStream().get(), connection);
            reply.Receive();
            for (uint32_t r = 0; r < records; ++r) buffer->ReadRecord(&reply);
          } break;
        }
      });
      if (buffer) {
        for (const uint8_t move : moves) {
          fuzz::Survives([&] {
            switch (move % 9) {
              case 0: buffer->First(); break;
              case 1: buffer->Last(); break;
              case 2: buffer->Next(); break;
              case 3: buffer->Prev(); break;
              case 4: buffer->GoToRecord(move / 9); break;
              case 5:
                // A record being added, as the application adds one: values set, then stored in
                // the row the buffer chooses.
                for (const auto& field : fakes) field->SetValue("7");
                buffer->AppendRecord();
                break;
              case 6:
                for (const auto& field : fakes) field->SetValue("8");
                buffer->UpdateRecord();
                break;
              case 7: buffer->DeleteRecord(); break;
              default: buffer->PrepareNewRecord(); break;
            }
          });
          // A static buffer holds every record and goes to none beyond them; a dynamic one
          // leaves the range of a record to the server.
          if (kind == 3) {
            fuzz::Check(buffer->get_CurrentRecord() <= buffer->get_RecordCount(),
                        "a static buffer's current record is one of its records");
          }
        }
      }
      uint32_t faults = 0;
      for (const auto& field : fakes) faults += field->Faults();
      fuzz::Check(faults == 0, "no field is moved or stored outside its column");
      buffer = nullptr;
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
