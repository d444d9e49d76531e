#include "data/Utils.h"

#include <algorithm>
#include <limits>

#include "platform/core/Camera.h"

namespace brimble::data {

namespace {
constexpr float kDefaultHalfHeight = 5.0f;
constexpr float kDefaultAspect = 16.0f / 9.0f;
}  // namespace

float Utils::GetScreenWidth() {
    if (const platform::Camera* camera = platform::Camera::Main())
        return 2.0f * camera->OrthographicSize() * camera->Aspect();
    return 2.0f * kDefaultHalfHeight * kDefaultAspect;
}

std::string Utils::FormatNumber(int number) {
    if (number >= 1000000) return std::to_string(number / 1000000) + "m";
    if (number >= 1000) return std::to_string(number / 1000) + "k";
    return std::to_string(number);
}

int Utils::SaturatingAdd(std::int64_t a, std::int64_t b) {
    // Ints summed in 64 bits cannot overflow; larger arguments are held before the sum.
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    a = std::clamp(a, 2 * kMin, 2 * kMax);
    b = std::clamp(b, 2 * kMin, 2 * kMax);
    return int(std::clamp(a + b, kMin, kMax));
}

}  // namespace brimble::data
