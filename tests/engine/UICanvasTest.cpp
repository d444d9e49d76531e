/*
 * Checks how UI rectangles follow from anchors and a parent, and how the canvas is scaled and
 * centred on screens of different shapes. Canvas y grows upwards from the bottom edge while screen
 * y grows downwards from the top, so the expected y values differ between the two spaces. Tables
 * of worked cases drive the first two tests; the others build small object trees and ask for
 * rectangles, a draw item or a hit.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/UIDrawList.h"

using namespace brimble::engine;
using brimble::engine::testing::UIScene;

namespace {

// The tolerance is a thousandth of a pixel, because sizes such as 200 / 3 have no exact float
// value.
void ExpectRect(const PixelRect& actual, const PixelRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The size is the anchor span plus sizeDelta, and the pivot lands on the anchor point plus
// position. In the top-right case the anchor is at (1100, 700), the offset puts the pivot at
// (1095, 695), and taking off 80 x 40 leaves (1015, 655).
struct AnchorCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    PixelRect expected;  // in a parent of (100, 200, 1000, 500), canvas pixels
};

TEST(UICanvasTest, AnchoredRectanglesResolveInTheirParent) {
    const PixelRect parent{100, 200, 1000, 500};
    const AnchorCase cases[] = {
        {"centred point",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         {500, 400, 200, 100}},
        {"bottom-left corner, offset",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {50, 50},
         {110, 220, 50, 50}},
        {"top-right, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {80, 40},
         {1015, 655, 80, 40}},
        {"stretched with inset",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-40, -40},
         {120, 220, 960, 460}},
        {"top band, full width", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 120}, {100, 580, 1000, 120}},
        {"stretched across, shifted",
         {.25f, 0},
         {.75f, 1},
         {.5f, .5f},
         {30, 0},
         {0, 0},
         {380, 200, 500, 500}},
    };
    UIScene scene;
    auto& rect = scene.engine.CreateObject("r").AddComponent<UIRect>();
    // One UIRect serves all the cases, so each pass sets all five inputs and nothing carries over
    // from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.position);
        rect.SetSizeDelta(c.sizeDelta);
        ExpectRect(rect.Resolve(parent), c.expected);
    }
}

// The scale is the smaller of width / 1920 and height / 1080, and the space left over is split
// evenly. The 1080 x 1920 phone gets 0.5625, so its area is 607.5 high and starts at (1920 -
// 607.5) / 2 = 656.25.
struct FitCase {
    const char* what;
    Vec2 screen;
    float scale;
    PixelRect area;    // the reference area on screen
    PixelRect button;  // a 200 x 100 box whose bottom-left corner is at canvas (0, 0)
};

TEST(UICanvasTest, ScalesToFitAndCentresOnAnyScreen) {
    const FitCase cases[] = {
        {"headless 16:9", {1920, 1080}, 1.0f, {0, 0, 1920, 1080}, {0, 980, 200, 100}},
        {"small 16:9",
         {1280, 720},
         2.0f / 3.0f,
         {0, 0, 1280, 720},
         {0, 720 - 200.0f / 3, 400.0f / 3, 200.0f / 3}},
        {"tall phone",
         {1080, 1920},
         0.5625f,
         {0, 656.25f, 1080, 607.5f},
         {0, 1207.5f, 112.5f, 56.25f}},
        {"wide window", {2560, 1080}, 1.0f, {320, 0, 1920, 1080}, {320, 980, 200, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UIScene scene;
        scene.engine.GetSystem<UIScreen>().SetScreenSize(c.screen);
        SceneObject& box = scene.engine.CreateObject("box", &scene.canvas.GetTransform());
        box.AddComponent<UIRect>().Place({0, 0}, {0, 0}, {200, 100}, {0, 0});
        EXPECT_NEAR(scene.canvas.Scale(), c.scale, 1e-6f);
        ExpectRect(scene.canvas.ScreenRect(), c.area);
        // The expected y is the box's top edge on screen: on the phone 656.25 + 607.5 - 56.25 =
        // 1207.5.
        ExpectRect(UIRect::ScreenRectOf(box), c.button);
        // Round trip through both spaces.
        const Vec2 p = scene.canvas.ScreenToCanvas(scene.canvas.CanvasToScreen({300, 700}));
        EXPECT_NEAR(p.x, 300, 1e-3f);
        EXPECT_NEAR(p.y, 700, 1e-3f);
    }
}

TEST(UICanvasTest, ObjectsWithoutARectFillTheirParent) {
    UIScene scene;
    SceneObject& panel = scene.Box("panel", {960, 540}, {800, 600});
    SceneObject& group = scene.engine.CreateObject("group", &panel.GetTransform());
    SceneObject& corner = scene.engine.CreateObject("corner", &group.GetTransform());
    corner.AddComponent<UIRect>().Place({1, 1}, {0, 0}, {100, 100}, {1, 1});
    ExpectRect(UIRect::CanvasRectOf(group), {560, 240, 800, 600});
    // The group passes on the panel's rectangle, whose top-right corner is (1360, 840); 100 less
    // each way gives (1260, 740).
    ExpectRect(UIRect::CanvasRectOf(corner), {1260, 740, 100, 100});
    ExpectRect(UIRect::CanvasRectOf(scene.canvas.Object()), Canvas::ReferenceRect());
    // The draw list agrees with the rectangles computed one by one.
    corner.AddComponent<Image>();
    UIDrawList list;
    list.Collect(scene.engine);
    // Only the corner has an Image; the panel and the group add no item.
    ASSERT_EQ(list.Items().size(), 1u);
    ExpectRect(list.Items()[0].screenRect, UIRect::ScreenRectOf(corner));
}

TEST(UICanvasTest, AnEmptyScreenHitsNothing) {
    UIScene scene;
    scene.AddButton("b", {960, 540});
    scene.engine.GetSystem<UIScreen>().SetScreenSize({0, 0});
    EXPECT_EQ(scene.Input().HitTest({0, 0}), nullptr);
}

}  // namespace
