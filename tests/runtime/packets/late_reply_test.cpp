// Replies that come late: a call whose reply has not begun when its wait ends (a TLS stream's
// time-out, a deadline on a plain one) leaves one reply owed and the stream usable; the late
// reply is skipped when it comes, and the next call reads its own.
#include <gtest/gtest.h>

#include <ostream>

#include "runtime/errors/Errors.h"
#include "runtime/net/SOCK_Connect.h"
#include "runtime/net/Socket_Stream_T.h"
#include "runtime/net/StreamDeadline.h"
#include "runtime/packets/PacketRcv.h"
#include "runtime/packets/PacketSnd.h"
#include "tests/peer/peer_server.h"
#include "tests/peer/tls_certs.h"
#include "tests/peer/wire_codec.h"

namespace zel {
namespace {

using peer::Bytes;

// Request n goes to handle 5 with method n; its reply has code 0x40 + n and carries u32 n.
Bytes ReplyTo(uint32_t inCall) {
  return peer::EncodePlain(peer::ParamWriter().U32(inCall).ToFrame(5, 0x40 + inCall), false);
}

struct LateCase {
  const char* name;
  bool tls;
  uint32_t late;  // calls that give up before the server answers any of them
  friend void PrintTo(const LateCase& inCase, std::ostream* outStream) { *outStream << inCase.name; }
};

const LateCase kLateCases[] = {
    {"TlsOneLateReply", true, 1},
    // The second call's wait ends while it is still skipping the first reply.
    {"TlsTwoLateReplies", true, 2},
    {"PlainOneLateReply", false, 1},
    {"PlainTwoLateReplies", false, 2},
};

class LateReply : public ::testing::TestWithParam<LateCase> {
 protected:
  void Connect(uint16_t inPort, bool inTls) {
    // TLS waits are bounded by the stream's time-out; a plain stream's only by a deadline.
    mStream = smart_ptr<I_IStream>(CreateSocketStream(inTls ? 1 : 0, kSocketWriteBuffer, inTls));
    ASSERT_TRUE(mStream);
    const Time_Value timeout(5, 0);
    ASSERT_EQ(SOCK_Connect(inTls, *SocketEndpointOf(mStream.get()), INET_Addr("localhost", inPort), &timeout), 0);
  }

  void Request(uint32_t inCall) {
    PacketSnd request(QueryAs<I_OStream>(mStream.get()), 5, inCall, nullptr, nullptr, 0x378, false);
    request.Send();
  }

  smart_ptr<I_IStream> mStream;
};

TEST_P(LateReply, IsSkippedAndTheNextCallReadsItsOwn) {
  const LateCase& c = GetParam();
  peer::PeerOptions options;
  if (c.tls) options.tls = &peer::TestPki::Get().server();
  const uint32_t late = c.late;
  peer::PeerServer server(
      [late](peer::Conversation& s) {
        for (uint32_t call = 1; call <= late; ++call) s.ReadFrame();
        s.Stall();  // until every late call has given up
        for (uint32_t call = 1; call <= late; ++call) s.Send(ReplyTo(call));
        s.ReadFrame();
        s.Send(ReplyTo(late + 1));
      },
      options);
  Connect(server.port(), c.tls);

  for (uint32_t call = 1; call <= c.late; ++call) {
    SCOPED_TRACE(call);
    Request(call);
    StreamDeadline bound;
    if (!c.tls) bound.Bind(*mStream, Deadline::AfterSeconds(1));
    PacketRcv reply(mStream.get(), nullptr, nullptr, false);
    try {
      reply.Receive();
      ADD_FAILURE() << "the call did not time out";
    } catch (const xSSLError& e) {
      EXPECT_TRUE(c.tls);
      EXPECT_TRUE(IsTlsTimeOut(e));
    } catch (const xStreamError& e) {
      EXPECT_FALSE(c.tls);
      EXPECT_EQ(e.get_ErrorCode(), err::kReceive);
    }
    // The stream still takes requests, and owes one reply for each call that gave up.
    uint32_t owed = 0;
    while (mStream->TakePendingReply() != 0) ++owed;
    EXPECT_EQ(owed, call);
    for (uint32_t i = 0; i < owed; ++i) mStream->AddPendingReply();
  }
  server.Release();

  Request(c.late + 1);
  PacketRcv reply(mStream.get(), nullptr, nullptr, false);
  reply.Receive();
  EXPECT_EQ(reply.get_Command(), 0x40 + c.late + 1);
  EXPECT_EQ(reply.ReadU32(), c.late + 1);
  EXPECT_EQ(mStream->TakePendingReply(), 0u);
  mStream->Close();
  EXPECT_EQ(server.Finish(), "");
}

INSTANTIATE_TEST_SUITE_P(Frames, LateReply, ::testing::ValuesIn(kLateCases),
                         [](const ::testing::TestParamInfo<LateCase>& inInfo) { return std::string(inInfo.param.name); });

}  // namespace
}  // namespace zel
