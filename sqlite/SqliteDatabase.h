// The SQLite database proxies: osql::OC_Gen_SqliteDatabase (the generated stub of
// osql::I_SqliteDatabase), osql::OC_SqliteDatabase_imp (the lists of the statements and BLOB
// handles made through it) and the concrete osql::OC_SqliteDatabase, which
// zel::oclient::CreateSqliteDatabase returns.
//
// The lists hold a reference on every statement and BLOB handle made through the database and
// not yet closed. They have no lock of their own: they change only under the connection lock.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/SmartPtr.h"
#include "platform/files/I_Location.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/sql/I_SqliteBLOB.h"
#include "platform/sql/I_SqliteDatabase.h"
#include "platform/sql/I_SqliteStatement.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/ProxyIdentity.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"
#include "sqlite/SqliteShapes.h"

namespace zel::osql {

class OC_Gen_SqliteDatabase : public I_SqliteDatabase, public OC_Connectable_Imp {
 public:
  using I = I_SqliteDatabase;
  static constexpr uint32_t kGetLLong4 = 0x17858c76;
  static constexpr uint32_t kGetLong5 = 0x46203b7a;
  static constexpr uint32_t kGetLong6 = 0xebfebd82;
  static constexpr uint32_t kGetLong7 = 0xc64e4070;
  static constexpr uint32_t kGetLong8 = 0x8cf98e70;
  static constexpr uint32_t kGetLLong9 = 0x601e6e00;
  static constexpr uint32_t kGetBool10 = 0xf72f8ecc;
  static constexpr uint32_t kGetBool11 = 0xdfa5525c;
  static constexpr uint32_t kGetBool12 = 0x7956753d;
  static constexpr uint32_t kGetString13 = 0xddc5e44a;
  static constexpr uint32_t kPutBool14 = 0x2ac78642;
  static constexpr uint32_t kGetBool15 = 0x3a44d786;
  static constexpr uint32_t kPutBool16 = 0x290fb39c;
  static constexpr uint32_t kGetBool17 = 0x1d425149;
  static constexpr uint32_t kMethod18 = 0x7bba5119;
  static constexpr uint32_t kMethod19 = 0x624946a7;
  static constexpr uint32_t kClose = 0xa764d5c9;
  static constexpr uint32_t kMethod21 = 0x96816691;
  static constexpr uint32_t kMethod22 = 0x2737dea4;
  static constexpr uint32_t kCreateStatement = 0xccb120d4;
  static constexpr uint32_t kCloseStatement = 0xa198b2dc;
  static constexpr uint32_t kGetStatement = 0x8741f368;
  static constexpr uint32_t kMethod26 = 0xd5179230;
  static constexpr uint32_t kMethod27 = 0xc39943d1;
  static constexpr uint32_t kOpenBLOB = 0x3ac55d4a;
  static constexpr uint32_t kCloseBLOB = 0x55459041;
  static constexpr uint32_t kMethod30 = 0x5df7d120;
  // Every slot after I_Unknown's, in slot order (23, 24, 25, 28 and 29 are sent by the
  // hand-written class).
  static constexpr MethodSlot kMethods[] = {
      {4, kGetLLong4},        {5, kGetLong5},         {6, kGetLong6},       {7, kGetLong7},
      {8, kGetLong8},         {9, kGetLLong9},        {10, kGetBool10},     {11, kGetBool11},
      {12, kGetBool12},       {13, kGetString13},     {14, kPutBool14},     {15, kGetBool15},
      {16, kPutBool16},       {17, kGetBool17},       {18, kMethod18},      {19, kMethod19},
      {20, kClose},           {21, kMethod21},        {22, kMethod22},      {23, kCreateStatement},
      {24, kCloseStatement},  {25, kGetStatement},    {26, kMethod26},      {27, kMethod27},
      {28, kOpenBLOB},        {29, kCloseBLOB},       {30, kMethod30},
  };

