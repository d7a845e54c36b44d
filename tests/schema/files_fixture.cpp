// The file-operation tests' fixture and spies.
#include "tests/schema/files_fixture.h"

#include "ostrana/Client.h"
#include "runtime/remote/ProxyMakers.h"

namespace zel::test {

// The fields add up to the stated length: 4 + 4 + 2 + 4 + 4 + 2 + 2 + 4 + 4 = 30. Only the low
// byte of the command is kept, so it must be below 256; 79 goes out as 0x4F.
peer::Bytes AnswerFrame(uint32_t inCommand) {
  return {0xF2, 0xF2, 0xF2, 0xF2,                     // plain frame
          0x00, 0x00, 0x00, 0x1E,                     // 30 bytes
          0x03, 0x00,                                 // version 0x300
          0x00, 0x00, 0x00, 0x00,                     // target 0
          0x00, 0x00, 0x00, static_cast<uint8_t>(inCommand),  // command
          0x00, 0x00,                                 // reserved
          0x00, 0x00,                                 // no parameters
          0x00, 0x00, 0x00, 0x00,                     // payload 0
          0xF4, 0xF4, 0xF4, 0xF4};                    // trailer
}

// The length goes high byte first: "kv" becomes 00 00 00 02, 01, 'k', 'v'. An empty text is the
// four zero bytes alone, with no form byte.
peer::Bytes StrA(const std::string& inText) {
  const auto n = static_cast<uint32_t>(inText.size());
  peer::Bytes bytes = {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                       static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
  if (n != 0) bytes.push_back(0x01);  // single-byte form
  bytes.insert(bytes.end(), inText.begin(), inText.end());
  return bytes;
}

// The length counts characters, not bytes, and goes high byte first although the units go low byte
// first: "ab" becomes 00 00 00 02, 00, 61 00 62 00.
peer::Bytes StrW(const std::string& inText) {
  const auto n = static_cast<uint32_t>(inText.size());
  peer::Bytes bytes = {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                       static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
  if (n != 0) bytes.push_back(0x00);  // UTF-16 form
  for (char c : inText) {
    bytes.push_back(static_cast<uint8_t>(c));
    bytes.push_back(0x00);
  }
  return bytes;
}

// The first operand is taken by value, so joining changes neither of the caller's buffers.
peer::Bytes operator+(peer::Bytes inFirst, const peer::Bytes& inSecond) {
  inFirst.insert(inFirst.end(), inSecond.begin(), inSecond.end());
  return inFirst;
}

// The base class stores the count first, then the lock is probed on the same call. A later count
// overwrites the state noted for an earlier one.
void SpyRecords::put_RecordCount(uint32_t inCount) {
  RecordBuffer_Imp::put_RecordCount(inCount);
  mLockWhenCounted = FreeForOtherThreads(Connection()->get_Mutex()) ? "free" : "held";
}

// The connection closes before the method table is asked for unexpected requests, so those sent
// while closing count too. Both pointers are null in a test that never called Open.
void FilesTest::TearDown() {
  if (mConnection) mConnection->Close(true);
  if (mTable) {
    EXPECT_EQ(mTable->Unexpected(), "");
  }
  TempFolderTest::TearDown();
}

// A test may call this once for each level. The earlier method table is checked here because it is
// replaced below and TearDown sees only the last one.
void FilesTest::Open(uint16_t inServerVersion) {
  if (mConnection) mConnection->Close(true);
  if (mTable) {
    EXPECT_EQ(mTable->Unexpected(), "");
  }
  // The old peer was started with handlers from mTable and mTransfers, so it goes before they are
  // replaced, and the connection goes before the peer.
  mConnection = nullptr;
  mPeer.reset();
  mLevel = inServerVersion;
  // The new transfer peer starts with no exchanges, so the index starts over with it.
  mExchangesSeen = 0;
  mTable = std::make_unique<peer::MethodTable>();
  mTransfers = std::make_unique<peer::TransferPeer>();
  peer::SessionSettings settings;
  settings.serverVersion = inServerVersion;
  mTable->Serve(settings);
  mPeer = peer::SessionPeer::Start(settings, {}, mTransfers->Handler());
  // A failed ASSERT leaves this method, not the test that called it, and mConnection is then still
  // null.
  ASSERT_TRUE(mPeer);
  mConnection = oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"),
                                          nullptr, mPeer->port(), 5);
  mConnection->Open();
}

smart_ptr<I_Table> FilesTest::Table() {
  return MakeProxy<TableProbe, I_Table>(kTable, mConnection);
}

smart_ptr<I_Database> FilesTest::Database() {
  return MakeProxy<DatabaseProbe, I_Database>(kDatabase, mConnection);
}

// The reference points into the table passed in and holds no count, so the table must stay alive
// while it is used.
const OC_Gen_Table& FilesTest::TablePart(const smart_ptr<I_Table>& inTable) {
  return *dynamic_cast<const OC_Gen_Table*>(inTable.get());
}

const OC_Gen_Database& FilesTest::DatabasePart(const smart_ptr<I_Database>& inDatabase) {
  return *dynamic_cast<const OC_Gen_Database*>(inDatabase.get());
}

// The spy watches the lock of the connection open now, so Open must come first, and a spy made
// before a later Open does not watch the new connection.
smart_ptr<SpyLocation> FilesTest::Spy(const std::string& inName) const {
  return smart_ptr<SpyLocation>(new SpyLocation(PathOf(inName), mConnection->get_Mutex()));
}

// The handler keeps a copy of the reply. With empty bytes it writes no parameters at all.
void FilesTest::Answer(uint64_t inHandle, uint32_t inMethod, const peer::Bytes& inReply) {
  mTable->On(inHandle, inMethod, [inReply](peer::ParamReader&, peer::ParamWriter& outReply) {
    if (!inReply.empty()) outReply.Raw(inReply);
  });
}

void FilesTest::Script(uint32_t inMethod, peer::TransferScript inScript) {
  mTransfers->Script(inMethod, std::move(inScript));
}

// The form is fixed from the level when the script is built: kChunks up to 870, kChunks2 from 871.
// Build it after the Open whose peer is to play it.
peer::TransferScript FilesTest::Upload(const peer::Bytes& inFinalParams) const {
  peer::TransferScript script;
  script.direction = peer::TransferScript::Direction::kUpload;
  script.form = Protocol();
  script.finalParams = inFinalParams;
  return script;
}

// With chunks of 3 bytes, a file of 7 comes down as 3, 3 and 1, so a short file already takes
// several frames.
peer::TransferScript FilesTest::Download(const peer::Bytes& inFile,
                                         const peer::Bytes& inFinalParams) const {
  peer::TransferScript script;
  script.direction = peer::TransferScript::Direction::kDownload;
  script.form = Protocol();
  script.file = inFile;
  script.chunkSize = 3;
  script.finalParams = inFinalParams;
  return script;
}

// With one exchange seen it asks for two and returns the second. If none comes in time it returns
// an empty exchange and leaves the index alone, so the next call waits for the same one.
peer::Exchange FilesTest::NextExchange() {
  const std::vector<peer::Exchange> exchanges = mTransfers->Exchanges(mExchangesSeen + 1);
  if (exchanges.size() <= mExchangesSeen) return {};
  return exchanges[mExchangesSeen++];
}

std::vector<peer::Bytes> FilesTest::WiresOf(const peer::Exchange& inExchange) {
  std::vector<peer::Bytes> wires;
  for (const peer::ClientFrame& frame : inExchange.frames) wires.push_back(frame.wire);
  return wires;
}

void FilesTest::ExpectSent(uint64_t inTarget, const std::vector<SentCall>& inCalls) const {
  const std::vector<peer::Request> requests = Requests();
  // The lengths must agree before the loop indexes both lists. The requests are those since the
  // last Open, so the caller has to name every one of them.
  ASSERT_EQ(requests.size(), inCalls.size());
  for (size_t i = 0; i < inCalls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(requests[i].command, inCalls[i].command);
    EXPECT_EQ(requests[i].target, inTarget);
    EXPECT_EQ(requests[i].params, inCalls[i].params);
  }
}

peer::Exchange FilesTest::NextExchangeFor(uint64_t inTarget, const peer::Bytes& inParams) {
  peer::Exchange exchange = NextExchange();
  // These are EXPECT checks because ASSERT can be used only in functions that return nothing.
  EXPECT_EQ(exchange.problem, "");
  EXPECT_EQ(exchange.request.target, inTarget);
  EXPECT_EQ(exchange.request.params, inParams);
  return exchange;
}

// A thread that holds the lock can take it again, so a try on the calling thread would succeed
// even while others are kept out.
bool FilesTest::LockFreeForOthers() const { return FreeForOtherThreads(mConnection->get_Mutex()); }

}  // namespace zel::test
