/*
 * Drives a launched game through its screens by pressing named buttons and running frames, and
 * saves a picture at each stop. Walk is the script: each step returns false on failure, which ends
 * the tour, and Fail keeps the reason. Time passes only through the frame hook, so waits are
 * counted in frames and not by the clock. The two play loops hand the flying and dropping to the
 * pilot, which must track the crowd once per loop turn before it aims. What was captured collects
 * in one set, from which the missing pictures are worked out at the end.
 */
#include "scene/ScreenTour.h"

#include <algorithm>
#include <cmath>

#include "actors/BirdController.h"
#include "actors/BombController.h"
#include "actors/HumanController.h"
#include "data/ConfigProvider.h"
#include "data/HumanTags.h"
#include "data/PlayerData.h"
#include "engine/core/Engine.h"
#include "engine/render/WorldText.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIInput.h"
#include "gameplay/GameController.h"
#include "scene/ControlNames.h"
#include "ui/ScreenController.h"
#include "ui/UIManager.h"
#include "ui/fx/FxManager.h"
#include "ui/screens/WinCelebration.h"

namespace brimble::scene {

namespace {
using data::GameScreen;

// The rate prompt follows the win of level 5.
constexpr int kStartLevel = 5;
// The bird bought in the shop: its short cooldown lets a second projectile fall while the
// first one's combo text still floats. What is left buys the cheapest bird, not the others.
constexpr data::Bird kBoughtBird = data::Bird::Pelican;
constexpr int kStartCoins = 6500;

// Both limits are game time turned into frames: 4 seconds is 240 frames and 240 seconds is 14400,
// however fast the frames really run.
constexpr double kScreenWait = 4.0;
constexpr double kLevelLimit = 240.0;
// A settled look: screens have had their first frames, the world has moved a little.
constexpr double kSettle = 0.6;
// Frames after the drop when the projectile is well clear of the bird and still falling.
constexpr int kFallFrames = 3;
// Drops meant to miss keep this far from anyone.
constexpr float kMissClearance = 1.5f;
constexpr float kSafeClearance = 1.0f;
// Aim for a combo on the level to be lost only while it cannot be won by accident.
constexpr int kLoseLevelHitLimit = 2;
// Frames from the penalty text's appearance to its picture.
constexpr int kPenaltyRiseFrames = 12;

// Covers police and soldiers alike, as it accepts whoever lacks the ordinary pedestrian tag.
bool Dangerous(const actors::HumanController& human) {
    return !TourPilot::Ordinary(human);
}

bool Police(const actors::HumanController& human) {
    return human.Object().CompareTag(data::PoliceTag);
}
}  // namespace

const std::vector<std::string>& ScreenTour::Pictures() {
    static const std::vector<std::string> pictures = {
        "lobby", "settings", "goal", "game", "play", "rate", "win", "birdshop", "penalty", "lose"};
    return pictures;
}

// Must run before the game loads its progress, or the tour starts from whatever level and coins
// were saved earlier. The values overwrite those two keys and leave other preferences alone.
void ScreenTour::PrepareStore(engine::PreferenceStore& store) {
    store.SetInt(data::PlayerData::LevelNumberKey, kStartLevel);
    store.SetInt(data::PlayerData::CoinsKey, kStartCoins);
    store.Flush();
}

ScreenTour::ScreenTour(engine::Engine& engine, const GameScene& scene, Hooks hooks)
    : _engine(engine),
      _scene(scene),
      _hooks(std::move(hooks)),
      _pilot(scene, engine.GetSystem<engine::UIInput>()) {}

// Walk's result can be ignored: the set of taken pictures shows how far it came, and Failure()
// tells why it stopped. After an early stop the pictures of the later steps are reported as
// missing too.
std::vector<std::string> ScreenTour::Run() {
    Walk();
    std::vector<std::string> missing;
    for (const std::string& picture : Pictures())
        if (!_taken.contains(picture)) missing.push_back(picture);
    return missing;
}

bool ScreenTour::Walk() {
    if (!Await(GameScreen::Lobby, kScreenWait)) return Fail("the lobby never came");
    // The demo crowd walks in and the remote settings answer.
    if (!Seconds(1.5) || !Take("lobby")) return false;

    if (!PressTo(controls::LobbySettingsButton, GameScreen::Settings) || !Settled("settings"))
        return false;
    if (!PressTo(controls::SettingsCloseButton, GameScreen::Lobby)) return false;

    if (!PressTo(controls::LobbyShopButton, GameScreen::BirdShop) || !Seconds(kSettle))
        return false;
    if (!Press(controls::ShopBuyButton(kBoughtBird)) || !Frames(1))
        return Fail("the bird shop did not sell the " + std::string(data::ToString(kBoughtBird)));
    // The use button is pressed only when the purchase did not already select the bird. The frame
    // run after buying comes before this check.
    if (data::PlayerData::SelectedBird() != kBoughtBird &&
        !Press(controls::ShopUseButton(kBoughtBird)))
        return Fail("the bird shop did not let the bought bird fly");
    if (!PressTo(controls::ShopCloseButton, GameScreen::Lobby) || !Seconds(kSettle)) return false;

    if (!PressTo(controls::LobbyStartButton, GameScreen::Goal) || !Settled("goal")) return false;
    // No button is pressed here: the goal screen is expected to give way to the game screen by
    // itself.
    if (!Await(GameScreen::Game, kScreenWait)) return Fail("the game screen never came");
    if (!Settled("game") || !PlayToWin()) return false;

    if (!Await(GameScreen::Rate, kScreenWait)) return Fail("the rate prompt never came");
    if (!Settled("rate") || !PressTo(controls::RateCloseButton, GameScreen::Win)) return false;
    // The coin label counts, the double-reward offer appears once an advert is in, and the
    // celebration has settled.
    if (!Seconds(ui::WinCelebration::Seconds) || !Take("win")) return false;
    // The shop after a purchase: one bird flying, one owned, one affordable, two too dear.
    if (!PressTo(controls::WinShopButton, GameScreen::BirdShop) || !Settled("birdshop"))
        return false;
    // The shop is expected to close to the screen it was opened from, here the win screen and
    // earlier the lobby.
    if (!PressTo(controls::ShopCloseButton, GameScreen::Win)) return false;

    if (!PressTo(controls::WinNextButton, GameScreen::Goal)) return false;
    if (!Await(GameScreen::Game, kScreenWait)) return Fail("the next level never began");
    if (!PlayToLose()) return false;
    if (!Await(GameScreen::Lose, kScreenWait)) return Fail("the lose screen never came");
    return Seconds(1.0) && Take("lose");
}

// Hunts the level's goal kind until the level stops running, and lets a chance for the play
// picture go first in each frame. A level still running after the limit, or one that ended with a
// fail reason, stops the tour.
bool ScreenTour::PlayToWin() {
    const data::Human goal = _scene.gameController->CurrentLevel().goalType;
    const auto pick = [goal](const actors::HumanController& h) { return h.Type() == goal; };
    const int frames = int(kLevelLimit / FrameSeconds);
    for (int i = 0; i < frames && LevelRunning(); ++i) {
        _pilot.Track();
        if (!TryPlayPicture()) _pilot.Hunt(pick);
        if (!Frames(1)) return false;
    }
    // Lets go of the boost before anything else is pressed, since a held control would otherwise
    // stay held into the next screen.
    _pilot.Land();
    if (LevelRunning()) return Fail("level " + std::to_string(kStartLevel) + " was not won");
    if (_scene.gameController->FailReason() != data::FailReason::None)
        return Fail("level " + std::to_string(kStartLevel) + " was lost");
    return true;
}

// Works in phases, chosen anew each frame. While the play picture is missing and fewer than two
// hits are scored, it hunts ordinary pedestrians for a combo. After that it seeks the penalty
// picture, and once that is taken it wastes projectiles at least 1.5 units away from anyone until
// the level ends.
bool ScreenTour::PlayToLose() {
    const int frames = int(kLevelLimit / FrameSeconds);
    for (int i = 0; i < frames && LevelRunning(); ++i) {
        _pilot.Track();
        const bool hunting =
            !_taken.contains("play") && _scene.gameController->HitCount() < kLoseLevelHitLimit;
        if (!TryPlayPicture()) {
            if (hunting)
                _pilot.Hunt(&TourPilot::Ordinary);
            else if (!TryPenaltyPicture())
                _pilot.DropUnless(&TourPilot::Anyone, kMissClearance);
        }
        if (!Frames(1)) return false;
    }
    _pilot.Land();
    if (LevelRunning()) return Fail("the next level was not lost");
    return true;
}

// Waits for a combo text, then drops a second projectile so that both show in one picture. If the
// text has gone or the projectile has landed after the three frames, nothing is taken and a later
// combo gets another try.
bool ScreenTour::TryPlayPicture() {
    if (_taken.contains("play") || !ComboTextShown()) return false;
    if (!_pilot.DropUnless(&Dangerous, kSafeClearance)) return false;
    // Still true when the window has closed, because the projectile did leave. The caller's own
    // Frames(1) then fails and ends the loop.
    if (!Frames(kFallFrames)) return true;
    if (ProjectileFalling() && ComboTextShown()) Take("play");
    return true;
}

// Hunts police until the penalty text shows, then holds fire while it rises. The counter is not
// reset, so frames of separate penalty texts add up; the equality test makes the twelfth frame the
// one that is captured.
bool ScreenTour::TryPenaltyPicture() {
    if (_taken.contains("penalty")) return false;
    if (FloatingTextShown(ui::FxManager::PenaltyText)) {
        // Once it has risen clear of the officer's head.
        if (++_penaltyFrames == kPenaltyRiseFrames) Take("penalty");
        return true;
    }
    _pilot.Hunt(&Police);
    return true;
}

// The single place where the game advances. A false result means the window has closed, so callers
// must pass it on instead of trying again.
bool ScreenTour::Frames(int count) {
    for (int i = 0; i < count; ++i)
        if (!_hooks.frame()) return Fail("the window was closed");
    return true;
}

bool ScreenTour::Seconds(double seconds) {
    // Rounds instead of truncating, so that a quotient a hair below a whole number does not lose a
    // frame: 0.6 seconds gives 36.
    return Frames(int(std::lround(seconds / FrameSeconds)));
}

// Looks before running each frame, so a screen already up costs no time. A timeout returns false
// without recording a reason; that is left to the caller, which knows what it was waiting for.
bool ScreenTour::Await(GameScreen screen, double seconds) {
    const int frames = int(seconds / FrameSeconds);
    for (int i = 0; i < frames && !Visible(screen); ++i)
        if (!Frames(1)) return false;
    return Visible(screen);
}

bool ScreenTour::Visible(GameScreen screen) const {
    const ui::ScreenController* controller = _scene.uiManager->Screen(screen);
    return controller != nullptr && controller->IsVisible();
}

// Finds the button afresh by name on each call. Both a missing button and a refused press give
// false, and no frame is run here.
bool ScreenTour::Press(std::string_view name) {
    auto& input = _engine.GetSystem<engine::UIInput>();
    auto* button = input.Find<engine::Button>(name);
    return button != nullptr && input.Press(*button);
}

bool ScreenTour::PressTo(std::string_view name, GameScreen screen) {
    if (Press(name) && Await(screen, kScreenWait)) return true;
    return Fail(std::string(name) + " did not lead to the " + std::string(data::ToString(screen)) +
                " screen");
}

bool ScreenTour::Settled(const std::string& name) {
    return Seconds(kSettle) && Take(name);
}

bool ScreenTour::Take(const std::string& name) {
    if (!_hooks.capture(name)) return Fail("the picture " + name + " could not be saved");
    // Recorded only after the capture succeeded, so a failed picture stays in the list that Run
    // returns.
    _taken.insert(name);
    return true;
}

// Keeps the first reason, which is nearest the cause: when the window closes during a wait, the
// later "did not lead to" message does not replace it. Returning false lets callers write return
// Fail(...).
bool ScreenTour::Fail(std::string why) {
    if (_failure.empty()) _failure = std::move(why);
    return false;
}

bool ScreenTour::ComboTextShown() const {
    const auto& combos = data::ConfigProvider::ComboText;
    return std::any_of(combos.begin(), combos.end(),
                       [this](std::string_view combo) { return FloatingTextShown(combo); });
}

// Compares the whole text, so a label that merely contains the words does not count.
bool ScreenTour::FloatingTextShown(std::string_view words) const {
    std::vector<engine::WorldText*> texts;
    _engine.FindComponents(texts);
    return std::any_of(texts.begin(), texts.end(),
                       [words](const engine::WorldText* text) { return text->Text() == words; });
}

bool ScreenTour::ProjectileFalling() const {
    std::vector<actors::BombController*> bombs;
    _engine.FindComponents(bombs);
    return std::any_of(bombs.begin(), bombs.end(),
                       [](const actors::BombController* bomb) { return bomb->IsActive(); });
}

// A paused game counts as not running, so both play loops also end when the game pauses under a
// visible game screen.
bool ScreenTour::LevelRunning() const {
    return Visible(GameScreen::Game) && !_scene.gameController->IsPaused();
}

}  // namespace brimble::scene
