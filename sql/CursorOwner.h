// The link from a cursor to the SQL database that owns it: one small counted block that both
// share, in place of a plain pointer that no lock guards.
//
// The database keeps the cursor in its cursor list without a reference, and the cursor holds no
// reference back. The database clears the block (under the block's mutex) before it tears down
// or drops the cursor; the cursor never calls the database through a plain pointer but takes a
// counted reference through the block first, and gets one only while the block is not cleared
// and the database's count is above 0. Lock order: the connection lock, then the block, then the
// database's list lock (the block's mutex is never held while the database is called).
#pragma once

#include <mutex>

#include "platform/containers/Counted.h"
#include "platform/core/SmartPtr.h"
#include "platform/schema/I_Database.h"
#include "platform/sql/I_Cursor.h"
#include "platform/sql/I_SqlDatabase.h"
#include "runtime/remote/Connectable.h"

namespace zel::osql {

// What the cursor asks of the SQL database that keeps it in its cursor list: to forget it. The
// SQL database proxy implements it beside osql::I_SqlDatabase.
class CursorList {
 public:
  // Removes the cursor from the list, if it is there; takes the list's own lock.
  virtual void RemoveCursor(I_Cursor* inCursor) noexcept = 0;

 protected:
  ~CursorList() = default;
};

class CursorOwnerLink final : public Counted<CursorOwnerLink> {
 public:
  // The database part of the owner (any of this library's database proxies), or null for a
  // cursor without owner. The SQL database is the same object's CursorList, when it has one.
  explicit CursorOwnerLink(I_Database* inDatabase) noexcept
      : mDatabase(inDatabase),
        mList(dynamic_cast<CursorList*>(inDatabase)),
        mLive(ConnectablePartOf(inDatabase)) {
    if (mLive == nullptr) mDatabase = nullptr, mList = nullptr;  // not one of ours: no owner
  }

  // The owner with one reference for the caller; null once cleared, or while the owner's last
  // reference is being released.
  smart_ptr<I_Database> Lock() const noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    if (mDatabase == nullptr || !mLive->AddRefIfLive()) return nullptr;
    return smart_ptr<I_Database>::Adopt(mDatabase);
  }

  // The owner's cursor list, with the owner counted in outHold; null when Lock would be.
  CursorList* LockList(smart_ptr<I_Database>& outHold) const noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    if (mList == nullptr || !mLive->AddRefIfLive()) return nullptr;
    outHold = smart_ptr<I_Database>::Adopt(mDatabase);
    return mList;
  }

  bool IsLinked() const noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    return mDatabase != nullptr;
  }

  // Whether the link names this database.
  bool Names(const I_Database* inDatabase) const noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    return mDatabase != nullptr && mDatabase == inDatabase;
  }

  // Forgets the owner; waits for a Lock in progress on another thread.
  void Clear() noexcept {
    std::lock_guard<std::mutex> hold(mMutex);
    mDatabase = nullptr;
    mList = nullptr;
    mLive = nullptr;
  }

 private:
  friend class Counted<CursorOwnerLink>;
  ~CursorOwnerLink() = default;

  mutable std::mutex mMutex;
  I_Database* mDatabase;      // not counted; null once cleared
  CursorList* mList;          // the same object; null when it keeps no cursor list
  OC_Connectable_Imp* mLive;  // the same object's registered part, whose count is the object's
};

}  // namespace zel::osql
