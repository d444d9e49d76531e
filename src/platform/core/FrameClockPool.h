#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/FrameClock.h"

namespace brimble::platform {

/// Clocks kept side by side in memory (the Update walk reads them in a row), each at a fixed
/// address for its whole life.
class FrameClockPool {
  public:
    /// A fresh clock (time 0, speed 1, due every frame).
    FrameClock& Acquire();
    /// Gives `clock` back; it may be handed out again.
    void Release(FrameClock& clock);

  private:
    static constexpr std::size_t kChunk = 128;
    std::vector<std::unique_ptr<std::array<FrameClock, kChunk>>> _chunks;
    std::size_t _usedInLast = kChunk;
    std::vector<FrameClock*> _free;
};

}  // namespace brimble::platform
