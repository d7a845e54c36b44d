// The SQLite statement proxies: osql::OC_Gen_SqliteStatement (the generated stub of
// osql::I_SqliteStatement), osql::OC_SqliteStatement_imp (the current cursor, the execute and
// select replies, the blob binding), the concrete osql::OC_SqliteStatement and its maker.
//
// The statement holds its current cursor; the cursor reaches the statement only through the
// link block the statement made for it, which the statement clears whenever it drops the
// cursor and before it goes. The current cursor changes only under the connection lock.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/packets/I_PacketRcv.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/sql/I_SqliteCursor.h"
#include "platform/sql/I_SqliteDatabase.h"
#include "platform/sql/I_SqliteStatement.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/ProxyIdentity.h"
#include "runtime/remote/ProxyMakers.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"
#include "sqlite/SqliteCursor.h"
#include "sqlite/SqliteShapes.h"

namespace zel::osql {

class OC_Gen_SqliteStatement : public I_SqliteStatement, public OC_Connectable_Imp {
 public:
  using I = I_SqliteStatement;
  static constexpr uint32_t kGetLong4 = 0xd0ceae6c;
  static constexpr uint32_t kGetString5 = 0xe8ed89ca;
  static constexpr uint32_t kGetString6 = 0x0d277500;
  static constexpr uint32_t kGetDatabase = 0x8e0cd422;
  static constexpr uint32_t kGetString8 = 0xd2c8ebaa;
  static constexpr uint32_t kMethod9 = 0xc1ed0810;
  static constexpr uint32_t kMethod10 = 0x28dfa517;
  static constexpr uint32_t kMethod11 = 0xf98e626b;
  static constexpr uint32_t kMethod12 = 0x9637af90;
  static constexpr uint32_t kMethod13 = 0xe2c0929f;
  static constexpr uint32_t kBindNull = 0xb4822a01;
  static constexpr uint32_t kBindLong = 0x0f71bf5d;
  static constexpr uint32_t kBindLLong = 0x620e287f;
  static constexpr uint32_t kBindDouble = 0x32060868;
  static constexpr uint32_t kBindString = 0x172d4674;
  static constexpr uint32_t kBindBlob = 0xa7e2c6f3;
  static constexpr uint32_t kMethod20 = 0x6278573d;
  static constexpr uint32_t kMethod21 = 0x7710b377;
  static constexpr uint32_t kGetLLong22 = 0x14d67bb5;
  static constexpr uint32_t kSelect = 0xdc2d1d38;
  static constexpr uint32_t kGetString24 = 0xbce3e6da;
  static constexpr uint32_t kExecute = 0xa2244cc4;
  static constexpr uint32_t kCloseCursor = 0xeb74df9c;
  // Every slot after I_Unknown's, in slot order (7, 12, 22, 23, 25 and 26 are sent by the
  // hand-written class).
  static constexpr MethodSlot kMethods[] = {
      {4, kGetLong4},    {5, kGetString5},   {6, kGetString6},     {7, kGetDatabase},
      {8, kGetString8},  {9, kMethod9},      {10, kMethod10},      {11, kMethod11},
      {12, kMethod12},   {13, kMethod13},    {14, kBindNull},      {15, kBindLong},
      {16, kBindLLong},  {17, kBindDouble},  {18, kBindString},    {19, kBindBlob},
      {20, kMethod20},   {21, kMethod21},    {22, kGetLLong22},    {23, kSelect},
      {24, kGetString24}, {25, kExecute},    {26, kCloseCursor},
  };

  int32_t get_Long4(int32_t inValue) override {                                             // 4
    return Call<&I::get_Long4>(this, kGetLong4, inValue);
  }
  const String& get_String5() override {                                                    // 5
    return Call<&I::get_String5>(this, kGetString5);
  }
  const String& get_String6() override {                                                    // 6
    return Call<&I::get_String6>(this, kGetString6);
  }
  smart_ptr<I_SqliteDatabase> get_Database() override { return Passed<I_SqliteDatabase>(); }  // 7
  const String& get_String8() override {                                                    // 8
    return Call<&I::get_String8>(this, kGetString8);
  }
  void Method9() override {                                                                 // 9
    Call<&I::Method9>(this, kMethod9);
  }
  bool Method10() override {                                                                // 10
    return Call<&I::Method10>(this, kMethod10);
  }
  void Method11() override {                                                                // 11
    Call<&I::Method11>(this, kMethod11);
  }
  ExecutionResult Method12() override {                                                      // 12
    local::PassConnectionLock(this);
    return ExecutionResult{};
  }
  void Method13() override {                                                                // 13
    Call<&I::Method13>(this, kMethod13);
  }
  void BindNull(uint32_t inIndex) override {                                                // 14
    Call<&I::BindNull>(this, kBindNull, inIndex);
  }
  void BindLong(uint32_t inIndex, int32_t inValue) override {                                // 15
    Call<&I::BindLong>(this, kBindLong, inIndex, inValue);
  }
  void BindLLong(uint32_t inIndex, int64_t inValue) override {                               // 16
    Call<&I::BindLLong>(this, kBindLLong, inIndex, inValue);
  }
  void BindDouble(uint32_t inIndex, double inValue) override {                               // 17
    Call<&I::BindDouble>(this, kBindDouble, inIndex, inValue);
  }
  void BindString(uint32_t inIndex, const String& inValue) override {                        // 18
    Call<&I::BindString>(this, kBindString, inIndex, inValue);
  }
  // The data's bytes, then the same data as single-byte text up to its first 0 byte within
  // inSize (all inSize bytes when it holds none). Null data with a size above 0 raises
  // xFeatureError 0xA000 and sends nothing.
  void BindBlob(uint32_t inIndex, const void* inData, uint32_t inSize) override;             // 19
  void Method20(smart_ptr<Values> inValues) override {                                       // 20
    Call<&I::Method20>(this, kMethod20, arg::Write<WriteValueArray>(inValues));
  }
  void Method21(smart_ptr<ValueRows> inRows) override {                                      // 21
    Call<&I::Method21>(this, kMethod21, arg::Write<WriteValueArrayArray>(inRows));
  }
  int64_t get_LLong22() override {                                                           // 22
    local::PassConnectionLock(this);
    return local::Zero<int64_t>();
  }
  smart_ptr<I_SqliteCursor> Select(int16_t /*inLocation*/) override {                        // 23
    return Passed<I_SqliteCursor>();
  }
  String get_String24() override {                                                          // 24
    return Call<&I::get_String24, TextByValue>(this, kGetString24);
  }
  smart_ptr<SqliteQueryResult> Execute(int16_t /*inLocation*/) override {                    // 25
    return Passed<SqliteQueryResult>();
  }
  void CloseCursor(smart_ptr<I_SqliteCursor> /*inCursor*/) override {                        // 26
    local::PassConnectionLock(this);
  }

