// osql::I_SqliteBLOB (1911): one BLOB value the server keeps open in one of its SQLite
// databases, read and written in pieces by byte offset.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"

namespace zel::osql {

class I_SqliteDatabase;

class I_SqliteBLOB : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1911;

  virtual smart_ptr<I_SqliteDatabase> get_Database() = 0;                              // 4
  virtual int32_t get_Long5() = 0;                                                     // 5
  virtual int64_t get_LLong6() = 0;                                                    // 6
  virtual void put_LLong7(int64_t inValue) = 0;                                        // 7
  // Copies inCount bytes at inOffset into outBuffer.
  virtual void Read(void* outBuffer, uint32_t inCount, uint32_t inOffset) = 0;         // 8
  virtual void Write(const void* inData, uint32_t inCount, uint32_t inOffset) = 0;     // 9
};

}  // namespace zel::osql
