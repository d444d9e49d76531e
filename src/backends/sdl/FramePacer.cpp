#include "backends/sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace brimble::engine::sdl {

FramePacer::Clock FramePacer::SdlClock() {
    const double frequency = double(SDL_GetPerformanceFrequency());
    return {[frequency] { return double(SDL_GetPerformanceCounter()) / frequency; },
            [](double seconds) { SDL_Delay(Uint32(seconds * 1000.0)); }};
}

FramePacer::FramePacer(Clock clock) : _clock(std::move(clock)) {}

double FramePacer::FrameSeconds(int targetFrameRate) {
    return 1.0 / double(targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
}

double FramePacer::NextDelta(int targetFrameRate) {
    const double now = _clock.now();
    double dt = FrameSeconds(targetFrameRate);
    if (!_fresh) dt = std::clamp(now - _frameStart, 0.0, kMaxDeltaSeconds);
    _fresh = false;
    _frameStart = now;
    return dt;
}

void FramePacer::Wait(int targetFrameRate) {
    const double frame = FrameSeconds(targetFrameRate);
    double until = _frameStart + frame;
    // Sleep in whole milliseconds while far off, then spin the last moment for an even pace.
    for (double left = until - _clock.now(); left > 0.0; left = until - _clock.now()) {
        // More than a frame to go: the clock went back. Wait out one frame from now instead.
        if (left > frame) {
            until -= left - frame;
            left = frame;
        }
        _clock.sleep(left > 0.002 ? left - 0.001 : 0.0);
    }
}

}  // namespace brimble::engine::sdl
