/*
 * Sends hand-made key, pad and trigger events to the key bindings and checks which on-screen
 * buttons they press. The bindings are given the scene's input and no buttons, so they must reach
 * each one by its control name, and a hidden, disabled or covered button gets nothing. Click
 * counts, the pressed state and the number of pointers down serve as evidence. The player's facing
 * is asked for through a callback, so a test can change it between two keys.
 */
#include "backends/sdl/KeyBindings.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/UITestScene.h"
#include "scene/ControlNames.h"
#include "scene/GameControls.h"

using namespace brimble::engine;
using namespace brimble::engine::sdl;
using brimble::engine::testing::UIScene;

namespace {

// A repeat of 0 is a fresh press; 1 marks the events the system sends while a key is held.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Pad(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = Uint8(button);
    return e;
}

// SDL reports a trigger from 0 at rest to 32767 fully pulled.
SDL_Event Trigger(Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    e.caxis.value = value;
    return e;
}

// The game screen's controls, placed as a screen would, and the lobby's start button.
class KeyBindingsTest : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so the scene exists before the buttons,
    // and the bindings come after both. The callback reads `facing`, which is declared later
    // still; that works because the tests send events only once the fixture is complete.
    KeyBindingsTest()
        : shoot(scene.AddButton(brimble::scene::controls::GameShootButton, {1700, 200})),
          turn(scene.AddButton(brimble::scene::controls::GameTurnButton, {1450, 200})),
          boostObject(scene.Box(brimble::scene::controls::GameBoostButton, {250, 200}, {200, 200})),
          boost(boostObject.AddComponent<Button>()),
          start(scene.AddButton(brimble::scene::controls::LobbyStartButton, {960, 300})),
          keys(scene.Input(),
               brimble::scene::GameControls::Bindings().SetFacing([this] { return facing; })) {
        boostObject.AddComponent<Image>("ui_button_round");
        // The lobby's button starts hidden, as the game screen is the one in play; tests show it
        // when they need it.
        start.Object().SetActive(false);
    }
    void Tap(SDL_Keycode key) {
        keys.HandleEvent(Key(SDL_KEYDOWN, key));
        keys.HandleEvent(Key(SDL_KEYUP, key));
    }

    UIScene scene;
    Button& shoot;
    Button& turn;
    SceneObject& boostObject;
    Button& boost;
    Button& start;
    KeyBindings keys;
    std::optional<int> facing = 1;
};

