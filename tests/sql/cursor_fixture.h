// What the cursor tests stand on: client-side select replies written from plain descriptions
// into in-memory packets over a connection whose server version is set apart from the reply's
// header level, and a session peer that serves a server-side cursor's field list and rows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ostrana/Client.h"
#include "sql/CursorMaker.h"
#include "sql/OC_Cursor_Client.h"
#include "sql/OC_Cursor_Server.h"
#include "tests/peer/field_description.h"
#include "tests/peer/method_table.h"
#include "tests/peer/row_fetch_peer.h"
#include "tests/peer/session_peer.h"
#include "tests/support/fake_connection.h"
#include "tests/support/packet_pair.h"

namespace zel::test {

using FieldDesc = peer::FieldDescription;
using osql::I_Cursor;

FieldDesc LongDesc(const std::string& inName, uint16_t inID, uint64_t inHandle = 0);
FieldDesc DoubleDesc(const std::string& inName, uint16_t inID, uint64_t inHandle = 0);
FieldDesc StringDesc(const std::string& inName, uint16_t inID, uint32_t inLength,
                     uint64_t inHandle = 0);

// Values as the fields carry them: present, not null, then the own bytes.
void PutLong(peer::ParamWriter& ioOut, int32_t inValue);
void PutDouble(peer::ParamWriter& ioOut, double inValue);
void PutText(peer::ParamWriter& ioOut, const std::string& inText);

// The cursor's part of a select reply: counts, descriptions (at the description level, the
// connection's server version), records and, when given, the select String.
struct ClientReply {
  std::vector<FieldDesc> fields;
  std::vector<peer::ParamWriter> records;
  uint32_t recordCount = UINT32_MAX;  // UINT32_MAX: the number of records given
  const char* selectText = nullptr;   // written only when not null
  Bytes Write(uint16_t inDescriptionLevel) const;
};

// Three records of (n Long, x Double, s String 20): (1, 1.5, "one"), (2, 2.5, "two"),
// (3, 3.5, "three").
ClientReply ThreeRecords();

class ClientCursorTest : public ::testing::Test {
 protected:
  ClientCursorTest() : mConnection(new FakeConnection) {}

  // A client-side cursor from the reply's bytes, read at that header level.
  smart_ptr<I_Cursor> Load(const Bytes& inParams, uint16_t inHeaderLevel = 0x378);
  smart_ptr<I_Cursor> Load(const ClientReply& inReply, uint16_t inHeaderLevel = 0x378) {
    return Load(inReply.Write(mConnection->mServerVersion), inHeaderLevel);
  }

  smart_ptr<FakeConnection> mConnection;
  uint32_t mBytesLeft = 0;  // what the last Load left unread
};

// The current value of a field as a Long (-1 without value).
int32_t LongOf(I_Table& inTable, const char* inName);

// One step of navigation and what it leaves: answer, position (BOF/EOF), record.
struct Step {
  const char* move;  // "First", "Last", "Next" or "Prev"
  bool answer;
  bool bof;
  bool eof;
  uint32_t record;
};
// The moves through a cursor of three records from a fresh cursor.
extern const std::vector<Step> kWalkOfThree;
void Walk(I_Cursor& ioCursor, const std::vector<Step>& inSteps);

class ServerCursorTest : public ::testing::Test {
 protected:
  static constexpr uint64_t kCursor = 0x61;
  static constexpr uint32_t kFieldList = 7;
  static constexpr uint32_t kRelease = 12;

  void Start(uint16_t inLevel = 0x378);
  void TearDown() override;
  // The field list of the cursor: Long fields "a" (0x301) and "b" (0x302), no system fields.
  void ServeFieldList(uint32_t inRecordCount);
  // Rows of (a, b); record n carries the values given.
  void ServeRows(const std::vector<std::vector<int32_t>>& inRows,
                 std::map<size_t, peer::RecordSetScript::Answer> inAnswers = {});
  smart_ptr<I_Cursor> Make(uint32_t inKind);
  size_t Count(uint64_t inTarget, uint32_t inMethod) const;

  peer::MethodTable mMethods;
  peer::RowFetchPeer mRows;
  std::unique_ptr<peer::SessionPeer> mPeer;
  smart_ptr<I_Connection> mConnection;
  uint16_t mLevel = 0x378;
};

}  // namespace zel::test
