#pragma once

#include <filesystem>
#include <optional>

namespace brimble::engine {

/// Where a program finds the game's content and sound clips, from where it runs: a program in
/// the build folder uses the source tree's content/ and the clips the build wrote; an installed
/// one uses the folder its install put beside it (`<prefix>/share/brimble` for
/// `<prefix>/bin/brimble`), wherever the prefix is. The content override wins over both. The
/// backends that run from a folder use it; they say where their program is.
struct InstallLayout {
    /// The content override (BRIMBLE_CONTENT_DIR), if set.
    std::optional<std::filesystem::path> contentOverride;
    /// The folder of the running program, absolute; unknown where the system does not tell.
    std::optional<std::filesystem::path> programDir;
    /// The folder this program was built in, and the source tree's content folder.
    std::filesystem::path buildDir;
    std::filesystem::path sourceContent;
    /// The installed content folder relative to the installed program's folder.
    std::filesystem::path installedContent;

    /// The layout of a program running in `programDir`, from the build's settings and the
    /// environment.
    static InstallLayout Of(std::optional<std::filesystem::path> programDir);

    /// Whether the program runs from the folder it was built in (or where it is not known).
    bool InBuildTree() const;
    /// The folder of the authored records and art.
    std::filesystem::path ContentDir() const;
    /// The folder of the synthesised clips (`<id>.wav`): the build's clips/, or the installed
    /// content's clips/. The content override does not move them: they belong to the program.
    std::filesystem::path ClipDir() const;
};

}  // namespace brimble::engine
