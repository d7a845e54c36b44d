// The socket stream's failures, owed replies and broken state, its interfaces, and the
// streams CreateSocketStream makes, over real sockets to the test peer where a server matters.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>

#include "platform/core/SmartPtr.h"
#include "runtime/errors/Errors.h"
#include "runtime/net/Socket_Stream_T.h"
#include "runtime/net/StreamDeadline.h"
#include "tests/peer/peer_server.h"
#include "tests/peer/tls_certs.h"
#include "tests/runtime/net/net_test_support.h"

namespace zel {
namespace {

using peer::Bytes;
using peer::Conversation;
using peer::PeerServer;

// Counts the endpoint calls a broken stream must not make.
class CountingEndpoint : public SOCK_Stream {
 public:
  CountingEndpoint(unsigned inTimeoutSeconds, void* inHandle) : SOCK_Stream(inTimeoutSeconds, inHandle) {}
  int send_n(const void*, int inLength, int, const Time_Value*, unsigned*) override {
    ++sends;
    return sendResult < -1 ? inLength : sendResult;
  }
  int recv_n(void*, int inLength, int, const Time_Value*) override {
    ++receives;
    return inLength;
  }
  int sends = 0;
  int receives = 0;
  int sendResult = -2;  // below -1: all sent
};
using CountingStream = Socket_Stream_T<Binary_Socket_Stream, CountingEndpoint>;

smart_ptr<CountingStream> MakeCountingStream() {
  smart_ptr<CountingStream> stream(new CountingStream(0));
  stream->SetWriteBuffer(kSocketWriteBuffer);
  return stream;
}

template <class Action>
uint32_t StreamErrorOf(Action inAction) {
  return nettest::RaisedBy<xStreamError>(inAction).code;
}

smart_ptr<I_IStream> MakeConnected(uint16_t inPort, bool inTls, uint32_t inTimeout) {
  smart_ptr<I_IStream> stream(CreateSocketStream(inTimeout, kSocketWriteBuffer, inTls));
  EXPECT_TRUE(stream);
  EXPECT_TRUE(nettest::Connect(*SocketEndpointOf(stream.get()), inPort, "localhost"));
  return stream;
}

bool IsBroken(I_IStream& inStream) {
  if (auto* plain = dynamic_cast<Plain_Socket_Stream*>(&inStream)) return plain->IsBroken();
  if (auto* tls = dynamic_cast<TLS_Socket_Stream*>(&inStream)) return tls->IsBroken();
  ADD_FAILURE() << "not a socket stream";
  return false;
}

// --- reads against a server that closes ---

struct CloseCase {
  const char* name;
  Bytes sent;
  uint32_t code;
  bool broken;  // part of the read had arrived
  friend void PrintTo(const CloseCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};
const CloseCase kCloses[] = {
    {"ClosedBeforeAnyByte", {}, err::kPeerClosed, false},
    {"ClosedAfterTwoBytes", {0x01, 0x02}, err::kShortReceive, true},
};

class StreamReadsAgainstClosingServer : public ::testing::TestWithParam<CloseCase> {};

TEST_P(StreamReadsAgainstClosingServer, RaiseByHowMuchArrived) {
  const Bytes sent = GetParam().sent;
  PeerServer server([sent](Conversation& c) { c.Send(sent); });
  smart_ptr<I_IStream> stream = MakeConnected(server.port(), false, 0);
  uint32_t value = 0;
  EXPECT_EQ(StreamErrorOf([&] { stream->get(value); }), GetParam().code);
  EXPECT_EQ(IsBroken(*stream), GetParam().broken);
  stream->Close();
  EXPECT_EQ(server.Finish(), "");
}

INSTANTIATE_TEST_SUITE_P(Stream, StreamReadsAgainstClosingServer, ::testing::ValuesIn(kCloses), nettest::CaseName());

// --- failed writes, owed replies, broken ---

struct WriteFailureCase {
  const char* name;
  int result;  // what send_n gives for a 4-byte write
  friend void PrintTo(const WriteFailureCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};
const WriteFailureCase kWriteFailures[] = {{"Failed", -1}, {"Short", 3}, {"Nothing", 0}};

class StreamWriteFailure : public ::testing::TestWithParam<WriteFailureCase> {};

TEST_P(StreamWriteFailure, RaisesAndLeavesTheStreamBroken) {
  smart_ptr<CountingStream> stream = MakeCountingStream();
  stream->sendResult = GetParam().result;
  stream->put(uint32_t{1});
  EXPECT_EQ(StreamErrorOf([&] { stream->Flush(); }), err::kSend);
  EXPECT_TRUE(stream->IsBroken());
  uint8_t byte = 0;
  EXPECT_EQ(StreamErrorOf([&] { stream->get(byte); }), err::kReceive);
  EXPECT_EQ(stream->receives, 0);
}

INSTANTIATE_TEST_SUITE_P(Stream, StreamWriteFailure, ::testing::ValuesIn(kWriteFailures), nettest::CaseName());

TEST(StreamPendingReplies, TakeCountsDown) {
  smart_ptr<CountingStream> stream = MakeCountingStream();
  EXPECT_EQ(stream->TakePendingReply(), 0u);
  EXPECT_EQ(stream->AddPendingReply(), 1u);
  EXPECT_EQ(stream->AddPendingReply(), 2u);
  EXPECT_EQ(stream->TakePendingReply(), 2u);
  EXPECT_EQ(stream->TakePendingReply(), 1u);
  EXPECT_EQ(stream->TakePendingReply(), 0u);
}

TEST(StreamPendingReplies, TheThousandAndFirstMarksTheStreamBroken) {
  smart_ptr<CountingStream> stream = MakeCountingStream();
  for (uint32_t i = 1; i <= 1000; ++i) ASSERT_EQ(stream->AddPendingReply(), i);
  EXPECT_FALSE(stream->IsBroken());
  EXPECT_EQ(stream->AddPendingReply(), 1000u);
  EXPECT_TRUE(stream->IsBroken());
  uint32_t value = 0;
  EXPECT_EQ(StreamErrorOf([&] { stream->get(value); }), err::kReceive);
  EXPECT_EQ(StreamErrorOf([&] { stream->put(value).Flush(); }), err::kSend);
  EXPECT_EQ(stream->receives, 0);
  EXPECT_EQ(stream->sends, 0);
}

TEST(StreamPendingReplies, MarkBrokenStopsReadsAndWritesBeforeTheSocket) {
  smart_ptr<CountingStream> stream = MakeCountingStream();
  stream->MarkBroken();
  uint8_t byte = 0;
  EXPECT_EQ(StreamErrorOf([&] { stream->get(byte); }), err::kReceive);
  EXPECT_EQ(StreamErrorOf([&] { stream->put(&byte, 1u).Flush(); }), err::kSend);
  EXPECT_EQ(stream->receives + stream->sends, 0);
}

// A reply that did not come within the time-out is owed: it is skipped when it comes, and
// the next reply is read in order.
TEST(StreamPendingReplies, ReplyOwedAcrossATimeOutIsSkippedWhenItComes) {
  peer::TestPki::Get();
  peer::PeerOptions options;
  options.tls = &peer::TestPki::Get().server();
  PeerServer server(
      [](Conversation& c) {
        c.Expect({0x00, 0x00, 0x00, 0xA1});
        c.Stall();
        c.Send({0x00, 0x00, 0x00, 0x01});  // the late reply
        c.Expect({0x00, 0x00, 0x00, 0xA2});
        c.Send({0x00, 0x00, 0x00, 0x02});
      },
      options);
  smart_ptr<I_IStream> input = MakeConnected(server.port(), true, 1);
  I_OStream* output = QueryAs<I_OStream>(input.get());
  uint32_t reply = 0;
  output->put(uint32_t{0xA1}).Flush();
  EXPECT_EQ(nettest::RaisedBy<xSSLError>([&] { input->get(reply); }), (nettest::Raised{err::kTls, "timeout error"}));
  EXPECT_EQ(input->AddPendingReply(), 1u);
  server.Release();

  output->put(uint32_t{0xA2}).Flush();
  while (input->TakePendingReply() != 0) input->get(reply);  // skips the late reply
  input->get(reply);
  EXPECT_EQ(reply, 2u);
  input->Close();
  EXPECT_EQ(server.Finish(), "");
  EXPECT_EQ(server.received(0), (Bytes{0x00, 0x00, 0x00, 0xA1, 0x00, 0x00, 0x00, 0xA2}));
}

// A TLS write that times out against a server that reads nothing leaves the stream broken: the
// next write fails at once, and the server, reading again, never gets a byte of it (the TLS
// library would have taken the same buffer again as its pending retry).
TEST(StreamBrokenByTimeOut, ATimedOutTlsWriteBreaksTheStreamAndNothingOfTheNextWriteGoesOut) {
  peer::TestPki::Get();
  peer::PeerOptions options;
  options.tls = &peer::TestPki::Get().server();
  PeerServer server(
      [](Conversation& c) {
        c.Stall();  // reads nothing until the test has seen the time-out
        try {
          c.ReadUntilClosed();
        } catch (const peer::ScriptFailure&) {
          // The client gave up in the middle of a TLS record: what came before it counts.
        }
      },
      options);
  smart_ptr<I_IStream> input = MakeConnected(server.port(), true, 1);
  I_OStream* output = QueryAs<I_OStream>(input.get());
  // Far more than the socket buffers of both sides hold.
  const Bytes first(size_t{64} << 20, 0xAA);
  EXPECT_EQ(nettest::RaisedBy<xSSLError>([&] {
              output->put(first.data(), static_cast<uint32_t>(first.size())).Flush();
            }),
            (nettest::Raised{err::kTls, "timeout error"}));
  EXPECT_TRUE(IsBroken(*input));

  const Bytes second(16, 0x55);
  EXPECT_EQ(StreamErrorOf([&] { output->put(second.data(), 16u).Flush(); }), err::kSend);
  server.Release();
  input->Close();
  server.Finish();
  const Bytes received = server.received(0);
  EXPECT_LT(received.size(), first.size());
  EXPECT_EQ(std::count(received.begin(), received.end(), uint8_t{0x55}), 0);
}

// A read that times out before its first byte leaves the stream usable (the reply is owed);
// one that times out after part of its bytes arrived leaves it broken, on TLS (the stream's
// time-out) as on a plain socket under a deadline.
struct ReadTimeOutCase {
  const char* name;
  bool tls;
  Bytes arrived;  // what the server sends before it stalls
  bool broken;
  friend void PrintTo(const ReadTimeOutCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};
const ReadTimeOutCase kReadTimeOuts[] = {
    {"TlsNothingArrived", true, {}, false},
    {"TlsTwoOfFourBytesArrived", true, {0xF2, 0xF2}, true},
    {"PlainNothingArrived", false, {}, false},
    {"PlainTwoOfFourBytesArrived", false, {0xF2, 0xF2}, true},
};

class StreamReadTimeOut : public ::testing::TestWithParam<ReadTimeOutCase> {};

TEST_P(StreamReadTimeOut, BreaksTheStreamOnlyAfterPartOfTheRead) {
  const ReadTimeOutCase& c = GetParam();
  peer::TestPki::Get();
  peer::PeerOptions options;
  if (c.tls) options.tls = &peer::TestPki::Get().server();
  const Bytes arrived = c.arrived;
  PeerServer server(
      [arrived](Conversation& s) {
        if (!arrived.empty()) s.Send(arrived);
        s.Stall();
      },
      options);
  smart_ptr<I_IStream> input = MakeConnected(server.port(), c.tls, c.tls ? 1 : 0);
  StreamDeadline bound;
  if (!c.tls) bound.Bind(*input, Deadline::AfterSeconds(1));
  uint32_t value = 0;
  try {
    input->get(value);
    ADD_FAILURE() << "the read did not time out";
  } catch (const xSSLError& e) {
    EXPECT_TRUE(c.tls);
    EXPECT_EQ(e.get_ErrorString().toUtf8(), "timeout error");
  } catch (const xStreamError& e) {
    EXPECT_FALSE(c.tls);
    EXPECT_EQ(e.get_ErrorCode(), err::kReceive);
  }
  EXPECT_EQ(IsBroken(*input), c.broken);
  server.Release();
  input->Close();
  EXPECT_EQ(server.Finish(), "");
}

INSTANTIATE_TEST_SUITE_P(Stream, StreamReadTimeOut, ::testing::ValuesIn(kReadTimeOuts), nettest::CaseName());

// A deadline bounds the read as a whole: a server that sends a byte every 0.6 s, each well
// within a per-wait bound, does not finish a 4-byte read due in 1 s.
TEST(StreamDeadlineBound, ATricklingServerDoesNotOutlastTheDeadline) {
  PeerServer server([](Conversation& c) {
    for (uint8_t byte : {0x00, 0x00, 0x00, 0x07}) {
      c.Send({byte});
      if (c.Stall(std::chrono::milliseconds(600)) == peer::StallEnd::kClientClosed) return;
    }
  });
  smart_ptr<I_IStream> input = MakeConnected(server.port(), false, 0);
  {
    StreamDeadline bound(*input, Deadline::AfterSeconds(1));
    uint32_t value = 0;
    EXPECT_EQ(StreamErrorOf([&] { input->get(value); }), err::kReceive);
    EXPECT_EQ(os::WSAGetLastError(), os::kWSAETIMEDOUT);
    EXPECT_TRUE(IsBroken(*input));  // bytes of the read had arrived
    EXPECT_TRUE(SocketEndpointOf(input.get())->deadline().IsSet());
  }
  EXPECT_FALSE(SocketEndpointOf(input.get())->deadline().IsSet());  // back to no bound
  input->Close();
  server.Finish();
}

// --- the object ---

TEST(SocketStreamObject, CreateMakesAnUncountedStreamOfTheRightKind) {
  peer::TestPki::Get();
  for (const bool tls : {false, true}) {
    I_IStream* made = CreateSocketStream(0, kSocketWriteBuffer, tls);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->AddRef(), 1u);  // no reference before the caller's
    EXPECT_EQ(dynamic_cast<SSL_SOCK_Stream*>(SocketEndpointOf(made)) != nullptr, tls);
    EXPECT_EQ(SocketEndpointOf(made)->timeout(), nullptr);
    EXPECT_EQ(made->Release(), 0u);
  }
  smart_ptr<I_IStream> timed(CreateSocketStream(30, kSocketWriteBuffer, false));
  ASSERT_NE(SocketEndpointOf(timed.get())->timeout(), nullptr);
  EXPECT_EQ(SocketEndpointOf(timed.get())->timeout()->sec(), 30u);
}

TEST(SocketStreamObject, AnswersItsTwoInterfacesAsOneObject) {
  smart_ptr<I_IStream> input(CreateSocketStream(0, kSocketWriteBuffer, false));
  I_OStream* output = QueryAs<I_OStream>(input.get());
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(QueryAs<I_IStream>(output), input.get());
  EXPECT_EQ(input->QueryInterface(302), nullptr);
  EXPECT_EQ(output->AddRef(), 2u);  // one count for both parts
  EXPECT_EQ(input->Release(), 1u);
  EXPECT_EQ(input->Seek(5), 0xFFFFFFFFu);
  EXPECT_EQ(input->get_ByteSize(), 0u);
  EXPECT_EQ(input->get_Position(), 0u);
  EXPECT_FALSE(input->get_IsEOF());
  EXPECT_TRUE(input->get_IsGood());
}

TEST(SocketStreamObject, CarriesTypedValuesOverARealSocket) {
  PeerServer server([](Conversation& c) {
    c.Expect({0x00, 0x00, 0x00, 0x03, 0x01, 0x61, 0x62, 0x63,  // "abc"
              0x12, 0x34,                                      // u16
              0x41, 0x00});                                    // 'A', low byte first
    c.Send({0xFF, 0xFF, 0xFF, 0xF6, 0x01});                    // i32 -10, bool true
    c.ReadUntilClosed();
  });
  smart_ptr<I_IStream> input = MakeConnected(server.port(), false, 0);
  auto* stream = dynamic_cast<Binary_Socket_Stream*>(input.get());
  stream->put("abc", -1).put(uint16_t{0x1234});
  stream->put(u'A');
  stream->Flush();
  EXPECT_EQ(input->get_Handle(), SocketEndpointOf(input.get())->get_handle());
  int32_t number = 0;
  bool flag = false;
  input->get(number).get(flag);
  EXPECT_EQ(number, -10);
  EXPECT_TRUE(flag);
  input->Close();
  EXPECT_EQ(server.Finish(), "");
}

}  // namespace
}  // namespace zel
