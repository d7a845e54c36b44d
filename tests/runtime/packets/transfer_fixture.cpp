// The file-transfer tests' fixture.
#include "tests/runtime/packets/transfer_fixture.h"

#include "runtime/packets/PacketSnd.h"

namespace zel::test {

// Gives the transfer tests their files, connections and expected frames. Open starts a peer from
// mSettings and connects to it, SendRequest begins a transfer, and NextExchange hands out what
// mTransfers recorded, one exchange per call, for ChunksOf and CommandsOf to condense. File
// contents come from a pattern that moves on by one every 251 bytes (byte 0 is 0, byte 251 is 1),
// so shifted or swapped blocks show up in a comparison.
peer::Bytes PatternBytes(size_t inCount) {
  peer::Bytes bytes(inCount);
  for (size_t i = 0; i < inCount; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + i / 251) % 251);
  return bytes;
}

void TransferTest::WriteFile(const std::string& inName, const peer::Bytes& inBytes) const {
  Put(inName, std::string(inBytes.begin(), inBytes.end()));
}

peer::Bytes TransferTest::ReadFile(const std::string& inName) const {
  const std::string contents = Contents(inName);
  return peer::Bytes(contents.begin(), contents.end());
}

bool TransferTest::Exists(const std::string& inName) const {
  return std::filesystem::exists(mFolder / inName);
}

peer::Bytes AnswerFrame(uint32_t inCommand, bool inWideIds) {
  peer::Bytes frame = {0xF2, 0xF2, 0xF2, 0xF2,             // plain frame
                       0x00, 0x00, 0x00, 0x1E,             // 30 bytes
                       0x03, 0x00,                         // version 0x300
                       0x00, 0x00, 0x00, 0x00,             // target 0
                       0x00, 0x00, 0x00, 0x00,             // command (below)
                       0x00, 0x00,                         // reserved
                       0x00, 0x00,                         // no parameters
                       0x00, 0x00, 0x00, 0x00,             // payload 0
                       0xF4, 0xF4, 0xF4, 0xF4};            // trailer
  // The command is big-endian at bytes 14 to 17 and only its low byte is set, so this fits
  // commands up to 255. It must be written before the insertion below moves it.
  frame[17] = static_cast<uint8_t>(inCommand);
  if (inWideIds) {
    frame[7] = 0x22;  // 34 bytes: the target takes 8
    // The target starts at byte 10; four more zeros there widen it from 4 to 8 bytes.
    frame.insert(frame.begin() + 10, {0x00, 0x00, 0x00, 0x00});
  }
  return frame;
}

smart_ptr<I_Connection> TransferTest::Open(uint16_t inServerVersion, bool inWideIds,
                                           const char* inEncoding, uint16_t inTimeoutSeconds,
                                           bool inTls) {
  mSettings.serverVersion = inServerVersion;
  // Stays set in mSettings, so later calls of Open in the same test greet with wide ids too.
  if (inWideIds) mSettings.greeting = peer::SessionSettings::Greeting::kWideId64;
  mPeer = peer::SessionPeer::Start(mSettings, {.tls = inTls, .port = 0}, mTransfers.Handler());
  // Callers assert on the result, since without a peer there is no port to connect to.
  if (!mPeer) return nullptr;
  mConnection = oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"),
                                          inEncoding, mPeer->port(), inTimeoutSeconds);
  // Has to come before Open, which makes the connection.
  if (inTls) mConnection->UseSSL();
  mConnection->Open();
  return mConnection;
}

void TransferTest::SendRequest(uint32_t inCommand) {
  MutexLock hold(*mConnection->get_Mutex());
  PacketSnd request(mConnection->get_OutputStream().get(), mConnection->get_ConnectionID64(),
                    inCommand, mConnection);
  request.Send();
}

peer::Exchange TransferTest::NextExchange() {
  const std::vector<peer::Exchange> exchanges = mTransfers.Exchanges(mExchangesSeen + 1);
  // Too few exchanges give an empty one and leave the counter alone, so the caller's comparisons
  // fail instead of reading past the end.
  if (exchanges.size() <= mExchangesSeen) return {};
  return exchanges[mExchangesSeen++];
}

std::vector<std::pair<uint32_t, uint64_t>> TransferTest::ChunksOf(const peer::Exchange& inExchange) {
  std::vector<std::pair<uint32_t, uint64_t>> chunks;
  for (const peer::ClientFrame& frame : inExchange.frames) {
    // Answer frames are passed over; the order of sending is kept.
    if (frame.command() == peer::kChunkFrame) chunks.emplace_back(frame.length, frame.stillToCome);
  }
  return chunks;
}

std::vector<uint32_t> TransferTest::CommandsOf(const peer::Exchange& inExchange) {
  std::vector<uint32_t> commands;
  for (const peer::ClientFrame& frame : inExchange.frames) commands.push_back(frame.command());
  return commands;
}

}  // namespace zel::test
