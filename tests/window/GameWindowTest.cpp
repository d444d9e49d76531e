/*
 * Runs a game window on a headless SDL and checks it from outside, by pixels read back, click
 * counts and pause states. Input goes in as SDL events, either handed to HandleEvent or pushed on
 * SDL's own queue, and Frame then advances window and engine together. The fixture writes two
 * pictures to a temporary folder, opens the window on it and attaches an engine that holds a
 * camera and a pause recorder. Tests of the interface build a canvas in that engine. Pixel reads
 * draw again without stepping the engine, so a scene can be changed and looked at with no game
 * time passing.
 */
#include "backends/sdl/GameWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "SdlTestSupport.h"
#include "backends/desktop/DesktopParts.h"
#include "backends/sdl/AdvertOverlay.h"
#include "backends/sdl/Screenshot.h"
#include "engine/context/ServiceContext.h"
#include "engine/core/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/LocalAdvertNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScreen.h"
#include "scene/ControlNames.h"

using namespace brimble::engine;
using namespace brimble::engine::sdl;
using namespace brimble::engine::sdl::testing;

namespace {

// Keeps each pause notice in the order it came, so a test can tell a repeated notice from a single
// one and not just read the final state.
class PauseProbe : public Component {
  public:
    std::vector<bool> pauses;

  protected:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// The rest of the event is zero, the window id included, so it does not name the window under
// test. The tests hand it straight to HandleEvent.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// A 480 x 270 software window on the offscreen driver: 27 pixels per world unit.
class GameWindowTest : public ::testing::Test {
  protected:
    // The order matters: SDL starts before the window is opened, and the pictures are on disk
    // before the window is given their folder. The scale of 27 pixels comes from 270 pixels over a
    // view 10 world units high.
    void SetUp() override {
        StartHeadlessSdl();
        content.Write("art/red.svg", SquareSvg("#ff0000"));
        // Red on the left half, blue on the right: shows the mirror.
        content.Write("art/halves.svg",
                      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' width='100' "
                      "height='100'><rect width='50' height='100' fill='#ff0000'/>"
                      "<rect x='50' width='50' height='100' fill='#0000ff'/></svg>");
        WindowOptions options;
        options.width = 480;
        options.height = 270;
        options.renderer = "software";
        options.pictureTimePerFrame = {};  // the first frame shows every picture it draws
        window.emplace(desktop::WithDesktopParts(options, content.Path()));
        // A failed ASSERT leaves SetUp here with no engine made. GoogleTest then skips the test
        // body but still runs TearDown, which has to cope with that state.
        ASSERT_TRUE(window->Open());
        engine.emplace();
        SceneObject& cameraObject = engine->CreateObject("MainCamera");
        // The engine owns both components; these raw pointers are good until TearDown resets it.
        camera = &cameraObject.AddComponent<Camera>();
        probe = &cameraObject.AddComponent<PauseProbe>();
        window->Attach(*engine);
    }
    // The window was attached to this engine by reference, so it is detached before the engine is
    // destroyed, and closes last.
    void TearDown() override {
        if (window) window->Detach();
        engine.reset();
        window.reset();
    }
    // A button filling the window, and an interactive advert ready to cover it.
    Button& ButtonUnderAdvert(const char* name) {
        // Loading takes game time, so this steps up to 70 frames, about 1.2 seconds, and stops
        // early once the advert is ready. Running out of frames is not reported here: callers
        // assert IsReady themselves before showing it.
        engine->GetSystem<LocalAdvertNetwork>().SetInteractive(true);
        SceneObject& canvas = engine->CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& buttonObject = engine->CreateObject(name, &canvas.GetTransform());
        buttonObject.AddComponent<UIRect>().Stretch();
        buttonObject.AddComponent<Image>("red");
        Button& button = buttonObject.AddComponent<Button>();
        LocalAdvertNetwork& ads = engine->GetSystem<LocalAdvertNetwork>();
        for (int i = 0; i < 70 && !ads.IsReady("rewardedVideo"); ++i) window->Frame(1.0 / 60);
        return button;
    }
    // Places a picture by its centre in world units. The default size of 1 x 1 covers 27 x 27
    // pixels, and the object takes the picture's name, so two sprites of one picture share a name.
    SpriteRenderer& Sprite(const char* picture, Vec2 at, Vec2 size = {1, 1}) {
        SceneObject& o = engine->CreateObject(picture);
        o.GetTransform().SetPosition({at.x, at.y, 0});
        return o.AddComponent<SpriteRenderer>(picture, size);
    }
    // Draws a fresh frame for each call and reads it before presenting, because SDL does not
    // promise what the back buffer holds afterwards. The engine is not stepped. A failed read is
    // reported as a test failure and gives 0, which keeps the index below from running past an
    // empty vector.
    std::uint32_t PixelOfFrame(int x, int y) {
        window->Draw();
        int w = 0;
        int h = 0;
        std::vector<std::uint32_t> pixels;
        EXPECT_TRUE(Screenshot::Read(window->Renderer(), w, h, pixels));
        SDL_RenderPresent(window->Renderer());
        // Rows follow one another from the top: in a window 480 wide, (240, 135) is entry 135 *
        // 480 + 240 = 65040.
        return pixels.empty() ? 0u : pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    }

