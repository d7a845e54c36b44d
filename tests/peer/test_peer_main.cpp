// ostrana-test-peer: the bundled test peer as a program of its own. It serves the demo session
// (DemoSession()) on 127.0.0.1, so that the example client or an application can be tried
// without a server and without linking test code.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "tests/peer/session_peer.h"
#include "tests/peer/tls_certs.h"

namespace {

void Usage(FILE* inTo) {
  std::fprintf(inTo,
      "usage: ostrana-test-peer [--port P] [--tls]\n"
      "\n"
      "Serves the demo session of the bundled test peer on 127.0.0.1, one client after the\n"
      "other: the greeting (connection id 0x2A), the protocol level query (level 0x378), the\n"
      "login (any user, password \"demo\"; any other password is refused with server error\n"
      "0x80004 \"Wrong user or password.\"), ping and disconnect. It has no notification port.\n"
      "\n"
      "  --port P   listen on port P; 0, the default, takes a free port\n"
      "  --tls      serve TLS with a certificate made at start (names localhost and 127.0.0.1),\n"
      "             signed by a test CA that is written to a temporary file; a client trusts it\n"
      "             with SSL_CERT_FILE=<that file>\n"
      "\n"
      "On stdout it prints \"port N\" and, with --tls, \"ca-file PATH\", one line each. It then\n"
      "runs until it receives SIGINT (Ctrl-C), SIGTERM or SIGHUP, and removes the CA file on\n"
      "the way out. It never reads stdin, so it runs in the background (&) as well.\n");
}

bool ParsePort(const char* inText, uint16_t& outPort) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(inText, &end, 10);
  if (end == inText || *end != '\0' || inText[0] == '-' || value > 65535) return false;
  outPort = static_cast<uint16_t>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  peer::SessionPeer::Options options;
  options.untilStopped = true;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      Usage(stdout);
      return 0;
    }
    if (flag == "--tls") {
      options.tls = true;
    } else if (flag == "--port" && i + 1 < argc && ParsePort(argv[i + 1], options.port)) {
      ++i;
    } else {
      Usage(stderr);
      return 2;
    }
  }

  // Blocked before the peer's thread exists, so that it inherits the mask and the signals
  // reach sigwait below; leaving main then runs every destructor (the CA file goes too).
  sigset_t stop;
  sigemptyset(&stop);
  for (int number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop, number);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  std::unique_ptr<peer::SessionPeer> server;
  try {
    server = peer::SessionPeer::StartDemo(options);
  } catch (const std::exception& error) {  // the test PKI could not be made
    std::fprintf(stderr, "ostrana-test-peer: %s\n", error.what());
    return 1;
  }
  if (!server) {
    std::fprintf(stderr, "ostrana-test-peer: cannot listen on 127.0.0.1:%u\n", options.port);
    return 1;
  }
  std::printf("port %u\n", server->port());
  if (options.tls) std::printf("ca-file %s\n", peer::TestPki::Get().ca_file().c_str());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stop, &received);
  return 0;
}
