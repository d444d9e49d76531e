/*
 * Checks four small widgets: a toggle that swaps two icons, a button that reports touch start and
 * end, a component that sets the sorting of world text, and a button that opens an address. Clicks
 * and touches go through the scene's simulated input instead of calling the widgets' handlers. The
 * two fixtures record what a widget raises in a vector, and tests compare the whole vector, so an
 * extra event fails as surely as a missing one. The text and link tests need no fixture and build
 * their own engine or scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "backends/headless/HeadlessDevice.h"
#include "engine/UITestScene.h"
#include "engine/render/WorldText.h"
#include "engine/services/Device.h"
#include "ui/widgets/LinkButton.h"
#include "ui/widgets/Text2D.h"
#include "ui/widgets/ToggleButton.h"
#include "ui/widgets/TouchButton.h"

using namespace brimble;
using engine::PointerButton;
using engine::testing::UIScene;

namespace {

class ToggleButtonTest : public ::testing::Test {
  protected:
    // A toggle with an on and an off icon below its button; `withOff` false leaves it out.
    ui::ToggleButton& MakeToggle(bool isOn, bool withOff = true) {
        engine::Button& button = scene.AddButton("Toggle", {500, 500});
        auto& toggle = button.Object().AddComponent<ui::ToggleButton>(isOn);
        engine::SceneObject& on = scene.Box("On", {500, 500}, {80, 80}, &button.Object());
        toggle.onGraphic = &on.AddComponent<engine::Image>("icon_sound_on");
        // The toggle was constructed before it had any graphics, so the starting icons are matched
        // to isOn by hand here and for the off icon below.
        on.SetActive(isOn);
        if (withOff) {
            engine::SceneObject& off = scene.Box("Off", {500, 500}, {80, 80}, &button.Object());
            toggle.offGraphic = &off.AddComponent<engine::Image>("icon_sound_off");
            off.SetActive(!isOn);
        }
        // Subscribed at the end of the setup, so raised holds only what the test itself causes.
        toggle.OnValueChanged().Add([this](bool v) { raised.push_back(v); });
        _button = &button;
        return toggle;
    }
    bool OnShown(ui::ToggleButton& t) { return t.onGraphic->Object().ActiveSelf(); }
    // Reads offGraphic without a check, so it must not be called on a toggle made with withOff
    // false.
    bool OffShown(ui::ToggleButton& t) { return t.offGraphic->Object().ActiveSelf(); }

    UIScene scene;
    // Null until MakeToggle runs; tests that press the button have to call that first.
    engine::Button* _button = nullptr;
    std::vector<bool> raised;
};

TEST_F(ToggleButtonTest, EachClickFlipsTheStateRaisesOnceAndSwapsTheIcons) {
    ui::ToggleButton& toggle = MakeToggle(false);
    ASSERT_TRUE(scene.Input().Press(*_button));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(OnShown(toggle));
    EXPECT_FALSE(OffShown(toggle));
    ASSERT_TRUE(scene.Input().Press(*_button));
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_FALSE(OnShown(toggle));
    EXPECT_TRUE(OffShown(toggle));
}

// The two silences differ: SetIsOn raises nothing because the value is already true, while
// SetState raises nothing even though it really changes the value from true to false.
TEST_F(ToggleButtonTest, WritingTheSameStateDoesNothingAndSetStateStaysSilent) {
    ui::ToggleButton& toggle = MakeToggle(true);
    toggle.SetIsOn(true);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(OnShown(toggle));
    EXPECT_FALSE(OffShown(toggle));

    toggle.SetState(false);
    EXPECT_TRUE(raised.empty()) << "SetState shows a stored value without telling listeners";
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(OnShown(toggle));
    EXPECT_TRUE(OffShown(toggle));
}

// The absent off icon must not cut a change short either: both writes still reach the listener,
// and the on icon follows them.
TEST_F(ToggleButtonTest, AMissingGraphicIsSkipped) {
    ui::ToggleButton& toggle = MakeToggle(false, /*withOff=*/false);
    toggle.SetIsOn(true);
    EXPECT_TRUE(OnShown(toggle));
    toggle.SetIsOn(false);
    EXPECT_FALSE(OnShown(toggle));
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

class TouchButtonTest : public ::testing::Test {
  protected:
    TouchButtonTest() {
        engine::SceneObject& o = scene.Box("Boost", {500, 500}, {200, 200});
        o.AddComponent<engine::Image>("ui_button_round");
        button = &o.AddComponent<ui::TouchButton>();
        button->OnTouchStart().Add([this] { events.push_back("start"); });
        button->OnTouchEnd().Add([this] { events.push_back("end"); });
    }
    UIScene scene;
    ui::TouchButton* button;
    std::vector<std::string> events;
};

