#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIInput.h"
#include "gameplay/GameFixture.h"

namespace brimble::test {

/// The whole game, reached through its controls by name (docs/controls.md).
class ScreenFixture : public GameFixture {
  protected:
    engine::UIInput& Input() { return Engine().GetSystem<engine::UIInput>(); }

    engine::SceneObject& Object(std::string_view name) {
        engine::SceneObject* object = Engine().FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        if (object == nullptr) throw std::runtime_error("no object " + std::string(name));
        return *object;
    }
    engine::Button& ButtonNamed(std::string_view name) {
        auto* button = Object(name).GetComponent<engine::Button>();
        if (button == nullptr) throw std::runtime_error("no button " + std::string(name));
        return *button;
    }
    const std::string& Text(std::string_view name) {
        return Object(name).GetComponent<engine::Label>()->Text();
    }
    const std::string& Picture(std::string_view name) {
        return Object(name).GetComponent<engine::Image>()->Picture();
    }
    /// Switched on with all its parents.
    bool Shown(std::string_view name) { return Object(name).ActiveInHierarchy(); }
    /// A tap on the control, as a player would: false when it could not be pressed.
    bool Press(std::string_view name) { return Input().Press(ButtonNamed(name)); }
    bool CanPress(std::string_view name) { return Input().CanPress(ButtonNamed(name)); }
    bool Visible(GameScreen screen) { return Screens().Screen(screen)->IsVisible(); }

    /// Plays level `PlayerData::LevelNumber` until its end is called by `end`, then waits
    /// for the screen that follows.
    template <class End>
    void FinishLevel(End end) {
        StartLevel();
        end();
        Seconds(1.0);
        Frames(1);
    }
    void WinLevel() {
        FinishLevel([this] { Game().EndGame(FailReason::None); });
    }
    void LoseLevel(FailReason reason) {
        FinishLevel([this, reason] { Game().EndGame(reason); });
    }
    /// Waits for the advert network's answer to a show request.
    void WaitForAdvert() { Seconds(engine::LocalAdvertNetwork::kPolicyShowSeconds + 0.1); }
    /// The value stored for `key`, as a save left it.
    int Stored(std::string_view key) { return store.GetInt(key, -12345); }
};

}  // namespace brimble::test
