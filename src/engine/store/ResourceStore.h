#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brimble::engine {

/// The authored records of the installed content (`ContentSource::Installed`): a resource path
/// such as "Config/Levels/Level7" names the file "Config/Levels/Level7.json" of the content.
/// Only src/data reads it (it turns the JSON into records).
class ResourceStore {
  public:
    /// How messages name the record at `path` (its file).
    static std::string NameOf(std::string_view path);
    /// The parsed JSON at `path`, or nothing when no file is there. A file that cannot be read
    /// or is not JSON throws ContentError naming the file and the reason.
    static std::optional<nlohmann::json> Load(std::string_view path);
};

}  // namespace brimble::engine
