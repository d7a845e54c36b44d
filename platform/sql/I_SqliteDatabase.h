// osql::I_SqliteDatabase (1907): a SQLite database that the server keeps for the client. It
// makes and closes statements and BLOB handles; the meaning of the numbered slots is the
// server's.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfClasses.h"
#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/files/I_Location.h"
#include "platform/records/SqliteEvent.h"
#include "platform/strings/String.h"
#include "platform/values/I_Value.h"

namespace zel::osql {

// Describes a SQLite database object that acts as the factory for two kinds of handle: statements,
// which run SQL, and BLOBs, which move bytes in pieces. Each handle comes back as a counted
// pointer and is handed back to this object to be closed, and each can return its database through
// get_Database. The statement is declared by name because a smart pointer in a declaration needs
// no more; code that calls its methods must include its header.
class I_SqliteStatement;
// Known by name here, as the statement is; include I_SqliteBLOB.h before calling Read or Write.
class I_SqliteBLOB;

class I_SqliteDatabase : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1907;
  using Values = ArrayOfSmartPtrs<I_Value>;
  using Texts = ArrayOfClasses<String>;
  using Events = ArrayOfClasses<SqliteEvent>;

  // Keep the result in 64 bits: an int32_t cannot hold anything above 2147483647.
  virtual int64_t get_LLong4() = 0;                                                    // 4
  virtual int32_t get_Long5(int32_t inValue) = 0;                                      // 5
  virtual int32_t get_Long6(int32_t inValue) = 0;                                      // 6
  virtual uint32_t get_Long7() = 0;                                                    // 7
  virtual uint32_t get_Long8() = 0;                                                    // 8
  virtual int64_t get_LLong9() = 0;                                                    // 9
  virtual bool get_Bool10() = 0;                                                       // 10
  virtual bool get_Bool11() = 0;                                                       // 11
  virtual bool get_Bool12() = 0;                                                       // 12
  virtual const String& get_String13() = 0;                                            // 13
  virtual void put_Bool14(bool inValue) = 0;                                           // 14
  virtual bool get_Bool15() = 0;                                                       // 15
  virtual void put_Bool16(bool inValue) = 0;                                           // 16
  virtual bool get_Bool17() = 0;                                                       // 17
  virtual void Method18() = 0;                                                         // 18
  virtual void Method19() = 0;                                                         // 19
  virtual void Close() = 0;                                                            // 20
  virtual void Method21() = 0;                                                         // 21
  virtual void Method22(smart_ptr<I_Location> inLocation) = 0;                         // 22
  virtual smart_ptr<I_SqliteStatement> CreateStatement(const String& inSql) = 0;      // 23
  // Closing is separate from releasing: the argument is a counted copy, so the caller's pointer
  // stays set afterwards and should be dropped too.
  virtual void CloseStatement(smart_ptr<I_SqliteStatement> inStatement) = 0;           // 24
  // Returns a counted pointer, unlike I_SqlDatabase::get_SqlStatement, so the result may be kept
  // without taking a further reference.
  virtual smart_ptr<I_SqliteStatement> GetStatement(uint32_t inIndex) = 0;            // 25
  virtual void Method26(const String& inText) = 0;                                     // 26
  virtual smart_ptr<Values> Method27(smart_ptr<Texts> inTexts) = 0;                    // 27
  // The handle's Read and Write take a 32-bit count and offset. Reading 10000 bytes in pieces of
  // 4096 means offsets 0, 4096 and 8192, with 1808 bytes in the last piece.
  virtual smart_ptr<I_SqliteBLOB> OpenBLOB(const String& inFirst, const String& inSecond,
                                           int64_t inNumber, bool inFlag) = 0;         // 28
  // As with CloseStatement, the caller's own pointer outlives the call, so finish reading and
  // writing through it first.
  virtual void CloseBLOB(smart_ptr<I_SqliteBLOB> inBLOB) = 0;                          // 29
  virtual smart_ptr<Events> Method30() = 0;                                            // 30
};

}  // namespace zel::osql