    TempDir content;
    ServiceContext context{ServiceContext::Services{}};
    // Optional, because the window can be built only after SetUp has started SDL, and TearDown
    // must choose the order in which window and engine go.
    std::optional<GameWindow> window;
    std::optional<Engine> engine;
    Camera* camera = nullptr;
    PauseProbe* probe = nullptr;
};

TEST_F(GameWindowTest, DrawsTheWorldAsTheCameraSeesItMirroredAndTinted) {
    // One frame runs first, which gives the camera the window's shape; the pixel reads below only
    // draw.
    ASSERT_TRUE(window->Frame(1.0 / 60));
    Sprite("red", {0, 0}, {2, 2});
    SpriteRenderer& right = Sprite("halves", {4, 0}, {2, 2});
    SpriteRenderer& left = Sprite("halves", {-4, 0}, {2, 2});
    left.SetFlipX(true);
    // Three units up is 81 pixels above the centre, clear of the sprites on the middle row.
    Sprite("red", {0, 3}).SetTint({1, 1, 1, 0.5f});

    // The camera at the origin puts it at the window's centre.
    EXPECT_EQ(PixelOfFrame(240, 135) & 0xFFFFFF, 0xFF0000u);
    // x = 4 is 108 pixels right of the centre; the sprite's left quarter is red, right blue.
    EXPECT_EQ(PixelOfFrame(240 + 108 - 14, 135) & 0xFFFFFF, 0xFF0000u);
    // The sprite is 54 pixels wide, so each colour is 27 wide and an offset of 14 lands well
    // inside one, away from the blended edge.
    EXPECT_EQ(PixelOfFrame(240 + 108 + 14, 135) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(PixelOfFrame(240 - 108 - 14, 135) & 0xFFFFFF, 0x0000FFu) << "mirrored";
    // Half see-through over the dark background.
    const std::uint32_t faded = PixelOfFrame(240, 135 - 81);
    // The background's red is 0x1b, or 27, so an even mix with 255 gives 141.
    EXPECT_NEAR(Red(faded), (255 + 0x1b) / 2, 4);

    // The camera follows what it rides on.
    camera->GetTransform().SetPosition({4, 0, 0});
    // With the camera at x = 4 the right-hand sprite sits at column 240, so the same offsets of 14
    // now find its two halves around the centre.
    EXPECT_EQ(PixelOfFrame(240 - 14, 135) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(PixelOfFrame(240 + 14, 135) & 0xFFFFFF, 0x0000FFu);
    (void)right;
}

TEST_F(GameWindowTest, TheCameraAndTheInterfaceFollowTheWindowsShape) {
    ASSERT_TRUE(window->Frame(1.0 / 60));
    EXPECT_NEAR(camera->Aspect(), 480.0f / 270.0f, 1e-4);
    EXPECT_EQ(engine->GetSystem<UIScreen>().ScreenSize(), (Vec2{480, 270}));

    // The resize is made on the SDL window itself; the next Frame has to carry it to both the
    // camera and the interface.
    SDL_SetWindowSize(window->Window(), 640, 270);
    ASSERT_TRUE(window->Frame(1.0 / 60));
    EXPECT_NEAR(camera->Aspect(), 640.0f / 270.0f, 1e-3);
    // Still 10 world units high: the wider window shows more of the street.
    EXPECT_EQ(engine->GetSystem<UIScreen>().ScreenSize(), (Vec2{640, 270}));

    // A picture in the canvas's bottom-left corner sits at the scaled, centred canvas's corner.
    SceneObject& canvas = engine->CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& corner = engine->CreateObject("Corner", &canvas.GetTransform());
    corner.AddComponent<UIRect>().Place({0, 0}, {0, 0}, {200, 200}, {0, 0});
    corner.AddComponent<Image>("red");
    // The canvas is laid out as 1920 x 1080. At a height of 270 the scale is 0.25, so it is 480
    // pixels wide and leaves a band of (640 - 480) / 2 = 80 on each side. The 200-unit picture
    // becomes 50 pixels, with its middle at (105, 245); column 75 is still in the band.
    const float scale = 270.0f / 1080.0f;
    const float bandX = (640.0f - 1920.0f * scale) / 2.0f;
    EXPECT_EQ(PixelOfFrame(int(bandX + 100 * scale), int(270 - 100 * scale)) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(PixelOfFrame(int(bandX - 5), int(270 - 100 * scale)) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(GameWindowTest, MinimisingPausesTheGameAndRestoringResumesIt) {
    ASSERT_TRUE(window->Frame(1.0 / 60));
    const auto frames = engine->FrameCount();
    window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(engine->ApplicationPaused());
    EXPECT_TRUE(window->Audio().Paused());
    // Frame still returns true while paused: the loop must go on, or no event could ever resume
    // the game.
    ASSERT_TRUE(window->Frame(1.0 / 60));
    EXPECT_EQ(engine->FrameCount(), frames) << "a paused game does not run";

    // Being minimised and lacking focus are separate reasons to pause, and restoring ends just the
    // first of them.
    window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(engine->ApplicationPaused()) << "still without focus";
    window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(engine->ApplicationPaused());
    ASSERT_TRUE(window->Frame(1.0 / 60));
    EXPECT_EQ(engine->FrameCount(), frames + 1);
    // Losing focus while already paused sent no second notice, and neither did the restore that
    // left the game paused.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));

    // A key can only come to the window in use: a lost focus event must not freeze the game.
    window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    window->HandleEvent(key);
    EXPECT_FALSE(engine->ApplicationPaused());

    // A phone sending the game to the background pauses it through the event filter.
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    // SDL runs its event filter inside SDL_PushEvent, so the pause is in force on return, with no
    // Frame in between to poll the queue.
    SDL_PushEvent(&background);
    EXPECT_TRUE(engine->ApplicationPaused());
}

TEST_F(GameWindowTest, ClosingTheWindowEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // This one goes through SDL's queue, so Frame itself has to fetch it and answer with false.
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->Frame(1.0 / 60));
    EXPECT_TRUE(window->QuitRequested());
}

TEST_F(GameWindowTest, TheAdvertTakesEveryPressUntilItsCloseButtonIsTapped) {
    Button& under = ButtonUnderAdvert(brimble::scene::controls::GameShootButton);
    LocalAdvertNetwork& ads = engine->GetSystem<LocalAdvertNetwork>();
    ASSERT_TRUE(ads.IsReady("rewardedVideo"));
    std::optional<AdvertOutcome> outcome;
    ads.Show("rewardedVideo", [&](AdvertOutcome o) { outcome = o; });
    ASSERT_TRUE(window->Frame(1.0 / 60));

    const Vec2 middle{240, 135};
    window->HandleEvent(Click(SDL_MOUSEBUTTONDOWN, middle));
    window->HandleEvent(Click(SDL_MOUSEBUTTONUP, middle));
    // The button below carries the shoot control's name, which Space presses, so this tries the
    // keyboard's way past the advert as well as the mouse's.
    SDL_Event space{};
    space.type = SDL_KEYDOWN;
    space.key.keysym.sym = SDLK_SPACE;
    window->HandleEvent(space);
    ASSERT_TRUE(window->Frame(1.0 / 60));  // the input goes in first in the frame
    EXPECT_EQ(under.ClickCount(), 0u);
    EXPECT_TRUE(ads.Showing());

    // This second overlay on the same engine is used just to ask where the close button lies; the
    // taps go to the window.
    AdvertOverlay overlay(*engine);
    const Vec2 close = overlay.CloseRect().Center();
    window->HandleEvent(Click(SDL_MOUSEBUTTONDOWN, close));
    window->HandleEvent(Click(SDL_MOUSEBUTTONUP, close));
    ASSERT_TRUE(window->Frame(1.0 / 60));
    ASSERT_TRUE(outcome.has_value());
    // Closed by hand before it ran out, the advert reports Skipped through the callback.
    EXPECT_EQ(*outcome, AdvertOutcome::Skipped);
    EXPECT_FALSE(ads.Showing());
}

// The advert ends by itself as the player taps its close button: the tap closes nothing
// beneath (the game's settings button sits there); a tap a moment later is the game's again.
TEST_F(GameWindowTest, ATapOnTheCloseButtonAsTheAdvertEndsReachesNothingBeneath) {
    Button& under = ButtonUnderAdvert(brimble::scene::controls::GameSettingsButton);
    LocalAdvertNetwork& ads = engine->GetSystem<LocalAdvertNetwork>();
    ASSERT_TRUE(ads.IsReady("rewardedVideo"));
    ads.Show("rewardedVideo", [](AdvertOutcome) {});
    // No input is given, so the advert has to end by itself within 400 frames, about 6.7 seconds.
    for (int i = 0; i < 400 && ads.Showing(); ++i) window->Frame(1.0 / 60);
    ASSERT_FALSE(ads.Showing());

    const Vec2 close = AdvertOverlay(*engine).CloseRect().Center();
    // One frame after the end is still inside the afterglow, so the tap must be swallowed although
    // no advert is showing.
    window->Frame(1.0 / 60);
    window->HandleEvent(Click(SDL_MOUSEBUTTONDOWN, close));
    window->HandleEvent(Click(SDL_MOUSEBUTTONUP, close));
    EXPECT_EQ(under.ClickCount(), 0u);

    // A single long frame uses up the whole afterglow. The button fills the window, so the same
    // point now reaches it.
    window->Frame(AdvertOverlay::kCloseAfterglow);
    window->HandleEvent(Click(SDL_MOUSEBUTTONDOWN, close));
    window->HandleEvent(Click(SDL_MOUSEBUTTONUP, close));
    EXPECT_EQ(under.ClickCount(), 1u);
}

TEST_F(GameWindowTest, ShareCopiesToTheClipboardAndSaysSo) {
    window->DeviceServices().Share("Hi, help me Brimble!\r\nhttps://example.com/");
    // SDL hands over a copy of the text that the caller must release with SDL_free.
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "Hi, help me Brimble!\r\nhttps://example.com/");
    SDL_free(text);
    EXPECT_TRUE(window->Messages().Visible());
    // The message's clock is moved directly, a little past its full time, so no frames need to
    // run.
    window->Messages().Update(Toast::kSeconds + 0.1);
    EXPECT_FALSE(window->Messages().Visible());
}

}  // namespace
