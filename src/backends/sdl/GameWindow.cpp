/*
 * Runs an SDL window around an Engine: it turns SDL events into pauses, size changes and queued
 * player input, steps the engine, then draws and presents. Open must succeed before frames are
 * drawn, and Attach connects an engine, which Detach lets go. HandleEvent queues input in _input;
 * the engine's step pulls it back through DispatchInput. Three flags, _minimized, _focusLost and
 * _background, together decide whether the game is paused, and SetPauseReason is the one place
 * that changes them. SyncSizes carries the drawing size to the pointers, the picture cache, the UI
 * and the camera.
 */
#include "backends/sdl/GameWindow.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "backends/sdl/AdvertOverlay.h"
#include "backends/sdl/FontSource.h"
#include "backends/sdl/Painter.h"
#include "backends/sdl/Picture.h"
#include "backends/sdl/PictureCache.h"
#include "backends/sdl/PointerRouter.h"
#include "backends/sdl/RendererChooser.h"
#include "backends/sdl/Screenshot.h"
#include "backends/sdl/TextCache.h"
#include "backends/sdl/UIPainter.h"
#include "backends/sdl/WorldPainter.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIScreen.h"

namespace brimble::engine::sdl {

namespace {
// Behind everything, and in the bands beside the interface when nothing covers them.
constexpr SDL_Color kBackground{0x1b, 0x17, 0x26, 0xff};
}  // namespace

GameWindow::GameWindow(WindowOptions options) : _options(std::move(options)) {
    assert(_options.content && _options.pictures && _options.fonts && _options.links &&
           "a backend hands its own");
    _audio.SetClipDir(_options.clipDir);
}

GameWindow::~GameWindow() {
    Detach();
    // Textures belong to the renderer: free them first.
    _advert.reset();
    // Users go before what they use: the UI and world painters were built on the Painter, and the
    // Painter on the two caches.
    _ui.reset();
    _world.reset();
    _painter.reset();
    _texts.reset();
    _pictures.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
}

bool GameWindow::Open() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, _options.width, _options.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        Log::Error(std::string("window: cannot create the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(_window, 320, 180);
    const RendererChooser::Choice choice = RendererChooser::Create(_window, _options.renderer);
    _renderer = choice.renderer;
    if (!_renderer) {
        Log::Error(std::string("window: cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    _software = choice.software;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) == 0)
        Log::Info(std::string("window: drawing with the ") + info.name +
                  " renderer: " + choice.reason);
    _pictures = std::make_unique<PictureCache>(_renderer, *_options.pictures);
    _pictures->SetFrameBudget(_options.pictureTimePerFrame);
    _texts = std::make_unique<TextCache>(_renderer, *_options.fonts);
    // Pictures and texts draw on one time limit, so a frame making both cannot spend it twice;
    // Frame reads the same budget.
    _texts->ShareBudget(&_pictures->Budget());
    _painter = std::make_unique<Painter>(_renderer, *_pictures, *_texts);
    _world = std::make_unique<WorldPainter>(*_painter);
    _ui = std::make_unique<UIPainter>(*_painter);
    _audio.Open();
    SyncSizes();
    return true;
}

void GameWindow::Attach(Engine& engine) {
    Detach();
    _engine = &engine;
    UIInput& input = engine.GetSystem<UIInput>();
    _advert = std::make_unique<AdvertOverlay>(engine);
    _pointers = std::make_unique<PointerRouter>(input);
    _pointers->SetInterceptor({[this](Vec2 at) { return _advert->PointerDown(at); },
                               [this](Vec2 at) { _advert->PointerUp(at); }});
    _keys = std::make_unique<KeyBindings>(input, _controls);
    // A forgotten size makes SyncSizes treat the current one as new, which sets the byte budget
    // again but keeps the pictures already made.
    _output = {};
    SyncSizes();
    SDL_SetEventFilter(&GameWindow::EventFilter, this);
    engine.SetInputSource(this);
    // SetPauseReason reports only changes, so an engine attached to an already paused window has
    // to be told here.
    if (Paused()) engine.SetApplicationPaused(true);
}

void GameWindow::SetControls(const ControlBindings& controls) {
    _controls = controls;
    if (_keys) _keys->SetControls(_controls);
}

PreferenceStore* GameWindow::Store(const std::filesystem::path& dataDir) {
    // The first folder wins: later calls return the same open store whatever dataDir they pass.
    // The window keeps ownership.
    if (!_store)
        _store = std::make_unique<SqlitePreferenceStore>(SqlitePreferenceStore::FileIn(dataDir));
    return _store.get();
}

void GameWindow::Detach() {
    if (_engine == nullptr) return;
    SDL_SetEventFilter(nullptr, nullptr);
    _engine->SetInputSource(nullptr);
    // HandleInput uses the router, the advert and the keys unchecked, so no queued event may
    // outlive them.
    _input.clear();
    _keys.reset();
    _pointers.reset();
    _advert.reset();
    _engine = nullptr;
}

int GameWindow::EventFilter(void* self, SDL_Event* event) {
    // Phones send these from their own life cycle and leave only seconds to save: act at once.
    auto* window = static_cast<GameWindow*>(self);
    switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            window->SetPauseReason(window->_background, true);
            // Zero drops the event, which has been dealt with here; the default's 1 lets it into
            // the queue for Frame to poll.
            return 0;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            window->SetPauseReason(window->_background, false);
            return 0;
        case SDL_APP_TERMINATING:
            window->SetPauseReason(window->_background, true);
            window->_quit = true;
            return 0;
        default:
            return 1;
    }
}

// `reason` is one of the three flags behind Paused(), and only a change in their combined result
// is passed on. Minimising a window pauses the game; losing focus after that changes nothing.
// Restoring it while focus is still lost keeps the pause, and only the focus gain resumes.
void GameWindow::SetPauseReason(bool& reason, bool value) {
    const bool was = Paused();
    reason = value;
    const bool now = Paused();
    if (was == now) return;
    if (now) {
        if (_pointers) _pointers->ReleaseAll();
        if (_keys) _keys->ReleaseAll();
    } else {
        _pacer.Reset();
    }
    _audio.SetPaused(now);
    if (_engine) _engine->SetApplicationPaused(now);
}

void GameWindow::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPauseReason(_minimized, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPauseReason(_minimized, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPauseReason(_focusLost, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPauseReason(_focusLost, false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            SyncSizes();
            break;
        default:
            break;
    }
}

void GameWindow::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            _quit = true;
            return;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e.window);
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // After these events the cached textures can no longer be relied on, so both caches
            // are emptied and fill again as frames draw.
            if (_pictures) _pictures->Clear();
            if (_texts) _texts->Clear();
            return;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                ToggleFullscreen();
                return;
            }
            break;
        default:
            break;
    }
    const bool playerInput = e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN ||
                             e.type == SDL_FINGERDOWN || e.type == SDL_CONTROLLERBUTTONDOWN;
    // Input reaches only the window the player is using: a focus event was missed.
    if (playerInput && _focusLost) SetPauseReason(_focusLost, false);
    // The pads see the event first, so one plugged in or pulled out while paused, or before
    // Attach, is still tracked.
    if (_pads.HandleEvent(e) || _engine == nullptr || Paused()) return;
    _input.push_back(e);
}

void GameWindow::DispatchInput() {
    // Nothing reached from HandleInput may call HandleEvent or Detach, since both can change
    // _input while this loop walks it.
    for (const SDL_Event& e : _input) HandleInput(e);
    _input.clear();
}

void GameWindow::HandleInput(const SDL_Event& e) {
    // Pointers come before the advert test because the router's interceptor hands presses to the
    // advert itself.
    if (_pointers->HandleEvent(e)) return;
    if (_advert->Showing()) {
        // The advert covers the game: only its close takes a key.
        if (e.type == SDL_KEYDOWN && !e.key.repeat &&
            KeyBindings::ForKey(e.key.keysym.sym) == InputAction::Back)
            _advert->Back();
        if (e.type == SDL_CONTROLLERBUTTONDOWN &&
            KeyBindings::ForPadButton(SDL_GameControllerButton(e.cbutton.button)) ==
                InputAction::Back)
            _advert->Back();
        return;
    }
    _keys->HandleEvent(e);
}

void GameWindow::ToggleFullscreen() {
    _fullscreen.Toggle(_window);
    SyncSizes();
}

Vec2 GameWindow::OutputSize() const {
    int w = 0;
    int h = 0;
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {float(w), float(h)};
}

void GameWindow::SyncSizes() {
    if (!_renderer) return;
    const Vec2 output = OutputSize();
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    _windowSize = {float(ww), float(wh)};
    if (output.x <= 0.0f || output.y <= 0.0f) return;  // minimised
    // Both sizes are passed because they differ on high-DPI screens: a 960 x 540 window may have
    // 1920 x 1080 pixels.
    if (_pointers) _pointers->SetSizes(_windowSize, output);
    if (!(output == _output)) {
        if (_output.x > 0.0f && _pictures) _pictures->Clear();  // re-rasterise at the new size
        _output = output;
        // A level's layers at full size are about seven windows' worth of pixels.
        const auto window = std::uint64_t(output.x) * std::uint64_t(output.y) * 4;
        // At 1920 x 1080 a window is 8,294,400 bytes, so the budget is 132,710,400 unless the
        // default is larger.
        if (_pictures)
            _pictures->SetByteBudget(std::max(PictureCache::kDefaultByteBudget, 16 * window));
    }
    // Done even when the size is unchanged, since the engine or the main camera may be new.
    if (_engine) _engine->GetSystem<UIScreen>().SetScreenSize(output);
    if (Camera* camera = Camera::Main()) camera->SetAspect(output.x / output.y);
}

bool GameWindow::Frame(double dt) {
    const auto start = std::chrono::steady_clock::now();
    if (_advert) _advert->Update(dt);
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (_quit) return false;
    SyncSizes();
    if (_engine && !Paused()) {
        _engine->Step(dt);
        SyncSizes();  // the scene may have made its camera this frame
    } else {
        _input.clear();  // a paused game takes no input
    }
    _toast.Update(dt);
    // A frame whose input and step took its whole time for new pictures and texts (a tap
    // that starts a level) leaves them to the next frame, which has nothing else to do.
    MakingBudget& making = _pictures->Budget();
    // With the default limit of 6 ms, events and a step that took 8 ms leave this frame nothing
    // for making. LeaveToNextFrame does nothing if the frame before was also left out, so a run of
    // slow frames makes pictures on every second one. A zero limit skips the test.
    if (making.Limit().count() > 0 && std::chrono::steady_clock::now() - start >= making.Limit())
        making.LeaveToNextFrame();
    Draw();
    SDL_RenderPresent(_renderer);
    _pictures->EndFrame();
    _texts->EndFrame();
    _options.links->EndFrame();
    // Asked again because the step or the event filter may set _quit after the check above.
    return !_quit;
}

void GameWindow::Draw() {
    _painter->BeginFrame(kBackground);
    // Drawn back to front, so the toast covers even an advert. _advert exists whenever _engine
    // does.
    if (_engine) {
        _world->Draw(*_engine);
        _ui->Draw(*_engine);
        _advert->Draw(*_painter);
    }
    _toast.Draw(*_painter);
    _painter->FinishFrame();
}

bool GameWindow::Capture(const std::filesystem::path& file) {
    SyncSizes();
    // A screenshot shows the frame whole, however many pictures it makes.
    const auto budget = _pictures->FrameBudget();
    // A zero limit means none, so nothing is put off; the old value returns right after the
    // drawing.
    _pictures->SetFrameBudget({});
    Draw();
    _pictures->SetFrameBudget(budget);
    bool saved = false;
    // Read before presenting, because SDL does not promise to keep the back buffer's contents
    // after SDL_RenderPresent.
    if (_options.screenshots)
        saved = Screenshot::Save(_renderer, *_options.screenshots, file);
    else
        Log::Info("screenshot: this backend writes none: " + file.string());
    SDL_RenderPresent(_renderer);
    return saved;
}

void GameWindow::Run(int maxFrames) {
    _pacer.Reset();
    for (int frame = 0; !_quit && (maxFrames <= 0 || frame < maxFrames); ++frame) {
        const int fps = _engine ? _engine->TargetFrameRate() : FramePacer::kDefaultFrameRate;
        // Lost focus alone does not sleep here: that window may still be visible. The null event
        // leaves whatever arrives in the queue for Frame to poll.
        if (_minimized || _background) {
            // Nothing to show: sleep until something happens.
            SDL_WaitEventTimeout(nullptr, 200);
        }
        const double dt = _pacer.NextDelta(fps);
        if (!Frame(dt)) break;
        if (_afterPresent) _afterPresent();
        if (_quit) break;  // asked from the hook: no need to sleep out the frame
        _pacer.Wait(fps);
    }
}

}  // namespace brimble::engine::sdl
