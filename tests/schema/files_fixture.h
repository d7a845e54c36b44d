// What the file-operation tests stand on: a peer of a chosen level that answers remote calls
// from its method table and plays file exchanges from its transfer scripts, the table and
// database stubs on it, the client's files in a folder of the test's own, and spies that tell
// whether the connection lock was free for other threads when the file was written or the
// record count given.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/Location.h"
#include "runtime/rows/RecordBuffer.h"
#include "tests/peer/method_table.h"
#include "tests/peer/session_peer.h"
#include "tests/peer/transfer_peer.h"
#include "tests/schema/schema_fixture.h"
#include "tests/support/spy_location.h"
#include "tests/support/temp_folder.h"

namespace zel::test {

// The levels where the form of a file changes: inside the request or reply below 850, the
// first chunk protocol from 850 to 870, the second from 871; a request names its file's path
// from 872.
inline constexpr uint16_t kLevels[] = {849, 850, 870, 871, 872};

// The client's bare answer frame in an exchange (79 acknowledges or is ready, 87 refuses):
// header and trailer, target 0, version 0x300.
peer::Bytes AnswerFrame(uint32_t inCommand);

// A String in single-byte form: u32 length, form byte 1, the text; and in UTF-16 form, as a
// path the tests' locations hold travels: u32 length, form byte 0, each unit low byte first
// (ASCII text only).
peer::Bytes StrA(const std::string& inText);
peer::Bytes StrW(const std::string& inText);
peer::Bytes operator+(peer::Bytes inFirst, const peer::Bytes& inSecond);

// A small file the tests send up.
inline const peer::Bytes kLoaded = {'l', 'o', 'a', 'd'};
// The one chunk the client sends of kLoaded.
inline const peer::Bytes kLoadedChunk = {0xF2, 0xF2, 0xF2, 0xF2,  // plain frame
                                         0x00, 0x00, 0x00, 0x2E,  // 46 bytes
                                         0x03, 0x00,              // version 0x300
                                         0x00, 0x00, 0x00, 0x00,  // target 0
                                         0x00, 0x00, 0x00, 0x0F,  // chunk
                                         0x00, 0x00,              // reserved
                                         0x00, 0x03,              // three parameters
                                         0x00, 0x00, 0x00, 0x10,  // payload 16
                                         0x00, 0x00, 0x00, 0x04,  // u32 4 bytes
                                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // none to come
                                         'l', 'o', 'a', 'd',
                                         0xF4, 0xF4, 0xF4, 0xF4};  // trailer

// A record buffer that keeps only its count, and notes whether the lock was held for the
// calling thread alone when the count was given.
class SpyRecords final : public RecordBuffer_Imp {
 public:
  SpyRecords(uint32_t inRecordCount, smart_ptr<I_Connection> inConnection)
      : RecordBuffer_Imp(0, nullptr, inRecordCount, std::move(inConnection), 0) {}
  void put_Fields(smart_ptr<FieldList>) override {}
  bool First() override { return false; }
  bool Last() override { return false; }
  bool Next() override { return false; }
  bool Prev() override { return false; }
  bool GoToRecord(uint32_t) override { return false; }
  void put_RecordCount(uint32_t inCount) override;

  std::string mLockWhenCounted;  // "free", "held" or "" when no count was given

 private:
  ~SpyRecords() override = default;
};

class FilesTest : public TempFolderTest {
 protected:
  static constexpr uint64_t kTable = 0x51;
  static constexpr uint64_t kDatabase = 0x61;

  void TearDown() override;

  // A fresh peer of the level and a connection to it; the earlier ones are closed.
  void Open(uint16_t inServerVersion);
  uint16_t Level() const { return mLevel; }
  // Whether the level carries the file inside the request or the reply.
  bool Whole() const { return mLevel < 850; }
  // The transfer script's protocol for the level (from 850).
  peer::TransferScript::Form Protocol() const {
    return mLevel < 871 ? peer::TransferScript::Form::kChunks : peer::TransferScript::Form::kChunks2;
  }

  smart_ptr<I_Table> Table();
  smart_ptr<I_Database> Database();
  static const OC_Gen_Table& TablePart(const smart_ptr<I_Table>& inTable);
  static const OC_Gen_Database& DatabasePart(const smart_ptr<I_Database>& inDatabase);

  // A location in the test's folder, and one that spies on the lock.
  smart_ptr<I_Location> File(const std::string& inName) const { return At(inName); }
  smart_ptr<SpyLocation> Spy(const std::string& inName) const;
  std::string PathOf(const std::string& inName) const { return (mFolder / inName).string(); }
  void WriteFile(const std::string& inName, const peer::Bytes& inBytes) const {
    Put(inName, std::string(inBytes.begin(), inBytes.end()));
  }
  bool Exists(const std::string& inName) const { return std::filesystem::exists(mFolder / inName); }

  // The method table answers the method on the handle with these parameters (after 79).
  void Answer(uint64_t inHandle, uint32_t inMethod, const peer::Bytes& inReply);
  // The transfer peer plays the script for requests with the method.
  void Script(uint32_t inMethod, peer::TransferScript inScript);
  // A script that takes a file up, or gives this file down in chunks of 3 bytes.
  peer::TransferScript Upload(const peer::Bytes& inFinalParams = {}) const;
  peer::TransferScript Download(const peer::Bytes& inFile,
                                const peer::Bytes& inFinalParams = {}) const;

  // Requests the method table answered, and exchanges the transfer peer played (each at most
  // once; waits a bounded time for the next one).
  std::vector<peer::Request> Requests() const { return mTable->Requests(); }
  peer::Exchange NextExchange();
  size_t ExchangeCount() const { return mTransfers->Exchanges(0, std::chrono::seconds(0)).size(); }
  // The client's frames of an exchange, as they went on the wire.
  static std::vector<peer::Bytes> WiresOf(const peer::Exchange& inExchange);

  // The method table was sent exactly these calls to the handle, in order.
  struct SentCall {
    uint32_t command;
    peer::Bytes params;
  };
  void ExpectSent(uint64_t inTarget, const std::vector<SentCall>& inCalls) const;
  // The next exchange, which must have played without a problem for a request to the handle
  // with these parameters.
  peer::Exchange NextExchangeFor(uint64_t inTarget, const peer::Bytes& inParams);

  // Whether another thread could take the connection lock now.
  bool LockFreeForOthers() const;

  std::unique_ptr<peer::MethodTable> mTable;
  std::unique_ptr<peer::TransferPeer> mTransfers;
  std::unique_ptr<peer::SessionPeer> mPeer;
  smart_ptr<I_Connection> mConnection;
  uint16_t mLevel = 0;
  size_t mExchangesSeen = 0;
};

}  // namespace zel::test
