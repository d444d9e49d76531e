#include "data/BirdLevelDataWrapper.h"

#include <nlohmann/json.hpp>

#include "data/JsonFields.h"
#include "platform/core/Log.h"

namespace brimble::data {

std::string BirdLevelDataWrapper::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const BirdLevelData& entry : entries)
        list.push_back({{"bird", int(entry.bird)}, {"level", entry.level}});
    nlohmann::ordered_json root;
    root["entries"] = std::move(list);
    return root.dump();
}

std::optional<BirdLevelDataWrapper> BirdLevelDataWrapper::FromJson(std::string_view text) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object() || !root.contains("entries") || !root["entries"].is_array()) {
        platform::Log::Warning(
            "Owned birds: the stored text is not {\"entries\":[...]}; "
            "starting again with the pigeon alone");
        return std::nullopt;
    }
    BirdLevelDataWrapper wrapper;
    int index = 0;
    for (const nlohmann::json& item : root["entries"]) {
        const std::string where = "Owned birds: entry " + std::to_string(index++);
        const nlohmann::json* bird =
            item.is_object() && item.contains("bird") ? &item["bird"] : nullptr;
        const std::optional<int> number = bird ? JsonFields::IntOf(*bird) : std::nullopt;
        const std::optional<Bird> value = number ? FromValue<Bird>(*number) : std::nullopt;
        if (!value) {
            // Only a plain value is shown: dumping a nested one recurses once per level, and a
            // damaged text can nest deep enough to overflow the stack.
            const std::string shown = !bird                  ? std::string(item.type_name())
                                      : bird->is_primitive() ? bird->dump()
                                                             : std::string(bird->type_name());
            platform::Log::Warning(where + " names no bird (" + shown + "); skipped");
            continue;
        }
        BirdLevelData entry{*value, 1};
        if (const std::optional<int> level =
                item.contains("level") ? JsonFields::IntOf(item["level"]) : std::nullopt)
            entry.level = *level;
        else
            platform::Log::Warning(where + " has no integer level; it keeps level 1");
        wrapper.entries.push_back(entry);
    }
    return wrapper;
}

}  // namespace brimble::data
