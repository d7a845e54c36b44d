// The notification tests' fixture.
#include "tests/runtime/notify/notification_fixture.h"

#include <future>
#include <thread>

namespace zel::test {

namespace {

// Limits a single wait, not a whole test: Take grants it anew for each notification.
constexpr std::chrono::seconds kBound{10};

}  // namespace

smart_ptr<I_Connection> NotificationTest::Connect(peer::NotificationSettings inChannel,
                                                  peer::SessionSettings inSession,
                                                  uint16_t inTimeoutSeconds) {
  // Copied before inChannel is moved from on the next line; both peers must use the same id.
  inSession.connectionId = inChannel.connectionId;
  // The channel's peer starts first because the session's peer has to be given its port.
  mChannel = peer::NotificationPeer::Start(std::move(inChannel));
  if (!mChannel) return nullptr;
  inSession.notificationPort = mChannel->port();
  // A reply scripted by the test itself is kept.
  if (inSession.replies.count(peer::kCreateCenter) == 0) {
    peer::ScriptedReply center;
    center.target = kCenterHandle;
    inSession.replies[peer::kCreateCenter] = center;
  }
  mSession = peer::SessionPeer::Start(std::move(inSession));
  if (!mSession) return nullptr;
  smart_ptr<I_Connection> connection = oclient::CreateConnection(
      String("127.0.0.1"), String("demo"), String("demo"), nullptr, mSession->port(), inTimeoutSeconds);
  connection->UseNotifications();
  return connection;
}

// Returns fewer than inCount when a wait runs out, so callers check the size before they index the
// result.
std::vector<smart_ptr<Notification>> NotificationTest::Take(I_Connection& inConnection, size_t inCount) {
  smart_ptr<NotificationQueue> queue = inConnection.GetNotificationQueue();
  std::vector<smart_ptr<Notification>> taken;
  while (taken.size() < inCount) {
    smart_ptr<Notification> next = queue->WaitNotification(kBound);
    if (!next) break;
    taken.push_back(std::move(next));
  }
  return taken;
}

bool NotificationTest::ReturnsWithinBound(std::function<void()> inCall) {
  std::packaged_task<void()> task(std::move(inCall));
  std::future<void> done = task.get_future();
  std::thread runner(std::move(task));
  if (done.wait_for(kBound) != std::future_status::ready) {
    // Joining would hang along with the call, and destroying a thread that is still joinable ends
    // the program.
    runner.detach();
    return false;
  }
  // The join comes before get, which may throw: unwinding past a joinable thread would end the
  // program.
  runner.join();
  done.get();  // an exception of the call passes to the test
  return true;
}

std::string Describe(const Notification& inNotification) {
  return std::to_string(inNotification.get_Code()) + " " + inNotification.get_Source().toUtf8() +
         ": " + inNotification.get_Text().toUtf8();
}

}  // namespace zel::test
