// Moves the calling thread into a network namespace made with `ip netns add`; keeps the DNS-SD
// client library mapped for the leak checker.
#pragma once

#include <string>

namespace zel::test {

// Returns why it could not (empty on success). Other threads stay where they are.
std::string EnterNetworkNamespace(const std::string& inName);

// Keeps the system's DNS-SD client library mapped until the process ends, even after the
// library under test lets it go: what that library keeps through its own globals then stays
// reachable, and the leak checker does not report it as lost at exit.
void KeepDnsSdLibraryMapped();

}  // namespace zel::test
