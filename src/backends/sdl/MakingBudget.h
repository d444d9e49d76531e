#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace brimble::engine::sdl {

/// The time a frame may spend making what it draws for the first time (pictures rasterised,
/// lines of text rendered), so that a screen opening with many of them is spread over a few
/// frames instead of stalling one. Zero (until set): no limit. Shared by the window's caches
/// and started afresh by `EndFrame`.
class MakingBudget {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    void SetLimit(std::chrono::microseconds limit) { _limit = limit; }
    std::chrono::microseconds Limit() const { return _limit; }
    /// What times the work (tests hand their own).
    void SetClock(Clock clock) { _clock = std::move(clock); }
    std::chrono::steady_clock::time_point Now() const { return _clock(); }

    /// The frame's time for making is used up.
    bool Spent() const { return _limit.count() > 0 && _spent >= _limit; }
    /// What is left of it, in seconds (negative once overrun).
    double SecondsLeft() const { return std::chrono::duration<double>(_limit - _spent).count(); }
    /// Counts the time since `since` as spent making; returns it.
    std::chrono::steady_clock::duration Spend(std::chrono::steady_clock::time_point since) {
        const auto took = _clock() - since;
        _spent += took;
        return took;
    }
    /// Leaves nothing to this frame (its other work already took its time), unless the frame
    /// before was left nothing too: making never stops, however slow every frame is.
    void LeaveToNextFrame() {
        if (_leftLastFrame) return;
        _spent = std::max<std::chrono::steady_clock::duration>(_spent, _limit);
        _leftThisFrame = true;
    }
    void EndFrame() {
        _spent = {};
        _leftLastFrame = std::exchange(_leftThisFrame, false);
    }

  private:
    std::chrono::microseconds _limit{0};
    std::chrono::steady_clock::duration _spent{0};
    Clock _clock = [] { return std::chrono::steady_clock::now(); };
    bool _leftThisFrame = false;
    bool _leftLastFrame = false;
};

}  // namespace brimble::engine::sdl
