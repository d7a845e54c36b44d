// The server administration proxy and its information proxies: creation, their method tables,
// the requests of their slots as exact bytes (all to the connection id, a client or database
// named first), the information proxies they hand out, and that none of them is registered or
// sends anything when it goes.
#include <functional>
#include <string>
#include <vector>

#include "runtime/remote/Connectable.h"
#include "sql/OC_Server.h"
#include "tests/sql/server_fixture.h"
#include "tests/support/error_code.h"

namespace zel::test {
namespace {

using osql::OC_Gen_ClientInfo;
using osql::OC_Gen_DatabaseInfo;
using osql::OC_Gen_Server;

template <size_t N>
void ExpectWholeTable(const MethodSlot (&inTable)[N], uint16_t inFirst, uint16_t inLast) {
  EXPECT_EQ(MethodTableFault(inTable), nullptr);
  EXPECT_EQ(inTable[0].slot, inFirst);
  EXPECT_EQ(inTable[N - 1].slot, inLast);
}

TEST(ServerMethodTables, ListEverySlotOnceWithIdsOfTheirOwn) {
  ExpectWholeTable(OC_Gen_Server::kMethods, 4, 37);
  ExpectWholeTable(OC_Gen_ClientInfo::kMethods, 4, 12);
  ExpectWholeTable(OC_Gen_DatabaseInfo::kMethods, 4, 9);
}

TEST(ServerFileNames, OnlyAPlainNameOfTheFolderPasses) {
  const std::u16string withZero(u"a\0b", 3);
  for (const String& good : {String("report.txt"), String("a.b"), String(".hidden")}) {
    EXPECT_TRUE(osql::IsPlainFileName(good)) << good.toUtf8();
  }
  for (const String& bad : {String(""), String("."), String(".."), String("../x"), String("a/b"),
                            String("a\\b"), String("c:x"), String("x.."),
                            String(withZero.data(), static_cast<uint32_t>(withZero.size()))}) {
    EXPECT_FALSE(osql::IsPlainFileName(bad)) << bad.toUtf8();
  }
}

using ServerAdminTest = ServerTest;

TEST_F(ServerAdminTest, CreationRefusesANullConnection) {
  EXPECT_EQ(ErrorCodeOf([] { oclient::CreateServer(nullptr); }), 0xA503u);
}

TEST_F(ServerAdminTest, CreationOpensAClosedConnectionTakesItsIdAndIsNeverRegistered) {
  mConnection->Close(true);
  smart_ptr<osql::I_Server> server = oclient::CreateServer(mConnection);
  ASSERT_TRUE(server);
  OC_Connectable_Imp* part = ConnectablePartOf(server.get());
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->get_RemoteID(), mConnection->get_ConnectionID64());
  EXPECT_EQ(part->get_RemoteID(), kSessionId);
  EXPECT_FALSE(GetStubRegistry(mConnection)->Find(kSessionId));
  EXPECT_EQ(server->QueryInterface(osql::I_Server::kInterfaceId),
            static_cast<osql::I_Server*>(server.get()));
  EXPECT_NE(server->QueryInterface(I_Connectable::kInterfaceId), nullptr);
  EXPECT_NE(server->QueryInterface(I_ForeignPlugin::kInterfaceId), nullptr);
  server.reset();  // sends nothing
  mServer.reset();
  EXPECT_TRUE(mTable.Requests().empty());
}

// One slot's request, as the peer read it.
struct SlotCase {
  const char* name;
  uint32_t method;
  std::function<void(osql::I_Server&)> call;
  peer::Bytes params;
  uint16_t paramCount;
};

TEST_F(ServerAdminTest, EachSlotSendsItsParametersToTheConnectionId) {
  const std::vector<SlotCase> cases = {
      {"Method7 Strings", 0xb2ae86d4,
       [](osql::I_Server& s) { EXPECT_EQ(s.Method7(String("ab"), String("c")), 0); },
       {0, 0, 0, 2, 1, 'a', 'b', 0, 0, 0, 1, 1, 'c'}, 2},
      {"Method7 UTF-16", 0xba693c24,
       [](osql::I_Server& s) { EXPECT_EQ(s.Method7(u"ab", nullptr), 0); },
       {0, 0, 0, 2, 0, 'a', 0, 'b', 0, 0, 0, 0, 0}, 2},
      {"GetDatabaseInfo by number", 0x6b21595a,
       [](osql::I_Server& s) { EXPECT_FALSE(s.GetDatabaseInfo(uint16_t{0x102})); },
       {0, 0, 1, 2}, 1},
      {"GetClientInfo", 0x6802f39c,
       [](osql::I_Server& s) { EXPECT_FALSE(s.GetClientInfo(uint16_t{7})); }, {0, 0, 0, 7}, 1},
      {"Method32", 0x05adec9b, [](osql::I_Server& s) { s.Method32(0x01020304); },
       {1, 2, 3, 4}, 1},
      {"get_Long9", 0x680991c5, [](osql::I_Server& s) { EXPECT_EQ(s.get_Long9(), 0); }, {}, 0},
      {"Method35", 0xa2e431c4, [](osql::I_Server& s) { s.Method35(String("z")); },
       {0, 0, 0, 1, 1, 'z'}, 1},
  };
  for (const SlotCase& c : cases) {
    // Every reply is a zero of the result's width (false, 0, handle 0).
    mTable.On(kSessionId, c.method, [](peer::ParamReader&, peer::ParamWriter& out) {
      out.U32(0);
    });
  }
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.call(*mServer);
    const std::vector<peer::Request> seen = RequestsOf(c.method);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].target, kSessionId);
    EXPECT_EQ(seen[0].params, c.params);
    EXPECT_EQ(seen[0].paramCount, c.paramCount);
  }
  // Slot 37 does nothing and sends nothing.
  mServer->Method37();
  EXPECT_EQ(mTable.Requests().size(), cases.size());
}

