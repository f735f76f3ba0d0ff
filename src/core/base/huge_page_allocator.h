// Storage for the few big arrays of a run (the rows of a 100 000-row table
// take 10 MB). A block of 2 MB or more is mapped on its own, aligned to 2 MB
// and marked for transparent huge pages, so that the kernel faults it in 2 MB
// at a time rather than 4 KB, some 2 400 faults fewer for those rows; where
// the system offers no huge pages the mark is ignored. Smaller blocks come
// from the heap.
#pragma once

#include <cstddef>
#include <new>

namespace qinglan {

void* allocateHugePageBlock(size_t bytes);
void freeHugePageBlock(void* block, size_t bytes);
inline constexpr size_t hugePageSize = size_t{2} << 20;

template <class T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) {}

    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
        return static_cast<T*>(bytes < hugePageSize ? ::operator new(bytes) : allocateHugePageBlock(bytes));
    }
    void deallocate(T* p, size_t n) {
        const size_t bytes = n * sizeof(T);
        if (bytes < hugePageSize) ::operator delete(p);
        else freeHugePageBlock(p, bytes);
    }
    template <class U>
    bool operator==(const HugePageAllocator<U>&) const { return true; }
};

}  // namespace qinglan
