#pragma once

#include <filesystem>
#include <optional>

namespace brimble::engine::sdl {

/// Finds the game's font (Quicksand) on this machine: at the paths where Debian's
/// fonts-quicksand puts it, then through fontconfig, then any sans-serif fontconfig offers.
class FontFinder {
  public:
    /// The font file for regular (`bold` false) or bold text; nothing when no font exists.
    static std::optional<std::filesystem::path> Find(bool bold);
};

}  // namespace brimble::engine::sdl
