// The remote call against the peer: the request bytes of each argument form, each result
// shape, String results kept per operation and object, errors and the lock depth, the
// release-every-level and file-transfer variants, and the bodies answered on the client.
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/files/Location.h"

#include "tests/runtime/remote/proxy_fixture.h"
#include "tests/support/temp_folder.h"

namespace zel::test {
namespace {

using Bytes = peer::Bytes;

class RemoteCall : public ProxyTest {
 protected:
  bool LockFreeForOthers() { return FreeForOtherThreads(mConnection->get_Mutex()); }
};

struct ArgumentCase {
  const char* name;
  uint32_t method;
  std::function<void(I_Probe&)> call;
  uint16_t paramCount;
  Bytes params;
};

TEST_F(RemoteCall, EachArgumentFormPutsItsBytesInOrder) {
  const char16_t wide[] = {u'x', u'y', u'z', 0};
  const uint8_t key[] = {0x01, 0x02, 0x03};
  const ArgumentCase cases[] = {
      {"every scalar", probe::kPutScalars,
       [](I_Probe& p) {
         p.put_Scalars(true, -2, 0xFE, u'\u00E9', -3, 0xFFFD, -4, 0xFFFFFFFC, -5,
                       0x0102030405060708, 1.5f, -2.25);
       },
       12,
       {0x01,                                            // bool
        0xFE,                                            // i8 -2
        0xFE,                                            // u8 254
        0x00, 0xE9,                                      // char16 U+00E9
        0xFF, 0xFD,                                      // i16 -3
        0xFF, 0xFD,                                      // u16 65533
        0xFF, 0xFF, 0xFF, 0xFC,                          // i32 -4
        0xFF, 0xFF, 0xFF, 0xFC,                          // u32
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB,  // i64 -5
        0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // u64
        0x3F, 0xC0, 0x00, 0x00,                          // float 1.5
        0xC0, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},  // double -2.25
      {"single-byte String", probe::kPutName,
       [](I_Probe& p) { p.put_Name(String("ab")); }, 1,
       {0x00, 0x00, 0x00, 0x02, 0x01, 'a', 'b'}},
      {"UTF-16 String", probe::kPutName,
       [](I_Probe& p) { p.put_Name(String(u"\u00E9\u4E2D")); }, 1,
       {0x00, 0x00, 0x00, 0x02, 0x00, 0xE9, 0x00, 0x2D, 0x4E}},
      {"single-byte text up to its 0 byte", probe::kPutNameA,
       [](I_Probe& p) { p.put_NameA("abc"); }, 1,
       {0x00, 0x00, 0x00, 0x03, 0x01, 'a', 'b', 'c'}},
      {"UTF-16 text of a length", probe::kPutNameW,
       [&](I_Probe& p) { p.put_NameW(wide, 2); }, 1,
       {0x00, 0x00, 0x00, 0x02, 0x00, 'x', 0x00, 'y', 0x00}},
      {"a u8 sent as an i16", probe::kPutLevel,
       [](I_Probe& p) { p.put_Level(200); }, 1, {0x00, 0xC8}},
      {"a handle at 32 bits", probe::kPutTarget,
       [](I_Probe& p) { p.put_Target(0x0000000500000007); }, 1,
       {0x00, 0x00, 0x00, 0x07}},
      {"raw bytes after their count", probe::kPutKey,
       [&](I_Probe& p) { p.put_Key(key, 3); }, 2,
       {0x00, 0x00, 0x00, 0x03,  // u32 3
        0x01, 0x02, 0x03}},      // the bytes, no length of their own
      {"raw bytes alone", probe::kPutRaw, [&](I_Probe& p) { p.put_Raw(key, 2); }, 1,
       {0x01, 0x02}},  // the bytes, nothing before them
      {"another proxy, as its handle", probe::kPutPeer,
       [this](I_Probe& p) { p.put_Peer(Probe(0x66)); }, 1,
       {0x00, 0x00, 0x00, 0x66}},
      {"a compound value, one parameter", probe::kPutNumbers,
       [](I_Probe& p) {
         smart_ptr<Numbers> numbers(new Numbers);
         numbers->Append(7);
         numbers->Append(8);
         p.put_Numbers(numbers);
       },
       1,
       {0x00, 0x00, 0x00, 0x02,    // count
        0x00, 0x00, 0x00, 0x07,    // 7
        0x00, 0x00, 0x00, 0x08}},  // 8
  };
  smart_ptr<I_Probe> probe = Probe();
  for (const ArgumentCase& c : cases) mTable.OnEmpty(kRoot, c.method);
  for (const ArgumentCase& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = Requests().size();
    c.call(*probe);
    const std::vector<peer::Request> requests = Requests();
    ASSERT_EQ(requests.size(), before + 1);
    const peer::Request& request = requests.back();
    EXPECT_EQ(request.target, kRoot);
    EXPECT_EQ(request.command, c.method);
    EXPECT_EQ(request.version, 0x378);
    EXPECT_EQ(request.paramCount, c.paramCount);
    EXPECT_EQ(request.params, c.params);
  }
}

TEST_F(RemoteCall, WideHandlesTravelInEightBytesAsTargetAndArgument) {
  Start(peer::SessionSettings::Greeting::kWideId64);
  ASSERT_TRUE(WideIds());
  mTable.OnEmpty(0x0000000900000001, probe::kPutTarget);
  smart_ptr<I_Probe> probe = Probe(0x0000000900000001);
  probe->put_Target(0x0000000500000007);
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].target, 0x0000000900000001u);
  EXPECT_EQ(Requests()[0].params, (Bytes{0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x07}));
}

struct ScalarCase {
  const char* name;
  uint32_t method;
  Bytes reply;
  std::function<void(I_Probe&)> check;
};

TEST_F(RemoteCall, EachScalarResultIsReadInItsWidthAndSign) {
  const ScalarCase cases[] = {
      {"bool", probe::kFlag, {0x01}, [](I_Probe& p) { EXPECT_TRUE(p.get_Flag()); }},
      {"i8", probe::kI8, {0xFF}, [](I_Probe& p) { EXPECT_EQ(p.get_I8(), -1); }},
      {"u8", probe::kU8, {0xFF}, [](I_Probe& p) { EXPECT_EQ(p.get_U8(), 255); }},
      {"char16", probe::kChar, {0x4E, 0x2D},
       [](I_Probe& p) { EXPECT_EQ(p.get_Char(), u'\u4E2D'); }},
      {"i16", probe::kI16, {0xFF, 0xFE}, [](I_Probe& p) { EXPECT_EQ(p.get_I16(), -2); }},
      {"u16", probe::kU16, {0xFF, 0xFE}, [](I_Probe& p) { EXPECT_EQ(p.get_U16(), 0xFFFE); }},
      {"i32", probe::kI32, {0xFF, 0xFF, 0xFF, 0xFD},
       [](I_Probe& p) { EXPECT_EQ(p.get_I32(), -3); }},
      {"u32", probe::kU32, {0xFF, 0xFF, 0xFF, 0xFD},
       [](I_Probe& p) { EXPECT_EQ(p.get_U32(), 0xFFFFFFFDu); }},
      {"i64", probe::kI64, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFC},
       [](I_Probe& p) { EXPECT_EQ(p.get_I64(), -4); }},
      {"u64", probe::kU64, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01},
       [](I_Probe& p) { EXPECT_EQ(p.get_U64(), 0x8000000000000001u); }},
      {"float", probe::kF32, {0xC0, 0x20, 0x00, 0x00},
       [](I_Probe& p) { EXPECT_EQ(p.get_F32(), -2.5f); }},
      {"double", probe::kF64, {0x3F, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
       [](I_Probe& p) { EXPECT_EQ(p.get_F64(), 1.5); }},
      {"bare handle", probe::kHandle, {0x00, 0x00, 0x01, 0x02},
       [](I_Probe& p) { EXPECT_EQ(p.get_Handle(), 0x102u); }},
  };
  smart_ptr<I_Probe> probe = Probe();
  for (const ScalarCase& c : cases) {
    SCOPED_TRACE(c.name);
    Answer(c.method, Params().Raw(c.reply));
    c.check(*probe);
  }
  mTable.OnEmpty(kRoot, probe::kTouch);
  probe->Touch();  // no result: nothing is read, and the empty reply is fine
  EXPECT_EQ(Requests().back().command, probe::kTouch);
}

