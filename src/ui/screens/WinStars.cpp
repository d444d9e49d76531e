/*
 * Turns the bird's remaining bombs into one to three stars and tints the pictures to match,
 * lighting them from the left.
 */
#include "ui/screens/WinStars.h"

#include <cassert>

#include "actors/BirdController.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "ui/UIManager.h"

namespace brimble::ui {

namespace {
constexpr engine::Color kEarned{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kMissed{0.3f, 0.27f, 0.38f, 0.45f};
}  // namespace

int WinStars::Earned(int dropsLeft, int dropsCarried) {
    if (dropsCarried <= 0) return MaxStars;
    // Multiplying instead of dividing avoids integer rounding: with 5 carried, 3 left earn three
    // stars (6 >= 5), 2 left earn two (8 >= 5) and 1 left earns one (4 < 5).
    if (2 * dropsLeft >= dropsCarried) return 3;
    if (4 * dropsLeft >= dropsCarried) return 2;
    return 1;
}

WinStars::WinStars(std::vector<engine::Image*> stars) : _stars(std::move(stars)) {
    assert(_stars.size() == std::size_t(MaxStars));
}

void WinStars::OnEnable() {
    if (UIManager::Instance()->PreviousScreen() != data::GameScreen::BirdShop) {
        const actors::BirdController* bird = gameplay::GameController::Instance()->Bird();
        Show(bird ? Earned(bird->BombCount(), bird->birdData.bombCount) : MaxStars);
    }
}

void WinStars::Show(int earned) {
    _shown = earned;
    for (int i = 0; i < MaxStars; ++i)
        _stars[std::size_t(i)]->SetColor(i < earned ? kEarned : kMissed);
}

}  // namespace brimble::ui
