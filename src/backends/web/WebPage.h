#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/GameWindow.h"
#include "backends/web/WebDevice.h"
#include "engine/backend/Backend.h"
#include "engine/core/Math.h"

namespace brimble::engine {
class SceneObject;
}

namespace brimble::engine::web {

class SyncedPreferenceStore;

/// The game in a browser page: the SDL window backend (drawing, pointers, keys, sound) on the
/// page's canvas, driven by the browser's animation frames (`emscripten_set_main_loop`), with
/// the browser's device services and a store kept in IndexedDB. A hidden page (another app,
/// another tab, the tab closing) pauses the game at once, which saves it. The sounds are made
/// after the first frame, in the time each frame's own work leaves, so that the page shows the
/// lobby sooner and no frame stalls on them. One per page.
class WebPage : public Backend {
  public:
    /// What the page says once when the browser keeps nothing the game saves.
    static constexpr const char* kNotKeptMessage =
        "This browser keeps no saved games here: your progress will not be kept";

    explicit WebPage(sdl::WindowOptions options);
    ~WebPage() override;
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    /// The page that is open, or null (the page's hide and show events reach it).
    static WebPage* Current();

    /// Makes the canvas's window and renderer and opens the sound; false when it cannot.
    bool Open();

    WebDevice& DeviceServices() override { return _device; }
    AudioOutput& Audio() override { return _window.Audio(); }
    const ContentSource& Content() const override { return _window.Content(); }
    /// The SQLite store in the browser's save folder (`dataDir` is that folder).
    PreferenceStore* Store(const std::filesystem::path& dataDir) override;
    bool InteractiveAdverts() const override { return true; }
    void Attach(Engine& engine) override;
    void Detach() override;
    void SetControls(const ControlBindings& controls) override;
    bool Frame(double dt) override;
    /// Hands the frames to the browser and returns at once; from then on every animation frame
    /// is a `Frame` (`maxFrames` > 0 stops after that many).
    void Run(int maxFrames = 0) override;

    /// The page was hidden (true) or shown again (false).
    void SetHidden(bool hidden);
    /// How long the last frames' work took (`Frame`, milliseconds), oldest first; at most
    /// `kFrameTimes` of them.
    static constexpr std::size_t kFrameTimes = 1200;
    const std::deque<float>& FrameTimes() const { return _frameMs; }
    /// The loudest the card has been given so far (full-scale fraction): 0 until a sound played.
    float SoundPeak() { return _window.Audio().PeaksSoFar().played; }
    /// The object `name` of the attached engine when it is switched on; null otherwise.
    SceneObject* ShownObject(std::string_view name) const;
    /// The attached engine's controls and labels (see web::ShownParts); empty without one.
    std::string ShownParts(bool everyScreen) const;
    /// Every object `name` of the attached engine that is switched on and drawn (its renderer,
    /// when it has one, switched on too), appended to `out` in creation order.
    void DrawnObjects(std::string_view name, std::vector<SceneObject*>& out) const;
    /// Where the world point `world` is drawn on the canvas (pixels, y down); nothing without
    /// a main camera.
    std::optional<Vec2> OnCanvas(Vec3 world) const;

  private:
    static void BrowserFrame(void* self);

    sdl::GameWindow _window;
    Engine* _engine = nullptr;
    WebDevice _device{&_window.Messages(), _window.Links()};
    std::unique_ptr<SyncedPreferenceStore> _store;
    sdl::FramePacer _pacer;
    std::deque<float> _frameMs;
    int _framesLeft = 0;
    std::uint64_t _frames = 0;
    bool _hidden = false;
    bool _makingClips = true;
    bool _toldNotKept = false;
};

}  // namespace brimble::engine::web
