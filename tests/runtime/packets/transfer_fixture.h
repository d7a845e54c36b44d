// A connection to the session peer whose transfer handler plays scripted file exchanges, a
// temporary folder for the client's files, and the frames the client is expected to answer with.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ostrana/Client.h"
#include "platform/connection/I_Connection.h"
#include "runtime/errors/Errors.h"
#include "runtime/packets/FileTransfer.h"
#include "tests/peer/session_peer.h"
#include "tests/peer/transfer_peer.h"
#include "tests/support/raised.h"
#include "tests/support/temp_folder.h"

namespace zel::test {

// Requests of the tests that carry a file up or down, as dumps and loads do.
inline constexpr uint32_t kSendsFile = 0x5EDF11E0;
inline constexpr uint32_t kFetchesFile = 0xFE7CF11E;

// The client's 79 / 87 / 69 of an exchange: a header and the trailer, target 0, version 0x300.
peer::Bytes AnswerFrame(uint32_t inCommand, bool inWideIds = false);

// inCount bytes of a pattern that does not repeat within a chunk.
peer::Bytes PatternBytes(size_t inCount);

class TransferTest : public TempFolderTest {
 protected:
  // The client's files, in the test's folder.
  void WriteFile(const std::string& inName, const peer::Bytes& inBytes) const;
  peer::Bytes ReadFile(const std::string& inName) const;
  bool Exists(const std::string& inName) const;
  std::string PathOf(const std::string& inName) const { return (mFolder / inName).string(); }

  // Opens a connection to a peer of that level that plays the scripts given so far.
  smart_ptr<I_Connection> Open(uint16_t inServerVersion, bool inWideIds = false,
                               const char* inEncoding = nullptr, uint16_t inTimeoutSeconds = 5,
                               bool inTls = false);
  // Sends a request with the command (no parameters) under the connection's lock.
  void SendRequest(uint32_t inCommand);

  // The next exchange the peer finished (waits for it, bounded); an empty one when none came.
  peer::Exchange NextExchange();

  // The chunks (length, still to come) and every other frame's command, in order.
  static std::vector<std::pair<uint32_t, uint64_t>> ChunksOf(const peer::Exchange& inExchange);
  static std::vector<uint32_t> CommandsOf(const peer::Exchange& inExchange);

  peer::TransferPeer mTransfers;
  peer::SessionSettings mSettings;
  std::unique_ptr<peer::SessionPeer> mPeer;
  smart_ptr<I_Connection> mConnection;
  size_t mExchangesSeen = 0;
};

}  // namespace zel::test
