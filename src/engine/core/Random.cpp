/*
 * Draws random numbers from one process-wide state: the generator's words, a queue of scripted
 * values and a draw counter. Public draws raise the counter and take a queued value first; the
 * generator steps through `Next` only when the queue is empty. Until `Seed` is called, the
 * sequence starts from the fixed words in `State`.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace brimble::engine {

namespace {
struct State {
    std::uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                          0x2545F4914F6CDD1Dull};
    std::deque<double> script;
    std::uint64_t draws = 0;
};
State& S() {
    static State state;
    return state;
}
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
bool TakeScripted(double& out) {
    auto& st = S();
    if (st.script.empty()) return false;
    out = st.script.front();
    st.script.pop_front();
    return true;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    auto& st = S();
    std::uint64_t x = seed;
    // Spreads one seed over four words; even seed 0 gives a state that is not all zero, which
    // xoshiro could never leave.
    for (auto& w : st.s) w = SplitMix(x);
    st.draws = 0;
}

std::uint64_t Random::Next() {
    // xoshiro256**
    auto& s = S().s;
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    ++S().draws;
    double scripted;
    if (TakeScripted(scripted)) return int(scripted);
    // An empty range still counts as a draw but leaves the generator where it was.
    if (maxExclusive <= min) return min;
    // Widened before subtracting, as the full `int` range would overflow `int`.
    const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - min);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    // For a span of 10 the six highest 64-bit values are redrawn, leaving a whole multiple of 10.
    do {
        r = Next();
    } while (r >= limit);
    return int(std::int64_t(min) + std::int64_t(r % span));
}

float Random::Value() {
    ++S().draws;
    double scripted;
    if (TakeScripted(scripted)) return float(scripted);
    // 24 random bits over 2^24 - 1 steps: both 0 and 1 can come out.
    return float(double(Next() >> 40) / double((1u << 24) - 1));
}

float Random::Range(float a, float b) {
    const float v = Value();
    // A scripted 0.25 between 2 and 6 gives 3.
    return a + (b - a) * v;
}

void Random::ScriptNext(std::initializer_list<double> values) {
    for (double v : values) S().script.push_back(v);
}

void Random::ClearScript() {
    S().script.clear();
}

std::uint64_t Random::DrawCount() {
    return S().draws;
}

}  // namespace brimble::engine
