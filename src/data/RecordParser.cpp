#include "data/RecordParser.h"

#include <nlohmann/json.hpp>

#include "data/JsonFields.h"

namespace brimble::data {

template <class Record>
std::optional<Record> RecordParser::Load(std::string_view path,
                                         Record (*parse)(const nlohmann::json&,
                                                         const std::string&)) {
    std::optional<nlohmann::json> json = engine::ResourceStore::Load(path);
    if (!json) return std::nullopt;
    return parse(*json, engine::ResourceStore::NameOf(path));
}

// Every record kind, so that callers need no JSON header.
template std::optional<BirdData> RecordParser::Load(std::string_view,
                                                    BirdData (*)(const nlohmann::json&,
                                                                 const std::string&));
template std::optional<BombData> RecordParser::Load(std::string_view,
                                                    BombData (*)(const nlohmann::json&,
                                                                 const std::string&));
template std::optional<HumanData> RecordParser::Load(std::string_view,
                                                     HumanData (*)(const nlohmann::json&,
                                                                   const std::string&));
template std::optional<LevelData> RecordParser::Load(std::string_view,
                                                     LevelData (*)(const nlohmann::json&,
                                                                   const std::string&));
template std::optional<LocationData> RecordParser::Load(std::string_view,
                                                        LocationData (*)(const nlohmann::json&,
                                                                         const std::string&));

BirdData RecordParser::ParseBirdData(const nlohmann::json& json, const std::string& file) {
    JsonFields f(json, file);
    BirdData d;
    d.lives = f.Int("lives", d.lives);
    d.speed = f.Float("speed", d.speed);
    d.boost = f.Float("boost", d.boost);
    d.bombCooldown = f.Float("bombCooldown", d.bombCooldown);
    d.bombCount = f.Int("bombCount", d.bombCount);
    d.price = f.Int("price", d.price);
    f.RejectUnknown();
    return d;
}

BombData RecordParser::ParseBombData(const nlohmann::json& json, const std::string& file) {
    JsonFields f(json, file);
    BombData d;
    d.impulse = f.Vector("impulse", d.impulse);
    f.RejectUnknown();
    return d;
}

HumanData RecordParser::ParseHumanData(const nlohmann::json& json, const std::string& file) {
    JsonFields f(json, file);
    HumanData d;
    d.type = f.Enum("type", d.type);
    d.gender = f.Enum("gender", d.gender);
    d.zombieSpeed = f.Float("zombieSpeed", d.zombieSpeed);
    d.walkSpeed = f.Float("walkSpeed", d.walkSpeed);
    d.runSpeed = f.Float("runSpeed", d.runSpeed);
    d.panicSpeed = f.Float("panicSpeed", d.panicSpeed);
    d.coinsPerHit = f.Int("coinsPerHit", d.coinsPerHit);
    f.RejectUnknown();
    return d;
}

LevelData RecordParser::ParseLevelData(const nlohmann::json& json, const std::string& file) {
    JsonFields f(json, file);
    LevelData d;
    d.time = f.Float("time", d.time);
    d.goal = f.Enum("goal", d.goal);
    d.goalType = f.Enum("goalType", d.goalType);
    // The level is won when the hits reach the count, so it must be one at least.
    d.goalCount = f.Int("goalCount", d.goalCount, 1);
    if (const nlohmann::json* people = f.Array("people")) {
        for (std::size_t i = 0; i < people->size(); ++i) {
            JsonFields row((*people)[i], file,
                           f.FieldName("people") + "[" + std::to_string(i) + "]");
            SpawnData s;
            s.type = row.Enum("type", s.type);
            s.standing = row.Int("standing", s.standing, 0);
            s.walking = row.Int("walking", s.walking, 0);
            s.running = row.Int("running", s.running, 0);
            row.RejectUnknown();
            d.people.push_back(s);
        }
    }
    f.RejectUnknown();
    return d;
}

LocationData RecordParser::ParseLocationData(const nlohmann::json& json, const std::string& file) {
    JsonFields f(json, file);
    LocationData d;
    d.length = f.Float("length", d.length);
    d.spawnYBase = f.Float("spawnYBase", d.spawnYBase);
    d.spawnYOffset = f.Float("spawnYOffset", d.spawnYOffset);
    f.RejectUnknown();
    return d;
}

}  // namespace brimble::data
