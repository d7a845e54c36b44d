// Record buffers over three fake fields (id, number, name) of a record set that the row-fetch
// peer serves on a real connection: record r travels as u32 r (or its key), u32 r × 10 and
// the String "row r".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ostrana/Client.h"
#include "platform/connection/I_Connection.h"
#include "runtime/errors/Errors.h"
#include "runtime/rows/RecordBufferDynamic.h"
#include "tests/peer/row_fetch_peer.h"
#include "tests/peer/session_peer.h"
#include "tests/support/fake_field.h"
#include "tests/support/raised.h"

namespace zel::test {

inline constexpr uint64_t kRecordSet = 0x51;

// The records 1 to inCount; with keys, the first field of record r is 1000 + r.
peer::RecordSetScript RecordSet(uint32_t inCount, bool inKeys = false);

class RecordBufferTest : public ::testing::Test {
 protected:
  // Starts the peer with the record set under kRecordSet and opens a connection to it.
  void Serve(peer::RecordSetScript inSet);
  // Three new fields in a new list.
  void MakeFields();
  // A dynamic buffer over three new fields.
  smart_ptr<DynamicBuffer> MakeBuffer(uint32_t inRecordCount, uint32_t inCapacity,
                                      bool inByKey = false);

  // The record the fields show: its number field divided by 10 (0 when it shows none).
  uint32_t Shown() const;
  uint32_t FieldFaults() const;
  // The fetches so far, as (direction, position, rows).
  std::vector<std::tuple<uint8_t, uint32_t, uint32_t>> Fetches() const;

  peer::RowFetchPeer mRows;
  std::unique_ptr<peer::SessionPeer> mPeer;
  smart_ptr<I_Connection> mConnection;
  smart_ptr<FieldList> mFields;
  std::vector<smart_ptr<FakeField>> mFakes;
};

}  // namespace zel::test
