#pragma once

#include <functional>

namespace brimble::engine::sdl {

/// Measures real frame times and keeps frames at the target rate. Vsync usually paces the
/// frames already; where it does not (software rendering, a display faster than the target)
/// the pacer sleeps off the rest of the frame.
class FramePacer {
  public:
    /// A frame longer than this (a stall, a debugger, a dragged window) counts as this long,
    /// so the game does not jump.
    static constexpr double kMaxDeltaSeconds = 0.1;
    static constexpr int kDefaultFrameRate = 60;

    /// The time source and the sleep: seconds of a monotonic clock, and a sleep of about the
    /// given seconds (0: just yield). SDL's by default; tests give their own.
    struct Clock {
        std::function<double()> now;
        std::function<void(double)> sleep;
    };
    static Clock SdlClock();

    explicit FramePacer(Clock clock = SdlClock());
    /// Seconds since the previous call (clamped to kMaxDeltaSeconds); the first call after
    /// construction or Reset gives one frame at the target rate.
    double NextDelta(int targetFrameRate);
    /// Sleeps until the frame begun by the last NextDelta has lasted 1 / targetFrameRate
    /// (a rate of 0 or less means kDefaultFrameRate), and never longer than that, even when
    /// the clock jumps back.
    void Wait(int targetFrameRate);
    /// Forget the last frame's time (after a pause: no catching up).
    void Reset() { _fresh = true; }

    static double FrameSeconds(int targetFrameRate);

  private:
    Clock _clock;
    double _frameStart = 0.0;
    bool _fresh = true;
};

}  // namespace brimble::engine::sdl
