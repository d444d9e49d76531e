#pragma once

#include "backends/sdl/GameWindow.h"

namespace brimble::engine::web {

/// The window's parts in a browser page: the content the page preloaded (under /content), its
/// pictures drawn by the browser, the page's own font file, links in a new tab, no screenshots
/// (the browser takes its own) and no clips (the sounds are synthesised).
sdl::WindowOptions WithPageParts(sdl::WindowOptions options);

}  // namespace brimble::engine::web
