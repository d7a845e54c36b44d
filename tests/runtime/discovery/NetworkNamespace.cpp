// Joining a named network namespace: its file under /run/netns, and setns on this thread.
#include "tests/runtime/discovery/NetworkNamespace.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zel::test {

std::string EnterNetworkNamespace(const std::string& inName) {
  const bool plain = !inName.empty() && std::all_of(inName.begin(), inName.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
  if (!plain) return "not a namespace name: \"" + inName + "\"";
  const std::string path = "/run/netns/" + inName;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return path + ": " + std::strerror(errno);
  const int entered = setns(fd, CLONE_NEWNET);
  const int error = errno;
  close(fd);
  return entered == 0 ? std::string() : "setns " + path + ": " + std::strerror(error);
}

void KeepDnsSdLibraryMapped() {
  // A handle never closed, with RTLD_NODELETE: the library's own dlclose leaves it in place.
  static void* const kept = dlopen("libdns_sd.so.1", RTLD_NOW | RTLD_NODELETE);
  (void)kept;
}

}  // namespace zel::test
