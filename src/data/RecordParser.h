#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "data/BirdData.h"
#include "data/BombData.h"
#include "data/HumanData.h"
#include "data/LevelData.h"
#include "data/LocationData.h"
#include "engine/store/ResourceStore.h"

namespace brimble::data {

/// Turns authored JSON into records (see JsonFields for the rules). `file` names the source
/// in error messages.
class RecordParser {
  public:
    static BirdData ParseBirdData(const nlohmann::json& json, const std::string& file);
    static BombData ParseBombData(const nlohmann::json& json, const std::string& file);
    static HumanData ParseHumanData(const nlohmann::json& json, const std::string& file);
    static LevelData ParseLevelData(const nlohmann::json& json, const std::string& file);
    static LocationData ParseLocationData(const nlohmann::json& json, const std::string& file);

    /// The record at resource `path` read with `parse`, or nothing when no file is there.
    template <class Record>
    static std::optional<Record> Load(std::string_view path,
                                      Record (*parse)(const nlohmann::json&, const std::string&));
};

}  // namespace brimble::data
