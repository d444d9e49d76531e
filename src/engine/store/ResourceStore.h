#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brimble::engine {

/// The authored records under the content folder: a resource path such as
/// "Config/Levels/Level7" names the file `AppPaths::ContentDir()/Config/Levels/Level7.json`.
/// Only src/data reads it (it turns the JSON into records).
class ResourceStore {
  public:
    /// The file behind `path`.
    static std::filesystem::path FileOf(std::string_view path);
    /// The parsed JSON at `path`, or nothing when no file is there. A file that cannot be read
    /// or is not JSON throws ContentError naming the file and the reason.
    static std::optional<nlohmann::json> Load(std::string_view path);
};

}  // namespace brimble::engine
