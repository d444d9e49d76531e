#pragma once

#include <filesystem>

#include "backends/sdl/GameWindow.h"
#include "engine/core/InstallLayout.h"

namespace brimble::engine::desktop {

/// Where this program's content and clips are, from the folder SDL says it runs in.
InstallLayout ProgramLayout();

/// The window's parts that only a desktop has: the content of the folder `contentDir` (this
/// program's, `ProgramLayout`, when empty), its pictures drawn by librsvg, the font found
/// among the system's, links through the system's opener, PNG screenshots, and the clips the
/// build wrote or the install put beside the content. Fills in those of `options` left empty.
sdl::WindowOptions WithDesktopParts(sdl::WindowOptions options,
                                    std::filesystem::path contentDir = {});

}  // namespace brimble::engine::desktop
