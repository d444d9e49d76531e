#pragma once

#include <cstdint>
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
    static int SaturatingAdd(std::int64_t a, std::int64_t b);
};

}  // namespace brimble::data
