#include <gtest/gtest.h>

#include "backends/sdl/FramePacer.h"

using brimble::engine::sdl::FramePacer;

namespace {

// A clock that moves only when the pacer sleeps, or when the test moves it.
struct FakeClock {
    double now = 1000.0;
    double slept = 0.0;
    FramePacer::Clock Clock() {
        return {[this] { return now; },
                [this](double seconds) {
                    // Even a zero sleep lets a little time pass, as yielding does.
                    const double step = seconds > 0.0 ? seconds : 0.0005;
                    now += step;
                    slept += step;
                }};
    }
};

TEST(FramePacerTest, SleepsOffTheFrameAndNeverMoreThanAFrame) {
    const double frame = FramePacer::FrameSeconds(60);
    const struct {
        const char* name;
        double clockMoves;  // between the start of the frame and the wait
        double atLeast, atMost;
    } cases[] = {
        {"a quick frame", 0.004, frame - 0.004, frame - 0.004 + 0.001},
        {"a frame already over", 0.05, 0.0, 0.0},
        {"the clock an hour back", -3600.0, frame - 0.001, frame + 0.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        FramePacer pacer(clock.Clock());
        pacer.NextDelta(60);
        clock.now += c.clockMoves;
        pacer.Wait(60);
        EXPECT_GE(clock.slept, c.atLeast - 1e-9);
        EXPECT_LE(clock.slept, c.atMost);
        EXPECT_LE(pacer.NextDelta(60), FramePacer::kMaxDeltaSeconds);
    }
}

}  // namespace
