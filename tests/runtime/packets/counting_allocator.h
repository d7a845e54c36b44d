// zel::test::CountedAllocations: what operator new was asked for on this thread while one is
// alive. This test executable replaces the global operator new and delete (counting_allocator.cpp)
// with ones over malloc and free that count, which AddressSanitizer's build accepts too.
#pragma once

#include <cstddef>

namespace zel::test {

class CountedAllocations {
 public:
  CountedAllocations();
  ~CountedAllocations();
  CountedAllocations(const CountedAllocations&) = delete;
  CountedAllocations& operator=(const CountedAllocations&) = delete;

  // The largest single request, and all requests together, since construction.
  size_t Largest() const;
  size_t Total() const;
};

}  // namespace zel::test
