#pragma once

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
};

}  // namespace brimble::data
