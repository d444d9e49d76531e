#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace brimble::gameplay {

class Extensions {
  public:
    /// Shuffles `array` in place (Fisher-Yates from the end, drawing from the game's one
    /// random source); an element may stay where it is.
    template <class T>
    static void Shuffle(std::span<T> array) {
        for (std::size_t m = array.size(); m >= 2; --m) {
            const auto j = std::size_t(engine::Random::Range(0, int(m)));
            std::swap(array[m - 1], array[j]);
        }
    }
    template <class T>
    static void Shuffle(std::vector<T>& array) {
        Shuffle(std::span<T>(array));
    }
};

}  // namespace brimble::gameplay