TEST_F(RemoteCall, AStringResultIsKeptPerOperationAndObject) {
  smart_ptr<I_Probe> first = Probe();
  smart_ptr<I_Probe> second = Probe(0x52);
  Answer(probe::kName, Params().StrA("one"));
  Answer(probe::kTitle, Params().StrA("title"));
  Answer(probe::kName, Params().StrA("other"), 0x52);

  const String& name = first->get_Name();
  EXPECT_EQ(name.toUtf8(), "one");
  const String& title = first->get_Title();
  const String& otherName = second->get_Name();
  EXPECT_NE(&title, &name);
  EXPECT_NE(&otherName, &name);
  EXPECT_EQ(name.toUtf8(), "one");  // neither call touched it

  Answer(probe::kName, Params().StrW(u"\u00E9t\u00E9"));
  const String& again = first->get_Name();
  EXPECT_EQ(&again, &name);  // the same String, now holding the new reply
  EXPECT_EQ(name.toU16(), u"\u00E9t\u00E9");
  EXPECT_EQ(title.toUtf8(), "title");
}

TEST_F(RemoteCall, AServerErrorLeavesTheLockAtItsDepthAndTheProxyUsable) {
  smart_ptr<I_Probe> probe = Probe();
  mTable.OnError(kRoot, probe::kU32, 0x1234, "No such thing.");
  Thread_Mutex_Win& lock = *mConnection->get_Mutex();
  {
    MutexLock outer(lock);
    MutexLock inner(lock);
    const xException error = Raised([&] { probe->get_U32(); });
    EXPECT_EQ(error.get_ErrorCode(), 0x1234u);
    EXPECT_STREQ(error.what(), "No such thing.");
    EXPECT_THROW(probe->get_U32(), xConnectionError);
    EXPECT_EQ(lock.Depth(), 2u);
  }
  EXPECT_TRUE(LockFreeForOthers());
  Answer(probe::kU32, Params().U32(9));
  EXPECT_EQ(probe->get_U32(), 9u);
}