  int64_t get_LLong4() override {                                                           // 4
    return Call<&I::get_LLong4>(this, kGetLLong4);
  }
  int32_t get_Long5(int32_t inValue) override {                                             // 5
    return Call<&I::get_Long5>(this, kGetLong5, inValue);
  }
  int32_t get_Long6(int32_t inValue) override {                                             // 6
    return Call<&I::get_Long6>(this, kGetLong6, inValue);
  }
  uint32_t get_Long7() override {                                                           // 7
    return Call<&I::get_Long7>(this, kGetLong7);
  }
  uint32_t get_Long8() override {                                                           // 8
    return Call<&I::get_Long8>(this, kGetLong8);
  }
  int64_t get_LLong9() override {                                                           // 9
    return Call<&I::get_LLong9>(this, kGetLLong9);
  }
  bool get_Bool10() override {                                                              // 10
    return Call<&I::get_Bool10>(this, kGetBool10);
  }
  bool get_Bool11() override {                                                              // 11
    return Call<&I::get_Bool11>(this, kGetBool11);
  }
  bool get_Bool12() override {                                                              // 12
    return Call<&I::get_Bool12>(this, kGetBool12);
  }
  const String& get_String13() override {                                                   // 13
    return Call<&I::get_String13>(this, kGetString13);
  }
  void put_Bool14(bool inValue) override {                                                  // 14
    Call<&I::put_Bool14>(this, kPutBool14, inValue);
  }
  bool get_Bool15() override {                                                              // 15
    return Call<&I::get_Bool15>(this, kGetBool15);
  }
  void put_Bool16(bool inValue) override {                                                  // 16
    Call<&I::put_Bool16>(this, kPutBool16, inValue);
  }
  bool get_Bool17() override {                                                              // 17
    return Call<&I::get_Bool17>(this, kGetBool17);
  }
  void Method18() override {                                                                // 18
    Call<&I::Method18>(this, kMethod18);
  }
  void Method19() override {                                                                // 19
    Call<&I::Method19>(this, kMethod19);
  }
  void Close() override {                                                                   // 20
    Call<&I::Close>(this, kClose);
  }
  void Method21() override {                                                                // 21
    Call<&I::Method21>(this, kMethod21);
  }
  // Sends nothing; the reply's file contents are written into the location.
  void Method22(smart_ptr<I_Location> inLocation) override;                                 // 22
  smart_ptr<I_SqliteStatement> CreateStatement(const String&) override {                    // 23
    return Passed<I_SqliteStatement>();
  }
  void CloseStatement(smart_ptr<I_SqliteStatement>) override {                              // 24
    local::PassConnectionLock(this);
  }
  smart_ptr<I_SqliteStatement> GetStatement(uint32_t) override {                            // 25
    return Passed<I_SqliteStatement>();
  }
  void Method26(const String& inText) override {                                            // 26
    Call<&I::Method26>(this, kMethod26, inText);
  }
  smart_ptr<Values> Method27(smart_ptr<Texts> inTexts) override {                            // 27
    return Call<&I::Method27, Compound<ReadPlainValueArray>>(this, kMethod27,
                                               arg::Write<WriteStringArray>(inTexts));
  }
  smart_ptr<I_SqliteBLOB> OpenBLOB(const String&, const String&, int64_t, bool) override {  // 28
    return Passed<I_SqliteBLOB>();
  }
  void CloseBLOB(smart_ptr<I_SqliteBLOB>) override { local::PassConnectionLock(this); }      // 29
  smart_ptr<Events> Method30() override {                                                    // 30
    return Call<&I::Method30, Compound<ReadSqliteEventArray>>(this, kMethod30);
  }

 protected:
  OC_Gen_SqliteDatabase() = default;
  ~OC_Gen_SqliteDatabase() override = default;

 private:
  template <class T>
  smart_ptr<T> Passed() {
    local::PassConnectionLock(this);
    return nullptr;
  }
};

class OC_SqliteDatabase_imp : public OC_Gen_SqliteDatabase {
 public:
  using Statements = ArrayOfSmartPtrs<I_SqliteStatement>;
  using BLOBs = ArrayOfSmartPtrs<I_SqliteBLOB>;

  // The remote call, then every statement's current cursor is closed and both lists are
  // emptied; nothing more is sent. A failed call leaves the lists.
  void Close() override;                                                                     // 20
  // Sends whether a location is given and then its path; reads nothing more.
  void Method22(smart_ptr<I_Location> inLocation) override;                                 // 22
  // A new statement on the handle the server names (null for 0), appended to the list.
  smart_ptr<I_SqliteStatement> CreateStatement(const String& inSql) override;               // 23
  // The statement's handle; then its current cursor is closed and it leaves the list. A null
  // or foreign statement raises xFeatureError 0xA000 and sends nothing.
  void CloseStatement(smart_ptr<I_SqliteStatement> inStatement) override;                   // 24
  // The live statement registered under the handle, or a new one appended to the list.
  smart_ptr<I_SqliteStatement> GetStatement(uint32_t inIndex) override;                     // 25
  void Method26(const String& inText) override { OC_Gen_SqliteDatabase::Method26(inText); }  // 26
  // A new BLOB handle on the handle the server names (null for 0), appended to the list.
  smart_ptr<I_SqliteBLOB> OpenBLOB(const String& inFirst, const String& inSecond,
                                   int64_t inNumber, bool inFlag) override;                 // 28
  // The BLOB handle's handle; then it leaves the list. A null or foreign handle raises
  // xFeatureError 0xA000 and sends nothing.
  void CloseBLOB(smart_ptr<I_SqliteBLOB> inBLOB) override;                                   // 29

  // How many statements and BLOB handles the lists hold now, under the connection lock.
  uint32_t get_StatementCount();
  uint32_t get_BLOBCount();

 protected:
  OC_SqliteDatabase_imp();
  ~OC_SqliteDatabase_imp() override = default;

  // Closes every statement's current cursor and empties both lists; sends nothing. Under the
  // connection lock.
  void DrainLists() noexcept;

 private:
  void ForgetStatement(I_SqliteStatement* inStatement) noexcept;

  smart_ptr<Statements> mStatements;
  smart_ptr<BLOBs> mBLOBs;
};

class OC_SqliteDatabase final : public OC_SqliteDatabase_imp,
                                public ForeignPlugin_imp,
                                noncopyable {
 public:
  static constexpr uint32_t kReleaseObject = 12;  // system method, to the database's handle
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(OC_SqliteDatabase)

 private:
  // Tells the server to release the database (system method 12) when the proxy is of the
  // connection's current session and the connection answers a ping; every failure there is
  // swallowed. Then drains the lists under the connection lock.
  ~OC_SqliteDatabase() override;
};

smart_ptr<I_SqliteDatabase> MakeSqliteDatabaseProxy(uint64_t inHandle,
                                                    smart_ptr<I_Connection> inConnection);

}  // namespace zel::osql
