// Object results against the peer: handle 0, reuse of a registered proxy with its Refresh and
// without reading the kind, makers that make nothing, creation without lookup, and a registry
// that starts anew with every Open.
#include <chrono>
#include <functional>
#include <future>

#include "tests/runtime/remote/proxy_fixture.h"

namespace zel::test {
namespace {

class HandleResolution : public ProxyTest {
 protected:
  void SetUp() override {
    ProxyTest::SetUp();
    mRoot = Probe();
    mMadeBefore = Makers().made;
  }
  uint32_t Made() const { return Makers().made - mMadeBefore; }
  // The reply to an operation: a handle, then (when given) a kind.
  void Returns(uint32_t inMethod, uint64_t inHandle) { Answer(inMethod, Params().Id(inHandle)); }
  void Returns(uint32_t inMethod, uint64_t inHandle, int16_t inKind) {
    Answer(inMethod, Params().Id(inHandle).I16(inKind));
  }

  smart_ptr<I_Probe> mRoot;
  uint32_t mMadeBefore = 0;
};

TEST_F(HandleResolution, HandleZeroGivesNullAndReadsNothingMore) {
  // A kind read after the 0 would run past the reply and raise 0x82515.
  Returns(probe::kKindChild, 0);
  Returns(probe::kCreateChild, 0);
  EXPECT_EQ(mRoot->get_KindChild(), nullptr);
  EXPECT_EQ(mRoot->CreateChild(), nullptr);
  EXPECT_EQ(Made(), 0u);
}

TEST_F(HandleResolution, ASecondCallOfOneHandleReusesTheProxyAndRefreshesIt) {
  Returns(probe::kKindChild, 0x70, 2);
  smart_ptr<I_Probe> first = mRoot->get_KindChild();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Makers().lastKind, 2);
  EXPECT_EQ(RefreshesOf(first.get()), 0u);
  EXPECT_EQ(HandleOf(first.get()), 0x70u);

