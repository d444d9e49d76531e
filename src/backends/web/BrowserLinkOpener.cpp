#include "backends/web/BrowserLinkOpener.h"

// The page's side, in tools/web/page/library.js.
extern "C" void brimble_open_url(const char* url);

namespace brimble::engine::web {

void BrowserLinkOpener::Open(const std::string& url) {
    if (Refused(url)) return;
    // A new tab opened with "noopener" reports nothing back, blocked or not.
    brimble_open_url(url.c_str());
}

}  // namespace brimble::engine::web