TEST_F(KeyBindingsTest, SpaceAndPadAPressTheDropButtonOnlyWhenItCanBePressed) {
    Tap(SDLK_SPACE);
    // No release follows, yet the click counts: pad buttons act on the way down.
    keys.HandleEvent(Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(shoot.ClickCount(), 2u);

    // A held key repeats; the drop does not.
    keys.HandleEvent(Key(SDL_KEYDOWN, SDLK_SPACE));
    keys.HandleEvent(Key(SDL_KEYDOWN, SDLK_SPACE, 1));
    keys.HandleEvent(Key(SDL_KEYDOWN, SDLK_SPACE, 1));
    EXPECT_EQ(shoot.ClickCount(), 3u);

    // Cooling down on screen: not from the keyboard either, and nothing else is pressed instead.
    shoot.SetInteractable(false);
    // Showing another button gives a wrong fallback something to press, so the zero below means
    // something.
    start.Object().SetActive(true);
    Tap(SDLK_SPACE);
    EXPECT_EQ(shoot.ClickCount(), 3u);
    EXPECT_EQ(start.ClickCount(), 0u);

    // Covered by a panel: nothing.
    shoot.SetInteractable(true);
    scene.Box("Panel", {1700, 200}, {400, 400}).AddComponent<Image>("ui_panel");
    Tap(SDLK_SPACE);
    EXPECT_EQ(shoot.ClickCount(), 3u);
}

TEST_F(KeyBindingsTest, OnlyEnterStartsTheLevelInTheLobbyAndSpaceNeverLeavesAnEndScreen) {
    shoot.Object().SetActive(false);
    start.Object().SetActive(true);
    Tap(SDLK_SPACE);
    keys.HandleEvent(Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(start.ClickCount(), 0u) << "Space and pad A only drop";
    Tap(SDLK_RETURN);
    keys.HandleEvent(Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START));
    EXPECT_EQ(start.ClickCount(), 2u);

    start.Object().SetActive(false);
    // Enter serves both the lobby's start and this button. The start button was hidden first, so
    // the one on screen takes the press.
    Button& next = scene.AddButton(brimble::scene::controls::WinNextButton, {960, 300});
    Tap(SDLK_SPACE);
    EXPECT_EQ(next.ClickCount(), 0u);
    Tap(SDLK_RETURN);
    EXPECT_EQ(next.ClickCount(), 1u);
}

TEST_F(KeyBindingsTest, ArrowsTurnOnlyTowardsTheOtherWay) {
    // `facing` is 1 for right and -1 for left; with no value the direction is unknown, and the
    // left arrow still turns.
    struct Case {
        std::optional<int> facing;
        SDL_Keycode key;
        bool turns;
    };
    const Case cases[] = {
        {1, SDLK_LEFT, true},   {1, SDLK_RIGHT, false},          {-1, SDLK_RIGHT, true},
        {-1, SDLK_LEFT, false}, {std::nullopt, SDLK_LEFT, true},
    };
    for (const Case& c : cases) {
        facing = c.facing;
        // Clicks add up over the cases, so each is judged by the difference it makes.
        const auto before = turn.ClickCount();
        Tap(c.key);
        EXPECT_EQ(turn.ClickCount() - before, c.turns ? 1u : 0u)
            << "facing " << c.facing.value_or(0) << " key " << c.key;
    }
    facing = -1;
    const auto before = turn.ClickCount();
    keys.HandleEvent(Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X));  // turns either way
    // Already facing left, so this adds nothing and the one click counted is X's.
    keys.HandleEvent(Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    EXPECT_EQ(turn.ClickCount() - before, 1u);
}

TEST_F(KeyBindingsTest, BoostIsHeldWhileAnyShiftOrTheTriggerIs) {
    keys.HandleEvent(Key(SDL_KEYDOWN, SDLK_LSHIFT));
    EXPECT_TRUE(boost.IsPressed());
    // A repeat must not count as a second hold, or the single key release below would leave the
    // button down.
    keys.HandleEvent(Key(SDL_KEYDOWN, SDLK_LSHIFT, 1));
    // The trigger joins while Shift is down, so the button has two holders and must outlast the
    // first to let go.
    keys.HandleEvent(Trigger(30000));
    keys.HandleEvent(Key(SDL_KEYUP, SDLK_LSHIFT));
    EXPECT_TRUE(boost.IsPressed()) << "the trigger still holds it";
    keys.HandleEvent(Trigger(12000));  // between the thresholds: still held
    EXPECT_TRUE(boost.IsPressed());
    // Below the lower threshold. With two thresholds, a trigger hovering around one value does not
    // press and release in turn.
    keys.HandleEvent(Trigger(2000));
    EXPECT_FALSE(boost.IsPressed());

    // A hold cannot start on a control that is not on screen.
    boostObject.SetActive(false);
    keys.HandleEvent(Key(SDL_KEYDOWN, SDLK_RSHIFT));
    EXPECT_EQ(scene.Input().PointersDown(), 0);
    // This release has no hold to match and must pass without effect.
    keys.HandleEvent(Key(SDL_KEYUP, SDLK_RSHIFT));

    // Losing the window lets go.
    boostObject.SetActive(true);
    keys.HandleEvent(Key(SDL_KEYDOWN, SDLK_RSHIFT));
    EXPECT_TRUE(boost.IsPressed());
    // The key is still down here: a window that has lost focus may never see its release.
    keys.ReleaseAll();
    EXPECT_FALSE(boost.IsPressed());
}

TEST_F(KeyBindingsTest, EscapePressesTheVisibleClose) {
    // Both buttons are on screen and Escape can press either, so this checks that the close button
    // comes first. Once it is hidden, pad B falls through to the settings button.
    Button& close = scene.AddButton(brimble::scene::controls::SettingsCloseButton, {1800, 1000});
    Button& settings = scene.AddButton(brimble::scene::controls::GameSettingsButton, {1800, 800});
    Tap(SDLK_ESCAPE);
    EXPECT_EQ(close.ClickCount(), 1u);
    EXPECT_EQ(settings.ClickCount(), 0u);
    close.Object().SetActive(false);
    keys.HandleEvent(Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B));
    EXPECT_EQ(settings.ClickCount(), 1u);
}

}  // namespace
