/*
 * Replaces the global allocation operators with `malloc` and `free`, and counts each call of `new`
 * for the thread that makes it. All forms of `new` end in the one that does the counting, and all
 * forms of `delete` in the one that frees, so a block can be released by any form.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

// One per thread, so that background threads do not disturb a measurement.
thread_local size_t count = 0;

}  // namespace

size_t AllocationCount() { return count; }

// Every form is replaced, because a sanitizer's own would not forward to the plain one.

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++count;
  // `malloc(0)` may return null, which the throwing form would take for a lack of memory.
  return std::malloc(size > 0 ? size : 1);
}
void* operator new(size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return operator new(size, std::nothrow); }

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { operator delete(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { operator delete(memory); }
void operator delete[](void* memory) noexcept { operator delete(memory); }
void operator delete[](void* memory, size_t) noexcept { operator delete(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { operator delete(memory); }
