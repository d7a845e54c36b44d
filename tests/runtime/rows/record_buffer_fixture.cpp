// The record-buffer tests' fixture.
#include "tests/runtime/rows/record_buffer_fixture.h"

#include <cstdlib>

namespace zel::test {

// Builds the record sets the peer serves and the fake fields a buffer spreads them into. A record
// travels from RecordSet through Serve's peer and connection into the fields, where Shown reads
// its number back. Tests call Serve before MakeBuffer so that the buffer gets an open connection.
peer::RecordSetScript RecordSet(uint32_t inCount, bool inKeys) {
  peer::RecordSetScript set;
  for (uint32_t r = 1; r <= inCount; ++r) {
    peer::ParamWriter values;
    // With keys, record 3 travels as 1003, 30 and "row 3"; the second value stays the same either
    // way.
    values.U32(inKeys ? 1000 + r : r).U32(r * 10).StrA("row " + std::to_string(r));
    set.records.push_back(peer::RecordOf(values));
    if (inKeys) set.keys.push_back(1000 + r);
  }
  return set;
}

void RecordBufferTest::Serve(peer::RecordSetScript inSet) {
  mRows.Add(kRecordSet, std::move(inSet));
  // A test may call Serve once per pass of a loop, and each pass compares its own fetches only.
  mRows.ClearSeen();
  mPeer = peer::SessionPeer::Start({}, {}, mRows.Handler());
  ASSERT_TRUE(mPeer);
  mConnection = oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"),
                                          nullptr, mPeer->port(), 5);
  mConnection->Open();
}

void RecordBufferTest::MakeFields() {
  // The order has to match the order in which RecordSet writes the values.
  mFakes = {smart_ptr<FakeField>(new FakeField(FakeField::Kind::kULong, "id")),
            smart_ptr<FakeField>(new FakeField(FakeField::Kind::kULong, "number")),
            smart_ptr<FakeField>(new FakeField(FakeField::Kind::kText, "name"))};
  mFields = smart_ptr<FieldList>(new FieldList());
  // Both lists hold the same objects: the buffer works through mFields while the tests inspect
  // mFakes.
  for (const auto& field : mFakes) mFields->Append(smart_ptr<I_Buffered_Field>(field.get()));
}

smart_ptr<DynamicBuffer> RecordBufferTest::MakeBuffer(uint32_t inRecordCount, uint32_t inCapacity,
                                                      bool inByKey) {
  MakeFields();
  return smart_ptr<DynamicBuffer>(
      new DynamicBuffer(inRecordCount, inCapacity, mFields, mConnection, kRecordSet, inByKey));
}

uint32_t RecordBufferTest::Shown() const {
  // Read from the number field because the id may be a key: "250" gives 25.
  const std::string number = mFakes.at(1)->ValueText();
  return number.empty() ? 0 : static_cast<uint32_t>(std::strtoul(number.c_str(), nullptr, 10) / 10);
}

uint32_t RecordBufferTest::FieldFaults() const {
  uint32_t faults = 0;
  for (const auto& field : mFakes) faults += field->Faults();
  return faults;
}

std::vector<std::tuple<uint8_t, uint32_t, uint32_t>> RecordBufferTest::Fetches() const {
  std::vector<std::tuple<uint8_t, uint32_t, uint32_t>> fetches;
  for (const peer::FetchSeen& seen : mRows.Seen()) {
    fetches.emplace_back(seen.direction, seen.position, seen.rows);
  }
  return fetches;
}

}  // namespace zel::test