// Objects a proxy argument may be given, each with what arg::Proxy raises for it (null: it
// is sent) and the handle arg::ProxyOrZero sends for it.
struct PeerCase {
  const char* name;
  std::function<smart_ptr<I_Probe>()> make;
  const char* refusal;
  uint32_t zeroFormHandle;
};

TEST_F(RemoteCall, AProxyArgumentMustBeOneOfThisSessionsProxies) {
  // A second connection (never opened: the check is made before anything is sent).
  smart_ptr<I_Connection> other = oclient::CreateConnection(
      String("127.0.0.1"), String("demo"), String("demo"), nullptr, mPeer->port(), 5);
  smart_ptr<I_Probe> earlier = Probe(0x67);
  mConnection->Close(true);
  mConnection->Open();  // `earlier` is of the session before this one
  const PeerCase cases[] = {
      {"this session's proxy", [this] { return Probe(0x66); }, nullptr, 0x66},
      {"null", [] { return smart_ptr<I_Probe>(); }, "inPeer == null", 0},
      {"no proxy of this library",
       [] {
         smart_ptr<I_Probe> unlinked(new OC_UnlinkedProbe);
         return unlinked;
       },
       "inPeer is not a proxy of this library", 0},
      {"a proxy of another connection",
       [other] { return MakeProbeProxy(0x68, other); },
       "inPeer belongs to another connection", 0},
      {"a proxy of an earlier session", [earlier] { return earlier; },
       "inPeer belongs to an earlier session", 0},
  };
  mTable.OnEmpty(kRoot, probe::kPutPeer);
  mTable.OnEmpty(kRoot, probe::kPutPeerOrZero);
  smart_ptr<I_Probe> probe = Probe();
  for (const PeerCase& c : cases) {
    SCOPED_TRACE(c.name);
    smart_ptr<I_Probe> peer = c.make();
    const size_t before = Requests().size();
    if (c.refusal == nullptr) {
      probe->put_Peer(peer);
      ASSERT_EQ(Requests().size(), before + 1);
      EXPECT_EQ(Requests().back().params, (Bytes{0x00, 0x00, 0x00, 0x66}));
    } else {
      const xException refused = Raised([&] { probe->put_Peer(peer); });
      EXPECT_EQ(refused.get_ErrorCode(), err::kFeature);
      EXPECT_STREQ(refused.what(), c.refusal);
      EXPECT_EQ(Requests().size(), before);  // nothing was sent
      EXPECT_TRUE(LockFreeForOthers());
    }
    probe->put_PeerOrZero(peer);
    ASSERT_EQ(Requests().size(), before + (c.refusal == nullptr ? 2 : 1));
    EXPECT_EQ(Requests().back().command, probe::kPutPeerOrZero);
    const uint32_t h = c.zeroFormHandle;
    EXPECT_EQ(Requests().back().params,
              (Bytes{static_cast<uint8_t>(h >> 24), static_cast<uint8_t>(h >> 16),
                     static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h)}));  // u32 handle
  }
}

