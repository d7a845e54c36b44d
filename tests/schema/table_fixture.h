// What the table tests stand on: a connection to the session peer at a chosen protocol level,
// the peer's field-list, field-order and row replies written from plain descriptions, and a
// field that records what the table calls on it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fields/FieldObjects.h"
#include "ostrana/Client.h"
#include "schema/OC_Table.h"
#include "tests/peer/field_description.h"
#include "tests/peer/method_table.h"
#include "tests/peer/row_fetch_peer.h"
#include "tests/peer/session_peer.h"

namespace zel::test {

using peer::Bytes;

// One field description as the peer sends it; the level decides which items go out.
using FieldDesc = peer::FieldDescription;

// The two system fields and user fields of a Long each, on handles from inFirstHandle.
std::vector<FieldDesc> SystemFields(uint64_t inRecIDHandle = 0x101, uint64_t inOIDHandle = 0x102);
FieldDesc LongField(uint64_t inHandle, const std::string& inName, uint16_t inID);
// The system fields, then the Long fields "a" (id 3) on kUserA and "b" (id 4) on kUserB.
inline constexpr uint64_t kUserA = 0x201;
inline constexpr uint64_t kUserB = 0x202;
std::vector<FieldDesc> TwoLongs();

// A value as the fields of these kinds carry it: present, not null, then its own bytes.
void PutRecID(peer::ParamWriter& ioOut, uint32_t inRecID);
void PutOID(peer::ParamWriter& ioOut, uint64_t inOID);
void PutLong(peer::ParamWriter& ioOut, int32_t inValue);

// A field of the Long kind that records the cached-property setters called on it and the
// depth of the connection lock while it reads a value.
class RecordingLong : public OC_Field_imp<OC_Long_BufferedPolicy> {
 public:
  std::vector<std::string>* mCalls = nullptr;
  std::vector<uint32_t>* mReadDepths = nullptr;

  void put_CachedName(const String& inName) override { Note("name " + inName.toUtf8()); OC_Long_BufferedPolicy::put_CachedName(inName); }
  void put_CachedNullable(bool inValue) override { Note("nullable " + std::to_string(inValue)); OC_Long_BufferedPolicy::put_CachedNullable(inValue); }
  void put_CachedMaxLength(uint32_t inValue) override { Note("maxLength " + std::to_string(inValue)); OC_Long_BufferedPolicy::put_CachedMaxLength(inValue); }
  void put_CachedIsMethod(bool inValue) override { Note("isMethod " + std::to_string(inValue)); OC_Long_BufferedPolicy::put_CachedIsMethod(inValue); }
  void put_CachedIndexed(bool inValue) override { Note("indexed " + std::to_string(inValue)); OC_Long_BufferedPolicy::put_CachedIndexed(inValue); }
  void put_CachedUnique(bool inValue) override { Note("unique " + std::to_string(inValue)); OC_Long_BufferedPolicy::put_CachedUnique(inValue); }
  void put_CachedID(uint16_t inValue) override { Note("id " + std::to_string(inValue)); OC_Long_BufferedPolicy::put_CachedID(inValue); }
  void put_CachedStorageSize(uint64_t inValue) override { Note("storage " + std::to_string(inValue)); OC_Long_BufferedPolicy::put_CachedStorageSize(inValue); }
  void put_CachedStringFlag(bool inValue) override { Note("stringFlag " + std::to_string(inValue)); OC_Long_BufferedPolicy::put_CachedStringFlag(inValue); }
  void put_CachedArrayParameters(uint32_t inFirst, uint32_t inSecond) override {
    Note("array " + std::to_string(inFirst) + " " + std::to_string(inSecond));
    OC_Long_BufferedPolicy::put_CachedArrayParameters(inFirst, inSecond);
  }
  void put_CachedDefaultValue(smart_ptr<I_Value> inValue) override {
    Note(std::string("default ") + (inValue ? std::to_string(inValue->get_Long()) : "none"));
    OC_Long_BufferedPolicy::put_CachedDefaultValue(std::move(inValue));
  }
  void put_CachedDefaultExpression(const String& inText) override { Note("expression " + inText.toUtf8()); OC_Long_BufferedPolicy::put_CachedDefaultExpression(inText); }
  void put_CachedProperty47(uint16_t inValue) override { Note("p47 " + std::to_string(inValue)); OC_Long_BufferedPolicy::put_CachedProperty47(inValue); }
  void put_CachedProperty48(uint32_t inValue) override { Note("p48 " + std::to_string(inValue)); OC_Long_BufferedPolicy::put_CachedProperty48(inValue); }
  bool ReadValue(I_PacketRcv* inReply, bool inAdvance) override;

 protected:
  RecordingLong(uint64_t inRemoteID, smart_ptr<I_Connection> inConnection)
      : OC_Field_imp<OC_Long_BufferedPolicy>(inRemoteID, std::move(inConnection)) {}
  ~RecordingLong() override = default;

 private:
  void Note(std::string inCall) {
    if (mCalls != nullptr) mCalls->push_back(std::move(inCall));
  }
};
using RecordingField = OC_FieldObject<RecordingLong, PlainFieldInterfaces>;

class TableTest : public ::testing::Test {
 protected:
  static constexpr uint64_t kTable = 0x51;
  static constexpr uint32_t kFieldList = 7;
  static constexpr uint32_t kFieldOrder = 21;

  // Opens the connection to a peer of the level (the default is the newest).
  void Start(uint16_t inLevel = 0x378);
  void TearDown() override;
  // Closes this session with TearDown's checks and drops the peer and its answers, so that the
  // next Start begins afresh.
  void EndSession();

  // The peer answers the field list of the handle with these descriptions (the first
  // inSystemCount of them are the system fields).
  void ServeFieldList(uint64_t inHandle, const std::vector<FieldDesc>& inFields,
                      uint32_t inRecordCount, uint16_t inSystemCount = 2);
  // The rows of a table of (RecID, OID, Long...) fields: record n has RecID n, OID 1000 + n
  // and the given Longs.
  void ServeRows(uint64_t inHandle, const std::vector<std::vector<int32_t>>& inRows);
  // A field that records, registered under the handle before any table finds it.
  smart_ptr<I_Buffered_Field> Recording(uint64_t inHandle, std::vector<std::string>* ioCalls);

  std::vector<peer::Request> Requests() const { return mMethods.Requests(); }
  // The commands sent to the handle, in order.
  std::vector<uint32_t> Commands(uint64_t inHandle) const;
  // The current value of a field of the table as a Long.
  static int32_t LongOf(I_Table& inTable, const char* inName);

  uint16_t mLevel = 0x378;
  peer::MethodTable mMethods;
  peer::RowFetchPeer mRows;
  std::unique_ptr<peer::SessionPeer> mPeer;
  smart_ptr<I_Connection> mConnection;
};

}  // namespace zel::test
