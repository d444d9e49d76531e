#pragma once

#include "backends/sdl/GameWindow.h"

namespace brimble::engine::web {

/// The window's parts in a browser page: the preloaded pictures drawn by the browser, the
/// page's own font file, links in a new tab, and no screenshots (the browser takes its own).
sdl::WindowOptions WithPageParts(sdl::WindowOptions options);

}  // namespace brimble::engine::web
