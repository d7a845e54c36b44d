// Service discovery against the scripted DNS-SD library: what is asked of DNS-SD, what comes
// back, the errors, and that every service reference is given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/discovery/Discovery.h"
#include "runtime/errors/Errors.h"
#include "tests/runtime/discovery/FakeDnsSd.h"

namespace zel {
namespace {

using test::FakeCall;
using test::FakeDnsSd;
using test::FakeReply;
using test::FakeStep;

// Drives browsing and resolving through a fake DNS-SD library whose replies each test scripts,
// then compares the returned names, address and port, the recorded calls and the number of
// references given back. A test fills the step lists of mFake before it calls the function. One
// step stands for one processing of a reference and may carry no reply, several replies, a delay
// or an error code. The fixture shares the fake between the test body and TearDown, which checks
// that no reference is still alive.
FakeReply Browsed(const char* inName, DNSServiceFlags inFlags, uint32_t inInterface = 1) {
  FakeReply reply;
  reply.mFlags = inFlags;
  reply.mInterface = inInterface;
  reply.mName = inName;
  reply.mType = "_ostrana._tcp.";
  reply.mDomain = "local.";
  return reply;
}

// inPort is the plain number that the caller of ResolveBonjour is to get back: 15432 given here is
// expected as 15432 there.
FakeReply Resolved(const char* inHost, uint16_t inPort) {
  FakeReply reply;
  reply.mHost = inHost;
  reply.mPort = inPort;
  return reply;
}

FakeReply Record(uint16_t inType, std::vector<uint8_t> inBytes, DNSServiceErrorType inError = 0) {
  FakeReply reply;
  reply.mFlags = kDnsSdAdd;
  reply.mRecordType = inType;
  reply.mRecord = std::move(inBytes);
  reply.mError = inError;
  return reply;
}

const FakeStep kNothing{};  // a processing that delivers no reply

// A null list gives an empty vector, so a test that expects names fails on the comparison instead
// of following a null pointer. The texts are copied and outlive a list passed as a temporary.
std::vector<std::string> Names(const smart_ptr<ArrayOfPtrs<String*>>& inList) {
  std::vector<std::string> names;
  if (inList) {
    for (String* name : *inList) names.push_back(name->toUtf8());
  }
  return names;
}

// The code and message of the xBonjourError that inCall raises.
template <class Call>
std::pair<uint32_t, std::string> BonjourErrorOf(Call inCall) {
  // Only xBonjourError is caught; an exception of an unrelated type leaves this helper and fails
  // the test. A call that returns normally gives code 0 and a text that is no number, so it cannot
  // match an expected error.
  try {
    inCall();
  } catch (const xBonjourError& error) {
    return {error.get_ErrorCode(), error.get_ErrorString().toUtf8()};
  }
  return {0, "nothing raised"};
}

class Discovery : public ::testing::Test {
 protected:
  // Runs after every test body, also when an ASSERT ended it early, so the paths that raise are
  // checked for kept references too.
  void TearDown() override { EXPECT_EQ(mFake.mLiveRefs, 0) << "a service reference was kept"; }

