// Discovery against a real DNS-SD daemon: the one that scripts/dnssd-namespace.sh starts in a
// network namespace of its own (scripts/test.sh does, as root). The test does its DNS-SD work
// on a thread that has joined that namespace, so nothing it causes can reach another network.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "runtime/discovery/Discovery.h"
#include "runtime/errors/Errors.h"
#include "tests/runtime/discovery/NetworkNamespace.h"

namespace zel {
namespace {

struct Published {
  std::string mNetns, mService, mType;
  uint16_t mPort;
};

// What the script exported; false when it did not run.
bool FindPublished(Published& outPublished) {
  const char* netns = std::getenv("OSTRANA_DNSSD_NETNS");
  const char* service = std::getenv("OSTRANA_DNSSD_SERVICE");
  const char* type = std::getenv("OSTRANA_DNSSD_TYPE");
  const char* port = std::getenv("OSTRANA_DNSSD_PORT");
  if (!netns || !service || !type || !port) return false;
  outPublished = {netns, service, type, static_cast<uint16_t>(std::atoi(port))};
  return true;
}

TEST(DiscoveryDaemon, FindsAndResolvesTheServicePublishedInTheNamespace) {
  Published published;
  if (!FindPublished(published)) {
    const char* why = std::getenv("OSTRANA_DNSSD_UNAVAILABLE");  // set by scripts/test.sh
    GTEST_SKIP() << "no DNS-SD daemon of the tests: "
                 << (why ? why : "OSTRANA_DNSSD_* are not set (scripts/test.sh sets them through "
                                 "scripts/dnssd-namespace.sh start, as root)");
  }

  test::KeepDnsSdLibraryMapped();
  std::string entering, failure;
  std::vector<std::string> names;
  std::string address;
  uint16_t port = 0;
  std::thread worker([&] {
    entering = test::EnterNetworkNamespace(published.mNetns);
    if (!entering.empty()) return;
    try {
      const auto list = oclient::LocateBonjourService(published.mType.c_str(), "local.");
      for (uint32_t i = 0; list && i < list->get_Count(); ++i) {
        names.push_back((*list)[i]->toUtf8());
      }
      address = ResolveBonjour((published.mService + "." + published.mType + ".local.").c_str(),
                               port)
                    .toUtf8();
    } catch (const xException& error) {
      failure = "xException " + std::to_string(error.get_ErrorCode()) + ": " + error.what();
    }
  });
  worker.join();
  if (!entering.empty()) GTEST_SKIP() << "cannot join the daemon's namespace: " << entering;

  ASSERT_EQ(failure, "");
  const std::string expected = published.mService + "." + published.mType + ".local.";
  EXPECT_EQ(names, std::vector<std::string>{expected});
  EXPECT_TRUE(IsBonjourServiceName(expected.c_str()));
  EXPECT_EQ(address, "127.0.0.1");
  EXPECT_EQ(port, published.mPort);
}

}  // namespace
}  // namespace zel
