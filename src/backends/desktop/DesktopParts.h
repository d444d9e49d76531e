#pragma once

#include <filesystem>

#include "backends/sdl/GameWindow.h"

namespace brimble::engine::desktop {

/// The window's parts that only a desktop has: the pictures of `artDir` drawn with librsvg,
/// the font found among the system's, links through the system's opener, PNG screenshots.
/// Fills in those of `options` left empty.
sdl::WindowOptions WithDesktopParts(sdl::WindowOptions options,
                                    const std::filesystem::path& artDir);

}  // namespace brimble::engine::desktop
