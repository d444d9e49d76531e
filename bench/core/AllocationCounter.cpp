/*
 * Replaces operator new and delete and the C library's malloc, calloc, realloc and free for the
 * whole program, so that allocations are tallied before glibc does the real work. The operators go
 * through Allocate and the C functions through CountC, and both add to the same process-wide
 * atomic totals. Each path then calls an allocator that is not replaced here, so one request is
 * counted once. The static readers just load those totals and may be called from any thread. When
 * __SANITIZE_ADDRESS__ is defined the replacements drop out and the totals stay at zero.
 */
#include "core/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BRIMBLE_COUNT_ALLOCATIONS 0
#else
#define BRIMBLE_COUNT_ALLOCATIONS 1
#endif

#if BRIMBLE_COUNT_ALLOCATIONS
// glibc's own allocator, under the names it keeps for programs that replace malloc.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* p, std::size_t size);
extern "C" void __libc_free(void* p);

#endif

namespace {

// Relaxed atomics: brimble-sim's worker processes are single-threaded, but libraries may start
// threads of their own (audio, X11), and a torn count would be worse than a slow one.
std::atomic<std::uint64_t> allocations{0};
// A subset of allocations: CountC alone raises it, so the difference between the two is what
// operator new made.
std::atomic<std::uint64_t> cAllocations{0};
// A running sum of requested sizes, not memory in use: nothing is subtracted on free, and a
// realloc adds its full new size rather than the growth.
std::atomic<std::uint64_t> bytes{0};

#if BRIMBLE_COUNT_ALLOCATIONS
// Runs before the allocation is tried, so a request that fails is counted too.
void CountC(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    cAllocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
}

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
    // operator new must give a usable pointer even for zero bytes. The size was already counted,
    // so such a request adds 0 to bytes.
    if (size == 0) size = 1;
    void* p = nullptr;
    // Up to this alignment a plain malloc block is already aligned enough. Beyond it the size is
    // rounded up: 100 bytes at alignment 64 become (100 + 63) / 64 * 64 = 128, while bytes has
    // counted 100.
    if (alignment > alignof(std::max_align_t)) {
        // aligned_alloc wants a size that is a multiple of the alignment.
        p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    } else {
        p = __libc_malloc(size);  // not malloc: that would count it twice
    }
    return p;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    void* p = Allocate(size, alignment);
    if (!p) throw std::bad_alloc();
    return p;
}
#endif

}  // namespace

namespace brimble::bench {

bool AllocationCounter::Available() {
    return BRIMBLE_COUNT_ALLOCATIONS;
}

std::uint64_t AllocationCounter::Count() {
    return allocations.load(std::memory_order_relaxed);
}

std::uint64_t AllocationCounter::CCount() {
    return cAllocations.load(std::memory_order_relaxed);
}

std::uint64_t AllocationCounter::Bytes() {
    return bytes.load(std::memory_order_relaxed);
}

}  // namespace brimble::bench

#if BRIMBLE_COUNT_ALLOCATIONS
extern "C" {
void* malloc(std::size_t size) {
    CountC(size);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    CountC(count * size);
    return __libc_calloc(count, size);
}
// Each call counts as one allocation, even if glibc resizes the block in place.
void* realloc(void* p, std::size_t size) {
    CountC(size);
    return __libc_realloc(p, size);
}
void free(void* p) {
    __libc_free(p);
}
}

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
// The nothrow forms call Allocate directly and pass its null on; an exception leaving a noexcept
// function would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, std::size_t(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, std::size_t(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, std::size_t(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, std::size_t(alignment));
}

// Every form of delete ends in __libc_free, which takes blocks from both __libc_malloc and glibc's
// aligned_alloc, so size and alignment can be ignored.
void operator delete(void* p) noexcept {
    __libc_free(p);
}
void operator delete[](void* p) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    __libc_free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    __libc_free(p);
}
#endif