// The other slots: their parameters as exact bytes, and each result read from a reply that
// holds exactly its width with a value that a narrower, wider or unsigned read would get
// wrong (a wider read runs past the reply and fails).
struct ResultCase {
  const char* name;
  uint32_t method;
  std::function<void(osql::I_Server&)> call;  // checks the result
  peer::Bytes params;
  uint16_t paramCount;
  std::function<void(peer::ParamWriter&)> reply;
};

TEST_F(ServerAdminTest, EveryOtherSlotReadsItsResultAtItsWidth) {
  using W = peer::ParamWriter;
  const peer::Bytes q = {0, 0, 0, 1, 1, 'q'};
  const peer::Bytes qW = {0, 0, 0, 1, 0, 'q', 0};
  const peer::Bytes qq = {0, 0, 0, 1, 1, 'q', 0, 0, 0, 1, 1, 'r'};
  const peer::Bytes qqW = {0, 0, 0, 1, 0, 'q', 0, 0, 0, 0, 1, 0, 'r', 0};
  const std::vector<ResultCase> cases = {
      {"get_String5", 0xd2f69eda,
       [](osql::I_Server& s) { EXPECT_EQ(s.get_String5(String("q")).toUtf8(), "five"); }, q, 1,
       [](W& out) { out.StrA("five"); }},
      {"get_String5 UTF-16", 0x16a75557,
       [](osql::I_Server& s) { EXPECT_EQ(s.get_String5(u"q").toUtf8(), "six"); }, qW, 1,
       [](W& out) { out.StrW(u"six"); }},
      {"Method7", 0xb2ae86d4,
       [](osql::I_Server& s) { EXPECT_EQ(s.Method7(String("q"), String("r")), -2); }, qq, 2,
       [](W& out) { out.I32(-2); }},
      {"get_Long9", 0x680991c5, [](osql::I_Server& s) { EXPECT_EQ(s.get_Long9(), -3); }, {}, 0,
       [](W& out) { out.I32(-3); }},
      {"Method10", 0xe7348dee, [](osql::I_Server& s) { s.Method10(String("q"), String("r")); },
       qq, 2, [](W&) {}},
      {"Method10 UTF-16", 0x8f0bd4c2, [](osql::I_Server& s) { s.Method10(u"q", u"r"); }, qqW, 2,
       [](W&) {}},
      {"Method12", 0x0d6ff79a, [](osql::I_Server& s) { EXPECT_TRUE(s.Method12(String("q"))); },
       q, 1, [](W& out) { out.Bool(true); }},
      {"Method12 UTF-16", 0x7390b019, [](osql::I_Server& s) { EXPECT_TRUE(s.Method12(u"q")); },
       qW, 1, [](W& out) { out.Bool(true); }},
      {"Method14", 0xae5ae6a7, [](osql::I_Server& s) { s.Method14(String("q")); }, q, 1,
       [](W&) {}},
      {"Method15", 0x63a40f6f, [](osql::I_Server& s) { s.Method15(String("q"), String("r")); },
       qq, 2, [](W&) {}},
      {"Method15 UTF-16", 0x467ffb24, [](osql::I_Server& s) { s.Method15(u"q", u"r"); }, qqW, 2,
       [](W&) {}},
      {"Method17", 0x178e9a9e, [](osql::I_Server& s) { EXPECT_TRUE(s.Method17(String("q"))); },
       q, 1, [](W& out) { out.Bool(true); }},
      {"Method17 UTF-16", 0xb84ad4fb, [](osql::I_Server& s) { EXPECT_TRUE(s.Method17(u"q")); },
       qW, 1, [](W& out) { out.Bool(true); }},
      {"get_Short19", 0x8083f904, [](osql::I_Server& s) { EXPECT_EQ(s.get_Short19(), 0xFFFEu); },
       {}, 0, [](W& out) { out.U16(0xFFFE); }},
      {"get_Short20", 0x254d1b50, [](osql::I_Server& s) { EXPECT_EQ(s.get_Short20(), 0x8001u); },
       {}, 0, [](W& out) { out.U16(0x8001); }},
      {"Method26", 0xead2a9bd, [](osql::I_Server& s) { s.Method26(String("q")); }, q, 1,
       [](W&) {}},
      {"Method26 UTF-16", 0xdd09e4ac, [](osql::I_Server& s) { s.Method26(u"q"); }, qW, 1,
       [](W&) {}},
      {"get_Long30", 0xe7705b11,
       [](osql::I_Server& s) { EXPECT_EQ(s.get_Long30(), 0xF1020304u); }, {}, 0,
       [](W& out) { out.U32(0xF1020304); }},
  };
  for (const ResultCase& c : cases) {
    const auto reply = c.reply;
    mTable.On(kSessionId, c.method, [reply](peer::ParamReader&, W& out) { reply(out); });
  }
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.call(*mServer);
    const std::vector<peer::Request> seen = RequestsOf(c.method);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].target, kSessionId);
    EXPECT_EQ(seen[0].params, c.params);
    EXPECT_EQ(seen[0].paramCount, c.paramCount);
  }
}

