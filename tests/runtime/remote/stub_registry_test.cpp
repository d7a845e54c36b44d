// The registry of live proxies: entries by handle, no revival of a dying proxy, and erasing
// only the entry that names the proxy that asks.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/RefCount.h"
#include "platform/core/SmartPtr.h"
#include "runtime/remote/StubRegistry.h"

namespace zel {
namespace {

class FakeProxy;
using FakeRegistry = StubRegistry<uint64_t, FakeProxy*>;

// A proxy in miniature: a handle, one count, and a destructor that erases its own entry.
class FakeProxy final : public I_Unknown {
 public:
  static constexpr INTERFACE_ITEM sInterfaces[] = {{0, nullptr}};
  FakeProxy(uint64_t inHandle, FakeRegistry* inRegistry) : mHandle(inHandle), mRegistry(inRegistry) {}
  ~FakeProxy() override {
    if (mRegistry != nullptr) mRegistry->Erase(mHandle, this);
  }
  uint64_t get_RemoteID() const { return mHandle; }
  ZEL_COUNTED_OBJECT(FakeProxy)

 private:
  uint64_t mHandle;
  FakeRegistry* mRegistry;
};

class StubRegistryTest : public ::testing::Test {
 protected:
  smart_ptr<FakeRegistry> mRegistry{new FakeRegistry};
};

TEST_F(StubRegistryTest, FindGivesTheRegisteredProxyWithAReferenceAndMissesUnknownHandles) {
  smart_ptr<FakeProxy> proxy(new FakeProxy(5, mRegistry.get()));
  EXPECT_TRUE(mRegistry->Insert(proxy.get()));
  {
    smart_ptr<FakeProxy> found = mRegistry->Find(5);
    EXPECT_EQ(found.get(), proxy.get());
    EXPECT_EQ(proxy->RefCountValue(), 2u);
  }
  EXPECT_EQ(proxy->RefCountValue(), 1u);
  EXPECT_EQ(mRegistry->Find(6), nullptr);
  EXPECT_FALSE(mRegistry->Insert(nullptr));
  EXPECT_EQ(mRegistry->QueryInterface(302), nullptr);  // answers no interface
}

TEST_F(StubRegistryTest, ASecondProxyOfOneHandleStaysUnregisteredAndCannotEraseTheFirst) {
  smart_ptr<FakeProxy> first(new FakeProxy(9, mRegistry.get()));
  ASSERT_TRUE(mRegistry->Insert(first.get()));
  {
    smart_ptr<FakeProxy> duplicate(new FakeProxy(9, mRegistry.get()));
    EXPECT_FALSE(mRegistry->Insert(duplicate.get()));
    EXPECT_EQ(mRegistry->Find(9).get(), first.get());
  }  // the duplicate's destructor asks to erase handle 9
  EXPECT_EQ(mRegistry->Find(9).get(), first.get());
  first.reset();  // the registered proxy erases its own entry
  EXPECT_EQ(mRegistry->get_Count(), 0u);
}

TEST_F(StubRegistryTest, AProxyWhoseCountIsZeroIsAMiss) {
  FakeProxy dying(3, nullptr);  // count 0: as during its last Release
  ASSERT_TRUE(mRegistry->Insert(&dying));
  EXPECT_EQ(mRegistry->Find(3), nullptr);
  EXPECT_EQ(dying.RefCountValue(), 0u);
  EXPECT_TRUE(mRegistry->Erase(3, &dying));
}

TEST_F(StubRegistryTest, ClearForgetsEveryEntryAndLeavesTheProxiesAlive) {
  smart_ptr<FakeProxy> a(new FakeProxy(1, mRegistry.get()));
  smart_ptr<FakeProxy> b(new FakeProxy(2, mRegistry.get()));
  mRegistry->Insert(a.get());
  mRegistry->Insert(b.get());
  mRegistry->Clear();
  EXPECT_EQ(mRegistry->get_Count(), 0u);
  EXPECT_EQ(mRegistry->Find(1), nullptr);
  EXPECT_EQ(a->RefCountValue(), 1u);
}

// A lookup racing the last Release either gets a live proxy (and so keeps it alive) or misses;
// it never hands out a proxy being destroyed. Run under AddressSanitizer this catches a
// use after free.
TEST_F(StubRegistryTest, ALookupRacingTheLastReleaseNeverRevivesTheProxy) {
  constexpr int kRounds = 2000;
  int hits = 0;
  for (int round = 0; round < kRounds; ++round) {
    FakeProxy* proxy = new FakeProxy(77, mRegistry.get());
    proxy->AddRef();
    ASSERT_TRUE(mRegistry->Insert(proxy));
    std::atomic<bool> go{false};
    std::thread releaser([&] {
      while (!go.load()) {
      }
      proxy->Release();
    });
    go = true;
    if (smart_ptr<FakeProxy> found = mRegistry->Find(77)) {
      ++hits;
      EXPECT_EQ(found->get_RemoteID(), 77u);
    }
    releaser.join();
    ASSERT_EQ(mRegistry->get_Count(), 0u);
  }
  SUCCEED() << hits << " of " << kRounds << " lookups won the race";
}

}  // namespace
}  // namespace zel
