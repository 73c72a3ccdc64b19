#pragma once

#include <cstddef>

/// How often this thread has called `operator new` so far.
size_t AllocationCount();

template <class Action>
size_t AllocationsDuring(const Action& action) {
  const size_t before = AllocationCount();
  action();
  return AllocationCount() - before;
}
