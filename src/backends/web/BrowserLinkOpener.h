#pragma once

#include <string>

#include "backends/sdl/LinkOpener.h"

namespace brimble::engine::web {

/// Links in a browser: the address opens in a new tab, with no way back into the game's page.
class BrowserLinkOpener : public sdl::LinkOpener {
  public:
    void Open(const std::string& url) override;
};

}  // namespace brimble::engine::web
