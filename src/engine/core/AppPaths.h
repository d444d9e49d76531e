#pragma once

#include <filesystem>

namespace brimble::engine {

/// Where the game keeps its files. The application sets the data folder at launch
/// (SDL_GetPrefPath for the window game, `--data-dir` for the simulator) before anything
/// reads it; the content folder is BRIMBLE_CONTENT_DIR if set, else the source tree's content/
/// for a program in the build folder, else the installed one beside the program (InstallLayout).
class AppPaths {
  public:
    /// Folder of the player's files: prefs.sqlite, remote-settings.json, analytics/.
    static const std::filesystem::path& DataDir();
    static void SetDataDir(std::filesystem::path dir);
    /// Folder of the authored records and art (content/).
    static const std::filesystem::path& ContentDir();
    static void SetContentDir(std::filesystem::path dir);
    /// Folder of the synthesised sound clips (InstallLayout::ClipDir), read when asked.
    static std::filesystem::path ClipDir();
};

}  // namespace brimble::engine
