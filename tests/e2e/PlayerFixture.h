#pragma once

#include <cmath>
#include <deque>
#include <functional>
#include <map>

#include "gameplay/ui/ScreenFixture.h"
#include "scene/ControlNames.h"
#include "ui/widgets/TouchButton.h"

namespace brimble::test {

/// A player of the whole game: everything goes through the on-screen controls; the world is
/// only read, to aim.
class PlayerFixture : public ScreenFixture {
  protected:
    using Pick = std::function<bool(const actors::HumanController&)>;

    /// Flies on until a projectile dropped now would strike a pedestrian `pick` accepts, drops
    /// it with the drop button, and runs until it has struck. False when no such moment came
    /// within `limitSeconds`.
    bool DropThroughButton(const Pick& pick, double limitSeconds = 60.0) {
        std::map<const actors::HumanController*, std::deque<float>> track;
        for (int frame = 0; frame < int(limitSeconds * 60.0); ++frame) {
            for (auto* h : Crowd()) {
                auto& xs = track[h];
                xs.push_back(h->GetTransform().Position().x);
                if (xs.size() > kTrackFrames) xs.pop_front();
            }
            if (Visible(GameScreen::Game) && CanPress(scene::controls::GameShootButton)) {
                for (auto* h : Crowd()) {
                    if (!pick(*h)) continue;
                    const auto& xs = track[h];
                    const float speed =
                        xs.size() < 2 ? 0.0f
                                      : (xs.back() - xs.front()) * 60.0f / float(xs.size() - 1);
                    if (std::fabs(LandingX() - (xs.back() + speed * kFall)) > kAimTolerance)
                        continue;
                    if (!Press(scene::controls::GameShootButton)) return false;
                    AwaitStrike();
                    return true;
                }
            }
            Frames(1);
        }
        return false;
    }
    /// A drop on any pedestrian of the level's goal kind.
    bool DropOnGoal(double limitSeconds = 60.0) {
        const data::Human kind = Game().CurrentLevel().goalType;
        return DropThroughButton(
            [kind](const actors::HumanController& h) { return h.Type() == kind; }, limitSeconds);
    }
    /// Plays the level in progress to its end through the drop button, aiming at the goal.
    void PlayToEnd(double limitSeconds = 600.0) {
        const double until = Engine().GameTime() + limitSeconds;
        while (Visible(GameScreen::Game) && !Game().IsPaused() && Engine().GameTime() < until)
            if (!DropOnGoal(until - Engine().GameTime())) break;
    }
    /// From the lobby: start, wait out the goal screen, play to the end screen.
    void PlayFromLobby() {
        ASSERT_TRUE(Press(scene::controls::LobbyStartButton));
        ASSERT_TRUE(Visible(GameScreen::Goal));
        AwaitScreen(GameScreen::Game, 3.0);
        PlayToEnd();
    }
    /// Runs until `screen` is the visible one (at most `limitSeconds`).
    void AwaitScreen(GameScreen screen, double limitSeconds = 3.0) {
        for (int i = 0; i < int(limitSeconds * 60.0) && !Visible(screen); ++i) Frames(1);
        ASSERT_TRUE(Visible(screen)) << "screen " << data::ToString(screen) << " never came";
    }

  private:
    // The projectile falls to head height in about this long and drifts 1 unit/s meanwhile.
    static constexpr float kFall = 0.17f;
    static constexpr float kAimTolerance = 0.12f;
    static constexpr std::size_t kTrackFrames = 7;

    float LandingX() {
        return scene.birdSpawnRoot->Position().x + Bird().BombOrigin().x +
               float(Bird().Direction()) * kFall;
    }
    void AwaitStrike() {
        for (int i = 0; i < 180; ++i) {
            Frames(1);
            bool falling = false;
            for (auto* b : Bombs()) falling = falling || b->IsActive();
            if (!falling) return;
        }
    }
};

}  // namespace brimble::test
