#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/PictureHandle.h"

namespace brimble::engine {
class SpriteRenderer;
class Animator;
}  // namespace brimble::engine

namespace brimble::actors {

class BirdController;

/// What the bird's flight shows of its controls: a turn is a quick bank (the picture narrows
/// as the bird swings round, then fills again), and a boost trails streaks of air. It only
/// draws; nothing in play reads it.
class BirdFlourish : public engine::Component {
  public:
    static constexpr float BankSeconds = 0.22f;

    /// `bird`, its picture, and the streaks on a child object (hidden until a boost).
    BirdFlourish(BirdController* bird, engine::SpriteRenderer* picture,
                 engine::SpriteRenderer* streaks);

    bool Banking() const { return _bankLeft > 0.0f; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    BirdController* _bird;
    engine::SpriteRenderer* _picture;
    engine::SpriteRenderer* _streaks;
    engine::Vec2 _size;
    int _direction = 0;
    float _bankLeft = 0.0f;
    float _streakTime = 0.0f;
    std::array<engine::PictureHandle, 2> _frames;
};

}  // namespace brimble::actors
