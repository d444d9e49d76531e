#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace brimble::engine {

/// A time that runs with the frames, for a component whose Update only has work when that time
/// reaches a mark (see `Engine::AttachClock`). In the component's turn of each frame's Update
/// walk the engine adds the frame time times `speed` to `time` (never going below 0) and calls
/// the component's Update only when the clock is due: when `time` is outside [`from`, `until`).
/// The component moves the marks; by default it is due every frame.
struct FrameClock {
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    float time = 0.0f;
    float speed = 1.0f;
    float from = kNever;
    float until = -kNever;
    /// Frames advanced (and whatever the owner adds): a new value means the time may have moved.
    std::uint32_t frames = 0;
    /// Never due, the walk leaves it out: its time is brought up to date when the engine is
    /// asked (`Engine::CatchUpClock`, `Engine::ResumeClock`), frame by frame.
    bool parked = false;
    std::uint32_t walk = 0;  // while parked: the last Update walk its time includes

    /// One frame of `dt`; true when the owner's Update is due.
    bool Advance(float dt) {
        Add(dt);
        return !(time >= from && time < until);
    }
    void Add(float dt) {
        time = std::max(0.0f, time + dt * speed);
        ++frames;
    }
    bool NeverDue() const { return from == -kNever && until == kNever; }
    /// Due on every frame until the marks are set again.
    void DueEveryFrame() {
        from = kNever;
        until = -kNever;
    }
    /// Due only once `time` leaves [from, until).
    void QuietWithin(float fromTime, float untilTime) {
        from = fromTime;
        until = untilTime;
    }
};

}  // namespace brimble::engine
