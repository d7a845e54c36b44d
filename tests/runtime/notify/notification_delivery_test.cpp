// Notifications end to end: what the peer pushes on the notification socket reaches the
// connection's queue in order, acknowledged from level 888 only; frames of other codes and
// frames whose notifications cannot be read are dropped and the thread goes on.
#include <chrono>
#include <thread>

#include "runtime/connection/Connection.h"
#include "tests/runtime/notify/notification_fixture.h"

namespace zel::test {
namespace {

using Lines = std::vector<std::string>;
using peer::Bytes;

class NotificationDelivery : public NotificationTest {};

// All the notes go into one frame, so they share one acknowledgement: the list of three below
// expects 1, and so does the empty list.
Bytes List(std::vector<peer::Note> inNotes) {
  return peer::NotificationListFrame(kConnectionId, inNotes);
}

// A frame of code 85 whose count claims 1000 notifications and carries none.
Bytes ListCutShort() {
  // The frame is whole and only its contents fall short of the count, so the reader still finds
  // where the next frame starts. The case that uses it therefore expects the notification pushed
  // after it.
  peer::ParamWriter params;
  params.U32(1000);
  peer::Frame frame = params.ToFrame(kConnectionId, peer::kNotificationList);
  return peer::EncodePlain(frame, false);
}

// One notification in a compressed frame: the thread inflates it with its own decompressor.
Bytes CompressedOne(uint32_t inCode, const char* inSource, const char* inText) {
  peer::ParamWriter params;
  params.U32(inCode).StrA(inSource).StrA(inText);
  peer::Frame frame = params.ToFrame(kConnectionId, peer::kOneNotification);
  // The code, source and text written above make up a single notification, so the count is 1 and
  // not 3.
  frame.paramCount = 1;
  return peer::EncodeCompressed(frame, false);
}

struct DeliveryCase {
  const char* name;
  uint16_t serverVersion;
  std::vector<Bytes> pushes;
  Lines notifications;  // as Describe gives them, in queue order
  // Counts acknowledged frames, not notifications: two frames of one notification give 2, a list
  // of three gives 1, and a dropped frame adds none.
  size_t acks;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The cases don't depend on their order, as the test starts new peers for each.
const std::vector<DeliveryCase>& DeliveryCases() {
  static const std::vector<DeliveryCase> kCases = {
      {"one per frame, at 888", 0x378,
       {One(1, "orders", "row 7"), One(2, "orders", "row 8")},
       {"1 orders: row 7", "2 orders: row 8"}, 2},
      {"a list of three in one frame, at 888", 0x378,
       {List({{3, "a", "first"}, {4, "b", "second"}, {5, "c", "third"}})},
       {"3 a: first", "4 b: second", "5 c: third"}, 1},
      {"no acknowledgement below 888", 0x377,
       {One(1, "orders", "row 7"), List({{2, "x", "y"}, {3, "z", "w"}})},
       {"1 orders: row 7", "2 x: y", "3 z: w"}, 0},
      {"a frame of another code is dropped unacknowledged", 0x378,
       {peer::OtherFrame(kConnectionId, 80), One(6, "s", "after")},
       {"6 s: after"}, 1},
      {"a list cut short is dropped whole, unacknowledged", 0x378,
       {ListCutShort(), One(7, "s", "after")}, {"7 s: after"}, 1},
      {"an empty list adds nothing and is acknowledged", 0x378,
       {List({}), One(8, "s", "after")}, {"8 s: after"}, 2},
      {"a compressed frame", 0x378, {CompressedOne(9, "zipped", "text")}, {"9 zipped: text"}, 1},
  };
  return kCases;
}

TEST_F(NotificationDelivery, PushedNotificationsReachTheQueueInOrder) {
  for (const DeliveryCase& c : DeliveryCases()) {
    SCOPED_TRACE(c.name);
    peer::SessionSettings session;
    session.serverVersion = c.serverVersion;
    smart_ptr<I_Connection> connection = Connect({.pushes = c.pushes}, session);
    ASSERT_TRUE(connection);
    connection->Open();

    Lines got;
    // Take gives up when a notification stays away for the fixture's bound, so a lost one shows as
    // a shorter list in the comparison below and not as a hang.
    for (const smart_ptr<Notification>& notification : Take(*connection, c.notifications.size())) {
      got.push_back(Describe(*notification));
    }
    EXPECT_EQ(got, c.notifications);

    char level[16];
    // The channel request and the disconnect carry the server's level, while the acknowledgement
    // carries 0x300 whatever that level is. For the 0x377 case the whole log is "channel 0x377
    // 0x1234", "disconnect 0x377", "closed".
    std::snprintf(level, sizeof level, "0x%X", c.serverVersion);
    Lines log = {std::string("channel ") + level + " 0x1234"};
    for (size_t i = 0; i < c.acks; ++i) log.push_back("ack 0x300 0x1234");
    EXPECT_EQ(mChannel->Log(log.size()), log);  // every acknowledgement is in before the close

    connection->Close(true);
    log.push_back(std::string("disconnect ") + level);
    log.push_back("closed");
    EXPECT_EQ(mChannel->Log(log.size()), log);
    // Take asked for exactly the expected number, so a surplus notification, such as one read out
    // of a dropped frame, would still be in the queue and be found here.
    EXPECT_EQ(connection->GetNotificationQueue()->get_Count(), 0u);
    EXPECT_EQ(mChannel->Finish(), "");
  }
}

TEST_F(NotificationDelivery, TheFirstNotificationFindsAQueueTheApplicationNeverAskedFor) {
  smart_ptr<I_Connection> connection = Connect({.pushes = {One(1, "s", "t")}});
  connection->Open();
  // The acknowledgement is looked for before the test first asks for the queue, so the
  // notification is handled while the application has none. The count below is then read without
  // waiting, which relies on a notification being queued before its acknowledgement goes out.
  EXPECT_EQ(mChannel->Log(2), (Lines{"channel 0x378 0x1234", "ack 0x300 0x1234"}));
  smart_ptr<NotificationQueue> queue = connection->GetNotificationQueue();
  EXPECT_EQ(queue->get_Capacity(), 1000u);
  ASSERT_EQ(queue->get_Count(), 1u);
  EXPECT_EQ(Describe(*queue->TakeNotification()), "1 s: t");
}

// Each case runs one whole channel conversation with one id width, and its bytes are compared as a
// single stream, so the order of the three frames is checked too.
struct WireCase {
  const char* name;
  peer::SessionSettings::Greeting greeting;
  uint64_t connectionId;
  Bytes expected;  // the channel request, one acknowledgement, the disconnect
};

// The length field counts the whole frame, magic and trailer included: 8 + 6 + 8 + 8 = 30 bytes
// (0x1E) with a 4-byte id, and 8 + 10 + 8 + 8 = 34 (0x22) with an 8-byte one. The 64-bit id needs
// a high half other than zero: 0x0000000500000007 comes back as 7 in the acknowledgement but whole
// in the other two frames.
const WireCase kWireCases[] = {
    {"32-bit ids", peer::SessionSettings::Greeting::kId32, 0x1234,
     {
         0xF2, 0xF2, 0xF2, 0xF2, 0x00, 0x00, 0x00, 0x1E,  // plain frame, 30 bytes
         0x03, 0x78, 0x00, 0x00, 0x12, 0x34,              // level 888, the connection id
         0x00, 0x00, 0x00, 0x13, 0x00, 0x00, 0x00, 0x00,  // system method 19, no parameters
         0x00, 0x00, 0x00, 0x00, 0xF4, 0xF4, 0xF4, 0xF4,  // no payload, trailer
         0xF2, 0xF2, 0xF2, 0xF2, 0x00, 0x00, 0x00, 0x1E,  // the acknowledgement
         0x03, 0x00, 0x00, 0x00, 0x12, 0x34,              // level 0x300
         0x00, 0x00, 0x00, 0x4F, 0x00, 0x00, 0x00, 0x00,  // code 79
         0x00, 0x00, 0x00, 0x00, 0xF4, 0xF4, 0xF4, 0xF4,
         0xF2, 0xF2, 0xF2, 0xF2, 0x00, 0x00, 0x00, 0x1E,  // the disconnect
         0x03, 0x78, 0x00, 0x00, 0x12, 0x34,
         0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00,  // system method 2
         0x00, 0x00, 0x00, 0x00, 0xF4, 0xF4, 0xF4, 0xF4,
     }},
    {"64-bit ids", peer::SessionSettings::Greeting::kWideId64, 0x0000000500000007,
     {
         0xF2, 0xF2, 0xF2, 0xF2, 0x00, 0x00, 0x00, 0x22,  // plain frame, 34 bytes
         0x03, 0x78, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x07,  // the whole u64 id
         0x00, 0x00, 0x00, 0x13, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0xF4, 0xF4, 0xF4, 0xF4,
         0xF2, 0xF2, 0xF2, 0xF2, 0x00, 0x00, 0x00, 0x22,
         0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07,  // its low 32 bits, widened
         0x00, 0x00, 0x00, 0x4F, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0xF4, 0xF4, 0xF4, 0xF4,
         0xF2, 0xF2, 0xF2, 0xF2, 0x00, 0x00, 0x00, 0x22,
         0x03, 0x78, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x07,
         0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0xF4, 0xF4, 0xF4, 0xF4,
     }},
};

TEST_F(NotificationDelivery, TheClientsFramesOnTheChannelAreByteExact) {
  for (const WireCase& c : kWireCases) {
    SCOPED_TRACE(c.name);
    // The greeting, the channel peer and the pushed frame must agree on the id width, because the
    // fields after the id sit four bytes further on in a wide frame.
    const bool wide = c.greeting == peer::SessionSettings::Greeting::kWideId64;
    peer::SessionSettings session;
    session.greeting = c.greeting;
    peer::NotificationSettings channel;
    channel.connectionId = c.connectionId;
    channel.wideIds = wide;
    channel.pushes = {peer::OneNotificationFrame(c.connectionId, {1, "s", "t"}, wide)};
    smart_ptr<I_Connection> connection = Connect(channel, session);
    connection->Open();
    // A notification in the queue does not yet prove that its acknowledgement was sent, so the
    // test checks for both before it closes. The expected bytes have the acknowledgement ahead of
    // the disconnect.
    ASSERT_EQ(Take(*connection, 1).size(), 1u);
    ASSERT_EQ(mChannel->Log(2).size(), 2u);  // the acknowledgement is in
    connection->Close(true);
    ASSERT_EQ(mChannel->Finish(), "");
    EXPECT_EQ(mChannel->Received(), c.expected);
  }
}

TEST_F(NotificationDelivery, ABrokenFrameEndsTheThreadAndTheSessionGoesOn) {
  // Only the first four bytes change, from 0xF2F2F2F2. Unlike the list cut short, whose frame is
  // sound, this one gives the reader no frame to skip, so it stops.
  const Bytes broken = peer::bad::PatchU32(One(1, "s", "t"), 0, 0xF2F2F2F3);  // bad magic
  // The good frame goes first to show that the thread was reading before the break; it accounts
  // for the single acknowledgement in the log.
  smart_ptr<I_Connection> connection = Connect({.pushes = {One(1, "s", "before"), broken}});
  connection->Open();
  ASSERT_EQ(Take(*connection, 1).size(), 1u);
  // The thread ends its loop on the broken frame (waited for with a bound).
  const auto& session = static_cast<const OC_Connection&>(*connection);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The loop also ends at the deadline, so the assertion after it decides which of the two
  // happened.
  while (session.get_NotificationsReading() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(session.get_NotificationsReading());
  EXPECT_TRUE(connection->get_IsAlive());
  EXPECT_TRUE(ReturnsWithinBound([&] { connection->Close(true); }));
  // The broken stream carries nothing more, not even the disconnect.
  EXPECT_EQ(mChannel->Log(3), (Lines{"channel 0x378 0x1234", "ack 0x300 0x1234", "closed"}));
  EXPECT_EQ(connection->GetNotificationQueue()->get_Count(), 0u);  // nothing read past the break
}

TEST_F(NotificationDelivery, AChannelTheServerDropsLeavesTheSessionOpen) {
  smart_ptr<I_Connection> connection = Connect({.pushes = {One(1, "s", "last")}, .dropAfterPushes = true});
  connection->Open();
  const std::vector<smart_ptr<Notification>> taken = Take(*connection, 1);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(Describe(*taken[0]), "1 s: last");
  // The notification arrived, yet no acknowledgement is expected in the log, since the peer drops
  // the channel once its push is out.
  EXPECT_EQ(mChannel->Log(2), (Lines{"channel 0x378 0x1234", "dropped"}));
  EXPECT_TRUE(connection->get_IsAlive());
  EXPECT_TRUE(ReturnsWithinBound([&] { connection->Close(true); }));
  // The "ping 0x300" comes from get_IsAlive above, which asks the server over the session's own
  // socket. The session still says its goodbye although the channel is gone.
  EXPECT_EQ(mSession->Trace(7), (Lines{"connect", "level 0x300", "login 0x378", "request 0x12 0x378",
                                       "ping 0x300", "disconnect 0x378", "closed"}));
}

}  // namespace
}  // namespace zel::test