// The information proxies' other getters, each from a reply of exactly its width.
TEST_F(ServerAdminTest, TheInformationProxiesReadTheirResultsAtTheirWidths) {
  mTable.On(kSessionId, 0x6802f39c, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.Id(9);
  });
  mTable.On(kSessionId, 0x11cf1a97, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.Bool(true).StrA("d");
  });
  mTable.On(kSessionId, 0xbc2f1827, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.StrA("five");
  });
  mTable.On(kSessionId, 0x1bab95c7, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.StrA("six");
  });
  mTable.On(kSessionId, 0xc51cda74, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.I32(-9);
  });
  mTable.On(kSessionId, 0xd467a14c, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.I64(-0x100000001);
  });
  mTable.On(kSessionId, 0xebf318cf, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.StrA("dbfive");
  });
  mTable.On(kSessionId, 0x30d7fbff, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.I32(-7);
  });
  smart_ptr<osql::I_ClientInfo> client = mServer->GetClientInfo(uint16_t{1});
  ASSERT_TRUE(client);
  EXPECT_EQ(client->get_String5().toUtf8(), "five");
  EXPECT_EQ(client->get_String6().toUtf8(), "six");
  EXPECT_EQ(client->get_Long9(), -9);
  EXPECT_EQ(client->get_LLong12(), -0x100000001);
  smart_ptr<osql::I_DatabaseInfo> info = mServer->GetDatabaseInfo(String("d"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->get_String5().toUtf8(), "dbfive");
  EXPECT_EQ(info->get_Long7(), -7);
  const peer::Bytes id = {0, 0, 0, 9};
  for (const uint32_t method : {0xbc2f1827u, 0x1bab95c7u, 0xc51cda74u, 0xd467a14cu}) {
    EXPECT_EQ(RequestsOf(method).at(0).params, id);
  }
  const peer::Bytes name = {0, 0, 0, 1, 1, 'd'};
  for (const uint32_t method : {0xebf318cfu, 0x30d7fbffu}) {
    EXPECT_EQ(RequestsOf(method).at(0).params, name);
  }
}

