#include "backends/web/PageParts.h"

#include <memory>

#include "backends/web/BrowserLinkOpener.h"
#include "backends/web/BrowserPicture.h"
#include "backends/web/PageFont.h"

namespace brimble::engine::web {

sdl::WindowOptions WithPageParts(sdl::WindowOptions options) {
    options.pictures = std::make_shared<BrowserPictureSource>("/content/art");
    options.fonts = std::make_shared<PageFont>();
    options.links = std::make_shared<BrowserLinkOpener>();
    return options;
}

}  // namespace brimble::engine::web
