// The channel on its own, against the notification port of the peer: a Close that comes
// between the channel's Open and its Start (a closer racing Open) leaves no thread behind, so
// the next session still opens a channel of its own.
#include <gtest/gtest.h>

#include "runtime/notify/NotificationCenter.h"
#include "runtime/notify/NotificationChannel.h"
#include "tests/peer/notification_peer.h"

namespace zel::test {
namespace {

TEST(NotificationChannelAlone, AStartAfterACloseStartsNoThread) {
  std::unique_ptr<peer::NotificationPeer> port =
      peer::NotificationPeer::Start({.connections = 2});
  ASSERT_TRUE(port);
  const NotificationChannel::Target target{"127.0.0.1", port->port(), 5, false};
  const NotificationChannel::Session session{0x1234, 0x378, false};

  NotificationChannel channel;
  ASSERT_TRUE(channel.Open(target, session));
  channel.Close(false);  // the racing closer
  channel.Start(nullptr);
  EXPECT_FALSE(channel.IsRunning());
  EXPECT_FALSE(channel.IsOpen());

  // The next session's channel opens, runs and closes as usual.
  ASSERT_TRUE(channel.Open(target, session));
  channel.Start(nullptr);
  EXPECT_TRUE(channel.IsRunning());
  channel.Close(false);
  EXPECT_FALSE(channel.IsRunning());
  EXPECT_EQ(port->Log(4), (std::vector<std::string>{"channel 0x378 0x1234", "closed",
                                                    "channel 0x378 0x1234", "closed"}));
}

}  // namespace
}  // namespace zel::test
