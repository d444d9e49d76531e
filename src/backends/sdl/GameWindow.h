#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/DesktopFullscreen.h"
#include "backends/sdl/FramePacer.h"
#include "backends/sdl/Gamepads.h"
#include "backends/sdl/KeyBindings.h"
#include "backends/sdl/LinkOpener.h"
#include "backends/sdl/SdlAudioOutput.h"
#include "backends/sdl/SdlDevice.h"
#include "backends/sdl/Toast.h"
#include "engine/backend/Backend.h"
#include "engine/backend/ControlBindings.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace brimble::engine {
class ContentSource;
class SqlitePreferenceStore;
}  // namespace brimble::engine

namespace brimble::engine::sdl {

class AdvertOverlay;
class FontSource;
class Painter;
class PictureCache;
class PictureSource;
class PointerRouter;
class ScreenshotWriter;
class TextCache;
class UIPainter;
class WorldPainter;

struct WindowOptions {
    std::string title = "Brimble";
    /// Logical size (points); high-DPI screens draw it with more pixels.
    int width = 960;
    int height = 540;
    /// The renderer: empty picks the cheapest that draws correctly (RendererChooser);
    /// "software" or an SDL render driver name forces one.
    std::string renderer;

    // What differs between the desktop and a page, each backend handing its own: where the
    // pictures and the font come from, how links open, how screenshots are written (none
    // where null).
    std::shared_ptr<const PictureSource> pictures;
    std::shared_ptr<const FontSource> fonts;
    std::shared_ptr<LinkOpener> links;
    std::shared_ptr<const ScreenshotWriter> screenshots;
    /// The game's records and pictures, as the backend finds them.
    std::shared_ptr<const ContentSource> content;
    /// Folder of the sound clips made at build time; empty: every sound is synthesised.
    std::filesystem::path clipDir;
    /// What a frame may spend making new pictures; the rest wait for the next frames, so a
    /// screen full of new pictures does not stall one frame. Zero: every picture is made on
    /// the first frame that draws it (and a screenshot always makes them all).
    std::chrono::microseconds pictureTimePerFrame{6000};
};

/// The game in a window: SDL2 window and renderer, input, sound and device services, and the
/// main loop around an Engine. Landscape, resizable and high-DPI aware; F11 toggles full
/// screen; the main camera's aspect follows the window, so the world shown widens with it.
///
/// Life of the application: minimising the window, losing its focus, or (on phones) going to
/// the background pauses the game (`Engine::SetApplicationPaused(true)`: the game saves) and
/// its sound; coming back resumes. Closing the window ends `Run`; the caller then destroys the
/// engine, which ends the game as destruction does.
///
/// The player's store is the SQLite file in the data folder. SDL's video subsystem must be
/// initialised before `Open`; one GameWindow at a time.
class GameWindow : public Backend, public InputSource {
  public:
    /// `options` must name the content, the pictures, the font and the link opener.
    explicit GameWindow(WindowOptions options);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Creates the window and renderer (RendererChooser; the log says which and why) and opens the
    /// audio device (silent without one). False, with a log line, when no window can be made.
    bool Open();
    /// Drives `engine` from now on (input, drawing, pauses); it must stay alive until Detach.
    void Attach(Engine& engine) override;
    void Detach() override;
    /// The game's key table, for the keyboard and the gamepads.
    void SetControls(const ControlBindings& controls) override;

    /// Frames at the engine's target frame rate until the window is closed, or for
    /// `maxFrames` frames when that is positive.
    void Run(int maxFrames = 0) override;
    /// One frame of `dt` seconds: events, the engine's step (not while paused), drawing and
    /// presenting. Returns false once the player has closed the window.
    bool Frame(double dt) override;
    /// Draws the frame and writes it to `file` (a PNG on the desktop), then presents it. False
    /// where the backend writes no screenshots.
    bool Capture(const std::filesystem::path& file);
    /// Draws the frame without presenting it (read it with Screenshot, then present).
    void Draw();

    /// Called after every presented frame of Run (benchmarks watch for the first lobby frame
    /// there); null for none.
    void SetAfterPresent(std::function<void()> hook) { _afterPresent = std::move(hook); }

    bool Paused() const { return _minimized || _focusLost || _background; }
    bool QuitRequested() const { return _quit; }
    void RequestQuit() { _quit = true; }

    /// Handles one SDL event as the loop would (tests feed events through it). The player's
    /// input waits for the engine's next frame, which dispatches it first.
    void HandleEvent(const SDL_Event& event);
    void DispatchInput() override;

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    bool IsSoftware() const { return _software; }
    /// Drawing size in pixels.
    Vec2 OutputSize() const;
    SdlDevice& DeviceServices() override { return _device; }
    SdlAudioOutput& Audio() override { return _audio; }
    const ContentSource& Content() const override { return *_options.content; }
    /// `dataDir / "prefs.sqlite"`, opened on the first call.
    PreferenceStore* Store(const std::filesystem::path& dataDir) override;
    /// The player closes adverts, or their countdown ends.
    bool InteractiveAdverts() const override { return true; }
    Toast& Messages() { return _toast; }
    LinkOpener& Links() { return *_options.links; }
    PictureCache* Pictures() { return _pictures.get(); }

  private:
    static int EventFilter(void* self, SDL_Event* event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleInput(const SDL_Event& event);
    void SetPauseReason(bool& reason, bool value);
    void SyncSizes();
    void ToggleFullscreen();

    WindowOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _software = false;
    Engine* _engine = nullptr;

    Gamepads _pads;
    Toast _toast;
    SdlDevice _device{&_pads, &_toast, *_options.links};
    SdlAudioOutput _audio;
    FramePacer _pacer;
    DesktopFullscreen _fullscreen;
    std::unique_ptr<PictureCache> _pictures;
    std::unique_ptr<TextCache> _texts;
    std::unique_ptr<Painter> _painter;
    std::unique_ptr<WorldPainter> _world;
    std::unique_ptr<UIPainter> _ui;
    std::unique_ptr<PointerRouter> _pointers;
    ControlBindings _controls;
    std::unique_ptr<KeyBindings> _keys;
    std::unique_ptr<AdvertOverlay> _advert;
    std::vector<SDL_Event> _input;  // for the engine's next frame
    std::unique_ptr<SqlitePreferenceStore> _store;

    Vec2 _output;
    Vec2 _windowSize;
    bool _minimized = false;
    bool _focusLost = false;
    bool _background = false;
    bool _quit = false;
    std::function<void()> _afterPresent;
};

}  // namespace brimble::engine::sdl
