// Proxy identity: one count through every part, the interface tables, the maker's first
// reference, registry entries that leave with their own proxy only, and lookups racing a
// last Release.
#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

#include "tests/runtime/remote/proxy_fixture.h"

namespace zel::test {
namespace {

class ProxyIdentity : public ProxyTest {
 protected:
  ProxyRegistry& Registry() { return *GetStubRegistry(mConnection); }
};

TEST_F(ProxyIdentity, AMadeProxyHoldsOneReferenceAndEveryPartCountsTheSameCount) {
  smart_ptr<I_Probe> probe = MakeKindProbeProxy(0x90, mConnection, 2);
  auto& pair = dynamic_cast<OC_ProbePair&>(*probe);
  EXPECT_EQ(pair.RefCountValue(), 1u);
  I_ProbeExtra* extra = QueryAs<I_ProbeExtra>(probe.get());
  I_ForeignPlugin* plugin = QueryAs<I_ForeignPlugin>(probe.get());
  I_Connectable* connectable = QueryAs<I_Connectable>(probe.get());
  ASSERT_NE(extra, nullptr);
  ASSERT_NE(plugin, nullptr);
  ASSERT_NE(connectable, nullptr);
  EXPECT_EQ(pair.RefCountValue(), 1u);  // QueryInterface takes no reference
  EXPECT_EQ(extra->AddRef(), 2u);
  EXPECT_EQ(connectable->AddRef(), 3u);
  EXPECT_EQ(plugin->Release(), 2u);
  EXPECT_EQ(probe->Release(), 1u);
}

TEST_F(ProxyIdentity, TheInterfaceTableNamesEachAnsweringPart) {
  smart_ptr<I_Probe> single = MakeProbeProxy(0x91, mConnection);
  smart_ptr<I_Probe> pair = MakeKindProbeProxy(0x92, mConnection, 2);
  auto* connectable = static_cast<I_Connectable*>(single->QueryInterface(301));
  ASSERT_NE(connectable, nullptr);
  EXPECT_EQ(connectable->get_RemoteID(), 0x91u);
  EXPECT_EQ(connectable->get_Connection(), mConnection);
  EXPECT_EQ(single->QueryInterface(I_ProbeExtra::kInterfaceId), nullptr);
  EXPECT_EQ(single->QueryInterface(0x7F7F), nullptr);
  EXPECT_EQ(QueryAs<I_Probe>(connectable), single.get());

  // Of the pair's two connectable parts the table answers the one of its first stub.
  auto& whole = dynamic_cast<OC_ProbePair&>(*pair);
  EXPECT_EQ(pair->QueryInterface(301),
            static_cast<I_Connectable*>(static_cast<OC_Gen_Probe*>(&whole)));
  EXPECT_EQ(QueryAs<I_ProbeExtra>(pair.get()), static_cast<I_ProbeExtra*>(&whole));
}

TEST_F(ProxyIdentity, ACombinedProxyKeepsItsPartsOnOneHandleAndConnection) {
  smart_ptr<I_Probe> pair = MakeKindProbeProxy(0x93, mConnection, 2);
  auto& whole = dynamic_cast<OC_ProbePair&>(*pair);
  OC_Connectable_Imp& second = static_cast<OC_Gen_ProbeExtra&>(whole);
  EXPECT_EQ(second.get_RemoteID(), 0x93u);
  EXPECT_EQ(second.get_Connection(), mConnection);
  second.put_RemoteID(0x94);  // through the second part: both follow
  EXPECT_EQ(HandleOf(pair.get()), 0x94u);
  mTable.On(0x94, probe::kExtra, [](peer::ParamReader&, peer::ParamWriter& out) { out.U32(3); });
  EXPECT_EQ(static_cast<I_ProbeExtra&>(whole).get_Extra(), 3u);
}

TEST_F(ProxyIdentity, TheLastReleaseRemovesTheEntryAndAHandleZeroProxyNeverHasOne) {
  const size_t before = Registry().get_Count();
  smart_ptr<I_Probe> probe = MakeProbeProxy(0x95, mConnection);
  EXPECT_EQ(Registry().get_Count(), before + 1);
  EXPECT_NE(Registry().Find(0x95), nullptr);
  probe.reset();
  EXPECT_EQ(Registry().Find(0x95), nullptr);
  EXPECT_EQ(Registry().get_Count(), before);

  smart_ptr<I_Probe> local = MakeProbeProxy(0, mConnection);
  EXPECT_EQ(Registry().get_Count(), before);
  local.reset();
  EXPECT_EQ(Registry().get_Count(), before);
}

TEST_F(ProxyIdentity, AProxyLeavesTheEntryItMadeWhateverItsHandleBecame) {
  smart_ptr<I_Probe> moved = MakeProbeProxy(0x96, mConnection);
  QueryAs<I_Connectable>(moved.get())->put_RemoteID(0x97);
  smart_ptr<I_Probe> other = MakeProbeProxy(0x97, mConnection);
  moved.reset();  // leaves 0x96, not the other proxy's 0x97
  EXPECT_EQ(Registry().Find(0x96), nullptr);
  EXPECT_EQ(Registry().Find(0x97).get(), QueryAs<I_Connectable>(other.get()));
}

TEST_F(ProxyIdentity, AFirstStepThatFailsLeavesNoEntryBehind) {
  const size_t before = Registry().get_Count();
  const auto failing = [](OC_Probe& ioProbe) {
    EXPECT_EQ(ioProbe.RefCountValue(), 1u);  // the maker's temporary reference
    throw xFeatureError(err::kFeature, "first step");
  };
  const xException error =
      Raised([&] { MakeProxy<OC_Probe, I_Probe>(0x98, mConnection, failing); });
  EXPECT_EQ(error.get_ErrorCode(), err::kFeature);
  EXPECT_EQ(Registry().Find(0x98), nullptr);
  EXPECT_EQ(Registry().get_Count(), before);
}

// A proxy whose destructor, before its registry entry leaves, waits (bounded) until a lookup
// has run: the moment at which a lookup could revive it.
class OC_DyingProbe final : public OC_Gen_Probe, noncopyable {
 public:
  struct Signals {
    std::atomic<bool> dying{false};
    std::atomic<bool> lookedWhileDying{false};
  };
  static const INTERFACE_ITEM sInterfaces[];
  explicit OC_DyingProbe(Signals& inSignals) : mSignals(inSignals) {}
  ~OC_DyingProbe() override {
    mSignals.dying = true;
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!mSignals.lookedWhileDying && std::chrono::steady_clock::now() < bound) {
      std::this_thread::yield();
    }
  }
  ZEL_PROXY_IDENTITY(OC_DyingProbe)

