// The test proxies' tables, makers, lock probe and file transfer.
#include "tests/runtime/proxy/probe_proxies.h"

#include <future>
#include <vector>

namespace zel::test {

bool FreeForOtherThreads(Thread_Mutex_Win* inLock) {
  return std::async(std::launch::async,
                    [inLock] {
                      if (!inLock->TryEnter()) return false;
                      inLock->Leave();
                      return true;
                    })
      .get();
}

bool LockFreeWhileRead::Read(const zel::ReplyOf& inReply) {
  const bool free = FreeForOtherThreads(ConnectionLockOf(inReply.mPart.Connection().get()));
  inReply.mPacket.ReadU32();
  return free;
}

// Each chunk arrives as a frame of u32 n, u64 bytes still to come and n bytes, and is
// acknowledged with an empty frame of code 79 to target 0 at level 0x300.
uint32_t OC_Gen_Probe::Download(uint32_t inChunks) {
  const auto receiveChunks = [inChunks](const TransferStreams& inStreams) {
    for (uint32_t i = 0; i < inChunks; ++i) {
      PacketRcv chunk(inStreams.mInput, &inStreams.mConnection);
      chunk.Receive();
      std::vector<uint8_t> bytes(chunk.ReadU32());
      chunk.ReadU64();
      chunk.ReadBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
      PacketSnd ack(inStreams.mOutput, 0, kReplyOk, nullptr, inStreams.mCompressor, 0x300,
                    inStreams.mWideIds);
      ack.Send();
    }
  };
  return CallWithTransfer<uint32_t>(this, probe::kDownload, receiveChunks, inChunks);
}

const INTERFACE_ITEM OC_Probe::sInterfaces[] = {
    InterfaceEntry<OC_Probe, OC_Gen_Probe, I_Connectable>(),
    InterfaceEntry<OC_Probe, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_Probe, OC_Gen_Probe, I_Probe>(),
    kInterfaceEnd,
};

const INTERFACE_ITEM OC_ProbePair::sInterfaces[] = {
    InterfaceEntry<OC_ProbePair, OC_Gen_Probe, I_Connectable>(),
    InterfaceEntry<OC_ProbePair, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<OC_ProbePair, OC_Gen_Probe, I_Probe>(),
    InterfaceEntry<OC_ProbePair, OC_Gen_ProbeExtra, I_ProbeExtra>(),
    kInterfaceEnd,
};

void OC_ProbePair::put_RemoteID(uint64_t inRemoteID) {
  static_cast<OC_Gen_Probe*>(this)->OC_Connectable_Imp::put_RemoteID(inRemoteID);
  static_cast<OC_Gen_ProbeExtra*>(this)->OC_Connectable_Imp::put_RemoteID(inRemoteID);
}

void OC_ProbePair::put_Connection(smart_ptr<I_Connection> inConnection) {
  static_cast<OC_Gen_Probe*>(this)->OC_Connectable_Imp::put_Connection(inConnection);
  static_cast<OC_Gen_ProbeExtra*>(this)->OC_Connectable_Imp::put_Connection(
      std::move(inConnection));
}

MakerLog& Makers() {
  static MakerLog sLog;
  return sLog;
}

smart_ptr<I_Probe> MakeProbeProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection) {
  ++Makers().made;
  return MakeProxy<OC_Probe, I_Probe>(inHandle, std::move(inConnection));
}

smart_ptr<I_Probe> MakeKindProbeProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection,
                                      int16_t inKind) {
  ++Makers().made;
  Makers().lastKind = inKind;
  if (inKind == 2) return MakeProxy<OC_ProbePair, I_Probe>(inHandle, std::move(inConnection));
  return MakeProxy<OC_Probe, I_Probe>(inHandle, std::move(inConnection));
}

uint32_t RefreshesOf(I_Probe* inProbe) {
  if (auto* single = dynamic_cast<OC_Probe*>(inProbe)) return single->Refreshes();
  if (auto* pair = dynamic_cast<OC_ProbePair*>(inProbe)) return pair->Refreshes();
  return 0;
}

}  // namespace zel::test