TEST_F(RemoteCall, AProxyWithoutAConnectionSendsNothing) {
  smart_ptr<OC_Probe> loose(new OC_Probe);
  loose->put_RemoteID(kRoot);
  const xException error = Raised([&] { loose->Touch(); });
  EXPECT_EQ(error.get_ErrorCode(), err::kFeature);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(RemoteCall, TheReleasingFormFreesEveryLevelWhileItReads) {
  smart_ptr<I_Probe> probe = Probe();
  auto* part = dynamic_cast<OC_Gen_Probe*>(probe.get());
  Answer(probe::kReadWithLockFree, Params().U32(1));
  Thread_Mutex_Win& lock = *mConnection->get_Mutex();
  MutexLock outer(lock);
  MutexLock inner(lock);
  EXPECT_TRUE(probe->ReadWithLockFree());  // the caller's two levels were released too
  EXPECT_EQ(lock.Depth(), 2u);
  EXPECT_FALSE(LockFreeForOthers());
  EXPECT_FALSE((Call<&I_Probe::ReadWithLockFree, LockFreeWhileRead>(  // the held form
      part, probe::kReadWithLockFree)));
}

TEST_F(RemoteCall, TheReleasingFormTakesEveryLevelBackWhenItFails) {
  smart_ptr<I_Probe> probe = Probe();
  Thread_Mutex_Win& lock = *mConnection->get_Mutex();
  MutexLock outer(lock);
  MutexLock inner(lock);
  mTable.OnEmpty(kRoot, probe::kCountReleased);  // the u32 is missing
  EXPECT_EQ(Raised([&] { probe->CountReleased(); }).get_ErrorCode(), err::kMalformedFrame);
  EXPECT_EQ(lock.Depth(), 2u);
  EXPECT_FALSE(LockFreeForOthers());

  mTable.OnError(kRoot, probe::kCountReleased, 0x4321, "Refused.");  // raised while released
  EXPECT_EQ(Raised([&] { probe->CountReleased(); }).get_ErrorCode(), 0x4321u);
  EXPECT_EQ(lock.Depth(), 2u);
  EXPECT_FALSE(LockFreeForOthers());

  Answer(probe::kCountReleased, Params().U32(5));
  EXPECT_EQ(probe->CountReleased(), 5u);
}

constexpr uint32_t kChunk = 15;  // a file chunk: u32 n, u64 bytes still to come, n bytes

TEST_F(RemoteCall, AFileTransferRunsBetweenTheRequestAndTheFinalReply) {
  smart_ptr<I_Probe> probe = Probe();
  // The request is answered by the first chunk, the first acknowledgement by the second and
  // the last one by the final reply.
  mTable.OnCoded(kRoot, probe::kDownload, [](peer::ParamReader&, peer::ParamWriter& out) {
    out.U32(3).U64(2).Raw(Bytes{'a', 'b', 'c'});
    return kChunk;
  });
  auto acks = std::make_shared<int>(0);
  mTable.OnCoded(0, 79, [acks](peer::ParamReader&, peer::ParamWriter& out) {
    if ((*acks)++ == 0) {
      out.U32(2).U64(0).Raw(Bytes{'d', 'e'});
      return kChunk;
    }
    out.U32(0x77);
    return uint32_t{79};
  });
  ScratchFile file("ostrana-probe-");
  EXPECT_EQ(probe->Download(file.At(), 2), 0x77u);
  EXPECT_EQ(file.Contents(), "abcde");
  EXPECT_TRUE(LockFreeForOthers());
  const std::vector<peer::Request> requests = Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].command, probe::kDownload);
  EXPECT_EQ(requests[0].params, (Bytes{0x00, 0x00, 0x00, 0x02}));
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(requests[i].target, 0u);
    EXPECT_EQ(requests[i].command, 79u);
    EXPECT_EQ(requests[i].version, 0x300);
    EXPECT_EQ(requests[i].paramCount, 0);
  }
}

