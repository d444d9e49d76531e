#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brimble::engine {
class Image;
class UIRect;
}  // namespace brimble::engine

namespace brimble::ui {

class BirdShopItemView;

/// The moment a bird is bought: its cage drops open and fades, the bird flies up out of it and
/// settles on its card, with the sound of coins. It only draws and sounds; the card is bought
/// and usable from the click on.
class CageRelease : public engine::Component {
  public:
    static constexpr float Seconds = 1.1f;

    struct Parts {
        BirdShopItemView* view = nullptr;
        engine::Image* cagedImage = nullptr;  // the card's caged picture, for its look
        engine::Image* birdImage = nullptr;   // the free bird, shown once bought
        engine::Image* cage = nullptr;        // a picture of its own for the falling cage
    };

    explicit CageRelease(Parts parts);

    bool Playing() const { return _elapsed < Seconds; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Begin();
    void Pose();
    void Finish();

    Parts _parts;
    engine::UIRect* _birdRect = nullptr;
    engine::UIRect* _cageRect = nullptr;
    engine::Vec2 _birdAt;
    engine::Vec2 _birdSize;
    engine::Vec2 _cageAt;
    bool _wasPurchased = false;
    float _elapsed = Seconds;
};

}  // namespace brimble::ui
