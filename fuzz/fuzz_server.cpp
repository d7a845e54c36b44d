// The readers of the server administration's replies: a database's information (bool found,
// then its name), a client's information (the client id by handle width) and Method31's
// out-record (bool, then a String and a bool).
//
// Input: u8 reader choice (0 database, 1 client, 2 record), u8 handle width (bit 0: 64-bit),
// then the reply's parameters.
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor).
// - A reader raises nothing but 0x82515; a failed record read leaves the record as it was.
// - An information proxy carries the asking proxy's handle and is nobody's registered proxy;
//   its slots answered on the client work without a connection, and a remote one is refused.
#include <cstdint>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "sql/OC_Server.h"
#include "tests/support/packet_pair.h"

namespace zel::fuzz {
namespace {

constexpr uint64_t kAsker = 0x1234;

void ReadInformation(I_PacketRcv& ioReply, bool inDatabase) {
  smart_ptr<osql::OC_Server> asker(new osql::OC_Server);
  asker->put_RemoteID(kAsker);
  const zel::ReplyOf reply{ioReply, *asker, 0};
  if (inDatabase) {
    smart_ptr<osql::I_DatabaseInfo> info;
    if (!Sound([&] { info = osql::DatabaseInfoReply::Read(reply); }, {err::kMalformedFrame})) {
      return;
    }
    if (!info) return;
    Check(ConnectablePartOf(info.get())->get_RemoteID() == kAsker, "the asker's handle");
    info->get_Name();
    info->Method9();
    Check(!Sound([&] { info->get_Short6(); }, {err::kFeature}), "no connection, no request");
    return;
  }
  smart_ptr<osql::I_ClientInfo> info;
  if (!Sound([&] { info = osql::ClientInfoReply::Read(reply); }, {err::kMalformedFrame})) return;
  if (!info) return;
  Check(ConnectablePartOf(info.get())->get_RemoteID() == kAsker, "the asker's handle");
  Check(info->get_ClientID() != 0, "client id 0 makes no proxy");
  info->Method10();
  Check(!Sound([&] { info->get_Short7(); }, {err::kFeature}), "no connection, no request");
}

void ReadRecord(I_PacketRcv& ioReply) {
  osql::ServerRecord31 record{String("before"), true};
  bool found = false;
  if (!Sound([&] { found = osql::ReadServerRecord31(ioReply, record); }, {err::kMalformedFrame}) ||
      !found) {
    Check(record.mString == String("before") && record.mBool, "the record is left as it was");
  }
}

}  // namespace
}  // namespace zel::fuzz

static int TestOne(const uint8_t* inData, size_t inSize) {
  using namespace zel;
  fuzz::Input input(inData, inSize);
  const uint8_t choice = input.U8() % 3;
  const bool wide = (input.U8() & 1) != 0;
  const std::span<const uint8_t> rest = input.Rest();
  const fuzz::Bytes params(rest.begin(), rest.end());
  test::ReplyOf reply(params, 0x378, wide);
  switch (choice) {
    case 0:
      fuzz::ReadInformation(*reply.get(), true);
      break;
    case 1:
      fuzz::ReadInformation(*reply.get(), false);
      break;
    default:
      fuzz::ReadRecord(*reply.get());
      break;
  }
  return 0;
}

// Every input: the largest allocation it caused is held to the bytes it sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::RunBounded(TestOne, inData, inSize);
}
