// zel::StaticBuffer: every record of a set whose rows all arrived at once; record r lives in
// row r, and no move asks the server.
#pragma once

#include "runtime/rows/RecordBuffer.h"

namespace zel {

class StaticBuffer final : public RecordBuffer_Imp {
 public:
  // Capacity = the record count; every field gets that many rows. The list is not counted.
  StaticBuffer(uint32_t inRecordCount, smart_ptr<FieldList> inFields,
               smart_ptr<I_Connection> inConnection, uint64_t inRemoteId);

  void put_Fields(smart_ptr<FieldList> /*inFields*/) override {}
  bool First() override;
  bool Last() override;
  bool Next() override;
  bool Prev() override;
  bool GoToRecord(uint32_t inRecord) override;

 private:
  ~StaticBuffer() override;
};

}  // namespace zel
