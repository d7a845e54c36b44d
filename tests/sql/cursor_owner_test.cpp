// The link between a cursor and the SQL database that owns it: the database answered counted
// while it is linked, told once when the cursor leaves or goes, never called once it cleared
// the link; and a client-side cursor reading its rows holds no lock of the connection, even
// while its field factory waits on the owner.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "runtime/remote/ProxyIdentity.h"
#include "schema/OC_Gen_Database.h"
#include "tests/sql/cursor_fixture.h"
#include "tests/support/peer_session.h"

namespace zel::test {
namespace {

// An SQL database as far as its cursors see it: a database proxy with a cursor list, whose
// get_Type may hold the caller until the test lets it go.
class OwningDatabase final : public OC_Gen_Database, public osql::CursorList {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(OwningDatabase)

  void RemoveCursor(osql::I_Cursor* inCursor) noexcept override { mRemoved.push_back(inCursor); }
  using OC_Gen_Database::get_Type;
  smart_ptr<I_Type> get_Type(const String&) override {
    if (mHold) {  // the first ask only: the field asks again at each property it is given
      mHold = false;
      mEntered.set_value();
      mGo.get_future().wait_for(std::chrono::seconds(10));
    }
    return nullptr;
  }

  std::vector<osql::I_Cursor*> mRemoved;
  bool mHold = false;
  std::promise<void> mEntered;
  std::promise<void> mGo;
  // Asked in the destructor, as a cursor on another thread would, before the link is cleared.
  smart_ptr<osql::CursorOwnerLink> mLinkAskedWhileGoing;
  bool* mHandedOutWhileGoing = nullptr;

