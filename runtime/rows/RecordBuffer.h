// zel::I_RecordBuffer (1801): the client-side window of rows of a record set that a table or
// cursor owns, and zel::RecordBuffer_Imp, the base of its kinds (StaticBuffer, DynamicBuffer,
// CachedBuffer).
//
// The fields keep a column of rows each; the buffer decides which record each row holds,
// which row is current, and when rows come from the server. Records count from 1 (0: none);
// the position runs from 0 (before the first record) to the record count + 1 (after the last).
// Rows count from 1 here; a field's own rows count from 0 (row n is the field's row n − 1).
// A buffer has no lock of its own: one thread drives it at a time.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/Noncopyable.h"
#include "platform/core/RefCount.h"
#include "platform/fields/I_Buffered_Field.h"
#include "runtime/remote/Connectable.h"

namespace zel {

class I_PacketRcv;

using FieldList = ArrayOfSmartPtrs<I_Buffered_Field>;

class I_RecordBuffer : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1801;

  // Every field reads its next value from the reply into its current row and moves one on.
  virtual void ReadRecord(I_PacketRcv* inReply) = 0;                // 4
  virtual bool get_IsEmpty() const = 0;                             // 5
  virtual void put_Fields(smart_ptr<FieldList> inFields) = 0;       // 6
  virtual uint16_t CountChangedFields(bool inMarkAll) = 0;          // 7
  virtual bool First() = 0;                                         // 8
  virtual bool Last() = 0;                                          // 9
  virtual bool Next() = 0;                                          // 10
  virtual bool Prev() = 0;                                          // 11
  virtual void AppendRecord() = 0;                                  // 12
  virtual void DeleteRecord() = 0;                                  // 13
  virtual void UpdateRecord() = 0;                                  // 14
  virtual uint32_t PrepareNewRecord() = 0;                          // 15
  virtual uint32_t get_CurrentRecord() const = 0;                   // 16
  virtual bool GoToRecord(uint32_t inRecord) = 0;                   // 17
  virtual bool get_IsEOF() const = 0;                               // 18
  virtual bool get_IsBOF() const = 0;                               // 19
  virtual uint32_t get_RecordCount() const = 0;                     // 20
  virtual void put_RecordCount(uint32_t inCount) = 0;               // 21
  virtual uint32_t get_Capacity() const = 0;                        // 22
  virtual void Invalidate() = 0;                                    // 23
  virtual bool get_IsPositioned() const = 0;                        // 24
};

class RecordBuffer_Imp : public I_RecordBuffer, public OC_Connectable_Imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  void ReadRecord(I_PacketRcv* inReply) override;
  bool get_IsEmpty() const override { return mCapacity == 0; }
  uint16_t CountChangedFields(bool /*inMarkAll*/) override { return 0; }
  void AppendRecord() override {}
  void DeleteRecord() override {}
  void UpdateRecord() override {}
  uint32_t PrepareNewRecord() override { return 0; }
  uint32_t get_CurrentRecord() const override { return mCurrent; }
  bool get_IsEOF() const override { return mPosition > mRecordCount; }
  bool get_IsBOF() const override { return mPosition == 0; }
  uint32_t get_RecordCount() const override { return mRecordCount; }
  void put_RecordCount(uint32_t inCount) override { mRecordCount = inCount; }
  uint32_t get_Capacity() const override { return mCapacity; }
  void Invalidate() override {}
  bool get_IsPositioned() const override { return true; }

  ZEL_COUNTED_PROXY(RecordBuffer_Imp)

 protected:
  // The list is not counted by the buffer: its owner keeps it alive. The connection is kept
  // by the connectable part, with its streams.
  RecordBuffer_Imp(uint32_t inCapacity, FieldList* inFields, uint32_t inRecordCount,
                   smart_ptr<I_Connection> inConnection, uint64_t inRemoteId);
  ~RecordBuffer_Imp() override;

  template <class Step>
  void ForEachField(Step&& inStep) {
    if (mFields == nullptr) return;
    for (uint32_t i = 0; i < mFields->get_Count(); ++i) inStep(*(*mFields)[i]);
  }
  // Puts every field on row inRow (1-based). A row outside 1 to the capacity moves nothing:
  // false.
  bool MoveFieldsTo(uint32_t inRow);
  // Every field stands on row inRow (1-based).
  bool FieldsOnRow(uint32_t inRow);
  void LoadFields();
  // The fields move to row inRow and load it (nothing for a row outside the column).
  void ShowRow(uint32_t inRow);
  void AllocateFieldRows();
  // A buffer made without a connection (or before it opened) fetches nothing: 0xA000.
  void RequireConnection() const;

  uint32_t mCapacity;
  FieldList* mFields;  // not counted
  uint32_t mRecordCount;
  uint32_t mCurrent = 0;
  uint32_t mPosition = 0;
};

}  // namespace zel
