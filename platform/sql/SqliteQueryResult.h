// osql::SqliteQueryResult: the counted result of executing a SQLite statement: the cursor it
// produced (null when none), the row id it inserted last and the number of records it
// changed. A part the execution did not report stays null or 0.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/containers/Counted.h"
#include "platform/core/SmartPtr.h"
#include "platform/sql/I_SqliteCursor.h"

namespace zel::osql {

class SqliteQueryResult final : public Counted<SqliteQueryResult> {
 public:
  SqliteQueryResult() = default;

  const smart_ptr<I_SqliteCursor>& get_Cursor() const noexcept { return mCursor; }
  void put_Cursor(smart_ptr<I_SqliteCursor> inCursor) noexcept { mCursor = std::move(inCursor); }
  int64_t get_LastInsertedRowID() const noexcept { return mLastInsertedRowID; }
  void put_LastInsertedRowID(int64_t inRowID) noexcept { mLastInsertedRowID = inRowID; }
  int64_t get_AffectedRecords() const noexcept { return mAffectedRecords; }
  void put_AffectedRecords(int64_t inCount) noexcept { mAffectedRecords = inCount; }

 private:
  friend class Counted<SqliteQueryResult>;
  ~SqliteQueryResult() = default;

  smart_ptr<I_SqliteCursor> mCursor;
  int64_t mLastInsertedRowID = 0;
  int64_t mAffectedRecords = 0;
};

}  // namespace zel::osql

namespace osql = zel::osql;
