/*
 * Finds the program's folders through SDL and fills the window options a caller left empty with
 * desktop implementations. Parts the caller has already set are kept.
 */
#include "backends/desktop/DesktopParts.h"

#include <SDL.h>

#include <memory>
#include <optional>

#include "backends/desktop/FontFinder.h"
#include "backends/desktop/PngScreenshot.h"
#include "backends/desktop/SvgPicture.h"
#include "backends/desktop/UrlOpener.h"
#include "engine/store/ContentFolder.h"

namespace brimble::engine::desktop {

InstallLayout ProgramLayout() {
    std::optional<std::filesystem::path> dir;
    // SDL may return null; `dir` then stays empty and the layout is worked out without a folder.
    // The string is the caller's to free, once the path has copied it.
    if (char* base = SDL_GetBasePath()) {
        // SDL ends the folder with a separator.
        dir = std::filesystem::path(base).parent_path();
        SDL_free(base);
    }
    return InstallLayout::Of(dir);
}

sdl::WindowOptions WithDesktopParts(sdl::WindowOptions options, std::filesystem::path contentDir) {
    const InstallLayout layout = ProgramLayout();
    if (contentDir.empty()) contentDir = layout.ContentDir();
    if (!options.content) options.content = std::make_shared<ContentFolder>(contentDir);
    // Needs the content set just above, since the pictures are read from it, whether it is the
    // caller's or the default folder.
    if (!options.pictures) options.pictures = std::make_shared<SvgPictureSource>(options.content);
    if (!options.fonts) options.fonts = std::make_shared<FontFinder>();
    if (!options.links) options.links = std::make_shared<UrlOpener>();
    if (!options.screenshots) options.screenshots = std::make_shared<PngScreenshot>();
    if (options.clipDir.empty()) options.clipDir = layout.ClipDir();
    return options;
}

}  // namespace brimble::engine::desktop
