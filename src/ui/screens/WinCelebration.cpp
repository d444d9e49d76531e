/*
 * Plays stars, a counting reward, coins flying to the balance and confetti when the win count has
 * changed. Begin resets the clock and counters; Update then sets stars, count and coins from the
 * elapsed time, while confetti moves on from its last position by the frame's time. Finish puts
 * everything in its resting state, whether the show has run out, the screen is disabled or the win
 * was already celebrated. Awake has to come first, because it records the sizes that the others
 * scale or restore.
 */
#include "ui/screens/WinCelebration.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "gameplay/GameController.h"
#include "ui/fx/Easing.h"
#include "ui/fx/SoundManager.h"
#include "ui/screens/WinStars.h"

namespace brimble::ui {

namespace {

// Star i starts at 0.15 + 0.22 * i seconds, so the second starts at 0.37, before the first has
// finished popping at 0.40.
constexpr float kStarStart = 0.15f;
constexpr float kStarGap = 0.22f;
constexpr float kStarPop = 0.25f;
constexpr float kCountStart = 0.4f;
constexpr float kCountLength = 0.7f;
constexpr float kMinTickGap = 0.06f;
// Coin k lands at 0.5 + 0.08 * k + 0.5 seconds: the first at 1.0, the second at 1.08.
constexpr float kCoinStart = 0.5f;
constexpr float kCoinGap = 0.08f;
constexpr float kCoinFlight = 0.5f;
constexpr float kCoinArc = 160.0f;  // pixels over the straight line, half way
constexpr float kBalanceBump = 0.18f;
constexpr float kConfettiStart = 0.1f;
constexpr float kConfettiFade = 0.5f;
constexpr float kGravity = -1100.0f;  // pixels a second a second
constexpr std::array<engine::Color, 5> kConfettiColours = {
    engine::Color{1.0f, 0.35f, 0.4f, 1.0f}, engine::Color{1.0f, 0.8f, 0.2f, 1.0f},
    engine::Color{0.35f, 0.85f, 0.45f, 1.0f}, engine::Color{0.35f, 0.65f, 1.0f, 1.0f},
    engine::Color{0.85f, 0.5f, 1.0f, 1.0f}};

engine::UIRect& RectOf(engine::Image& image) {
    auto* rect = image.Object().GetComponent<engine::UIRect>();
    assert(rect && "a celebrated picture is placed");
    return *rect;
}

}  // namespace

WinCelebration::WinCelebration(Parts parts) : _parts(std::move(parts)) {
    assert(_parts.stars && _parts.rewardText && _parts.balance && !_parts.coins.empty());
}

void WinCelebration::Awake() {
    for (engine::Image* star : _parts.starImages) _starSizes.push_back(RectOf(*star).SizeDelta());
    _coinSize = RectOf(*_parts.coins.front()).SizeDelta();
    _balanceSize = _parts.balance->SizeDelta();
    for (engine::Image* coin : _parts.coins) coin->SetEnabled(false);
    for (engine::Image* piece : _parts.confetti) piece->SetEnabled(false);
}

void WinCelebration::OnEnable() {
    const int win = gameplay::GameController::Instance()->WinCount();
    // Coming back to the screen with the same win count goes straight to the resting state instead
    // of playing again.
    if (win != _celebratedWin) {
        _celebratedWin = win;
        Begin();
    } else {
        Finish();
    }
}

void WinCelebration::OnDisable() {
    Finish();
}

void WinCelebration::Begin() {
    const std::string& text = _parts.rewardText->Text();
    _reward = 0;
    // The reward is read back from the label, so it must already be there, and be read before the
    // "0" is written below. Reading stops at the first character that is not part of a number;
    // text with no number in front leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), _reward);
    _playing = true;
    _elapsed = 0.0f;
    _starsChimed = 0;
    _coinsLanded = 0;
    // Below zero by more than the tick gap, so the first change of the count may sound at once.
    _lastTick = -1.0f;
    // Holds the last text this class wrote. A label that differs from it was written by someone
    // else, and an empty value means the count is over.
    _written = "0";
    _parts.rewardText->SetText(_written);
    std::uniform_real_distribution<float> across(-700.0f, 700.0f), high(420.0f, 600.0f),
        sideways(-260.0f, 260.0f), up(150.0f, 560.0f), spin(8.0f, 20.0f);
    _pieces.clear();
    for (std::size_t i = 0; i < _parts.confetti.size(); ++i) {
        _pieces.push_back(
            {{across(_dice), high(_dice)}, {sideways(_dice), up(_dice)}, spin(_dice)});
        _parts.confetti[i]->SetColor(kConfettiColours[i % kConfettiColours.size()]);
    }
    Pose();
}

void WinCelebration::Update() {
    if (!_playing) return;
    const float dt = engine::Time::DeltaTime();
    _elapsed += dt;
    // The end goes through Finish rather than a last pose, so the resting state is exact however
    // long the final frame was.
    if (_elapsed >= Seconds) {
        Finish();
        return;
    }
    Pose();
    PoseConfetti(dt);
}

void WinCelebration::Finish() {
    _playing = false;
    for (std::size_t i = 0; i < _parts.starImages.size(); ++i)
        RectOf(*_parts.starImages[i]).SetSizeDelta(_starSizes[i]);
    // The count gives the text back as the controller set it, unless the controller has
    // written it since (a doubled reward).
    if (!_written.empty() && _parts.rewardText->Text() == _written)
        _parts.rewardText->SetText(std::to_string(_reward));
    _written.clear();
    for (engine::Image* coin : _parts.coins) coin->SetEnabled(false);
    for (engine::Image* piece : _parts.confetti) piece->SetEnabled(false);
    _parts.balance->SetSizeDelta(_balanceSize);
}

void WinCelebration::Pose() {
    PoseStars();
    PoseCount();
    PoseCoins();
}

void WinCelebration::PoseStars() {
    const int earned = _parts.stars->Shown();
    for (std::size_t i = 0; i < _parts.starImages.size(); ++i) {
        const float start = kStarStart + kStarGap * float(i);
        const float pop = easing::OutBack(easing::Progress(_elapsed, start, kStarPop));
        RectOf(*_parts.starImages[i]).SetSizeDelta(_starSizes[i] * pop);
    }
    // A loop, because one long frame can pass several starts: a first pose at 0.40 deals with
    // stars 0 and 1 together. Stars that were not earned are counted too, but make no sound.
    while (_starsChimed < int(_parts.starImages.size()) &&
           _elapsed >= kStarStart + kStarGap * float(_starsChimed)) {
        if (_starsChimed < earned) SoundManager::Instance()->PlayStarFx(_starsChimed);
        ++_starsChimed;
    }
}

void WinCelebration::PoseCount() {
    if (_written.empty() || _parts.rewardText->Text() != _written) {
        _written.clear();  // the controller wrote the reward: it stands as written
        return;
    }
    const float done = easing::Out(easing::Progress(_elapsed, kCountStart, kCountLength));
    // Multiplied as doubles, since a float holds every whole number only up to 16,777,216. Half
    // way through a reward of 50 this writes 25.
    const std::string text = std::to_string(int(std::lround(double(_reward) * double(done))));
    if (text == _written) return;
    _written = text;
    _parts.rewardText->SetText(text);
    // A change that comes within 0.06 seconds of the last tick is still written, but silently.
    if (_elapsed - _lastTick >= kMinTickGap) {
        _lastTick = _elapsed;
        SoundManager::Instance()->PlayTickFx();
    }
}

void WinCelebration::PoseCoins() {
    float lastLanding = -1.0f;
    for (std::size_t k = 0; k < _parts.coins.size(); ++k) {
        const float start = kCoinStart + kCoinGap * float(k);
        const float p = easing::Progress(_elapsed, start, kCoinFlight);
        engine::Image& coin = *_parts.coins[k];
        coin.SetEnabled(p > 0.0f && p < 1.0f);
        // Coins land in order, so this ends as the latest landing, and each new one restarts the
        // balance's bump.
        if (p >= 1.0f) lastLanding = start + kCoinFlight;
        if (p <= 0.0f || p >= 1.0f) continue;
        // The path uses the eased time, while the arc and the shrinking use the plain one: half
        // way in time a coin is at 82.5% of its size.
        const float along = easing::Out(p);
        const engine::Vec2 at = _parts.coinsFrom + (_parts.coinsTo - _parts.coinsFrom) * along +
                                engine::Vec2{0.0f, kCoinArc * easing::Bump(p)};
        RectOf(coin).SetAnchoredPosition(at);
        RectOf(coin).SetSizeDelta(_coinSize * (1.0f - 0.35f * p));
    }
    while (_coinsLanded < int(_parts.coins.size()) &&
           _elapsed >= kCoinStart + kCoinGap * float(_coinsLanded) + kCoinFlight) {
        if (_coinsLanded == 0)
            SoundManager::Instance()->PlayCoinFx();
        else
            SoundManager::Instance()->PlayTickFx();
        ++_coinsLanded;
    }
    const float bump = lastLanding < 0.0f
                           ? 0.0f
                           : easing::Bump(easing::Progress(_elapsed, lastLanding, kBalanceBump));
    _parts.balance->SetSizeDelta(_balanceSize * (1.0f + 0.2f * bump));
}

void WinCelebration::PoseConfetti(float dt) {
    const bool falling = _elapsed >= kConfettiStart;
    // Full until the last half second: with 0.25 seconds left it is 0.5. Update finishes the show
    // before this could go negative.
    const float fade = std::min(1.0f, (Seconds - _elapsed) / kConfettiFade);
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        Piece& piece = _pieces[i];
        engine::Image& image = *_parts.confetti[i];
        image.SetEnabled(falling);
        if (!falling) continue;
        // The pull comes to -385 pixels a second a second, so a piece thrown up at 385 peaks after
        // about one second.
        piece.velocity.y += kGravity * 0.35f * dt;
        piece.velocity.x *= 1.0f - 1.5f * dt;  // the air slows it sideways
        piece.at = piece.at + piece.velocity * dt;
        engine::UIRect& rect = RectOf(image);
        rect.SetAnchoredPosition(piece.at);
        // It flutters as it turns: seen edge on, then flat.
        const float turn = std::abs(std::cos(piece.spin * _elapsed));
        // The width swings between 7.5 and 30 pixels as `turn` goes from 0 to 1; the height stays
        // the same.
        rect.SetSizeDelta({30.0f * (0.25f + 0.75f * turn), 16.0f});
        engine::Color c = image.GetColor();
        c.a = fade;
        image.SetColor(c);
    }
}

}  // namespace brimble::ui
