#include "backends/sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace brimble::engine::sdl {

FramePacer::FramePacer() : _frequency(SDL_GetPerformanceFrequency()) {}

double FramePacer::Now() const {
    return double(SDL_GetPerformanceCounter()) / double(_frequency);
}

double FramePacer::FrameSeconds(int targetFrameRate) {
    return 1.0 / double(targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
}

double FramePacer::NextDelta(int targetFrameRate) {
    const double now = Now();
    double dt = FrameSeconds(targetFrameRate);
    if (!_fresh) dt = std::clamp(now - _frameStart, 0.0, kMaxDeltaSeconds);
    _fresh = false;
    _frameStart = now;
    return dt;
}

void FramePacer::Wait(int targetFrameRate) {
    const double until = _frameStart + FrameSeconds(targetFrameRate);
    // Sleep in whole milliseconds while far off, then spin the last moment for an even pace.
    for (double left = until - Now(); left > 0.0; left = until - Now()) {
        if (left > 0.002)
            SDL_Delay(Uint32((left - 0.001) * 1000.0));
        else
            SDL_Delay(0);
    }
}

}  // namespace brimble::engine::sdl
