#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace brimble::engine {

/// The game's own files under the data folder are plain files; a pipe, a device or a link to
/// one there (left by accident or on purpose) must neither hang the game nor flood it.
class RegularFile {
  public:
    /// Opens `path` with the `open` flags `flags` (and `mode` when creating) without waiting:
    /// the descriptor, or -1 with the reason in `error` when that failed or `path` is not a
    /// regular file.
    static int Open(const std::filesystem::path& path, int flags, std::string& error,
                    mode_t mode = 0644);
    /// The whole of the regular file `path` if it holds at most `limit` bytes; nothing, with
    /// the reason in `error`, otherwise (a missing file included).
    static std::optional<std::string> ReadAtMost(const std::filesystem::path& path,
                                                 std::size_t limit, std::string& error);
};

}  // namespace brimble::engine
