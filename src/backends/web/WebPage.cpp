#include "backends/web/WebPage.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "backends/sdl/WorldPainter.h"
#include "backends/web/BrowserStorage.h"
#include "backends/web/PageParts.h"
#include "backends/web/ShownParts.h"
#include "backends/web/SyncedPreferenceStore.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"

extern "C" void brimble_keep_audio_runtime();

namespace brimble::engine::web {

namespace {

WebPage*& OpenPage() {
    static WebPage* page = nullptr;
    return page;
}

// The analytics outbox is appended to between saves of the game: it reaches IndexedDB with
// the next save, or at the latest after this many frames.
constexpr int kOutboxSaveFrames = 600;
// Making the sounds fills a frame's own work up to kFrameWorkMs: the rest of a 60 Hz frame is
// the browser's, whose own work between two frames is about 5 ms on a slow phone, at times far
// more. A frame that leaves less still gives them kLeastClipMakingMs, so that they still
// arrive where every frame is dear (a slow machine without a GPU).
constexpr double kFrameWorkMs = 10.0;
constexpr double kLeastClipMakingMs = 2.0;

}  // namespace

WebPage::WebPage(sdl::WindowOptions options) : _window(WithPageParts(std::move(options))) {
    OpenPage() = this;
}

WebPage::~WebPage() {
    if (OpenPage() == this) OpenPage() = nullptr;
}

WebPage* WebPage::Current() {
    return OpenPage();
}

bool WebPage::Open() {
    brimble_keep_audio_runtime();
    // The sounds are made after the first frame, in what the frames leave: the browser plays
    // none before the player's first tap anyway.
    _window.Audio().DeferSynthesis();
    return _window.Open();
}

PreferenceStore* WebPage::Store(const std::filesystem::path& dataDir) {
    if (!_store)
        _store = std::make_unique<SyncedPreferenceStore>(SqlitePreferenceStore::FileIn(dataDir));
    return _store.get();
}

void WebPage::Attach(Engine& engine) {
    _window.Attach(engine);
    _engine = &engine;
}

void WebPage::Detach() {
    _window.Detach();
    _engine = nullptr;
}

SceneObject* WebPage::ShownObject(std::string_view name) const {
    SceneObject* object = _engine ? _engine->FindObject(name) : nullptr;
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

std::string WebPage::ShownParts(bool everyScreen) const {
    return _engine ? web::ShownParts(*_engine, everyScreen) : std::string();
}

void WebPage::DrawnObjects(std::string_view name, std::vector<SceneObject*>& out) const {
    if (!_engine) return;
    const std::size_t from = out.size();
    _engine->FindObjects(name, out);
    out.erase(std::remove_if(out.begin() + std::ptrdiff_t(from), out.end(),
                             [](const SceneObject* o) {
                                 const auto* drawn = o->GetComponent<Renderer>();
                                 return !o->ActiveInHierarchy() || (drawn && !drawn->Enabled());
                             }),
              out.end());
}

std::optional<Vec2> WebPage::OnCanvas(Vec3 world) const {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return std::nullopt;
    return sdl::WorldView::Of(*camera, _window.OutputSize()).ToScreen(world.XY());
}

void WebPage::SetControls(const ControlBindings& controls) {
    _window.SetControls(controls);
}

bool WebPage::Frame(double dt) {
    const double start = emscripten_get_now();
    if (!_toldNotKept && !BrowserStorage::Kept()) {
        _toldNotKept = true;
        _window.Messages().Show(kNotKeptMessage, 8.0);
    }
    const bool going = _window.Frame(dt);
    if (_makingClips && _frames > 0) {
        const double left = kFrameWorkMs - (emscripten_get_now() - start);
        _makingClips = _window.Audio().MakeClips(std::max(kLeastClipMakingMs, left));
    }
    if (++_frames % kOutboxSaveFrames == 0) BrowserStorage::Save();
    return going;
}

void WebPage::BrowserFrame(void* self) {
    auto* page = static_cast<WebPage*>(self);
    const double dt = page->_pacer.NextDelta(sdl::FramePacer::kDefaultFrameRate);
    const double start = emscripten_get_now();
    const bool going = page->Frame(dt);
    page->_frameMs.push_back(float(emscripten_get_now() - start));
    if (page->_frameMs.size() > kFrameTimes) page->_frameMs.pop_front();
    if (!going || (page->_framesLeft > 0 && --page->_framesLeft == 0))
        emscripten_cancel_main_loop();
}

void WebPage::Run(int maxFrames) {
    _framesLeft = maxFrames;
    _pacer.Reset();
    // 0: the browser's animation frames, which follow the display and stop while hidden.
    emscripten_set_main_loop_arg(&WebPage::BrowserFrame, this, 0, 0);
}

void WebPage::SetHidden(bool hidden) {
    if (hidden == _hidden) return;
    _hidden = hidden;
    // As a phone's life cycle reaches the desktop window: through SDL's event filter, at once
    // (no animation frame comes while the page is hidden).
    SDL_Event event{};
    event.type = hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&event);
    if (!hidden) _pacer.Reset();
    // The pause saved the game; this also takes what the outbox gained since.
    if (hidden) BrowserStorage::Save();
}

}  // namespace brimble::engine::web

