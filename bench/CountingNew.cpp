// Replaces the global operator new and delete with malloc and free, counting each allocation; nothing more.
// Kept in its own file so the replacement is called, as the library's one is, rather than inlined.
#include "CountingNew.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t allocationCount = 0;  // the benchmark is single-threaded
}

std::size_t AllocationCount() { return allocationCount; }

void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
