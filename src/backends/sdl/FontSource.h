#pragma once

#include <filesystem>
#include <optional>

namespace brimble::engine::sdl {

/// Where the game's font (Quicksand) is on this machine: the desktop asks the system's fonts,
/// a page ships its own file.
class FontSource {
  public:
    virtual ~FontSource() = default;
    /// The font file for regular (`bold` false) or bold text; nothing when there is none.
    virtual std::optional<std::filesystem::path> Find(bool bold) const = 0;
};

}  // namespace brimble::engine::sdl
