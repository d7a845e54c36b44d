// osql::OC_Cursor_Server: the cursor of a select whose result stays on the server, named by its
// remote handle. It loads its field list from the server (system method 7) and fetches rows on
// demand, one at a time, through a record buffer: the process-wide packet cache's for cursor
// kinds 2 and 3 when the library has a cache, else a dynamic one.
//
// When it dies it releases the server object (system method 12) and cuts its field proxies off
// it: they leave the registry, and one the application still holds answers what it keeps and
// refuses every remote operation with xFeatureError 0xA000 "field of a closed cursor", since
// the server may give the released handles to other objects.
#pragma once

#include <cstdint>

#include "platform/records/ForeignPlugin.h"
#include "runtime/remote/ProxyIdentity.h"
#include "sql/OC_Cursor_imp.h"

namespace zel::osql {

class OC_Cursor_Server final : public OC_Cursor_imp, public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(OC_Cursor_Server)

  static constexpr const char* kClosedField = "field of a closed cursor";

  OC_Cursor_Server(I_Database* inOwner, uint32_t inKind)
      : OC_Cursor_imp(inOwner), mKind(inKind) {}

  // Without the cache, the server moves first and the buffer follows only when it agreed; with
  // it, only the buffer moves (the row comes through the cache). The position stays.
  bool put_Position(uint32_t inPosition) override;                                  // 92
  // The cached buffer for kinds 2 and 3 at one row per page when the library has a packet
  // cache; the dynamic buffer otherwise.
  void CreateRecordBuffer() override;                                               // 78

  uint32_t Kind() const noexcept { return mKind; }
  bool IsCached() const noexcept { return mCached; }

 private:
  // Cuts the fields off, then releases the server object (not when the cursor is of an earlier
  // session of its connection); raises nothing.
  ~OC_Cursor_Server() override;

  uint32_t mKind;
  bool mCached = false;
};

}  // namespace zel::osql
