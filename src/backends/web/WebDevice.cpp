#include "backends/web/WebDevice.h"

#include "backends/sdl/Toast.h"
#include "engine/core/Log.h"

// The page's side, in tools/web/page/library.js.
extern "C" {
void brimble_vibrate(int milliseconds);
int brimble_share(const char* text);
}

namespace brimble::engine::web {

void WebDevice::Vibrate(int milliseconds, int) {
    brimble_vibrate(milliseconds);
}

void WebDevice::Share(const std::string& text) {
    switch (brimble_share(text.c_str())) {
        case 1:  // the browser's share sheet
            return;
        case 2:  // copied to the clipboard, as on the desktop
            if (_toast) _toast->Show(kSharedMessage);
            return;
        default:
            Log::Info("share: the browser has neither a share sheet nor a clipboard");
    }
}

}  // namespace brimble::engine::web
