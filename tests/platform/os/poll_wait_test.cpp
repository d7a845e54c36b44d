// The two socket waits (one socket with WaitSocket, several with WaitReadable) on a socket
// pair: a byte waiting makes them ready, and signals arriving during an empty wait do not end it.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "platform/os/PollWait.h"
#include "platform/os/Socket.h"

namespace zel::os {
namespace {

enum class Result { kReady, kTimedOut, kFailed };

struct WaitCase {
  const char* name;
  std::function<Result(int inSocket, int inTimeoutMs)> wait;
  friend void PrintTo(const WaitCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};

Result OneSocket(int inSocket, int inTimeoutMs) {
  Readiness ready;
  const int result = WaitSocket(static_cast<SocketHandle>(inSocket), kWaitRead, inTimeoutMs, &ready);
  if (result < 0) return Result::kFailed;
  return result == 0 ? Result::kTimedOut : (ready.mReadable ? Result::kReady : Result::kFailed);
}

// The socket among others that take no part.
Result SeveralSockets(int inSocket, int inTimeoutMs) {
  ReadWait waits[] = {{-1, false}, {inSocket, false}, {-1, false}};
  int error = 0;
  switch (WaitReadable(waits, 3, inTimeoutMs, error)) {
    case WaitOutcome::kReady:
      return waits[1].mReady && !waits[0].mReady && !waits[2].mReady ? Result::kReady : Result::kFailed;
    case WaitOutcome::kTimedOut:
      return Result::kTimedOut;
    case WaitOutcome::kFailed:
      break;
  }
  return Result::kFailed;
}

const WaitCase kWaits[] = {{"WaitSocket", &OneSocket}, {"WaitReadable", &SeveralSockets}};

class SocketWait : public ::testing::TestWithParam<WaitCase> {
 protected:
  void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, mPair), 0); }
  void TearDown() override {
    close(mPair[0]);
    close(mPair[1]);
  }
  int mPair[2] = {-1, -1};
};

TEST_P(SocketWait, AWaitingByteMakesTheSocketReady) {
  ASSERT_EQ(write(mPair[1], "x", 1), 1);
  EXPECT_EQ(GetParam().wait(mPair[0], 5000), Result::kReady);
}

void Ignore(int) {}

// A second thread signals the waiting one every 2 ms until the wait ends (at most for 5 s).
TEST_P(SocketWait, SignalsDoNotEndTheWaitEarly) {
  struct sigaction quiet {};
  quiet.sa_handler = &Ignore;
  struct sigaction previous {};
  ASSERT_EQ(sigaction(SIGUSR1, &quiet, &previous), 0);
  const pthread_t waiter = pthread_self();
  std::atomic<bool> done{false};
  std::thread signaller([&] {
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < stop) {
      pthread_kill(waiter, SIGUSR1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  const Result result = GetParam().wait(mPair[0], 100);
  done = true;
  signaller.join();
  sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_EQ(result, Result::kTimedOut);
}

INSTANTIATE_TEST_SUITE_P(Poll, SocketWait, ::testing::ValuesIn(kWaits),
                         [](const ::testing::TestParamInfo<WaitCase>& inInfo) { return std::string(inInfo.param.name); });

}  // namespace
}  // namespace zel::os
