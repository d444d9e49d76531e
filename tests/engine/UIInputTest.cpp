/*
 * Drives the UI input system with made-up pointers and checks which control hears a press, which
 * release counts as a click, and what cancels a press. A control taken by a pointer stays tied to
 * that pointer's id until the release, wherever the pointer goes, unless the control becomes
 * unavailable first. Press and Hold are the direct way in, without a position from the caller, and
 * are checked against the same rules of visibility, cover and interactability. The tests give
 * positions in canvas units and let the scene convert them to screen points.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UITestScene.h"

using namespace brimble::engine;
using brimble::engine::testing::PointerProbe;
using brimble::engine::testing::UIScene;

namespace {

// Gives each test a fresh scene with one button at (500, 500) and a count of its clicks. The
// handler captures this, so it writes to the fixture of the running test.
class UIInputTest : public ::testing::Test {
  protected:
    UIInputTest() : button(scene.AddButton("Button", {500, 500})) {
        button.OnClick().Add([this] { ++clicks; });
    }
    // The Image gives the probe something to be hit on; the probe itself records the pointer
    // events it hears. The fixture's button and a probe at (1200, 500) do not overlap, so the
    // tests can aim at either one.
    PointerProbe& AddProbe(const std::string& name, Vec2 center) {
        SceneObject& o = scene.Box(name, center, {200, 100});
        o.AddComponent<Image>();
        return o.AddComponent<PointerProbe>();
    }

    // Must stay declared before button: members are initialised in order of declaration, and the
    // button is created in this scene.
    UIScene scene;
    Button& button;
    int clicks = 0;
};

TEST_F(UIInputTest, ATapOnAButtonClicksAndShowsThePressedLookMeanwhile) {
    Image& image = *button.Object().GetComponent<Image>();
    scene.Input().PointerDown(0, PointerButton::Touch, scene.At({500, 500}));
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(image.StateTint(), button.Colors().pressed);
    EXPECT_EQ(clicks, 0) << "a press alone is no click";
    // The release is at another point, but still on the button. A click needs the same control
    // under the pointer, not the same spot.
    scene.Input().PointerUp(0, scene.At({520, 480}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(image.StateTint(), button.Colors().normal);
}

TEST_F(UIInputTest, APressReleasedElsewhereIsNoClickButTheReleaseStillGoesToThePressedControl) {
    PointerProbe& probe = AddProbe("Probe", {1200, 500});
    // Released off the button, over another control: neither clicks nor is pressed.
    scene.Input().PointerDown(3, PointerButton::Left, scene.At({500, 500}));
    // Moving onto the probe while the press belongs to the button must not hand the press over, so
    // the probe's records stay empty even after the release there.
    scene.Input().PointerMove(3, scene.At({1200, 500}));
    scene.Input().PointerUp(3, scene.At({1200, 500}));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(probe.records.empty());
    // The probe pressed and released off itself hears both, the release marked as elsewhere.
    scene.Input().PointerDown(4, PointerButton::Touch, scene.At({1200, 500}));
    scene.Input().PointerUp(4, scene.At({500, 500}));
    ASSERT_EQ(probe.records.size(), 2u);
    EXPECT_TRUE(probe.records[0].down && probe.records[0].overSelf);
    EXPECT_FALSE(probe.records[1].down || probe.records[1].overSelf);
    EXPECT_EQ(clicks, 0) << "releasing over the button does not click it";
}

TEST_F(UIInputTest, ACoveredButtonCannotBePressed) {
    struct Cover {
        const char* what;
        bool coverIsButton;
    };
    // The cover is created after the button and so lies above it. A plain image blocks the tap
    // without reacting, while a covering button takes the click for itself.
    for (const Cover& c : {Cover{"panel image", false}, Cover{"another button", true}}) {
        SCOPED_TRACE(c.what);
        SceneObject& cover = scene.Box("Cover", {500, 500}, {400, 400});
        cover.AddComponent<Image>("ui_panel");
        int coverClicks = 0;
        if (c.coverIsButton) cover.AddComponent<Button>().OnClick().Add([&] { ++coverClicks; });
        scene.Tap({500, 500});
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(coverClicks, c.coverIsButton ? 1 : 0);
        EXPECT_FALSE(scene.Input().Press(button));
        EXPECT_FALSE(scene.Input().CanPress(button));
        // The count is read again after Press, which would show a second click if Press simply
        // tapped the button's position and hit the cover.
        EXPECT_EQ(coverClicks, c.coverIsButton ? 1 : 0) << "Press never hits what covers it";
        // The cover has to go before the next pass, or it would still lie over the button. Its
        // click handler also refers to coverClicks, which ends with this pass.
        scene.engine.DestroyImmediate(cover);
    }
    // Uncovered again; an image that catches no presses covers nothing.
    SceneObject& glow = scene.Box("Glow", {500, 500}, {400, 400});
    glow.AddComponent<Image>().SetRaycastTarget(false);
    // The glow lies over the button just as the covers did, so the only difference is that it is
    // no raycast target.
    EXPECT_TRUE(scene.Input().Press(button));
    EXPECT_EQ(clicks, 1);
}

// A hit on an object with no control of its own goes up to the nearest control above it. The label
// fills the button, and the icon is centred 40 units from the button's left edge, at canvas x 400
// + 40 = 440, so the two taps land on different children.
TEST_F(UIInputTest, PressesOnAButtonsChildrenReachTheButton) {
    SceneObject& caption = scene.engine.CreateObject("Caption", &button.GetTransform());
    caption.AddComponent<Label>("Play");
    SceneObject& icon = scene.Box("Icon", {40, 50}, {40, 40}, &button.Object());
    icon.AddComponent<Image>("icon_play");
    scene.Tap({500, 500});  // over the label
    scene.Tap({440, 500});  // over the icon, a raycast image of its own
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIInputTest, ANonInteractableButtonSwallowsThePressButDoesNotClick) {
    PointerProbe& under = AddProbe("Under", {1200, 500});
    // Built control first, image after: the image still shows the control's look.
    SceneObject& topObject = scene.Box("Top", {1200, 500}, {200, 100});
    Button& top = topObject.AddComponent<Button>();
    top.SetInteractable(false);
    topObject.AddComponent<Image>("ui_button_grey");
    // The image was added after the button had already become non-interactable, so the look must
    // reach it later; one step is run before the tint is read.
    scene.engine.Step(1.0 / 60.0);
    int topClicks = 0;
    top.OnClick().Add([&] { ++topClicks; });
    EXPECT_EQ(top.Object().GetComponent<Image>()->StateTint(), top.Colors().disabled);
    scene.Tap({1200, 500});
    EXPECT_EQ(topClicks, 0);
    EXPECT_FALSE(top.IsPressed());
    EXPECT_TRUE(under.records.empty()) << "the press stops at the disabled button";
    EXPECT_FALSE(scene.Input().Press(top));

    // Made interactable while a press taken before is held: that press counts for nothing.
    scene.Input().PointerDown(1, PointerButton::Touch, scene.At({1200, 500}));
    // Whether a press may click is settled when it goes down. Enabling the button before the
    // release must not turn the earlier, refused press into a click.
    top.SetInteractable(true);
    scene.Input().PointerUp(1, scene.At({1200, 500}));
    EXPECT_EQ(topClicks, 0);
    // And made non-interactable while held (the game disables a button the moment it acts).
    scene.Input().PointerDown(2, PointerButton::Touch, scene.At({1200, 500}));
    top.SetInteractable(false);
    scene.Input().PointerUp(2, scene.At({1200, 500}));
    EXPECT_EQ(topClicks, 0);
    top.SetInteractable(true);
    // Shows that the two dropped presses left nothing behind: once interactable again, the button
    // takes a new press and clicks exactly once.
    EXPECT_TRUE(scene.Input().Press(top));
    EXPECT_EQ(topClicks, 1);
}

TEST_F(UIInputTest, AHeldControlThatGoesIsReleasedAtOnceAndNeverClicks) {
    PointerProbe& probe = AddProbe("Probe", {1200, 500});
    const struct {
        const char* name;
        // Takes a Selectable so that the same three ways can be applied to both the probe and the
        // fixture's button.
        std::function<void(Selectable&, bool)> set;  // false: the control goes
    } ways[] = {
        {"made non-interactable", [](Selectable& s, bool on) { s.SetInteractable(on); }},
        {"disabled", [](Selectable& s, bool on) { s.SetEnabled(on); }},
        {"switched off", [](Selectable& s, bool on) { s.Object().SetActive(on); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // The probe lives through all the passes, so the records are cleared to make the count of
        // two mean one press and one release from this pass.
        probe.records.clear();
        scene.Input().PointerDown(3, PointerButton::Touch, scene.At({1200, 500}));
        way.set(probe, false);
        // The second record arrives before any PointerUp. A control that acts while held, such as
        // a boost, would otherwise stay on after it has gone.
        ASSERT_EQ(probe.records.size(), 2u) << "released as it went";
        EXPECT_FALSE(probe.records[1].down);
        EXPECT_FALSE(probe.records[1].overSelf);
        EXPECT_FALSE(probe.IsPressed());
        // The pointer is still down as far as the input system knows, so it is lifted here before
        // the control comes back.
        scene.Input().PointerUp(3, scene.At({1200, 500}));
        way.set(probe, true);

        scene.Input().PointerDown(4, PointerButton::Touch, scene.At({500, 500}));
        way.set(button, false);
        EXPECT_FALSE(button.IsPressed());
        // The button is back before the finger lifts on it, yet the old press must not come alive
        // again. The click count is never reset, so it has to stay 0 through all three ways.
        way.set(button, true);
        scene.Input().PointerUp(4, scene.At({500, 500}));
        EXPECT_EQ(clicks, 0) << "a release that comes after counts for nothing";
    }
}

TEST_F(UIInputTest, TwoPointersHoldAndTapAtOnce) {
    PointerProbe& boost = AddProbe("Boost", {1200, 500});
    scene.Input().PointerDown(10, PointerButton::Touch, scene.At({1200, 500}));  // thumb holds
    // Each tap goes down and up under its own id, so the id 10 that holds the boost is untouched.
    scene.Tap({500, 500}, 11);                                                   // other taps
    scene.Tap({500, 500}, 12);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(boost.IsPressed());
    EXPECT_EQ(scene.Input().PressedControl(10), &boost);
    // Both taps have ended, so only the holding thumb is counted.
    EXPECT_EQ(scene.Input().PointersDown(), 1);
    scene.Input().PointerUp(10, scene.At({1200, 500}));
    EXPECT_FALSE(boost.IsPressed());
    // One press and one release: the taps elsewhere added no records to the held control.
    ASSERT_EQ(boost.records.size(), 2u);
    EXPECT_EQ(boost.records[1].pointerId, 10);

    // A second finger on a held button, then the first lifts: the second can still click.
    scene.Input().PointerDown(20, PointerButton::Touch, scene.At({500, 500}));
    scene.Input().PointerDown(21, PointerButton::Touch, scene.At({510, 510}));
    // The first finger lifts away from the button and does not click. The button stays pressed
    // because pointer 21 still holds it, and that finger's release gives the third click.
    scene.Input().PointerUp(20, scene.At({900, 900}));
    EXPECT_TRUE(button.IsPressed());
    scene.Input().PointerUp(21, scene.At({510, 510}));
    EXPECT_EQ(clicks, 3);
}

TEST_F(UIInputTest, OnlyTheLeftButtonAndTouchesArePrimary) {
    PointerProbe& probe = AddProbe("Probe", {1200, 500});
    for (PointerButton b : {PointerButton::Right, PointerButton::Middle}) {
        // Each mouse button has a pointer id of its own, which is what lets a right press and a
        // left press run side by side further down.
        const int id = PointerEvent::MousePointerId(b);
        scene.Input().PointerDown(id, b, scene.At({500, 500}));
        EXPECT_FALSE(button.IsPressed());
        scene.Input().PointerUp(id, scene.At({500, 500}));
        scene.Input().PointerDown(id, b, scene.At({1200, 500}));
        scene.Input().PointerUp(id, scene.At({1200, 500}));
    }
    EXPECT_EQ(clicks, 0);
    // Two mouse buttons, each with a press and a release on the probe, make four records.
    ASSERT_EQ(probe.records.size(), 4u) << "the control still hears non-primary pointers";
    for (const auto& r : probe.records) EXPECT_FALSE(r.primary);
    EXPECT_FALSE(probe.IsPressed());
    // A right click during a left press leaves the left press alone.
    const int left = PointerEvent::MousePointerId(PointerButton::Left);
    const int right = PointerEvent::MousePointerId(PointerButton::Right);
    scene.Input().PointerDown(left, PointerButton::Left, scene.At({500, 500}));
    scene.Input().PointerDown(right, PointerButton::Right, scene.At({500, 500}));
    scene.Input().PointerUp(right, scene.At({500, 500}));
    // The right button went down and up on the same control, and neither ended the left press nor
    // clicked; the single click comes with the left release.
    EXPECT_TRUE(button.IsPressed());
    scene.Input().PointerUp(left, scene.At({500, 500}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIInputTest, PressAndHoldObeyTheSameRules) {
    EXPECT_TRUE(scene.Input().Press(button));
    EXPECT_EQ(clicks, 1);
    // Press is complete in itself: it leaves no pointer down behind it.
    EXPECT_EQ(scene.Input().PointersDown(), 0);

    struct Rule {
        const char* what;
        std::function<void(bool)> apply;  // true: break the rule, false: mend it
    };
    // An extra parent between canvas and button, so that switching off an ancestor can be tested
    // apart from switching off the button. It has no UIRect and therefore fills the canvas.
    SceneObject& screen = scene.engine.CreateObject("Screen", &scene.canvas.GetTransform());
    button.GetTransform().SetParent(&screen.GetTransform(), false);
    const Rule rules[] = {
        {"button switched off", [&](bool on) { button.Object().SetActive(!on); }},
        {"its screen switched off", [&](bool on) { screen.SetActive(!on); }},
        {"button component disabled", [&](bool on) { button.SetEnabled(!on); }},
        {"its image hidden",
         [&](bool on) { button.Object().GetComponent<Image>()->SetEnabled(!on); }},
        {"canvas disabled", [&](bool on) { scene.canvas.SetEnabled(!on); }},
        {"not interactable", [&](bool on) { button.SetInteractable(!on); }},
    };
    // Each rule is broken alone and mended again, so a refusal can only come from that rule. After
    // mending, CanPress is asked instead of Press, which keeps the click count at 1 for the check
    // after the loop.
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.what);
        r.apply(true);
        EXPECT_FALSE(scene.Input().Press(button));
        EXPECT_FALSE(scene.Input().CanPress(button));
        r.apply(false);
        EXPECT_TRUE(scene.Input().CanPress(button));
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene.Input().Find<Button>("Button"), &button);
    EXPECT_TRUE(scene.Input().IsVisible(button));
    button.Object().SetActive(false);
    EXPECT_FALSE(scene.Input().IsVisible(button));
    button.Object().SetActive(true);

    PointerProbe& boost = AddProbe("Boost", {1200, 500});
    EXPECT_TRUE(scene.Input().Hold(boost, true));
    EXPECT_TRUE(scene.Input().Hold(boost, true)) << "holding twice is one hold";
    EXPECT_TRUE(boost.IsPressed());
    EXPECT_TRUE(scene.Input().Press(button)) << "a held key does not block another";
    EXPECT_TRUE(scene.Input().Hold(boost, false));
    // Letting go of something that is not held reports false and sends no event.
    EXPECT_FALSE(scene.Input().Hold(boost, false));
    EXPECT_FALSE(boost.IsPressed());
    // Two Hold calls and two releases gave one press and one release, so repeating either one is
    // not heard by the control.
    EXPECT_EQ(boost.records.size(), 2u);
    SceneObject& cover = scene.Box("Cover", {1200, 500}, {300, 300});
    cover.AddComponent<Image>();
    EXPECT_FALSE(scene.Input().Hold(boost, true));
    // A refused Hold must not reach the control, so the count is the same as before the cover was
    // added.
    EXPECT_EQ(boost.records.size(), 2u);
}

TEST_F(UIInputTest, TheTopCanvasTakesPressesAndDestroyedControlsAreForgotten) {
    SceneObject& overlay = scene.engine.CreateObject("Overlay");
    Canvas& top = overlay.AddComponent<Canvas>();
    top.SetSortingOrder(10);
    // The game's canvas is pinned to 0 so that 10 puts the overlay above it and -1 below it,
    // whatever order the canvases were created in.
    scene.canvas.SetSortingOrder(0);
    SceneObject& blocker = scene.engine.CreateObject("Blocker", &overlay.GetTransform());
    blocker.AddComponent<Image>();  // fills the screen
    scene.Tap({500, 500});
    EXPECT_EQ(clicks, 0);
    top.SetSortingOrder(-1);  // now drawn below the game's canvas
    scene.Tap({500, 500});
    EXPECT_EQ(clicks, 1);

    scene.Input().PointerDown(5, PointerButton::Touch, scene.At({500, 500}));
    // The button is destroyed while pointer 5 still holds it. The fixture's reference is dangling
    // from here on, so the rest of the test looks only at the input system and the click count.
    scene.engine.DestroyImmediate(button.Object());
    EXPECT_EQ(scene.Input().PressedControl(5), nullptr);
    scene.Input().PointerUp(5, scene.At({500, 500}));  // nothing left to tell
    scene.engine.Step(1.0 / 60.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene.Input().PointersDown(), 0);
}

// The handler runs inside PointerUp and changes which button is active while the release is still
// being handled. Next lies at the same place as the first button and is created later, so it
// starts inactive; otherwise it would cover the first button and take the press itself.
TEST_F(UIInputTest, AClickHandlerMayHideTheButtonAndShowAnother) {
    Button& next = scene.AddButton("Next", {500, 500});
    next.Object().SetActive(false);
    button.OnClick().Add([&] {
        button.Object().SetActive(false);
        next.Object().SetActive(true);
    });
    int nextClicks = 0;
    next.OnClick().Add([&] { ++nextClicks; });
    scene.Input().PointerDown(0, PointerButton::Touch, scene.At({500, 500}));
    scene.Input().PointerUp(0, scene.At({500, 500}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(nextClicks, 0) << "the release belongs to the press, not to what appears under it";
    // Next was shown by the handler and works as usual, but it needs a press of its own.
    EXPECT_TRUE(scene.Input().Press(next));
    EXPECT_EQ(nextClicks, 1);
}

}  // namespace
