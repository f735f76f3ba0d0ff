#include "base/huge_page_allocator.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace qinglan {

namespace {

size_t wholePages(size_t bytes) { return (bytes + hugePageSize - 1) / hugePageSize * hugePageSize; }

}  // namespace

// A mapping is only page-aligned: one huge page more is mapped and the parts
// before and after the aligned block are given back.
void* allocateHugePageBlock(size_t bytes) {
    const size_t length = wholePages(bytes);
    void* mapped = ::mmap(nullptr, length + hugePageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + hugePageSize - 1) / hugePageSize * hugePageSize;
    if (aligned > start) ::munmap(mapped, aligned - start);
    const uintptr_t end = start + length + hugePageSize;
    if (end > aligned + length) ::munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    if (!getenv("NOHUGE")) ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void freeHugePageBlock(void* block, size_t bytes) { ::munmap(block, wholePages(bytes)); }

}  // namespace qinglan
