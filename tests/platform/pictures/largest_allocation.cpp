// The array allocations of this test program, replaced by ones that note the largest size
// asked for: the bitmaps and rasters the conversions make are arrays, so a test can tell how
// much a picture made them ask for. Every array form is replaced, so each pairs with its own.
#include "tests/platform/pictures/largest_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> gLargest{0};

void Note(size_t inSize) {
  size_t seen = gLargest.load();
  while (inSize > seen && !gLargest.compare_exchange_weak(seen, inSize)) {
  }
}

}  // namespace

namespace zel::test {

void ResetLargestArray() { gLargest.store(0); }
size_t LargestArray() { return gLargest.load(); }

}  // namespace zel::test

void* operator new[](size_t inSize) {
  Note(inSize);
  if (void* p = std::malloc(inSize ? inSize : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t inSize, const std::nothrow_t&) noexcept {
  Note(inSize);
  return std::malloc(inSize ? inSize : 1);
}
void operator delete[](void* inBlock) noexcept { std::free(inBlock); }
void operator delete[](void* inBlock, size_t) noexcept { std::free(inBlock); }
void operator delete[](void* inBlock, const std::nothrow_t&) noexcept { std::free(inBlock); }
