/*
 * Works out the visible world width from the main camera and shortens numbers for display.
 */
#include "data/Utils.h"

#include "engine/core/Camera.h"

namespace brimble::data {

namespace {
constexpr float kDefaultHalfHeight = 5.0f;
constexpr float kDefaultAspect = 16.0f / 9.0f;
}  // namespace

float Utils::GetScreenWidth() {
    if (const engine::Camera* camera = engine::Camera::Main())
        return 2.0f * camera->OrthographicSize() * camera->Aspect();
    // 2 x 5 x 16/9, about 17.8.
    return 2.0f * kDefaultHalfHeight * kDefaultAspect;
}

std::string Utils::FormatNumber(int number) {
    // Millions are tested first, otherwise 2500000 would come out as "2500k".
    if (number >= 1000000) return std::to_string(number / 1000000) + "m";
    if (number >= 1000) return std::to_string(number / 1000) + "k";
    return std::to_string(number);
}

}  // namespace brimble::data
