// The proxy tests' fixture.
#include "tests/runtime/remote/proxy_fixture.h"

namespace zel::test {

void ProxyTest::Start(peer::SessionSettings::Greeting inGreeting) {
  if (mConnection) mConnection->Close(true);
  mConnection.reset();
  mPeer.reset();
  peer::SessionSettings settings;
  settings.greeting = inGreeting;
  mTable.Serve(settings);
  mPeer = peer::SessionPeer::Start(std::move(settings));
  ASSERT_NE(mPeer, nullptr);
  mConnection = oclient::CreateConnection(String("127.0.0.1"), String("demo"), String("demo"),
                                          nullptr, mPeer->port(), 5);
  ASSERT_NE(mConnection, nullptr);
  mConnection->Open();
}

void ProxyTest::TearDown() {
  EXPECT_EQ(mTable.Unexpected(), "") << "the peer was sent requests no test expected";
  if (mConnection) mConnection->Close(true);
}

void ProxyTest::Answer(uint32_t inMethod, const peer::ParamWriter& inParams, uint64_t inTarget) {
  mTable.On(inTarget, inMethod, [inParams](peer::ParamReader&, peer::ParamWriter& outReply) {
    outReply = inParams;
  });
}

}  // namespace zel::test
