// The readers of the link and key-value replies: handles resolved through the registry or the
// link and key-value makers by the kind that follows them (every kind a server may send), the
// table and field index of a link on values, row sets, u32 lists, value records, names and
// diagnosis reports. The server is a loopback peer that plays a fixed opening, then sends the
// input.
//
// Input: u8 link kind (taken as an i16), u8 key-value kind (taken as an i8, widened), u8
// operation count n (at most 15), n operations (u8 each, by its value modulo 10: a table of
// the link, a store of the link by index, a new store of the link, a row set of the link's
// second interface, the link's name, its diagnosis without a report, the field of a link on
// values, the store's u32 list, a value of the store, the store's owner), then the frames the
// server sends: the replies to the maker's requests (a link of kind 0 asks whether it is
// nullable) and to the operations' requests.
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor).
// - Making the link and the store, and every operation, either returns or raises a library
//   error, and leaves the connection lock free.
// - A store the maker or an operation gives answers I_KeyValue, and a link I_Link.
#include <cstdint>

#include "fuzz/support/fuzz_support.h"
#include "platform/connection/I_Connection.h"
#include "platform/errors/xException.h"
#include "schema/OC_KeyValue.h"
#include "schema/OC_Link.h"
#include "schema/SchemaMakers.h"

namespace {

// This thread holds no level of the connection lock (a level another thread holds is not
// this oracle's business).
void CheckLockFree(zel::I_Connection& inConnection) {
  zel::Thread_Mutex_Win* lock = inConnection.get_Mutex();
  if (lock == nullptr || !lock->TryEnter()) return;
  const bool free = lock->Depth() == 1;
  lock->Leave();
  zel::fuzz::Check(free, "the connection lock is left free");
}

}  // namespace

static int TestOne(const uint8_t* inData, size_t inSize) {
  using namespace zel;
  fuzz::Input input(inData, inSize);
  const auto linkKind = static_cast<int16_t>(static_cast<int8_t>(input.U8()));
  const auto storeKind = static_cast<int32_t>(static_cast<int8_t>(input.U8()));
  const std::span<const uint8_t> operations = input.Take(input.U8() % 16);
  const std::span<const uint8_t> rest = input.Rest();

  static fuzz::LoopbackPeer peer;
  {
    smart_ptr<I_Connection> connection = fuzz::OpenThrough(peer, fuzz::OpeningFor(0x378), rest);
    if (connection) {
      smart_ptr<I_Link> link;
      smart_ptr<I_KeyValue> store;
      fuzz::Survives([&] { link = MakeLinkProxy(0x73, connection, linkKind); });
      CheckLockFree(*connection);
      fuzz::Survives([&] { store = MakeKeyValueProxy(0x72, connection, storeKind); });
      CheckLockFree(*connection);
      const auto CheckStore = [](const smart_ptr<I_KeyValue>& inStore) {
        fuzz::Check(!inStore || inStore->QueryInterface(I_KeyValue::kInterfaceId) != nullptr,
                    "a store answers I_KeyValue");
      };
      CheckStore(store);
      for (const uint8_t operation : operations) {
        fuzz::Survives([&] {
          switch (operation % 10) {
            case 0: if (link) link->get_Table(1); break;
            case 1: if (link) CheckStore(link->get_KeyValue(uint32_t{1})); break;
            case 2: if (link) CheckStore(link->CreateKeyValue(String("k"), 1)); break;
            case 3:
              if (link) static_cast<I_Link2*>(link->QueryInterface(I_Link2::kInterfaceId))->FindRecords15();
              break;
            case 4: if (link) link->get_Name(); break;
            case 5: if (link) link->Diagnose(smart_ptr<I_Location>(), 1); break;
            case 6:
              if (link) {
                if (auto* onValues = static_cast<I_LinkOnValues*>(
                        link->QueryInterface(I_LinkOnValues::kInterfaceId))) {
                  onValues->get_Field5(1);
                }
              }
              break;
            case 7: if (store) store->get_Property19(); break;
            case 8: if (store) store->GetValue(String("k")); break;
            default:
              if (!store) break;
              if (auto* forLink = static_cast<I_KeyValue_ForLink*>(
                      store->QueryInterface(I_KeyValue_ForLink::kInterfaceId))) {
                smart_ptr<I_Link> owner = forLink->get_Link();
                fuzz::Check(!owner || owner->QueryInterface(I_Link::kInterfaceId) != nullptr,
                            "a link answers I_Link");
              } else if (auto* forTable = static_cast<I_KeyValue_ForTable*>(
                             store->QueryInterface(I_KeyValue_ForTable::kInterfaceId))) {
                forTable->get_Table();
              } else {
                store->Diagnose(smart_ptr<I_OStream>(), 2);
              }
              break;
          }
        });
        CheckLockFree(*connection);
      }
      store = nullptr;
      link = nullptr;
      connection->Close(false);
    }
  }
  peer.Finish();
  return 0;
}

// Every input: the largest allocation it caused is held to the bytes it sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::RunBounded(TestOne, inData, inSize);
}
