// The example client: starts the library, opens a session, logs in, shows the server's protocol
// level and the connection id, pings, closes and stops. Without a host it talks to the bundled
// test peer on loopback.
//
//   example_client [--host H] [--port P] [--user U] [--password W] [--encoding E] [--tls]
//                  [--timeout S]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ostrana/Client.h"
#include "ostrana/Errors.h"
#include "tests/peer/session_peer.h"

namespace {

struct Options {
  std::string host;  // empty: the bundled peer
  uint16_t port = 15432;
  std::string user = "demo";
  std::string password = "demo";
  std::string encoding;  // empty: the system's default code page
  bool tls = false;
  uint16_t timeout = 10;
};

void Usage(FILE* inTo) {
  std::fprintf(inTo,
               "usage: example_client [--host H] [--port P] [--user U] [--password W]\n"
               "                      [--encoding E] [--tls] [--timeout S]\n"
               "Without --host the example starts the bundled test peer on 127.0.0.1.\n");
}

bool ParsePort(const char* inText, uint16_t& outPort) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(inText, &end, 10);
  if (end == inText || *end != '\0' || value == 0 || value > 65535) return false;
  outPort = static_cast<uint16_t>(value);
  return true;
}

enum class Parsed { kRun, kHelp, kBad };

Parsed Parse(int argc, char** argv, Options& outOptions) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--tls") {
      outOptions.tls = true;
      continue;
    }
    if (flag == "--help") return Parsed::kHelp;
    if (i + 1 >= argc) return Parsed::kBad;
    const char* value = argv[++i];
    if (flag == "--host") outOptions.host = value;
    else if (flag == "--user") outOptions.user = value;
    else if (flag == "--password") outOptions.password = value;
    else if (flag == "--encoding") outOptions.encoding = value;
    else if (flag == "--port") {
      if (!ParsePort(value, outOptions.port)) return Parsed::kBad;
    } else if (flag == "--timeout") {
      if (!ParsePort(value, outOptions.timeout)) return Parsed::kBad;
    } else {
      return Parsed::kBad;
    }
  }
  return Parsed::kRun;
}

// Opens, shows, pings and closes one session; false when the server refused or failed.
bool Talk(const Options& inOptions) {
  using namespace zel;
  smart_ptr<I_Connection> connection = oclient::CreateConnection(
      String::FromUtf8(inOptions.host), String::FromUtf8(inOptions.user),
      String::FromUtf8(inOptions.password),
      inOptions.encoding.empty() ? nullptr : inOptions.encoding.c_str(), inOptions.port,
      inOptions.timeout);
  if (inOptions.tls) connection->UseSSL();
  try {
    connection->Open();
    std::printf("connected to %s:%u%s\n", inOptions.host.c_str(), connection->get_Port(),
                inOptions.tls ? " over TLS" : "");
    // A level's hexadecimal digits are the protocol's version: 0x378 is protocol 3.7.8.
    const unsigned level = connection->get_ProtocolVersion();
    std::printf("protocol level: 0x%X: protocol %u.%u.%u (server 0x%X)\n", level,
                (level >> 8) & 0xF, (level >> 4) & 0xF, level & 0xF,
                connection->get_ServerVersion());
    std::printf("connection id: %llu\n",
                static_cast<unsigned long long>(connection->get_ConnectionID64()));
    std::printf("ping: %s\n", connection->get_IsAlive() ? "alive" : "no answer");
    connection->Close(true);
    std::printf("closed\n");
    return true;
  } catch (const xException& error) {
    std::fprintf(stderr, "error 0x%X: %s\n", error.get_ErrorCode(), error.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // Asked for, the usage is the answer (stdout, success); after a bad argument it is the error.
  switch (Parse(argc, argv, options)) {
    case Parsed::kRun: break;
    case Parsed::kHelp: Usage(stdout); return 0;
    case Parsed::kBad: Usage(stderr); return 2;
  }
  std::unique_ptr<peer::SessionPeer> demo;
  if (options.host.empty()) {
    demo = peer::SessionPeer::StartDemo(options.tls);
    options.host = "127.0.0.1";
    options.port = demo->port();
    std::printf("started the bundled test peer on 127.0.0.1:%u\n", options.port);
  }
  if (zel::oclient::OstranaInitC(0) == 0) {
    std::fprintf(stderr, "the library could not start\n");
    return 1;
  }
  const bool ok = Talk(options);
  zel::oclient::OstranaShutDownC();
  return ok ? 0 : 1;
}