  FakeDnsSd mFake;
};

TEST_F(Discovery, BrowseListsEveryServiceAnnouncedWithMoreComing) {
  // Browsing has to go on across the steps and keep their order. The type arrives with its closing
  // dot, so "First" + "." + "_ostrana._tcp." + "local." makes "First._ostrana._tcp.local.".
  mFake.mBrowseSteps = {{{Browsed("First", kDnsSdAdd | kDnsSdMoreComing)}},
                        {{Browsed("Second", kDnsSdAdd | kDnsSdMoreComing)}},
                        {{Browsed("Third", kDnsSdAdd)}}};
  const auto list = oclient::LocateBonjourService("_ostrana._tcp", "local.");
  EXPECT_EQ(Names(list), (std::vector<std::string>{"First._ostrana._tcp.local.",
                                                   "Second._ostrana._tcp.local.",
                                                   "Third._ostrana._tcp.local."}));
  // Type and domain reach DNS-SD as the caller wrote them: "_ostrana._tcp" gets no closing dot
  // here.
  EXPECT_EQ(mFake.mCalls,
            (std::vector<FakeCall>{{"browse", 0, 0, "_ostrana._tcp", "local.", "", 0, 0}}));
  EXPECT_EQ(mFake.mDeallocated, 1);
}

// Results still announced as coming when the browse wait has run out are taken as well.
TEST_F(Discovery, BrowseGoesOnWhileMoreAreComingAfterItsWait) {
  FakeStep slow{{Browsed("Slow", kDnsSdAdd | kDnsSdMoreComing)}};
  // The stall has to outlast the browse wait. With a shorter one "Last" would be found within the
  // wait, and the test would pass without the more-coming flag having any effect.
  slow.mStallMs = 3100;
  mFake.mBrowseSteps = {slow, {{Browsed("Last", kDnsSdAdd)}}};
  EXPECT_EQ(Names(oclient::LocateBonjourService("_ostrana._tcp", "local.")),
            (std::vector<std::string>{"Slow._ostrana._tcp.local.", "Last._ostrana._tcp.local."}));
}

// Services appear once per interface and leave one interface at a time; replies may come
// alone, several to a processing, or not at all for a processing, and never say more coming.
TEST_F(Discovery, BrowseKeepsOnlyServicesStillPresentEachOnce) {
  // An error inside a reply differs from an error of the processing itself: the reply is passed
  // over and the browse goes on, so Gamma after it is still found.
  FakeReply failed = Browsed("Failed", kDnsSdAdd);
  failed.mError = -65570;
  // Presence is kept per interface. Alpha is on {1, 2}, stays so after the repeated add, and is on
  // {2} once interface 1 drops it. Beta goes from {1} to none, and Ghost's removal matches
  // nothing. Alpha and Gamma remain, in the order they first appeared.
  mFake.mBrowseSteps = {
      kNothing,
      {{Browsed("Alpha", kDnsSdAdd, 1), Browsed("Alpha", kDnsSdAdd, 2)}},
      {{Browsed("Beta", kDnsSdAdd, 1)}},
      kNothing,
      {{Browsed("Alpha", kDnsSdAdd, 1)}},  // the same again on the same interface
      {{Browsed("Alpha", 0, 1)}},          // still present on interface 2
      {{Browsed("Beta", 0, 1)}},           // gone
      {{Browsed("Ghost", 0, 3)}},          // never seen
      {{failed}},
      {{Browsed("Gamma", kDnsSdAdd, 2)}},
  };
  EXPECT_EQ(Names(oclient::LocateBonjourService("_ostrana._tcp", nullptr)),
            (std::vector<std::string>{"Alpha._ostrana._tcp.local.", "Gamma._ostrana._tcp.local."}));
  // A null domain is handed on as null and not replaced by a default; the fake records it as this
  // text.
  EXPECT_EQ(mFake.mCalls.at(0).mSecond, "<null>");
}

TEST_F(Discovery, BrowseWithoutResultsGivesNull) {
  // Brief appears and is gone again before the browse ends. A browse that worked but has nothing
  // left gives null, not an empty list, so callers must test the pointer.
  mFake.mBrowseSteps = {kNothing, {{Browsed("Brief", kDnsSdAdd)}}, {{Browsed("Brief", 0)}}};
  EXPECT_EQ(oclient::LocateBonjourService("_ostrana._tcp", "local."), nullptr);
  EXPECT_EQ(mFake.mDeallocated, 1);
}

TEST_F(Discovery, BrowseCutsAFullNameToTheDnsSdLimitOnACharacterBoundary) {
  // 1007 bytes of name, then "é" (2 bytes) straddling byte 1008, then more.
  const std::string name = std::string(1007, 'n') + "\xC3\xA9" + "tail";
  FakeReply reply = Browsed("", kDnsSdAdd);
  reply.mName = name;
  mFake.mBrowseSteps = {{{reply}}};
  const auto names = Names(oclient::LocateBonjourService("_ostrana._tcp", "local."));
  ASSERT_EQ(names.size(), 1u);
  // A cut at 1008 bytes would keep 0xC3 without 0xA9, which is broken UTF-8. The whole character
  // is dropped instead, leaving 1007 bytes, and the type and domain behind it are lost with the
  // tail.
  EXPECT_EQ(names[0], std::string(1007, 'n'));
}

TEST_F(Discovery, NullTypeAsksNothing) {
  EXPECT_EQ(oclient::LocateBonjourService(nullptr, "local."), nullptr);
  EXPECT_TRUE(mFake.mCalls.empty());
}

TEST_F(Discovery, BrowseFailuresRaiseTheDnsSdCode) {
  mFake.mBrowseResult = -65540;
  // The error code only says that DNS-SD failed; the DNS-SD number itself travels as decimal text
  // in the message.
  EXPECT_EQ(BonjourErrorOf([] { oclient::LocateBonjourService("_ostrana._tcp", nullptr); }),
            std::make_pair(err::kBonjour, std::string("-65540")));
  EXPECT_EQ(mFake.mDeallocated, 0);  // the failed call made no reference

  mFake.mBrowseResult = 0;
  // The second step has no replies and its processing fails. "First" was already found, yet the
  // error wins and no partial list comes back. This time the start succeeded, so there is one
  // reference to give back.
  mFake.mBrowseSteps = {{{Browsed("First", kDnsSdAdd)}}, {{}, -65563}};
  EXPECT_EQ(BonjourErrorOf([] { oclient::LocateBonjourService("_ostrana._tcp", nullptr); }),
            std::make_pair(err::kBonjour, std::string("-65563")));
  EXPECT_EQ(mFake.mDeallocated, 1);
}

TEST_F(Discovery, ResolveSplitsTheNameAndAsksForTheAddressOfTheHost) {
  // The empty steps show that a processing without a reply is not taken for the answer; both waits
  // have to continue.
  mFake.mResolveSteps = {kNothing, kNothing, {{Resolved("server.local.", 15432)}}};
  mFake.mQuerySteps = {kNothing, {{Record(kDnsSdTypeA, {127, 0, 0, 42})}}};
  uint16_t port = 0;
  EXPECT_EQ(ResolveBonjour("MyServer._db._tcp.local", port).toUtf8(), "127.0.0.42");
  EXPECT_EQ(port, 15432);

  // The name is split at its dots: one part for the service, two for the type, the rest for the
  // domain, which gets a closing dot. The query asks for the host named in the resolve reply, not
  // for the service name.
  EXPECT_EQ(mFake.mCalls, (std::vector<FakeCall>{
                              {"resolve", 0, 0, "MyServer", "_db._tcp", "local.", 0, 0},
                              {"query", 0, 0, "server.local.", "", "", 1, 1},
                          }));
  EXPECT_EQ(mFake.mDeallocated, 2);
}

TEST_F(Discovery, ResolveTakesEveryRemainingPartIntoTheDomain) {
  mFake.mResolveSteps = {{{Resolved("h.example.com.", 1)}}};
  mFake.mQuerySteps = {{{Record(kDnsSdTypeA, {127, 0, 0, 1})}}};
  uint16_t port = 0;
  // Empty parts are dropped, which leaves Name, _db, _tcp, example and com. The last two become
  // "example.com.".
  EXPECT_EQ(ResolveBonjour("..Name.._db._tcp.example..com.", port).toUtf8(), "127.0.0.1");
  EXPECT_EQ(port, 1);
  EXPECT_EQ(mFake.mCalls.at(0),
            (FakeCall{"resolve", 0, 0, "Name", "_db._tcp", "example.com.", 0, 0}));
}

// A record that is not an IPv4 address is passed over; the address that follows is taken.
TEST_F(Discovery, ResolveAcceptsOnlyFourByteAddressRecords) {
  mFake.mResolveSteps = {{{Resolved("server.local.", 15432)}}};
  // Each of the first four records breaks one condition: another type, three bytes, five bytes,
  // and a well-formed address that carries an error. None of them may end the wait.
  mFake.mQuerySteps = {{{Record(28, std::vector<uint8_t>(16, 1))}},
                       {{Record(kDnsSdTypeA, {9, 9, 9})}},
                       {{Record(kDnsSdTypeA, {9, 9, 9, 9, 9})}},
                       {{Record(kDnsSdTypeA, {9, 9, 9, 9}, -65537)}},
                       {{Record(kDnsSdTypeA, {127, 1, 2, 3})}}};
  uint16_t port = 0;
  EXPECT_EQ(ResolveBonjour("MyServer._db._tcp.local", port).toUtf8(), "127.1.2.3");
  EXPECT_EQ(port, 15432);
}

TEST_F(Discovery, ResolveWithoutAnAnswerNeverGivesAnEarlierAddress) {
  mFake.mResolveSteps = {{{Resolved("server.local.", 15432)}}};
  mFake.mQuerySteps = {{{Record(kDnsSdTypeA, {127, 0, 0, 7})}}};
  uint16_t port = 0;
  ASSERT_EQ(ResolveBonjour("First._db._tcp.local", port).toUtf8(), "127.0.0.7");

  // mResolveSteps is unchanged, so the service still resolves with port 15432. Without an address
  // that port is withheld as well: the caller gets an empty text and 0.
  mFake.mQuerySteps = {kNothing};  // the service answers, its address does not
  port = 1;
  EXPECT_EQ(ResolveBonjour("Second._db._tcp.local", port).toUtf8(), "");
  EXPECT_EQ(port, 0);

  mFake.mResolveSteps = {kNothing};  // nothing answers: no address is asked for
  mFake.mCalls.clear();
  // Starts at 1 so that the 0 checked below must have been written by the call.
  port = 1;
  EXPECT_EQ(ResolveBonjour("Third._db._tcp.local", port).toUtf8(), "");
  EXPECT_EQ(port, 0);
  ASSERT_EQ(mFake.mCalls.size(), 1u);
  EXPECT_EQ(mFake.mCalls[0].mEntry, "resolve");
  // Two references for each of the first two calls, resolve and query, and one for the third,
  // which never reached the query: 2 + 2 + 1.
  EXPECT_EQ(mFake.mDeallocated, 5);
}

TEST_F(Discovery, ResolveOfTooShortANameAsksNothing) {
  // At least four non-empty parts are needed; "..a..b..c.." has only three. The error looks like
  // one from DNS-SD although DNS-SD was not called.
  for (const char* name : {"", "MyServer", "MyServer._db", "MyServer._db._tcp", "..a..b..c.."}) {
    uint16_t port = 1;
    EXPECT_EQ(BonjourErrorOf([&] { ResolveBonjour(name, port); }),
              std::make_pair(err::kBonjour, std::string("-65540")))
        << name;
    // The raise leaves the caller's port alone, whereas a null name returns an empty text and sets
    // the port to 0.
    EXPECT_EQ(port, 1);
  }
  uint16_t port = 1;
  EXPECT_EQ(ResolveBonjour(nullptr, port).toUtf8(), "");
  EXPECT_EQ(port, 0);
  EXPECT_TRUE(mFake.mCalls.empty());
}

TEST_F(Discovery, ResolveFailuresRaiseTheDnsSdCodeAndGiveBackTheirReferences) {
  uint16_t port = 0;
  mFake.mResolveResult = -65548;
  EXPECT_EQ(BonjourErrorOf([&] { ResolveBonjour("A._db._tcp.local", port); }),
            std::make_pair(err::kBonjour, std::string("-65548")));

  mFake.mResolveResult = 0;
  mFake.mResolveSteps = {{{}, -65563}};
  EXPECT_EQ(BonjourErrorOf([&] { ResolveBonjour("A._db._tcp.local", port); }),
            std::make_pair(err::kBonjour, std::string("-65563")));

  mFake.mResolveSteps = {{{Resolved("server.local.", 1)}}};
  mFake.mQueryResult = -65541;
  EXPECT_EQ(BonjourErrorOf([&] { ResolveBonjour("A._db._tcp.local", port); }),
            std::make_pair(err::kBonjour, std::string("-65541")));
  // The failed resolve start made no reference, the failed processing had one, and the failed
  // query start leaves only the resolve's to give back: 0 + 1 + 1.
  EXPECT_EQ(mFake.mDeallocated, 2);
}

// Without the library (or with an entry missing) every call fails with -65537.
TEST_F(Discovery, MissingLibraryFailsEveryCallWithTheUnknownCode) {
  const std::pair<uint32_t, std::string> unknown{err::kBonjour, "-65537"};
  const DnsSdEntryPoints whole = mFake.mTable;
  mFake.mTable = DnsSdEntryPoints{};
  uint16_t port = 1;
  EXPECT_EQ(BonjourErrorOf([&] { ResolveBonjour("MyServer._db._tcp.local", port); }), unknown);
  EXPECT_EQ(BonjourErrorOf([] { oclient::LocateBonjourService("_db._tcp", nullptr); }), unknown);
  // The null type is answered before the library is needed, so this call returns null even here
  // instead of raising.
  EXPECT_EQ(oclient::LocateBonjourService(nullptr, nullptr), nullptr);
  EXPECT_EQ(DNSServiceRefSockFD(nullptr), -1);
  DNSServiceRefDeallocate(nullptr);  // does nothing

  mFake.mTable = whole;
  // Only the query entry is missing, so the resolve still succeeds and the failure comes halfway,
  // with the resolve's reference open. It must be given back although the call raises.
  mFake.mTable.mQueryRecord = nullptr;
  mFake.mResolveSteps = {{{Resolved("server.local.", 1)}}};
  EXPECT_EQ(BonjourErrorOf([&] { ResolveBonjour("MyServer._db._tcp.local", port); }), unknown);
  EXPECT_EQ(mFake.mDeallocated, 1);
}

TEST(ServiceName, OnlyTextWithATcpServiceTypeGoesToDnsSd) {
  const struct {
    const char* mText;
    bool mService;
  } kCases[] = {
      {"MyServer._db._tcp.local", true}, {"._tcp.", true},       {"db.example.com", false},
      {"MyServer._db._tcp", false},      {"_tcp.local", false},   {"", false},
      {"MyServer._db._udp.local", false}, {nullptr, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(IsBonjourServiceName(c.mText), c.mService) << (c.mText ? c.mText : "null");
  }
}

}  // namespace
}  // namespace zel
