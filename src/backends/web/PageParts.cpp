/*
 * Replaces the content, pictures, fonts and links of the given options and passes the other
 * settings through unchanged.
 */
#include "backends/web/PageParts.h"

#include <memory>

#include "backends/web/BrowserLinkOpener.h"
#include "backends/web/BrowserPicture.h"
#include "backends/web/PageFont.h"
#include "engine/store/ContentFolder.h"

namespace brimble::engine::web {

sdl::WindowOptions WithPageParts(sdl::WindowOptions options) {
    // Where the page's build preloads them (src/backends/web/CMakeLists.txt).
    options.content = std::make_shared<ContentFolder>("/content");
    // Needs the content set just above: the picture source is built on that same shared folder.
    options.pictures = std::make_shared<BrowserPictureSource>(options.content);
    options.fonts = std::make_shared<PageFont>();
    options.links = std::make_shared<BrowserLinkOpener>();
    return options;
}

}  // namespace brimble::engine::web