TEST_F(TouchButtonTest, ReportsPressAndReleaseOfThePrimaryPointerOnly) {
    scene.Input().PointerDown(-2, PointerButton::Right, scene.At({500, 500}));
    scene.Input().PointerUp(-2, scene.At({500, 500}));
    EXPECT_TRUE(events.empty()) << "the right mouse button is no touch";

    scene.Input().PointerDown(0, PointerButton::Touch, scene.At({500, 500}));
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    scene.Input().PointerUp(0, scene.At({500, 500}));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

TEST_F(TouchButtonTest, TheReleaseComesEvenOffTheButtonAndAtOnceWhenItGoesWhileHeld) {
    scene.Input().PointerDown(0, PointerButton::Touch, scene.At({500, 500}));
    // The point (1500, 900) is far outside the 200 by 200 button at (500, 500), so the end follows
    // the pointer that pressed the button, not whatever lies under it on release.
    scene.Input().PointerUp(0, scene.At({1500, 900}));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));

    // Each row takes the button away and can bring it back, so that one loop runs the same checks
    // for three ways of losing a held button.
    const struct {
        const char* name;
        std::function<void(bool)> set;  // false: the button goes; true: it comes back
    } ways[] = {
        {"made non-interactable", [this](bool on) { button->SetInteractable(on); }},
        {"disabled", [this](bool on) { button->SetEnabled(on); }},
        {"switched off", [this](bool on) { button->Object().SetActive(on); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        events.clear();
        ASSERT_TRUE(scene.Input().Hold(*button, true));
        way.set(false);
        EXPECT_EQ(events, (std::vector<std::string>{"start", "end"})) << "the hold ends now";
        // The button is still gone here. Neither letting go of the old hold nor a full tap by
        // another pointer may add an event.
        scene.Input().Hold(*button, false);
        scene.Input().PointerDown(1, PointerButton::Touch, scene.At({500, 500}));
        scene.Input().PointerUp(1, scene.At({500, 500}));
        EXPECT_EQ(events, (std::vector<std::string>{"start", "end"})) << "and only once";
        // Brings the button back so that the next row can hold it.
        way.set(true);
    }
}

TEST(Text2DTest, PutsTheRendererOnItsLayerAndOrder) {
    engine::Engine engine;
    engine::SceneObject& plain = engine.CreateObject("Plain");
    {
        engine::Engine::BuildScope scope(engine);
        // Order 7 is set so that the check can tell that Text2D overwrites it: without fields of
        // its own set, it puts the text on "Default" with order 0.
        plain.AddComponent<engine::WorldText>("Combo!").SetSortingOrder(7);
        plain.AddComponent<ui::Text2D>();
    }
    EXPECT_EQ(plain.GetComponent<engine::WorldText>()->SortingLayer(), "Default");
    EXPECT_EQ(plain.GetComponent<engine::WorldText>()->SortingOrder(), 0);

    engine::SceneObject& set = engine.CreateObject("Set");
    {
        engine::Engine::BuildScope scope(engine);
        set.AddComponent<engine::WorldText>("Mega Combo!");
        auto& text = set.AddComponent<ui::Text2D>();
        // The fields are set after AddComponent and still take effect, although no frame is
        // stepped before the checks. Text2D therefore must not read them while it is being added;
        // setting them inside the build scope is early enough.
        text.sortingLayer = "Fx";
        text.sortingOrder = 12;
    }
    EXPECT_EQ(set.GetComponent<engine::WorldText>()->SortingLayer(), "Fx");
    EXPECT_EQ(set.GetComponent<engine::WorldText>()->SortingOrder(), 12);
}

TEST(LinkButtonTest, OpensItsAddressAndAnEmptyOneOpensNothing) {
    engine::HeadlessDevice device;
    // Buttons reach the device through this global instance, so it is in place before anything is
    // pressed.
    engine::Device::SetInstance(&device);
    UIScene scene;
    engine::Button& site = scene.AddButton("Site", {400, 400});
    site.Object().AddComponent<ui::LinkButton>("https://example.org/brimble");
    engine::Button& empty = scene.AddButton("Empty", {1200, 400});
    empty.Object().AddComponent<ui::LinkButton>();
    scene.Input().Press(empty);
    EXPECT_TRUE(device.OpenedUrls().empty());
    scene.Input().Press(site);
    EXPECT_EQ(device.OpenedUrls(), std::vector<std::string>{"https://example.org/brimble"});
    // The device is a local of this test; the global pointer is cleared before it goes out of
    // scope.
    engine::Device::SetInstance(nullptr);
}

}  // namespace
