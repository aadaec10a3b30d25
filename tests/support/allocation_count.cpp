#include "support/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

constinit thread_local uint64_t allocations = 0;

}  // namespace

uint64_t Kerbside::AllocationCount() { return allocations; }

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own operator new, and calls this for each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++allocations; }

#else

void* operator new(size_t size) {
  ++allocations;
  void* memory = std::malloc(size ? size : 1);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

#endif
