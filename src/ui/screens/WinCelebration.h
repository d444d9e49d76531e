#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brimble::engine {
class Image;
class Label;
class UIRect;
}  // namespace brimble::engine

namespace brimble::ui {

class WinStars;

/// The win screen's first seconds: the stars pop in one by one, each earned one with a higher
/// chime; the reward counts up with a tick; coins fly from it into the balance, which bumps as
/// they land; a burst of confetti. It only draws and sounds: the buttons work from the first
/// frame, the texts end as the controller set them, and a new win (never the way back from the
/// shop) starts it again.
class WinCelebration : public engine::Component {
  public:
    /// How long it lasts.
    static constexpr float Seconds = 2.2f;

    struct Parts {
        WinStars* stars = nullptr;
        std::vector<engine::Image*> starImages;
        engine::Label* rewardText = nullptr;
        engine::UIRect* balance = nullptr;  // the balance's pill, bumped as coins land
        engine::Vec2 coinsFrom;             // where coins start and land, in the screen's pixels
        engine::Vec2 coinsTo;
        std::vector<engine::Image*> coins;  // hidden until they fly
        std::vector<engine::Image*> confetti;
    };

    explicit WinCelebration(Parts parts);

    bool Playing() const { return _playing; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Piece {
        engine::Vec2 at, velocity;
        float spin;
    };
    void Begin();
    void Finish();
    void Pose();
    void PoseStars();
    void PoseCount();
    void PoseCoins();
    void PoseConfetti(float dt);

    Parts _parts;
    std::vector<engine::Vec2> _starSizes;
    engine::Vec2 _coinSize;
    engine::Vec2 _balanceSize;
    std::vector<Piece> _pieces;
    // Confetti has its own dice: the game's seeded random must not move for a picture.
    std::minstd_rand _dice{20250101u};
    bool _playing = false;
    int _celebratedWin = 0;
    float _elapsed = 0.0f;
    float _lastTick = -1.0f;
    int _reward = 0;
    std::string _written;  // the count last written; another text means the reward changed
    int _starsChimed = 0;
    int _coinsLanded = 0;
};

}  // namespace brimble::ui
