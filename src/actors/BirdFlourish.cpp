/*
 * Watches the bird controller every frame and turns its direction and boost into two separate
 * effects. A change of direction starts a timer that squeezes the picture's width and lets it out
 * again; a held boost shows two alternating streak pictures behind the bird.
 */
#include "actors/BirdFlourish.h"

#include <cassert>
#include <cmath>

#include "actors/BirdController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace brimble::actors {

namespace {
constexpr float kStreaksBehind = 0.95f;  // world units behind the bird's centre
constexpr float kStreakFrameSeconds = 0.08f;
}  // namespace

BirdFlourish::BirdFlourish(BirdController* bird, engine::SpriteRenderer* picture,
                           engine::SpriteRenderer* streaks)
    : _bird(bird), _picture(picture), _streaks(streaks) {
    assert(_bird && _picture && _streaks);
}

void BirdFlourish::Awake() {
    // The full size is kept, as every narrowing is worked out from it and not from the last
    // frame's width.
    _size = _picture->Size();
    _direction = _bird->Direction();
    _streaks->SetEnabled(false);
    _frames = {engine::PictureHandle::Of("speed_lines_0"),
               engine::PictureHandle::Of("speed_lines_1")};
}

void BirdFlourish::Update() {
    const float dt = engine::Time::DeltaTime();
    if (_bird->Direction() != _direction) {
        _direction = _bird->Direction();
        _bankLeft = BankSeconds;
    }
    _bankLeft = std::max(0.0f, _bankLeft - dt);
    const float bank = 1.0f - _bankLeft / BankSeconds;  // 0 .. 1 through the bank
    // A curve that is 0 at both ends and peaks halfway: at bank 0.5 it is 0.55 * 4 * 0.25 = 0.55,
    // leaving 45% of the width.
    const float narrow = _bankLeft > 0.0f ? 0.55f * 4.0f * bank * (1.0f - bank) : 0.0f;
    _picture->SetSize({_size.x * (1.0f - narrow), _size.y});

    const bool boosting = _bird->Boosting();
    _streaks->SetEnabled(boosting);
    if (!boosting) return;
    _streakTime += dt;
    // Changes picture every 0.08 s: at 0.20 s the quotient 2.5 is cut to 2, which gives frame 0.
    const int frame = int(_streakTime / kStreakFrameSeconds) % 2;
    _streaks->SetPicture(_frames[std::size_t(frame)]);
    // Behind the bird, whichever way it flies; the streaks line up at the picture's right.
    _streaks->GetTransform().SetLocalPosition({-kStreaksBehind * float(_direction), 0.05f, 0.0f});
    _streaks->SetFlipX(_direction < 0);
}

}  // namespace brimble::actors
