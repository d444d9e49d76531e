#include "platform/web/WebPage.h"

#include <emscripten.h>

#include "platform/core/Log.h"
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
}

void WebPage::Detach() {
    _window.Detach();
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
    const bool going = page->Frame(dt);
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
}
