#pragma once

#include <cstdint>

namespace brimble::bench {

/// Counts the program's heap allocations: linking this unit replaces the global operator new
/// (every form) and the C library's malloc, calloc and realloc with ones that count, then
/// allocate with the C library's allocator as usual; so C libraries (Box2D, SQLite, SDL) are
/// counted too. The counts only go up; measure a stretch of work as the difference of two
/// readings.
class AllocationCounter {
  public:
    /// False in a sanitizer build, which keeps its own allocator: nothing is counted there.
    static bool Available();
    /// Allocations made since the program started, by operator new and by the C functions.
    static std::uint64_t Count();
    /// Of those, the ones made by malloc, calloc and realloc called directly.
    static std::uint64_t CCount();
    /// Bytes asked for since the program started.
    static std::uint64_t Bytes();
};

/// Allocations made during its life: `Allocations()` at any moment, the total once it ends.
class AllocationScope {
  public:
    AllocationScope() : _start(AllocationCounter::Count()) {}
    std::uint64_t Allocations() const { return AllocationCounter::Count() - _start; }

  private:
    std::uint64_t _start;
};

}  // namespace brimble::bench
