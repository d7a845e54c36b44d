// The opening of a connection (greeting, protocol level query, version text, login reply)
// against a loopback peer that sends the input, whatever the client asks.
//
// Input: the bytes the server sends, from its first.
//
// Oracle, beyond the sanitizers:
// - No allocation is far larger than the input (CheckAllocationsFor).
// - Open either returns or raises a library error (a server's error reply carries any code).
// - An Open that returns gives the greeting's connection id, never 0: the 32-bit id of the
//   first u32, or the u64 after 0x64646464; the greeting 0xDDDDDDDD never opens.
// - The peer's thread ends: the client closes its socket when the connection goes.
#include <cstdint>

#include "fuzz/support/fuzz_support.h"
#include "ostrana/Client.h"
#include "platform/errors/xException.h"

static int TestOne(const uint8_t* inData, size_t inSize) {
  using namespace zel;
  fuzz::StartLibrary();
  static fuzz::LoopbackPeer peer;
  peer.Serve(std::span<const uint8_t>(inData, inSize));
  uint64_t id = 0;
  bool opened = false;
  {
    smart_ptr<I_Connection> connection = oclient::CreateConnection(
        String("127.0.0.1"), String("demo"), String("demo"), nullptr, peer.port(), 5);
    try {
      id = connection->Open();
      opened = true;
    } catch (const xException&) {
    } catch (const std::exception& error) {
      fuzz::Check(false, error.what());
    }
    if (opened) connection->Close(false);
  }
  peer.Finish();
  if (!opened) return 0;

  fuzz::Input input(inData, inSize);
  const uint32_t greeting = input.U32();
  fuzz::Check(greeting != 0xDDDDDDDD, "a refusing greeting never opens");
  const uint64_t expected = greeting == 0x64646464 ? uint64_t{input.U32()} << 32 | input.U32() : greeting;
  fuzz::Check(id != 0 && id == expected, "Open gives the greeting's connection id");
  return 0;
}

// Every input: the largest allocation it caused is held to the bytes it sent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* inData, size_t inSize) {
  return zel::fuzz::RunBounded(TestOne, inData, inSize);
}
