// The test proxies' tables, makers, lock probe and file transfer.
#include "tests/runtime/remote/probe_proxies.h"

#include <future>

namespace zel::test {


bool LockFreeWhileRead::Read(const zel::ReplyOf& inReply) {
  const bool free = FreeForOtherThreads(ConnectionLockOf(inReply.mPart.Connection().get()));
  // The lock is probed first, while this u32 is still unread, so the answer describes the time of
  // reading.
  inReply.mPacket.ReadU32();
  return free;
}

const INTERFACE_ITEM OC_Probe::sInterfaces[] = {
    InterfaceEntry<OC_Probe, OC_Gen_Probe, I_Connectable>(),
    InterfaceEntry<OC_Probe, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_Probe, OC_Gen_Probe, I_Probe>(),
    kInterfaceEnd,
};

// Both stubs bring an I_Connectable part; the table names the one under OC_Gen_Probe, so queries
// for that interface reach the first stub.
const INTERFACE_ITEM OC_ProbePair::sInterfaces[] = {
    InterfaceEntry<OC_ProbePair, OC_Gen_Probe, I_Connectable>(),
    InterfaceEntry<OC_ProbePair, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_ProbePair, OC_Gen_Probe, I_Probe>(),
    InterfaceEntry<OC_ProbePair, OC_Gen_ProbeExtra, I_ProbeExtra>(),
    kInterfaceEnd,
};

const INTERFACE_ITEM OC_UnlinkedProbe::sInterfaces[] = {
    InterfaceEntry<OC_UnlinkedProbe, OC_Gen_Probe, I_Probe>(),
    kInterfaceEnd,
};

// Each stub has its own OC_Connectable_Imp, so both must be written or their calls would go to
// different handles. The qualified calls bypass virtual dispatch, which would re-enter this
// override endlessly.
void OC_ProbePair::put_RemoteID(uint64_t inRemoteID) {
  static_cast<OC_Gen_Probe*>(this)->OC_Connectable_Imp::put_RemoteID(inRemoteID);
  static_cast<OC_Gen_ProbeExtra*>(this)->OC_Connectable_Imp::put_RemoteID(inRemoteID);
}

void OC_ProbePair::put_Connection(smart_ptr<I_Connection> inConnection) {
  // The first part gets a copy; moving here would leave the second with a null connection.
  static_cast<OC_Gen_Probe*>(this)->OC_Connectable_Imp::put_Connection(inConnection);
  static_cast<OC_Gen_ProbeExtra*>(this)->OC_Connectable_Imp::put_Connection(
      std::move(inConnection));
}

// One log serves the whole process and its count is not reset here, so tests compare against an
// earlier value.
MakerLog& Makers() {
  static MakerLog sLog;
  return sLog;
}

smart_ptr<I_Probe> MakeProbeProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection) {
  ++Makers().made;
  // Runs after the count rises but before the proxy exists.
  if (Makers().beforeBinding) Makers().beforeBinding();
  return MakeProxy<OC_Probe, I_Probe>(inHandle, std::move(inConnection));
}

smart_ptr<I_Probe> MakeKindProbeProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                                      int16_t inKind) {
  ++Makers().made;
  Makers().lastKind = inKind;
  if (inKind == 2) return MakeProxy<OC_ProbePair, I_Probe>(inHandle, std::move(inConnection));
  return MakeProxy<OC_Probe, I_Probe>(inHandle, std::move(inConnection));
}

// Null or any other class gives 0, the same as a probe never refreshed.
uint32_t RefreshesOf(I_Probe* inProbe) {
  if (auto* single = dynamic_cast<OC_Probe*>(inProbe)) return single->Refreshes();
  if (auto* pair = dynamic_cast<OC_ProbePair*>(inProbe)) return pair->Refreshes();
  return 0;
}

}  // namespace zel::test
