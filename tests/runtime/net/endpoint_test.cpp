// The plain endpoint against the test peer: exact receives, whole sends, close, time-out
// options, copies and waking a blocked receive.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "platform/os/ErrorCodes.h"
#include "runtime/errors/Errors.h"
#include "runtime/net/SOCK_Stream.h"
#include "tests/peer/peer_server.h"
#include "tests/peer/raw_client.h"
#include "tests/runtime/net/net_test_support.h"

namespace zel {
namespace {

using peer::Bytes;
using peer::Conversation;
using peer::PeerServer;

void WaitForClientToClose(Conversation& ioConversation) { ioConversation.ReadUntilClosed(); }

TEST(PlainEndpoint, ReceiveReturnsWhatArrivedBeforeThePeerClosed) {
  PeerServer server([](Conversation& c) {
    c.Send({0x01, 0x02, 0x03});
    c.Close();
  });
  SOCK_Stream endpoint(0, nullptr);
  ASSERT_TRUE(nettest::Connect(endpoint, server.port()));
  uint8_t buffer[8] = {};
  EXPECT_EQ(endpoint.recv_n(buffer, 8, 0, nullptr), 3);
  EXPECT_EQ(Bytes(buffer, buffer + 3), (Bytes{0x01, 0x02, 0x03}));
  EXPECT_EQ(server.Finish(), "");
}

TEST(PlainEndpoint, ReceiveOfNoBytesReturnsTheLengthWithoutReading) {
  SOCK_Stream endpoint(0, nullptr);  // no socket: any receive would fail with -1
  uint8_t buffer[1];
  EXPECT_EQ(endpoint.recv_n(buffer, 0, 0, nullptr), 0);
  EXPECT_EQ(endpoint.recv_n(buffer, -3, 0, nullptr), -3);
}

TEST(PlainEndpoint, SendWritesEveryByte) {
  constexpr size_t kSize = size_t{4} << 20;  // far beyond any socket buffer
  Bytes data(kSize);
  for (size_t i = 0; i < kSize; ++i) data[i] = static_cast<uint8_t>(i * 7);
  PeerServer server([](Conversation& c) { c.Read(kSize); });
  SOCK_Stream endpoint(0, nullptr);
  ASSERT_TRUE(nettest::Connect(endpoint, server.port()));
  unsigned sent = 0;
  EXPECT_EQ(endpoint.send_n(data.data(), static_cast<int>(kSize), 0, nullptr, &sent), static_cast<int>(kSize));
  EXPECT_EQ(sent, kSize);
  EXPECT_EQ(server.Finish(), "");
  EXPECT_EQ(server.received(0), data);
}

// Without MSG_NOSIGNAL the second send would end the test process with SIGPIPE.
TEST(PlainEndpoint, SendToAClosedPeerFailsWithoutSignal) {
  PeerServer server([](Conversation& c) { c.Close(); });
  SOCK_Stream endpoint(0, nullptr);
  ASSERT_TRUE(nettest::Connect(endpoint, server.port()));
  uint8_t byte = 0;
  ASSERT_EQ(endpoint.recv_n(&byte, 1, 0, nullptr), 0);  // the peer has closed
  const Bytes data(1024, 0x55);
  // The first send is taken and answered by a reset; a later one meets it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int result = 0;
  while (result != -1 && std::chrono::steady_clock::now() < deadline) {
    result = endpoint.send_n(data.data(), static_cast<int>(data.size()), 0, nullptr, nullptr);
    if (result != -1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(result, -1);
  EXPECT_EQ(os::WSAGetLastError(), os::kWSAECONNRESET);
  EXPECT_EQ(server.Finish(), "");
}

TEST(PlainEndpoint, CloseClosesOnceAndForgetsTheSocket) {
  PeerServer server(&WaitForClientToClose);
  SOCK_Stream endpoint(0, nullptr);
  ASSERT_TRUE(nettest::Connect(endpoint, server.port()));
  endpoint.close(false);
  EXPECT_EQ(endpoint.get_handle(), 0xFFFFFFFFu);
  EXPECT_EQ(server.Finish(), "");  // the peer saw the close
  EXPECT_NO_THROW(endpoint.close(false));
  EXPECT_NO_THROW(endpoint.close(true));
}

TEST(PlainEndpoint, CloseWithoutSocketDoesNothing) {
  SOCK_Stream unconnected(0, nullptr);
  EXPECT_NO_THROW(unconnected.close(false));
  SOCK_Stream none(0, reinterpret_cast<void*>(os::kInvalidSocket));
  EXPECT_NO_THROW(none.close(false));
}

// Linger fails on a descriptor that is no socket; the descriptor is closed all the same.
TEST(PlainEndpoint, FailedLingerRaisesAfterClosing) {
  const int fd = peer::OpenNonSocketDescriptor();
  ASSERT_GE(fd, 0);
  SOCK_Stream endpoint(0, reinterpret_cast<void*>(static_cast<uintptr_t>(fd)));
  EXPECT_EQ(nettest::RaisedBy<xStreamError>([&] { endpoint.close(false); }), (nettest::Raised{err::kLinger, ""}));
  EXPECT_EQ(endpoint.get_handle(), 0xFFFFFFFFu);
  EXPECT_FALSE(peer::IsDescriptorOpen(fd));
}

TEST(PlainEndpoint, DestructorClosesAnOpenSocket) {
  PeerServer server(&WaitForClientToClose);
  {
    SOCK_Stream endpoint(0, nullptr);
    ASSERT_TRUE(nettest::Connect(endpoint, server.port()));
  }
  EXPECT_EQ(server.Finish(), "");
}

TEST(PlainEndpoint, TimeoutOptionsInWholeSeconds) {
  PeerServer server(&WaitForClientToClose);
  SOCK_Stream endpoint(0, nullptr);
  ASSERT_TRUE(nettest::Connect(endpoint, server.port()));
  unsigned seconds = 99;
  ASSERT_EQ(os::SetTimeoutOption(endpoint.socket_handle(), os::TimeoutOption::kReceive, 2500), 0);
  EXPECT_EQ(endpoint.get_recv_timeout(seconds), 0);
  EXPECT_EQ(seconds, 2u);  // 2500 ms, truncated
  EXPECT_EQ(endpoint.set_send_timeout(7), 0);
  EXPECT_EQ(endpoint.get_send_timeout(seconds), 0);
  EXPECT_EQ(seconds, 7u);
  endpoint.close(false);
  EXPECT_EQ(server.Finish(), "");
}

TEST(PlainEndpoint, TimeoutOptionWithoutSocketRaisesTheSocketError) {
  SOCK_Stream endpoint(0, nullptr);
  unsigned seconds = 0;
  EXPECT_EQ(nettest::RaisedBy<xExternalError>([&] { endpoint.get_recv_timeout(seconds); }),
            (nettest::Raised{static_cast<uint32_t>(os::kWSAEBADF), ""}));
}

// A copy owns its own descriptor on the same connection: closing one leaves the other working.
TEST(PlainEndpoint, CopyHasItsOwnHandleOnTheSameConnection) {
  PeerServer server([](Conversation& c) {
    c.Expect({0x01});
    c.Expect({0x02});
  });
  SOCK_Stream original(3, nullptr);
  ASSERT_TRUE(nettest::Connect(original, server.port()));
  {
    SOCK_Stream copy(original);
    EXPECT_NE(copy.get_handle(), original.get_handle());
    ASSERT_NE(copy.timeout(), nullptr);
    EXPECT_NE(copy.timeout(), original.timeout());
    EXPECT_EQ(copy.timeout()->sec(), 3u);
    const uint8_t one = 0x01;
    EXPECT_EQ(copy.send_n(&one, 1, 0, nullptr, nullptr), 1);
  }
  const uint8_t two = 0x02;
  EXPECT_EQ(original.send_n(&two, 1, 0, nullptr, nullptr), 1);
  EXPECT_EQ(server.Finish(), "");
  original.close(false);
}

// The way to stop a thread blocked in a receive: interrupt, join, then close.
TEST(PlainEndpoint, InterruptWakesABlockedReceive) {
  PeerServer server([](Conversation& c) { c.Stall(); });
  SOCK_Stream endpoint(0, nullptr);
  ASSERT_TRUE(nettest::Connect(endpoint, server.port()));
  auto reader = std::async(std::launch::async, [&endpoint] {
    uint8_t buffer[4];
    return endpoint.recv_n(buffer, 4, 0, nullptr);
  });
  EXPECT_EQ(endpoint.interrupt(), 0);
  ASSERT_EQ(reader.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(reader.get(), 0);
  endpoint.close(false);
  EXPECT_EQ(server.Finish(), "");
}

}  // namespace
}  // namespace zel
