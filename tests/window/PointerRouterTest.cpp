/*
 * Feeds hand-built SDL events into a PointerRouter wired to a test scene's input, then looks at
 * what the scene's buttons and probes received. Mouse and Finger build the events, and the fixture
 * supplies the scene and a router whose window and pixel sizes match. The tests follow presses
 * through to their releases, because a press holds a pointer id, or belongs to an interceptor,
 * until it is let go.
 */
#include "backends/sdl/PointerRouter.h"

#include <gtest/gtest.h>

#include "engine/UITestScene.h"

using namespace brimble::engine;
using namespace brimble::engine::sdl;
using brimble::engine::testing::PointerProbe;
using brimble::engine::testing::UIScene;

namespace {

// A `which` of 0 stands for an ordinary mouse; passing SDL_TOUCH_MOUSEID marks the event as one
// SDL made up from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Positions are fractions of the window from 0 to 1, with y growing downwards. The touch device is
// fixed at 1, which is why FingerPointer is asked about (1, finger) later.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class PointerRouterTest : public ::testing::Test {
  protected:
    PointerRouterTest() : router(scene.Input()) { router.SetSizes({1920, 1080}, {1920, 1080}); }
    // Must stay declared before `router`, whose constructor takes scene.Input(); members are built
    // in declaration order.
    UIScene scene;
    PointerRouter router;
};

TEST_F(PointerRouterTest, ATapPressesOnceThoughSdlAlsoSendsItAsAMouseClick) {
    Button& drop = scene.AddButton("Drop", {960, 540});
    // What SDL delivers for one tap at the centre: the finger and its synthetic mouse twin.
    router.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    router.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 960, 540, SDL_TOUCH_MOUSEID));
    router.HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    router.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 960, 540, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(drop.ClickCount(), 1u);

    // A real mouse click at the same spot still counts, so only the synthetic twin is dropped and
    // not mouse input in general.
    router.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 960, 540));
    router.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 960, 540));
    EXPECT_EQ(drop.ClickCount(), 2u);
}

TEST_F(PointerRouterTest, OneThumbHoldsWhileTheOtherTaps) {
    auto& boostObject = scene.Box("Boost", {300, 200}, {200, 200});
    auto& boost = boostObject.AddComponent<PointerProbe>();
    Button& drop = scene.AddButton("Drop", {1600, 200});
    // The scene measures y upwards and fingers downwards, so height 200 of 1080 becomes 1 -
    // 200/1080, about 0.815.
    const float y = 1.0f - 200.0f / 1080.0f;

    router.HandleEvent(Finger(SDL_FINGERDOWN, 100, 300.0f / 1920.0f, y));
    for (int i = 0; i < 3; ++i) {
        router.HandleEvent(Finger(SDL_FINGERDOWN, 200 + i, 1600.0f / 1920.0f, y));
        router.HandleEvent(Finger(SDL_FINGERUP, 200 + i, 1600.0f / 1920.0f, y));
    }
    EXPECT_EQ(drop.ClickCount(), 3u);
    EXPECT_TRUE(boost.IsPressed());
    // The second finger always got an id of its own, and ids are reused once free.
    ASSERT_EQ(boost.records.size(), 1u);
    EXPECT_EQ(boost.records[0].pointerId, 0);
    EXPECT_EQ(router.FingerPointer(1, 100), 0);

    // The release goes to the object that was pressed, wherever the finger ends up, and the
    // finger's pointer is freed: -1 means it has none.
    router.HandleEvent(Finger(SDL_FINGERUP, 100, 0.9f, 0.1f));  // slid off before lifting
    EXPECT_FALSE(boost.IsPressed());
    EXPECT_EQ(router.FingerPointer(1, 100), -1);
}

TEST_F(PointerRouterTest, HighDpiMousePositionsAreScaledToPixels) {
    // A 960 x 540 window drawn with 1920 x 1080 pixels.
    scene.engine.GetSystem<UIScreen>().SetScreenSize({1920, 1080});
    router.SetSizes({960, 540}, {1920, 1080});
    Button& corner = scene.AddButton("Corner", {1700, 900}, {200, 200});
    // Doubling gives pixel (1700, 180) from the top, which is 1080 - 180 = 900 from the bottom:
    // the button's position. Unscaled, the click would land at (850, 990) and miss.
    router.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 850, 90));
    router.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 850, 90));
    EXPECT_EQ(corner.ClickCount(), 1u);
}

TEST_F(PointerRouterTest, AnInterceptorTakesThePressAndItsRelease) {
    Button& under = scene.AddButton("Under", {960, 540});
    int downs = 0;
    int ups = 0;
    // The comma expression counts the press and then returns true, which claims it, so the button
    // underneath sees neither the press nor the release.
    router.SetInterceptor({[&](Vec2) { return ++downs, true; }, [&](Vec2) { ++ups; }});
    router.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 960, 540));
    router.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 960, 540));
    router.HandleEvent(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    router.HandleEvent(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(under.ClickCount(), 0u);
    // The right button is no press for anyone.
    router.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 960, 540, 0, SDL_BUTTON_RIGHT));
    EXPECT_EQ(downs, 2);
}

}  // namespace
