// The link from an SQL statement to the SQL database that created it: one small counted block
// that the statement and the database's statement list share, in place of a plain pointer that
// no lock guards.
//
// The database keeps the statement in its list without a reference, and the statement holds no
// reference back. The database clears the block (under the block's mutex) when it detaches the
// statement, on close and before it tears down; it clears the block itself, never calling the
// statement, so a statement that is going on another thread is never touched. The statement
// never calls the database through a plain pointer but takes a counted reference through the
// block first, and gets one only while the block is not cleared and the database's count is
// above 0. Lock order: the connection lock, then the block, then the statement-list lock.
#pragma once

#include <cstdint>
#include <mutex>

#include "platform/containers/Counted.h"
#include "platform/core/SmartPtr.h"
#include "platform/sql/I_SqlDatabase.h"
#include "platform/sql/I_SqlStatement.h"
#include "sql/SqlReaders.h"

namespace zel::osql {

// What a statement asks of the SQL database that owns it, beside its readers.
class SqlStatementOwner : public SqlResultOwner {
 public:
  // One reference for the caller, only while the database's count is above 0.
  virtual bool AddRefOwnerIfLive() noexcept = 0;
  // The database as the application sees it; not counted.
  virtual I_SqlDatabase* OwnerSqlDatabase() noexcept = 0;
  // Takes the statement out of the statement list, under the list's lock, and nothing else;
  // answers whether it was there.
  virtual bool ForgetSqlStatement(const I_SqlStatement* inStatement) noexcept = 0;
  // Asks the server to drop the statement of that handle from the database (the request only).
  // Under the connection lock; raises the server's error.
  virtual void RemoveSqlStatementOnServer(uint64_t inStatementHandle) = 0;

 protected:
  ~SqlStatementOwner() = default;
};

class StatementOwnerLink final : public Counted<StatementOwnerLink> {
 public:
  explicit StatementOwnerLink(SqlStatementOwner* inOwner) noexcept : mOwner(inOwner) {}

  // The owner, counted in outHold; null once cleared, or while the owner's last reference is
  // being released.
  SqlStatementOwner* Lock(smart_ptr<I_SqlDatabase>& outHold) const noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    if (mOwner == nullptr || !mOwner->AddRefOwnerIfLive()) return nullptr;
    outHold = smart_ptr<I_SqlDatabase>::Adopt(mOwner->OwnerSqlDatabase());
    return mOwner;
  }

  bool IsLinked() const noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    return mOwner != nullptr;
  }

  // Whether the link names this owner.
  bool Names(const SqlStatementOwner* inOwner) const noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    return mOwner != nullptr && mOwner == inOwner;
  }

  // Forgets the owner for good; waits for a Lock in progress on another thread.
  void Clear() noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    mOwner = nullptr;
  }

 private:
  friend class Counted<StatementOwnerLink>;
  ~StatementOwnerLink() = default;

  mutable std::mutex mMutex;
  SqlStatementOwner* mOwner;  // not counted; null once cleared
};

}  // namespace zel::osql
