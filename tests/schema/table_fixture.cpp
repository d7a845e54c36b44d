// The table tests' fixture: the peer's replies written from descriptions, and the recording
// field.
#include "tests/schema/table_fixture.h"

#include <utility>

#include "runtime/remote/Connectable.h"
#include "tests/support/peer_session.h"

namespace zel::test {

// Sets up a scripted peer session and the replies a table proxy loads from. Start opens the
// connection, ServeFieldList and ServeRows then install the answers, and the table made afterwards
// reads them over that connection. Descriptions and rows are built separately, so their fields
// must line up in order. TearDown closes the session and checks that no unexpected calls came in.
std::vector<FieldDesc> SystemFields(uint64_t inRecIDHandle, uint64_t inOIDHandle) {
  FieldDesc recID = LongField(inRecIDHandle, "RecID", 1);
  recID.type = 28;
  FieldDesc oid = LongField(inOIDHandle, "OID", 2);
  oid.type = 29;
  // RecID keeps the 4 bytes LongField gives, matching the U32 of PutRecID; OID is written as a U64
  // and needs 8.
  oid.maxLength = 8;
  return {recID, oid};
}

FieldDesc LongField(uint64_t inHandle, const std::string& inName, uint16_t inID) {
  FieldDesc field;
  field.handle = inHandle;
  field.name = inName;
  field.type = 8;  // Long
  field.maxLength = 4;
  field.id = inID;
  return field;
}

void PutRecID(peer::ParamWriter& ioOut, uint32_t inRecID) { ioOut.Bool(true).Bool(false).U32(inRecID); }
void PutOID(peer::ParamWriter& ioOut, uint64_t inOID) { ioOut.Bool(true).Bool(false).U64(inOID); }
void PutLong(peer::ParamWriter& ioOut, int32_t inValue) { ioOut.Bool(true).Bool(false).I32(inValue); }

bool RecordingLong::ReadValue(I_PacketRcv* inReply, bool inAdvance) {
  if (mReadDepths != nullptr) {
    // The depth is sampled before the base class reads; 99 marks a connection for which no lock
    // was found.
    Thread_Mutex_Win* lock = ConnectionLockOf(FieldPart().Connection().get());
    mReadDepths->push_back(lock != nullptr ? lock->Depth() : 99);
  }
  return OC_Long_BufferedPolicy::ReadValue(inReply, inAdvance);
}

// A failed ASSERT leaves only this function, so the calling test runs on.
void TableTest::Start(uint16_t inLevel) {
  mLevel = inLevel;
  peer::SessionSettings settings;
  settings.serverVersion = inLevel;
  mMethods.Serve(settings);
  mPeer = peer::SessionPeer::Start(std::move(settings), peer::SessionPeer::Options{}, mRows.Handler());
  ASSERT_NE(mPeer, nullptr);
  mConnection = OpenConnectionTo(*mPeer);
  ASSERT_NE(mConnection, nullptr);
}

void TableTest::TearDown() {
  // The connection is null if Start failed, or when gtest calls this again after EndSession.
  if (mConnection) mConnection->Close(true);
  EXPECT_EQ(mMethods.Unexpected(), "");
}

std::vector<FieldDesc> TwoLongs() {
  std::vector<FieldDesc> fields = SystemFields();
  fields.push_back(LongField(kUserA, "a", 3));
  fields.push_back(LongField(kUserB, "b", 4));
  return fields;
}

void TableTest::EndSession() {
  // Must come first: replacing mMethods would discard the unexpected calls it checks for.
  TearDown();
  mMethods = peer::MethodTable();
  mRows = peer::RowFetchPeer();
  mConnection.reset();
  mPeer.reset();
}

void TableTest::ServeFieldList(uint64_t inHandle, const std::vector<FieldDesc>& inFields,
                               uint32_t inRecordCount, uint16_t inSystemCount) {
  // Copied so that the handler keeps the level of this call; call Start first, since it sets
  // mLevel.
  const uint16_t level = mLevel;
  mMethods.OnCoded(inHandle, kFieldList, [=](peer::ParamReader&, peer::ParamWriter& outReply) {
    // The user count is what remains: TwoLongs with 2 system fields sends 2, then 2. inSystemCount
    // must not exceed the list's size.
    outReply.U16(static_cast<uint16_t>(inFields.size() - inSystemCount)).U16(inSystemCount);
    outReply.U32(inRecordCount);
    for (const FieldDesc& field : inFields) peer::WriteFieldDescription(outReply, field, level, true);
    return uint32_t{9};
  });
}

void TableTest::ServeRows(uint64_t inHandle, const std::vector<std::vector<int32_t>>& inRows) {
  peer::RecordSetScript script;
  for (size_t i = 0; i < inRows.size(); ++i) {
    peer::ParamWriter values;
    // Records count from 1: rows {10, 20} and {11, 21} become (1, 1001, 10, 20) and (2, 1002, 11,
    // 21).
    const uint32_t recID = static_cast<uint32_t>(i + 1);
    PutRecID(values, recID);
    PutOID(values, 1000 + recID);
    for (int32_t value : inRows[i]) PutLong(values, value);
    script.records.push_back(values.bytes());
    script.keys.push_back(recID);
  }
  mRows.Add(inHandle, std::move(script));
}

smart_ptr<I_Buffered_Field> TableTest::Recording(uint64_t inHandle,
                                                 std::vector<std::string>* ioCalls) {
  smart_ptr<RecordingField> field(new RecordingField(inHandle, mConnection));
  // Kept as a raw pointer, so the vector must outlive the field's recording.
  field->mCalls = ioCalls;
  field->Registration().Enter(mConnection->get_StubRegistry(), field->RegistryPart());
  field->Init(nullptr, false, String());
  return smart_ptr<I_Buffered_Field>(field.get());
}

std::vector<uint32_t> TableTest::Commands(uint64_t inHandle) const {
  std::vector<uint32_t> commands;
  for (const peer::Request& request : Requests()) {
    if (request.target == inHandle) commands.push_back(request.command);
  }
  return commands;
}

int32_t TableTest::LongOf(I_Table& inTable, const char* inName) {
  smart_ptr<I_Field> field = inTable.get_Field(String(inName));
  // A missing field or value also gives -1, so a stored -1 can't be told apart.
  if (!field) return -1;
  smart_ptr<I_Value> value = field->get_Value();
  return value ? value->get_Long() : -1;
}

}  // namespace zel::test
