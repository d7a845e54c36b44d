// Moves the calling thread into a network namespace made with `ip netns add`.
#pragma once

#include <string>

namespace zel::test {

// Returns why it could not (empty on success). Other threads stay where they are.
std::string EnterNetworkNamespace(const std::string& inName);

}  // namespace zel::test
