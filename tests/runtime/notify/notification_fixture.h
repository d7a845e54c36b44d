// A connection that wants notifications, against the session peer and the notification peer
// on loopback, for the notification tests.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ostrana/Client.h"
#include "platform/connection/I_NotificationCenter.h"
#include "platform/records/Notification.h"
#include "platform/records/NotificationQueue.h"
#include "runtime/errors/Errors.h"
#include "tests/peer/notification_peer.h"
#include "tests/peer/session_peer.h"
#include "tests/support/error_code.h"

namespace zel::test {

inline constexpr uint64_t kConnectionId = 0x1234;
inline constexpr uint64_t kCenterHandle = 0xC0DE;  // named by the reply to system method 18

// A frame of code 84 carrying one notification.
inline peer::Bytes One(uint32_t inCode, const char* inSource, const char* inText) {
  return peer::OneNotificationFrame(kConnectionId, {inCode, inSource, inText});
}

class NotificationTest : public ::testing::Test {
 protected:

  // Starts the notification peer, then a session peer whose login reply names its port and
  // which answers system method 18 with kCenterHandle; returns a connection to the session
  // that asked for notifications, not yet open, with the time-out given.
  smart_ptr<I_Connection> Connect(peer::NotificationSettings inChannel,
                                  peer::SessionSettings inSession = {},
                                  uint16_t inTimeoutSeconds = 5);

  // Takes inCount notifications out of the connection's queue, waiting a bounded time for
  // each; fewer when they do not come.
  static std::vector<smart_ptr<Notification>> Take(I_Connection& inConnection, size_t inCount);

  // Runs the call on a thread of its own; false when it has not returned within the bound
  // (the thread is then left to the process).
  static bool ReturnsWithinBound(std::function<void()> inCall);

  std::unique_ptr<peer::NotificationPeer> mChannel;
  std::unique_ptr<peer::SessionPeer> mSession;
};

// The notification's code, source and text, as one line.
std::string Describe(const Notification& inNotification);

}  // namespace zel::test