 private:
  ~OwningDatabase() override {
    if (mLinkAskedWhileGoing) {
      *mHandedOutWhileGoing = mLinkAskedWhileGoing->Lock() != nullptr;
      mLinkAskedWhileGoing->Clear();
    }
  }
};

const INTERFACE_ITEM OwningDatabase::sInterfaces[] = {
    InterfaceEntry<OwningDatabase, OC_Gen_Database, I_Connectable>(),
    InterfaceEntry<OwningDatabase, OC_Gen_Database, I_Database>(),
    kInterfaceEnd,
};

class CursorOwner : public ClientCursorTest {
 protected:
  smart_ptr<I_Cursor> LoadOwned(I_Database* inOwner) {
    ReplyOf reply(ThreeRecords().Write(mConnection->mServerVersion), 0x35F);
    return osql::MakeCursorProxy(0, smart_ptr<I_Connection>(mConnection.get()), inOwner, 1, 1,
                                 reply.get());
  }
  smart_ptr<OwningDatabase> mOwner{new OwningDatabase};
};

TEST_F(CursorOwner, AnswersItsDatabaseCountedAndTellsItOnceWhenItLeaves) {
  smart_ptr<I_Cursor> cursor = LoadOwned(mOwner.get());
  smart_ptr<I_Database> database = cursor->get_Database();
  EXPECT_EQ(database.get(), static_cast<I_Database*>(mOwner.get()));
  EXPECT_EQ(mOwner->RefCountValue(), 2u) << "the answer holds a reference of its own";
  database.reset();
  cursor->Method69();
  EXPECT_EQ(mOwner->mRemoved, (std::vector<osql::I_Cursor*>{cursor.get()}));
  EXPECT_EQ(cursor->get_Database(), nullptr);
  cursor->Method69();  // no owner any more: nothing
  cursor.reset();
  EXPECT_EQ(mOwner->mRemoved.size(), 1u) << "a cursor that left is not removed again";
}

TEST_F(CursorOwner, AGoingCursorTellsItsDatabase) {
  smart_ptr<I_Cursor> cursor = LoadOwned(mOwner.get());
  osql::I_Cursor* seen = cursor.get();
  cursor.reset();
  EXPECT_EQ(mOwner->mRemoved, (std::vector<osql::I_Cursor*>{seen}));
}

// The database clears the link before it tears down: the cursor calls it no more.
TEST_F(CursorOwner, ACursorWhoseDatabaseClearedTheLinkCallsNothing) {
  smart_ptr<I_Cursor> cursor = LoadOwned(mOwner.get());
  dynamic_cast<osql::OC_Cursor_imp&>(*cursor).OwnerLink()->Clear();
  EXPECT_EQ(cursor->get_Database(), nullptr);
  cursor->Method69();
  cursor.reset();
  EXPECT_TRUE(mOwner->mRemoved.empty());
}

// A cursor asking for its database on another thread while the database goes (and clears the
// link in its teardown) gets it counted or gets nothing, never one that is being torn down.
TEST_F(CursorOwner, AskedOnAnotherThreadWhileTheDatabaseGoes) {
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    smart_ptr<OwningDatabase> owner(new OwningDatabase);
    smart_ptr<I_Cursor> cursor = LoadOwned(owner.get());
    bool handedOut = false;
    owner->mLinkAskedWhileGoing = dynamic_cast<osql::OC_Cursor_imp&>(*cursor).OwnerLink();
    owner->mHandedOutWhileGoing = &handedOut;
    std::atomic<bool> started{false};
    std::thread asker([&] {
      for (int call = 0; call < 500; ++call) {
        smart_ptr<I_Database> database = cursor->get_Database();
        started = true;
      }
    });
    while (!started) std::this_thread::yield();
    owner.reset();
    asker.join();
    EXPECT_FALSE(handedOut);
    EXPECT_EQ(cursor->get_Database(), nullptr);
  }
}

// A database that is being released (its count at 0) is not handed out.
TEST(CursorOwnerLink, GivesNoOwnerWhoseCountReachedZero) {
  smart_ptr<OwningDatabase> owner(new OwningDatabase);
  smart_ptr<osql::CursorOwnerLink> link(new osql::CursorOwnerLink(owner.get()));
  EXPECT_NE(link->Lock(), nullptr);
  bool handedOut = true;
  owner->mLinkAskedWhileGoing = link;
  owner->mHandedOutWhileGoing = &handedOut;
  owner.reset();  // the destructor runs with the count at 0
  EXPECT_FALSE(handedOut);
  EXPECT_EQ(link->Lock(), nullptr);
}

class CursorReadingLock : public PeerSessionTest {};

// The owner's get_Type holds the reader inside the field factory (an Enum field asks its
// table's database for its type); meanwhile another thread's request goes through.
TEST_F(CursorReadingLock, AnotherThreadsRequestRunsWhileRowsAreRead) {
  smart_ptr<OwningDatabase> owner(new OwningDatabase);
  owner->mHold = true;
  ClientReply reply;
  reply.fields = {LongDesc("colour", 1)};
  reply.fields[0].type = 33;  // an 8-bit Enum: its Init asks the owner for the type
  reply.fields[0].typeName = "Colour";
  for (uint16_t value : {1, 2, 3}) {
    peer::ParamWriter record;
    record.Bool(true).Bool(false).U16(value);  // no type found: the 16-bit form
    reply.records.push_back(std::move(record));
  }
  reply.selectText = "SELECT colour FROM t";
  ReplyOf packet(reply.Write(mConnection->get_ServerVersion()), 0x378);
  auto read = std::async(std::launch::async, [&] {
    return osql::MakeCursorProxy(0, mConnection, owner.get(), 1, 1, packet.get());
  });
  ASSERT_EQ(owner->mEntered.get_future().wait_for(std::chrono::seconds(10)),
            std::future_status::ready);
  auto ping = std::async(std::launch::async, [&] { return mConnection->get_IsAlive(); });
  const bool pinged = ping.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  owner->mGo.set_value();
  EXPECT_TRUE(pinged) << "the reader held the connection lock";
  smart_ptr<I_Cursor> cursor = read.get();
  EXPECT_EQ(cursor->get_RecordCount(), 3u);
}

}  // namespace
}  // namespace zel::test