TEST_F(ServerAdminTest, VersionStringIsTheServersAndStaysInTheProxy) {
  const String& version = mServer->get_VersionString();
  EXPECT_EQ(version.toUtf8(), "3.6.0");
  const std::vector<std::string> lines = RequestLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "version text 0x378");  // the connection's own level
}

TEST_F(ServerAdminTest, DatabaseInfoIsNamedByTheReplyAndNamesItselfFirst) {
  bool found = false;
  mTable.On(kSessionId, 0x11cf1a97, [&](peer::ParamReader&, peer::ParamWriter& out) {
    out.Bool(found);
    if (found) out.StrA("served");
  });
  EXPECT_FALSE(mServer->GetDatabaseInfo(String("asked")));
  found = true;
  smart_ptr<osql::I_DatabaseInfo> info = mServer->GetDatabaseInfo(String("asked"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->get_Name().toUtf8(), "served");  // no request
  EXPECT_EQ(ConnectablePartOf(info.get())->get_RemoteID(), kSessionId);
  EXPECT_FALSE(GetStubRegistry(mConnection)->Find(kSessionId));
  EXPECT_EQ(RequestsOf(0x11cf1a97)[0].params, (peer::Bytes{0, 0, 0, 5, 1, 'a', 's', 'k', 'e', 'd'}));

  mTable.On(kSessionId, 0x1491d445, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.I16(-2);
  });
  mTable.On(kSessionId, 0x5af551e3, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.Id(0x44);
  });
  EXPECT_EQ(info->get_Short6(), -2);
  smart_ptr<osql::I_ClientInfo> client = info->GetClientInfo(uint16_t{3});
  ASSERT_TRUE(client);
  EXPECT_EQ(client->get_ClientID(), 0x44u);
  const peer::Bytes name = {0, 0, 0, 6, 1, 's', 'e', 'r', 'v', 'e', 'd'};
  EXPECT_EQ(RequestsOf(0x1491d445)[0].params, name);
  peer::Bytes withNumber = name;
  withNumber.insert(withNumber.end(), {0, 3});  // the number as u16
  EXPECT_EQ(RequestsOf(0x5af551e3)[0].params, withNumber);
  info->Method9();  // nothing
  const size_t before = mTable.Requests().size();
  info.reset();
  client.reset();
  EXPECT_EQ(mTable.Requests().size(), before);
}

TEST_F(ServerAdminTest, ClientInfoSendsItsClientIdFirstAndTwoAsksGiveTwoProxies) {
  uint32_t client = 0;
  mTable.On(kSessionId, 0x6802f39c, [&](peer::ParamReader&, peer::ParamWriter& out) {
    out.Id(client);
  });
  EXPECT_FALSE(mServer->GetClientInfo(uint16_t{1}));
  client = 0x0A0B0C0D;
  smart_ptr<osql::I_ClientInfo> first = mServer->GetClientInfo(uint16_t{1});
  smart_ptr<osql::I_ClientInfo> second = mServer->GetClientInfo(uint16_t{1});
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->get_ClientID(), 0x0A0B0C0Du);

  mTable.On(kSessionId, 0xd5e8c8c1, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.StrA("host");
  });
  mTable.On(kSessionId, 0x71d04cf4, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.I64(-5);
  });
  EXPECT_EQ(first->get_String4().toUtf8(), "host");
  EXPECT_EQ(first->get_LLong11(), -5);
  const peer::Bytes id = {0x0A, 0x0B, 0x0C, 0x0D};
  EXPECT_EQ(RequestsOf(0xd5e8c8c1)[0].params, id);
  EXPECT_EQ(RequestsOf(0x71d04cf4)[0].params, id);
  const size_t before = mTable.Requests().size();
  first->Method10();  // nothing
  first->get_ClientID();
  EXPECT_EQ(mTable.Requests().size(), before);
}

