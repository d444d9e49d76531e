#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace brimble::data {

class Utils {
  public:
    /// The visible world width, W: 2 x the main camera's half-height x its aspect, computed
    /// afresh each call (the window may change shape). Without a camera, 10 x 16/9.
    static float GetScreenWidth();
    /// The short coin format: 1999 -> "1k", 2500000 -> "2m"; truncates, no decimals; numbers
    /// below 1000 (negatives too) as they are.
    static std::string FormatNumber(int number);
    /// a + b held to the int range: every sum of coins or counts goes through it, so a
    /// hostile stored balance or record can neither wrap nor overflow. Takes 64-bit values so
    /// that a subtraction (a + -b) of any int is exact too.
    /// Inline: the save and load paths use it without the rest of this class.
    static constexpr int SaturatingAdd(std::int64_t a, std::int64_t b) {
        // Ints summed in 64 bits cannot overflow; larger arguments are held before the sum.
        constexpr std::int64_t kMin = std::numeric_limits<int>::min();
        constexpr std::int64_t kMax = std::numeric_limits<int>::max();
        a = std::clamp(a, 2 * kMin, 2 * kMax);
        b = std::clamp(b, 2 * kMin, 2 * kMax);
        return int(std::clamp(a + b, kMin, kMax));
    }
};

}  // namespace brimble::data
