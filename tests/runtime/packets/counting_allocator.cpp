// The replaced global operator new and delete of this test executable, and the per-thread count
// that CountedAllocations reads.
#include "tests/runtime/packets/counting_allocator.h"

#include <cstdlib>
#include <new>

namespace {

struct Count {
  int live = 0;  // CountedAllocations alive on this thread
  size_t largest = 0;
  size_t total = 0;
};
// Static storage starts at zero and each thread has its own copy, so allocations made by other
// threads, such as a test server's, never reach this thread's sums.
thread_local Count tCount;

void* Allocate(size_t inBytes) {
  if (tCount.live > 0) {
    if (inBytes > tCount.largest) tCount.largest = inBytes;
    tCount.total += inBytes;
  }
  // malloc(0) may return null, which operator new would take for exhausted memory, so an empty
  // request takes one byte. The sums above still count it as 0.
  return std::malloc(inBytes != 0 ? inBytes : 1);
}

}  // namespace

void* operator new(size_t inBytes) {
  if (void* block = Allocate(inBytes)) return block;
  throw std::bad_alloc();
}
void* operator new[](size_t inBytes) { return operator new(inBytes); }
void* operator new(size_t inBytes, const std::nothrow_t&) noexcept { return Allocate(inBytes); }
void* operator new[](size_t inBytes, const std::nothrow_t&) noexcept { return Allocate(inBytes); }
void operator delete(void* inBlock) noexcept { std::free(inBlock); }
void operator delete[](void* inBlock) noexcept { std::free(inBlock); }
void operator delete(void* inBlock, size_t) noexcept { std::free(inBlock); }
void operator delete[](void* inBlock, size_t) noexcept { std::free(inBlock); }
void operator delete(void* inBlock, const std::nothrow_t&) noexcept { std::free(inBlock); }
void operator delete[](void* inBlock, const std::nothrow_t&) noexcept { std::free(inBlock); }

namespace zel::test {

CountedAllocations::CountedAllocations() {
  // Only the outermost object clears the sums and sets live back to 1. A nested one raises live
  // from 1 to 2 and goes on adding to the same sums, so its Total includes what was counted before
  // it.
  if (tCount.live++ == 0) tCount = Count{1, 0, 0};
}
CountedAllocations::~CountedAllocations() { --tCount.live; }
size_t CountedAllocations::Largest() const { return tCount.largest; }
size_t CountedAllocations::Total() const { return tCount.total; }

}  // namespace zel::test
