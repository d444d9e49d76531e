#pragma once

#include <cstdint>

namespace brimble::bench {

/// Counts the program's heap allocations: linking this unit replaces the global operator new
/// (every form) with one that counts, then allocates with malloc as usual. The count only goes
/// up; measure a stretch of work as the difference of two readings.
class AllocationCounter {
  public:
    /// False in a sanitizer build, which keeps its own operator new: nothing is counted there.
    static bool Available();
    /// Allocations made since the program started.
    static std::uint64_t Count();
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
