#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brimble::engine::desktop {

/// The system's per-user folder of the game (SDL_GetPrefPath), made when missing; nothing, with
/// SDL's reason in `error`, when there is none. An XDG_DATA_HOME that is empty or not an
/// absolute path counts as unset, as the XDG rule says, so the folder is never made at the
/// root or beside whatever folder the game was started from.
std::optional<std::filesystem::path> PrefFolder(const char* organisation, const char* game,
                                                std::string& error);

}  // namespace brimble::engine::desktop
