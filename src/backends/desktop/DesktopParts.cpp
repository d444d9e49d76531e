#include "backends/desktop/DesktopParts.h"

#include <memory>

#include "backends/desktop/FontFinder.h"
#include "backends/desktop/PngScreenshot.h"
#include "backends/desktop/SvgPicture.h"
#include "backends/desktop/UrlOpener.h"

namespace brimble::engine::desktop {

sdl::WindowOptions WithDesktopParts(sdl::WindowOptions options,
                                    const std::filesystem::path& artDir) {
    if (!options.pictures) options.pictures = std::make_shared<SvgPictureSource>(artDir);
    if (!options.fonts) options.fonts = std::make_shared<FontFinder>();
    if (!options.links) options.links = std::make_shared<UrlOpener>();
    if (!options.screenshots) options.screenshots = std::make_shared<PngScreenshot>();
    return options;
}

}  // namespace brimble::engine::desktop
