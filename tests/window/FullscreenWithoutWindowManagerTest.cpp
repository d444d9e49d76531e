// F11 under X with no window manager, on a private Xvfb: the window really fills the screen,
// and drawing and the pointer follow the size it really has, both ways.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "SdlTestSupport.h"
#include "backends/desktop/DesktopParts.h"
#include "backends/sdl/DesktopFullscreen.h"
#include "backends/sdl/GameWindow.h"
#include "engine/core/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScreen.h"

// Last: the X headers behind it define macros (None, Bool, ...) that other headers use as names.
#include <SDL_syswm.h>

extern char** environ;

using namespace brimble::engine;
using namespace brimble::engine::sdl;
using namespace brimble::engine::sdl::testing;

namespace {

// An Xvfb of the test's own, 1920 x 1080, with nothing else on it (no window manager).
class PrivateX {
  public:
    PrivateX() {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1920x1080x24", "-nolisten",  "tcp",      nullptr};
        if (posix_spawnp(&_pid, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            _pid = 0;
        close(fds[1]);
        char buffer[16] = {};
        const ssize_t n = _pid ? read(fds[0], buffer, sizeof buffer - 1) : 0;
        close(fds[0]);
        if (n > 0) _display = ":" + std::string(buffer, std::size_t(n - 1));
    }
    ~PrivateX() {
        if (_pid == 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
    /// Empty when no Xvfb could be started.
    const std::string& Display() const { return _display; }

  private:
    pid_t _pid = 0;
    std::string _display;
};

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

class FullscreenWithoutWindowManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartHeadlessSdl();
        if (x.Display().empty()) GTEST_SKIP() << "no Xvfb to run on";
        // The rest of this process draws offscreen: X only for this test.
        SDL_VideoQuit();
        setenv("DISPLAY", x.Display().c_str(), 1);
        if (SDL_VideoInit("x11") != 0) GTEST_SKIP() << "no X11 video: " << SDL_GetError();
        onX = true;
        WindowOptions options;
        options.width = 960;
        options.height = 540;
        options.renderer = "software";
        window.emplace(desktop::WithDesktopParts(options, {}));
        ASSERT_TRUE(window->Open());
        ASSERT_TRUE(DesktopFullscreen::WithoutWindowManager(window->Window()));
        engine.emplace();
        engine->CreateObject("MainCamera").AddComponent<Camera>();
        SceneObject& canvas = engine->CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& half = engine->CreateObject("RightHalf", &canvas.GetTransform());
        half.AddComponent<UIRect>().Place({1, 0.5f}, {0, 0}, {960, 1080}, {1, 0.5f});
        half.AddComponent<Image>();
        rightHalf = &half.AddComponent<Button>();
        window->Attach(*engine);
        Settle();
    }
    void TearDown() override {
        if (window) window->Detach();
        engine.reset();
        window.reset();
        if (onX) {
            SDL_VideoQuit();
            SDL_VideoInit("offscreen");
        }
    }
    // Frames until X has carried out what was asked.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            window->Frame(1.0 / 60);
            SDL_Delay(10);
        }
    }
    // The size X gives the window, whatever SDL believes.
    Vec2 RealSize() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window->Window(), &info)) return {};
        XWindowAttributes attributes;
        XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes);
        return {float(attributes.width), float(attributes.height)};
    }
    // A click at 3/4 of the real width, halfway down: on the canvas's right half.
    bool ClickReachesTheRightHalf() {
        const Vec2 size = RealSize();
        const std::uint64_t before = rightHalf->ClickCount();
        const Vec2 at{size.x * 0.75f, size.y * 0.5f};
        window->HandleEvent(Click(SDL_MOUSEBUTTONDOWN, at));
        window->HandleEvent(Click(SDL_MOUSEBUTTONUP, at));
        engine->Step(1.0 / 60.0);  // which dispatches the input first
        return rightHalf->ClickCount() == before + 1;
    }

    PrivateX x;
    bool onX = false;
    std::optional<GameWindow> window;
    std::optional<Engine> engine;
    Button* rightHalf = nullptr;
};

TEST_F(FullscreenWithoutWindowManagerTest, F11FillsTheScreenForRealAndTogglesBack) {
    ASSERT_EQ(RealSize(), (Vec2{960, 540}));
    const struct {
        const char* after;
        Vec2 size;
    } steps[] = {
        {"first F11", {1920, 1080}}, {"second F11", {960, 540}}, {"third F11", {1920, 1080}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.after);
        window->HandleEvent(Key(SDLK_F11));
        Settle();
        EXPECT_EQ(RealSize(), step.size);
        EXPECT_EQ(window->OutputSize(), step.size) << "drawn at the size it really has";
        EXPECT_EQ(engine->GetSystem<UIScreen>().ScreenSize(), step.size);
        EXPECT_NEAR(Camera::Main()->Aspect(), step.size.x / step.size.y, 1e-3);
        EXPECT_TRUE(ClickReachesTheRightHalf()) << "the pointer mapped for that size";
    }
}

}  // namespace