 protected:
  OC_Gen_SqliteStatement() = default;
  ~OC_Gen_SqliteStatement() override = default;

 private:
  // A slot the stub answers with null, after passing the connection lock.
  template <class T>
  smart_ptr<T> Passed() {
    local::PassConnectionLock(this);
    return nullptr;
  }
};

class OC_SqliteStatement_imp : public OC_Gen_SqliteStatement {
 public:
  // The live database proxy registered under the handle the server names; null for handle 0
  // or when none is registered.
  smart_ptr<I_SqliteDatabase> get_Database() override {                                      // 7
    return Call<&I::get_Database, Object<MakeNullProxy<I_SqliteDatabase>>>(this, kGetDatabase);
  }
  // Two i32, then the text only when the second is not 0.
  ExecutionResult Method12() override;                                                       // 12
  int64_t get_LLong22() override {                                                          // 22
    return Call<&I::get_LLong22>(this, kGetLLong22);
  }
  // The cursor is built from the reply with the connection lock released, and becomes the
  // current cursor (the former one invalidated) only after the lock is taken back. An error
  // reply leaves the current cursor as it was.
  smart_ptr<I_SqliteCursor> Select(int16_t inLocation) override;                             // 23
  // The same for the cursor of a reply whose flags have bit 0; without it the current cursor
  // stays.
  smart_ptr<SqliteQueryResult> Execute(int16_t inLocation) override;                         // 25
  // The argument's handle; then the current cursor, whichever it is, is invalidated and
  // dropped. A null or foreign argument raises xFeatureError 0xA000 and sends nothing.
  void CloseCursor(smart_ptr<I_SqliteCursor> inCursor) override;                             // 26

  // Invalidates and drops the current cursor, if any. Under the connection lock.
  void CloseCurrentCursor() noexcept;
  // The current cursor (a counted copy), under the connection lock.
  smart_ptr<I_SqliteCursor> CurrentCursor();

 protected:
  OC_SqliteStatement_imp() = default;
  ~OC_SqliteStatement_imp() override { CloseCurrentCursor(); }

 private:
  // A cursor built from a reply, and the dead cursor whose registry entry it takes over.
  struct Built {
    smart_ptr<I_SqliteCursor> mCursor;
    smart_ptr<I_SqliteCursor> mFormer;
  };
  // Reads the cursor's handle and data; lock released. A live, valid cursor of another
  // statement registered under the handle is used as it is and nothing more is read.
  Built MakeCursor(I_PacketRcv& ioReply, int16_t inLocation);
  // Makes the built cursor the current one; under the connection lock.
  void Install(Built& ioBuilt);

  smart_ptr<I_SqliteCursor> mCurrentCursor;  // changed only under the connection lock
};

class OC_SqliteStatement final : public OC_SqliteStatement_imp,
                                 public ForeignPlugin_imp,
                                 noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(OC_SqliteStatement)

 private:
  // Clears the current cursor's link first, while the object is whole: a cursor on another
  // thread that asks the link now finds a count of 0, and none asks it afterwards.
  ~OC_SqliteStatement() override { CloseCurrentCursor(); }
};

// A new statement proxy on the handle, entered in the registry unless the handle is there
// already; the registry is not asked first.
smart_ptr<I_SqliteStatement> MakeSqliteStatementProxy(uint64_t inHandle,
                                                      smart_ptr<I_Connection> inConnection);

// The statement part of one of this library's SQLite statements, or null.
OC_SqliteStatement_imp* SqliteStatementPartOf(I_SqliteStatement* inStatement) noexcept;

}  // namespace zel::osql
