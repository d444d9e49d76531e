#pragma once

#include <string>
#include <vector>

namespace brimble::bench {

/// A program timed from outside through the ready handshake (`brimble --ready-handshake`,
/// `brimble-floor-sdl lobby`): it prints "ready" once its first frame is on screen and quits
/// when its standard input ends.
struct HandshakeResult {
    bool ok = false;
    double readySeconds = 0;  // spawn to "ready"
    double cpuShare = 0;      // CPU time over the idle stretch / its length (1 = one core)
    double exitSeconds = 0;   // standard input closed to the process reaped
    std::string error;
};

/// Spawns `argv` (no shell), waits for "ready", lets it run `idleSeconds`, measuring its CPU
/// time (all threads, user and system), then closes its input and times its exit.
HandshakeResult RunHandshake(const std::vector<std::string>& argv, double idleSeconds);

}  // namespace brimble::bench
