/*
 * Tunes glibc's heap to keep or return freed memory, and drops resident pages of loaded libraries,
 * which the system reads from their files again when touched.
 */
#include "engine/platform/process_memory.h"

#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <span>
#include <string_view>

namespace {

/// Only segments that were never writable: they hold nothing that their file does not.
void ReleaseReadOnlyPages(const dl_phdr_info& library) {
  const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  for (const auto& segment : std::span(library.dlpi_phdr, library.dlpi_phnum)) {
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;
    const uintptr_t start = library.dlpi_addr + segment.p_vaddr;
    // Rounds inward, so that only whole pages of the segment go. With pages of 4096 bytes, a start
    // of 5000 becomes 8192 and an end of 20000 becomes 16384.
    const uintptr_t first = (start + pageSize - 1) / pageSize * pageSize;
    const uintptr_t end = (start + segment.p_filesz) / pageSize * pageSize;
    if (first < end) madvise(std::bit_cast<void*>(first), end - first, MADV_DONTNEED);
  }
}

}  // namespace

void ProcessMemory::ReuseFreed() {
#ifdef __GLIBC__
  constexpr int kKeptBytes = 32 << 20;
  mallopt(M_ARENA_MAX, 1);
  // Blocks below 32 MB now come from the heap, not from mappings of their own that vanish when
  // freed.
  mallopt(M_MMAP_THRESHOLD, kKeptBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
#endif
}

void ProcessMemory::ReturnFreed() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void ProcessMemory::ReleaseShaderCompiler() {
  const auto visit = [](dl_phdr_info* library, size_t, void*) {
    if (std::string_view(library->dlpi_name).find("/libLLVM") != std::string_view::npos) ReleaseReadOnlyPages(*library);
    return 0;
  };
  dl_iterate_phdr(visit, nullptr);
}

void ProcessMemory::ReleaseLaunchCode() {
  const auto visit = [](dl_phdr_info* library, size_t, void*) {
    // The main program reports an empty name and the kernel's own library has no path, so neither
    // matches.
    if (std::string_view(library->dlpi_name).starts_with('/')) ReleaseReadOnlyPages(*library);
    return 0;
  };
  dl_iterate_phdr(visit, nullptr);
}