 private:
  Signals& mSignals;
};
const INTERFACE_ITEM OC_DyingProbe::sInterfaces[] = {
    InterfaceEntry<OC_DyingProbe, OC_Gen_Probe, I_Connectable>(),
    kInterfaceEnd,
};

// Lookups on one thread race the last Release on another. A lookup either wins (it gets a
// counted, live proxy, and the proxy ends when that reference goes) or finds nothing; in every
// round one lookup runs while the proxy is being destroyed and must not hand it out. Under
// ASan a revived proxy shows as a use after free or a double delete.
TEST(ProxyIdentityRace, ALookupNeverRevivesAProxyBeingDestroyed) {
  smart_ptr<ProxyRegistry> registry(new ProxyRegistry);
  constexpr int kRounds = 1000;
  int won = 0;
  for (int round = 0; round < kRounds; ++round) {
    const uint64_t handle = 0x1000 + static_cast<uint64_t>(round);
    OC_DyingProbe::Signals signals;
    auto* probe = new OC_DyingProbe(signals);
    probe->AddRef();
    probe->put_RemoteID(handle);
    ASSERT_TRUE(probe->Registration().Enter(registry.get(), *probe));
    std::latch start(2);
    std::atomic<bool> released{false};
    std::thread releaser([&] {
      start.arrive_and_wait();
      probe->Release();
      released = true;
    });
    start.arrive_and_wait();
    smart_ptr<I_Connectable> found;
    while (!found && !released) {
      const bool dying = signals.dying;
      found = registry->Find(handle);
      if (dying) {
        EXPECT_EQ(found, nullptr);
        signals.lookedWhileDying = true;
      }
    }
    if (found) {
      ++won;
      EXPECT_EQ(found->get_RemoteID(), handle);
      signals.lookedWhileDying = true;  // the last reference is ours now: nothing to wait for
    }
    found.reset();
    releaser.join();
    EXPECT_EQ(registry->Find(handle), nullptr);
  }
  EXPECT_EQ(registry->get_Count(), 0u);
  RecordProperty("lookups that won", won);
}

}  // namespace
}  // namespace zel::test
