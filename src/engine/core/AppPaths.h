#pragma once

#include <filesystem>

namespace brimble::engine {

/// Where the game keeps the player's files. The application sets the data folder at launch
/// (SDL_GetPrefPath for the window game, `--data-dir` for the simulator) before anything
/// reads it. The content comes from the backend (`Backend::Content`), not from here.
class AppPaths {
  public:
    /// Folder of the player's files: prefs.sqlite, remote-settings.json, analytics/.
    static const std::filesystem::path& DataDir();
    static void SetDataDir(std::filesystem::path dir);
};

}  // namespace brimble::engine
