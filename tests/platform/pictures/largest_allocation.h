// The largest array allocation of the picture test program since the last reset (see
// largest_allocation.cpp).
#pragma once

#include <cstddef>

namespace zel::test {

void ResetLargestArray();
size_t LargestArray();

}  // namespace zel::test
