// zel::CachedBuffer: a dynamic buffer with a window of one row whose rows come through the
// process-wide packet cache (OC_Cache), for server-side cursors that move one row at a time.
// Navigation works out its windows as any dynamic buffer does; only the fetch goes to the
// cache, and the changes drop what they make stale.
#pragma once

#include "runtime/rows/RecordBufferDynamic.h"

namespace zel {

class CachedBuffer final : public DynamicBuffer {
 public:
  // The list is not counted; inNavigateByKey: the list begins with the RecID field.
  CachedBuffer(uint32_t inRecordCount, smart_ptr<FieldList> inFields,
               smart_ptr<I_Connection> inConnection, uint64_t inRemoteId, bool inNavigateByKey);

  void DeleteRecord() override;
  void UpdateRecord() override;
  void Invalidate() override;
  // Through the cache; without one (the library stopped), straight from the server.
  uint32_t FetchRows(uint32_t inRecord, uint8_t inDirection, uint32_t inPosition) override;

 private:
  ~CachedBuffer() override;
};

}  // namespace zel