  Returns(probe::kKindChild, 0x70);  // no kind: reading one would fail
  smart_ptr<I_Probe> second = mRoot->get_KindChild();
  EXPECT_EQ(second, first);
  EXPECT_EQ(RefreshesOf(first.get()), 1u);
  EXPECT_EQ(Made(), 1u);
  EXPECT_EQ(dynamic_cast<OC_ProbePair*>(first.get())->RefCountValue(), 2u);  // ours, and one more
}

TEST_F(HandleResolution, WithNoClassAHandleIsFoundOrNull) {
  Returns(probe::kKnown, 0x71);
  EXPECT_EQ(mRoot->get_Known(), nullptr);  // nothing registered, nothing made

  Returns(probe::kChild, 0x71);
  smart_ptr<I_Probe> registered = mRoot->get_Child();  // registered by another path
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(mRoot->get_Known(), registered);
  EXPECT_EQ(RefreshesOf(registered.get()), 1u);
  EXPECT_EQ(Made(), 1u);
}

TEST_F(HandleResolution, AHitAsksTheFoundProxyForTheInterface) {
  Returns(probe::kChild, 0x74);
  smart_ptr<I_Probe> single = mRoot->get_Child();
  Returns(probe::kKindChild, 0x75, 2);
  smart_ptr<I_Probe> pair = mRoot->get_KindChild();

  Returns(probe::kExtraChild, 0x74);
  EXPECT_EQ(mRoot->get_ExtraChild(), nullptr);  // found, but it does not answer I_ProbeExtra
  Returns(probe::kExtraChild, 0x75);
  smart_ptr<I_ProbeExtra> extra = mRoot->get_ExtraChild();
  EXPECT_EQ(extra.get(), static_cast<I_ProbeExtra*>(dynamic_cast<OC_ProbePair*>(pair.get())));
  EXPECT_EQ(RefreshesOf(single.get()), 1u);
  EXPECT_EQ(RefreshesOf(pair.get()), 1u);
}

TEST_F(HandleResolution, CreationAlwaysMakesANewProxyAndKeepsTheRegisteredOne) {
  Returns(probe::kCreateChild, 0x72, 2);
  smart_ptr<I_Probe> first = mRoot->CreateChild();
  smart_ptr<I_Probe> second = mRoot->CreateChild();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(Made(), 2u);
  EXPECT_EQ(RefreshesOf(first.get()), 0u);

  Returns(probe::kKnown, 0x72);
  EXPECT_EQ(mRoot->get_Known(), first);  // the duplicate was not registered
  second.reset();                         // and its end leaves the entry alone
  EXPECT_EQ(mRoot->get_Known(), first);
}

TEST_F(HandleResolution, AfterCloseAndOpenAKnownHandleMakesANewProxy) {
  Returns(probe::kChild, 0x73);
  Returns(probe::kKnown, 0x73);
  smart_ptr<I_Probe> before = mRoot->get_Child();
  mRoot.reset();  // its streams belong to the session that ends now

  mConnection->Close(true);
  mConnection->Open();
  smart_ptr<I_Probe> root = Probe();
  smart_ptr<I_Probe> after = root->get_Child();
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  EXPECT_EQ(RefreshesOf(before.get()), 0u);

  before.reset();  // a proxy of the earlier registry cannot remove the new entry
  EXPECT_EQ(root->get_Known(), after);
}

// A maker runs under the connection lock, so a Close and Open on another thread waits for it:
// the new proxy is bound to the session whose reply named its handle, and is known as a proxy
// of that session once the next one is open.
TEST_F(HandleResolution, AMakerRunsBeforeACloseAndOpenCanSlipIn) {
  Returns(probe::kChild, 0x74);
  Thread_Mutex_Win* lock = mConnection->get_Mutex();
  std::future<void> reopen;
  bool lockHeld = false;
  bool reopenedMeanwhile = true;
  Makers().beforeBinding = [&] {
    lockHeld = !FreeForOtherThreads(lock);
    reopen = std::async(std::launch::async, [this] {
      mConnection->Close(true);
      mConnection->Open();
    });
    // Time enough for the other thread to close and open, were it not held back.
    reopenedMeanwhile =
        reopen.wait_for(std::chrono::milliseconds(500)) == std::future_status::ready;
  };
  smart_ptr<I_Probe> child = mRoot->get_Child();
  Makers().beforeBinding = nullptr;
  ASSERT_EQ(reopen.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  reopen.get();
  EXPECT_TRUE(lockHeld);
  EXPECT_FALSE(reopenedMeanwhile);
  ASSERT_NE(child, nullptr);

  mRoot.reset();  // of the session that ended
  smart_ptr<I_Probe> root = Probe();
  mTable.OnEmpty(kRoot, probe::kPutPeer);
  const size_t before = Requests().size();
  const xException refused = Raised([&] { root->put_Peer(child); });
  EXPECT_EQ(refused.get_ErrorCode(), err::kFeature);
  EXPECT_STREQ(refused.what(), "inPeer belongs to an earlier session");
  EXPECT_EQ(Requests().size(), before);
}

struct LockedStepCase {
  const char* name;
  std::function<void()> step;
};

// What reads the session's streams, registry or id takes the connection lock, so it sees one
// session even when it runs without the lock (a reader that released it) while another thread
// closes and opens the connection. Each step here waits while another thread holds the lock.
TEST_F(HandleResolution, EveryStepThatReadsTheSessionWaitsForTheConnectionLock) {
  auto* root = dynamic_cast<OC_Gen_Probe*>(mRoot.get());
  const LockedStepCase cases[] = {
      {"binding and registering a new proxy", [this] { Probe(0x75); }},
      {"looking a handle up", [root] { FindLiveProxy(*root, 0x51); }},
      {"checking a proxy's session", [root] { root->IsOfCurrentSession(); }},
  };
  for (const LockedStepCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::future<void> done;
    {
      MutexLock held(*mConnection->get_Mutex());
      done = std::async(std::launch::async, c.step);
      EXPECT_EQ(done.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    }
    ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    done.get();
  }
}

}  // namespace
}  // namespace zel::test