extern "C" {
// Called by the page's script on visibilitychange and pagehide / pageshow.
EMSCRIPTEN_KEEPALIVE void brimble_page_hidden() {
    if (auto* page = brimble::engine::web::WebPage::Current()) page->SetHidden(true);
}
EMSCRIPTEN_KEEPALIVE void brimble_page_shown() {
    if (auto* page = brimble::engine::web::WebPage::Current()) page->SetHidden(false);
}

// For the page's tests, which play through the screen as a player does: where the control
// `name` is on the canvas (x, y, width, height in canvas pixels), 0 when it is not on screen.
EMSCRIPTEN_KEEPALIVE int brimble_control_rect(const char* name, float* out) {
    auto* page = brimble::engine::web::WebPage::Current();
    brimble::engine::SceneObject* object = page ? page->ShownObject(name) : nullptr;
    if (!object) return 0;
    const brimble::engine::PixelRect r = brimble::engine::UIRect::ScreenRectOf(*object);
    out[0] = r.x;
    out[1] = r.y;
    out[2] = r.width;
    out[3] = r.height;
    return 1;
}

// For the page's tests, which aim as a player does: every object `name` on screen's world
// (switched on and drawn), as world x, y then canvas x, y (pixels); writes up to `most` of
// them and returns how many.
EMSCRIPTEN_KEEPALIVE int brimble_object_places(const char* name, float* out, int most) {
    auto* page = brimble::engine::web::WebPage::Current();
    if (!page) return 0;
    std::vector<brimble::engine::SceneObject*> objects;
    page->DrawnObjects(name, objects);
    int n = 0;
    for (const brimble::engine::SceneObject* object : objects) {
        if (n == most) break;
        const brimble::engine::Vec3 at = object->GetTransform().Position();
        const auto canvas = page->OnCanvas(at);
        if (!canvas) break;
        float* place = out + 4 * n++;
        place[0] = at.x;
        place[1] = at.y;
        place[2] = canvas->x;
        place[3] = canvas->y;
    }
    return n;
}

// The benchmark's reading of the newest frames' work times (milliseconds, oldest first):
// writes up to `most` of them and returns how many.
EMSCRIPTEN_KEEPALIVE int brimble_frame_times(float* out, int most) {
    auto* page = brimble::engine::web::WebPage::Current();
    if (!page || most <= 0) return 0;
    const auto& kept = page->FrameTimes();
    const std::size_t n = std::min(kept.size(), std::size_t(most));
    std::copy(kept.end() - std::ptrdiff_t(n), kept.end(), out);
    return int(n);
}

// For the page's tests: the loudest the sound has been so far, so that they see the mix reach
// the browser's audio.
EMSCRIPTEN_KEEPALIVE float brimble_sound_peak() {
    auto* page = brimble::engine::web::WebPage::Current();
    return page ? page->SoundPeak() : 0.0f;
}

// The text of the label `name` on screen; empty when it is not on screen.
EMSCRIPTEN_KEEPALIVE const char* brimble_label_text(const char* name) {
    static std::string text;
    text.clear();
    auto* page = brimble::engine::web::WebPage::Current();
    if (brimble::engine::SceneObject* object = page ? page->ShownObject(name) : nullptr)
        if (auto* label = object->GetComponent<brimble::engine::Label>()) text = label->Text();
    return text.c_str();
}

// For the page's tests: every control and label on screen, or with `everyScreen` on every
// screen (see ShownParts).
EMSCRIPTEN_KEEPALIVE const char* brimble_shown_parts(int everyScreen) {
    static std::string parts;
    auto* page = brimble::engine::web::WebPage::Current();
    parts = page ? page->ShownParts(everyScreen != 0) : std::string();
    return parts.c_str();
}
}