TEST_F(ServerAdminTest, ClientIdsAre64BitsWithWideHandles) {
  peer::SessionSettings settings;
  settings.greeting = peer::SessionSettings::Greeting::kWideId64;
  Start(settings);
  mTable.On(kSessionId, 0x6802f39c, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.U64(0x0000000500000007);
  });
  mTable.On(kSessionId, 0x391cfd73, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.I16(9);
  });
  smart_ptr<osql::I_ClientInfo> client = mServer->GetClientInfo(uint16_t{1});
  ASSERT_TRUE(client);
  EXPECT_EQ(client->get_ClientID(), 0x0000000500000007u);
  EXPECT_EQ(client->get_Short7(), 9);
  EXPECT_EQ(RequestsOf(0x391cfd73)[0].params, (peer::Bytes{0, 0, 0, 5, 0, 0, 0, 7}));
}

TEST_F(ServerAdminTest, Method31FillsTheRecordOnlyWhenTheServerSaysTrue) {
  bool answer = false;
  mTable.On(kSessionId, 0x46fca8f4, [&](peer::ParamReader&, peer::ParamWriter& out) {
    out.Bool(answer);
    if (answer) out.StrA("entry").Bool(true);
  });
  osql::ServerRecord31 record{String("kept"), false};
  EXPECT_FALSE(mServer->Method31(9, record));
  EXPECT_EQ(record.mString.toUtf8(), "kept");
  answer = true;
  EXPECT_TRUE(mServer->Method31(9, record));
  EXPECT_EQ(record.mString.toUtf8(), "entry");
  EXPECT_TRUE(record.mBool);
  EXPECT_EQ(RequestsOf(0x46fca8f4)[0].params, (peer::Bytes{0, 0, 0, 9}));
}

TEST_F(ServerAdminTest, TheServersErrorIsRaisedAndTheKeptStringStays) {
  mTable.On(kSessionId, 0xd2f69eda, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.StrA("first");
  });
  const String& kept = mServer->get_String5(String("q"));
  EXPECT_EQ(kept.toUtf8(), "first");
  mTable.OnError(kSessionId, 0xd2f69eda, 0x1234, "No.");
  EXPECT_EQ(ErrorCodeOf([&] { mServer->get_String5(String("q")); }), 0x1234u);
  EXPECT_EQ(kept.toUtf8(), "first");
}

// The next frame after the request is the client's disconnect: the peer answers nothing, and
// a client that awaited a reply would raise its time-out instead of returning.
TEST_F(ServerAdminTest, Methods33And34SendTheirRequestThenDisconnectAwaitingNoReply) {
  struct Case {
    const char* name;
    uint32_t method;
    std::function<void(osql::I_Server&)> call;
  };
  const std::vector<Case> cases = {
      {"Method33", kSendAndCloseA, [](osql::I_Server& s) { s.Method33(0xFFFE, 0x0A0B0C0D); }},
      {"Method34", kSendAndCloseB,
       [](osql::I_Server& s) { EXPECT_FALSE(s.Method34(0xFFFE, 0x0A0B0C0D)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(peer::SessionSettings());
    c.call(*mServer);
    EXPECT_EQ(mConnection->get_ConnectionID64(), 0u);
    char request[64];
    std::snprintf(request, sizeof request, "request 0x%X 0x378", c.method);
    const std::vector<std::string> lines = RequestLines(5);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], request);
    EXPECT_EQ(lines.back(), "disconnect 0x378");
    std::vector<peer::Request> sent;
    for (const peer::Request& r : mPeer->Requests()) {
      if (r.command == c.method) sent.push_back(r);
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, kSessionId);
    EXPECT_EQ(sent[0].params, (peer::Bytes{0xFF, 0xFE, 0x0A, 0x0B, 0x0C, 0x0D}));  // i16, u32
    // A later proxy opens the connection again and takes the new id.
    smart_ptr<osql::I_Server> again = oclient::CreateServer(mConnection);
    EXPECT_EQ(ConnectablePartOf(again.get())->get_RemoteID(), kSessionId);
  }
}

}  // namespace
}  // namespace zel::test
