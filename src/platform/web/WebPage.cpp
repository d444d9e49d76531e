#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRect.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/SyncedPreferenceStore.h"

extern "C" void brimble_keep_audio_runtime();

namespace brimble::platform::web {

namespace {

WebPage*& OpenPage() {
    static WebPage* page = nullptr;
    return page;
}

// The analytics outbox is appended to between saves of the game: it reaches IndexedDB with
// the next save, or at the latest after this many frames.
constexpr int kOutboxSaveFrames = 600;

}  // namespace

WebPage::WebPage(sdl::WindowOptions options) : _window(std::move(options)) {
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

void WebPage::SetControls(const ControlBindings& controls) {
    _window.SetControls(controls);
}

bool WebPage::Frame(double dt) {
    if (!_toldNotKept && !BrowserStorage::Kept()) {
        _toldNotKept = true;
        _window.Messages().Show(kNotKeptMessage, 8.0);
    }
    const bool going = _window.Frame(dt);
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

}  // namespace brimble::platform::web

extern "C" {
// Called by the page's script on visibilitychange and pagehide / pageshow.
EMSCRIPTEN_KEEPALIVE void brimble_page_hidden() {
    if (auto* page = brimble::platform::web::WebPage::Current()) page->SetHidden(true);
}
EMSCRIPTEN_KEEPALIVE void brimble_page_shown() {
    if (auto* page = brimble::platform::web::WebPage::Current()) page->SetHidden(false);
}

// For the page's tests, which play through the screen as a player does: where the control
// `name` is on the canvas (x, y, width, height in canvas pixels), 0 when it is not on screen.
EMSCRIPTEN_KEEPALIVE int brimble_control_rect(const char* name, float* out) {
    auto* page = brimble::platform::web::WebPage::Current();
    brimble::platform::SceneObject* object = page ? page->ShownObject(name) : nullptr;
    if (!object) return 0;
    const brimble::platform::PixelRect r = brimble::platform::UIRect::ScreenRectOf(*object);
    out[0] = r.x;
    out[1] = r.y;
    out[2] = r.width;
    out[3] = r.height;
    return 1;
}

// The benchmark's reading of the last frames' work times (milliseconds, oldest first): writes
// up to `most` of them and returns how many.
EMSCRIPTEN_KEEPALIVE int brimble_frame_times(float* out, int most) {
    auto* page = brimble::platform::web::WebPage::Current();
    if (!page) return 0;
    int n = 0;
    for (float ms : page->FrameTimes()) {
        if (n == most) break;
        out[n++] = ms;
    }
    return n;
}

// The text of the label `name` on screen; empty when it is not on screen.
EMSCRIPTEN_KEEPALIVE const char* brimble_label_text(const char* name) {
    static std::string text;
    text.clear();
    auto* page = brimble::platform::web::WebPage::Current();
    if (brimble::platform::SceneObject* object = page ? page->ShownObject(name) : nullptr)
        if (auto* label = object->GetComponent<brimble::platform::Label>()) text = label->Text();
    return text.c_str();
}
}
