#pragma once

#include <filesystem>
#include <optional>

#include "backends/sdl/FontSource.h"

namespace brimble::engine::web {

/// The font in a browser: the page ships the game's font in its own file system.
class PageFont : public sdl::FontSource {
  public:
    std::optional<std::filesystem::path> Find(bool bold) const override;
};

}  // namespace brimble::engine::web
