#pragma once

#include <filesystem>
#include <optional>

#include "backends/sdl/FontSource.h"

namespace brimble::engine::desktop {

/// Finds the game's font on this machine: at the paths where Debian's fonts-quicksand puts it,
/// then through fontconfig, then any sans-serif fontconfig offers.
class FontFinder : public sdl::FontSource {
  public:
    std::optional<std::filesystem::path> Find(bool bold) const override;
};

}  // namespace brimble::engine::desktop