// The server's error where a chunk is due is the call's final reply: it is raised with the
// server's code and message, nothing is acknowledged, and the partial file is gone.
TEST_F(RemoteCall, AnErrorWhereAChunkIsDueIsTheServersError) {
  smart_ptr<I_Probe> probe = Probe();
  mTable.OnError(kRoot, probe::kDownload, 0x4711, "No such file.");
  ScratchFile file("ostrana-probe-");
  const xException raised = Raised([&] { probe->Download(file.At(), 1); });
  EXPECT_EQ(raised.get_ErrorCode(), 0x4711u);
  EXPECT_EQ(raised.get_ErrorString().toUtf8(), "No such file.");
  EXPECT_FALSE(std::filesystem::exists(file.path));
  EXPECT_TRUE(LockFreeForOthers());
  EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(RemoteCall, CompoundResultsComeFromTheirReader) {
  smart_ptr<I_Probe> probe = Probe();
  Answer(probe::kNumbers, Params().U32(2).U32(11).U32(12));
  smart_ptr<Numbers> numbers = probe->get_Numbers();
  ASSERT_NE(numbers, nullptr);
  ASSERT_EQ(numbers->get_Count(), 2u);
  EXPECT_EQ((*numbers)[0], 11u);
  EXPECT_EQ((*numbers)[1], 12u);
  Answer(probe::kNumbers, Params().U32(0x40000000));  // claims more than the frame holds
  EXPECT_EQ(Raised([&] { probe->get_Numbers(); }).get_ErrorCode(), err::kMalformedFrame);
}

TEST_F(RemoteCall, LocalBodiesAnswerWithoutTheServer) {
  smart_ptr<I_Probe> first = Probe();
  smart_ptr<I_Probe> second = Probe(0x52);
  EXPECT_TRUE(first->get_Local());
  EXPECT_EQ(&first->get_LocalName(), &String::sEmpty);
  EXPECT_TRUE(String::sEmpty.isEmpty());
  smart_ptr<Numbers> list = first->get_LocalList();
  EXPECT_EQ(list, second->get_LocalList());  // one list for the whole process
  EXPECT_TRUE(list->get_IsEmpty());
  EXPECT_EQ(local::AllOnes(), 0xFFFFFFFFu);
  EXPECT_EQ(local::Null<I_Probe>(), nullptr);
  EXPECT_TRUE(Requests().empty());
}

}  // namespace
}  // namespace zel::test
