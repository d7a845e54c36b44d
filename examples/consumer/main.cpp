// A small application of the installed library: starts it, opens one session to the server
// named on the command line, shows the server's protocol level, closes and stops.
//
//   ostrana_consumer HOST PORT [USER PASSWORD]     (user and password default to "demo")
#include <cstdio>
#include <cstdlib>

#include "ostrana/Ostrana.h"

namespace {

// Opens, shows and closes one session; false when the server refused or failed.
bool OpenOnce(const char* inHost, uint16_t inPort, const char* inUser, const char* inPassword) {
  using namespace zel;
  try {
    smart_ptr<I_Connection> connection =
        oclient::CreateConnection(String::FromUtf8(inHost), String::FromUtf8(inUser),
                                  String::FromUtf8(inPassword), nullptr, inPort, 10);
    connection->Open();
    std::printf("connected to %s:%u, protocol level 0x%X\n", inHost, inPort,
                connection->get_ProtocolVersion());
    connection->Close(true);
    return true;
  } catch (const xException& error) {
    std::fprintf(stderr, "error 0x%X: %s\n", error.get_ErrorCode(), error.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: ostrana_consumer HOST PORT [USER PASSWORD]\n");
    return 2;
  }
  char* end = nullptr;
  const unsigned long port = std::strtoul(argv[2], &end, 10);
  if (end == argv[2] || *end != '\0' || port == 0 || port > 65535) {
    std::fprintf(stderr, "not a port: %s\n", argv[2]);
    return 2;
  }
  std::printf("Ostrana %s (%d.%d.%d)\n", OSTRANA_VERSION_STRING, OSTRANA_VERSION_MAJOR,
              OSTRANA_VERSION_MINOR, OSTRANA_VERSION_PATCH);
  if (zel::oclient::OstranaInitC(0) == 0) {
    std::fprintf(stderr, "the library could not start\n");
    return 1;
  }
  const bool ok = OpenOnce(argv[1], static_cast<uint16_t>(port), argc == 5 ? argv[3] : "demo",
                           argc == 5 ? argv[4] : "demo");
  zel::oclient::OstranaShutDownC();
  return ok ? 0 : 1;
}
