#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "scene/GameScene.h"
#include "scene/TourPilot.h"

namespace brimble::engine {
class Engine;
class PreferenceStore;
}  // namespace brimble::engine

namespace brimble::scene {

/// A walk through every screen of a launched game, as a player would take it, with a picture
/// of each: the lobby and its settings; the bird shop, where a faster bird is bought and
/// chosen; a level's goal and game screens, a moment of play with a combo text and a falling
/// projectile, the rate prompt and the win behind it, the shop again from there; and a level
/// lost for want of projectiles, with a police officer hit on the way (the penalty text).
/// Everything is pressed through the on-screen controls by name.
class ScreenTour {
  public:
    /// The pictures, in the order they are taken, by file name without extension.
    static const std::vector<std::string>& Pictures();

    /// The saved progress the tour starts from, written before the game loads it: level 5
    /// (whose win brings the rate prompt) and coins enough for the bird it buys.
    static void PrepareStore(engine::PreferenceStore& store);

    struct Hooks {
        /// Runs one frame of FrameSeconds and shows it; false once the window has closed.
        std::function<bool()> frame;
        /// Takes a picture of what is on screen now under `name`; false when that failed.
        std::function<bool(std::string_view name)> capture;
    };
    static constexpr double FrameSeconds = 1.0 / 60.0;

    ScreenTour(engine::Engine& engine, const GameScene& scene, Hooks hooks);

    /// Walks the whole tour. Returns the pictures that could not be taken (none: all were).
    std::vector<std::string> Run();
    /// Why the tour stopped early, when it did ("the rate screen never came").
    const std::string& Failure() const { return _failure; }

  private:
    bool Walk();
    bool PlayToWin();
    bool PlayToLose();
    /// When the play picture is still missing and a combo text is up: drops, and takes it
    /// while the projectile falls. Returns whether it dropped.
    bool TryPlayPicture();
    /// While the penalty picture is missing: hunts a police officer, and takes the picture a
    /// moment after the penalty text appears. Returns whether it had work to do.
    bool TryPenaltyPicture();

    bool Frames(int count);
    bool Seconds(double seconds);
    bool Await(data::GameScreen screen, double seconds);
    bool Visible(data::GameScreen screen) const;
    bool Press(std::string_view name);
    /// Presses the button `name` and waits for `screen`; fails naming both when it does not come.
    bool PressTo(std::string_view name, data::GameScreen screen);
    /// Lets the screen settle, then takes its picture.
    bool Settled(const std::string& name);
    bool Take(const std::string& name);
    bool Fail(std::string why);
    bool ComboTextShown() const;
    bool FloatingTextShown(std::string_view words) const;
    bool ProjectileFalling() const;
    bool LevelRunning() const;

    engine::Engine& _engine;
    const GameScene& _scene;
    Hooks _hooks;
    TourPilot _pilot;
    std::set<std::string> _taken;
    std::string _failure;
    int _penaltyFrames = 0;
};

}  // namespace brimble::scene
