// The SQLite BLOB handle proxies: osql::OC_Gen_SqliteBLOB (the generated stub of
// osql::I_SqliteBLOB), osql::OC_SqliteBLOB_imp (the owning database and the transfers of byte
// ranges), the concrete osql::OC_SqliteBLOB and its maker.
//
// The two transfers order their parameters differently, as the server expects:
//   Read   u32 count, u32 offset                     reply: exactly count raw bytes
//   Write  u32 count, count raw bytes, u32 offset    reply: nothing
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/sql/I_SqliteBLOB.h"
#include "platform/sql/I_SqliteDatabase.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/ProxyIdentity.h"
#include "runtime/remote/ProxyMakers.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"

namespace zel::osql {

class OC_Gen_SqliteBLOB : public I_SqliteBLOB, public OC_Connectable_Imp {
 public:
  using I = I_SqliteBLOB;
  static constexpr uint32_t kGetDatabase = 0x48e85964;
  static constexpr uint32_t kGetLong5 = 0x3c2d1502;
  static constexpr uint32_t kGetLLong6 = 0x77ddb78f;
  static constexpr uint32_t kPutLLong7 = 0x6eeed10b;
  static constexpr uint32_t kRead = 0x8e6afa3a;
  static constexpr uint32_t kWrite = 0x36ca13aa;
  // Every slot after I_Unknown's, in slot order (4, 8 and 9 are sent by the hand-written
  // class).
  static constexpr MethodSlot kMethods[] = {
      {4, kGetDatabase}, {5, kGetLong5}, {6, kGetLLong6}, {7, kPutLLong7}, {8, kRead}, {9, kWrite},
  };

  smart_ptr<I_SqliteDatabase> get_Database() override {                                      // 4
    local::PassConnectionLock(this);
    return local::Null<I_SqliteDatabase>();
  }
  int32_t get_Long5() override {                                                            // 5
    return Call<&I::get_Long5>(this, kGetLong5);
  }
  int64_t get_LLong6() override {                                                           // 6
    return Call<&I::get_LLong6>(this, kGetLLong6);
  }
  void put_LLong7(int64_t inValue) override {                                               // 7
    Call<&I::put_LLong7>(this, kPutLLong7, inValue);
  }
  void Read(void*, uint32_t, uint32_t) override { local::PassConnectionLock(this); }         // 8
  void Write(const void*, uint32_t, uint32_t) override { local::PassConnectionLock(this); }  // 9

 protected:
  OC_Gen_SqliteBLOB() = default;
  ~OC_Gen_SqliteBLOB() override = default;
};

class OC_SqliteBLOB_imp : public OC_Gen_SqliteBLOB {
 public:
  // The live database proxy registered under the handle the server names; null for handle 0
  // or when none is registered.
  smart_ptr<I_SqliteDatabase> get_Database() override {                                      // 4
    return Call<&I::get_Database, Object<MakeNullProxy<I_SqliteDatabase>>>(this, kGetDatabase);
  }
  // A null buffer with a count above 0 raises xFeatureError 0xA000 and sends nothing. A reply
  // shorter than the count raises 0x82515; the buffer is written only by a whole reply.
  void Read(void* outBuffer, uint32_t inCount, uint32_t inOffset) override;                 // 8
  // Null data with a count above 0 raises xFeatureError 0xA000 and sends nothing.
  void Write(const void* inData, uint32_t inCount, uint32_t inOffset) override;             // 9

 protected:
  OC_SqliteBLOB_imp() = default;
  ~OC_SqliteBLOB_imp() override = default;
};

class OC_SqliteBLOB final : public OC_SqliteBLOB_imp, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(OC_SqliteBLOB)

 private:
  ~OC_SqliteBLOB() override = default;
};

// A new BLOB handle proxy on the handle, entered in the registry unless the handle is there.
smart_ptr<I_SqliteBLOB> MakeSqliteBLOBProxy(uint64_t inHandle,
                                            smart_ptr<I_Connection> inConnection);

}  // namespace zel::osql
