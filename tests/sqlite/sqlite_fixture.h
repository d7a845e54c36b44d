// The SQLite tests' fixture: a connection open to the session peer, whose method table plays
// the server's SQLite objects and whose creation peer answers system method 20, and the
// handles those objects have on the server.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ostrana/Client.h"
#include "ostrana/SqliteDatabase.h"
#include "runtime/errors/Errors.h"
#include "tests/peer/method_table.h"
#include "tests/peer/session_peer.h"
#include "tests/peer/sqlite_peer.h"
#include "tests/support/error_code.h"
#include "tests/support/raised.h"

namespace zel::test {

class SqliteTest : public ::testing::Test {
 protected:
  static constexpr uint64_t kDatabase = 0x700;
  static constexpr uint64_t kStatement = 0x710;
  static constexpr uint64_t kCursor = 0x720;
  static constexpr uint64_t kBLOB = 0x730;
  static constexpr uint64_t kConnectionId = 0x1234;

  void SetUp() override;
  void TearDown() override;

  // The database of a creation the peer answers with kDatabase.
  smart_ptr<osql::I_SqliteDatabase> Database();
  // A statement on kStatement, made through the database; its text is "SELECT a FROM t"
  // (get_String6).
  smart_ptr<osql::I_SqliteStatement> Statement(const smart_ptr<osql::I_SqliteDatabase>& inDatabase);

  // Answers the statement's Select with a client-side cursor (location 1) on inHandle.
  void OnSelectClient(uint64_t inHandle, const std::vector<peer::sqlite::ColumnTexts>& inColumns,
                      const std::vector<std::vector<peer::sqlite::CellValue>>& inRows);

  std::vector<peer::Request> Requests() const { return mTable.Requests(); }
  // The requests the table saw from the inFirst-th on.
  std::vector<peer::Request> RequestsFrom(size_t inFirst) const;
  // The requests of the whole session, pings and releases included.
  std::vector<peer::Request> SessionRequests() const { return mPeer->Requests(); }

  peer::MethodTable mTable;
  peer::sqlite::CreationPeer mCreation;
  std::unique_ptr<peer::SessionPeer> mPeer;
  smart_ptr<I_Connection> mConnection;
};

// Two columns, id and name, in their four lists.
std::vector<peer::sqlite::ColumnTexts> TwoColumns();

}  // namespace zel::test
