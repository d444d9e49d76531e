/*
 * Reads JSON resources into plain record structs, holding the numbers to bounds the game can run
 * with. Load fetches the JSON and passes it, with the resource's name for messages, to one of the
 * Parse functions. Each of these wraps the object in a JsonFields, starts from a default record,
 * overwrites its members one by one and finally rejects keys it did not ask for. Level data also
 * has a nested table of rows and a limit on their sum.
 */
#include "data/RecordParser.h"

#include <nlohmann/json.hpp>

#include "data/JsonFields.h"

namespace brimble::data {

namespace {
// What a playable game needs of the authored numbers: a bird that moves and can drop at least
// once, a crowd the street can hold, and a street and positions the physics world takes. The
// bounds sit far outside any tuning and far inside what overflows.
constexpr float kMaxSpeed = 100.0f;
constexpr float kMaxBoost = 10.0f;
constexpr float kMinCooldown = 0.05f;
constexpr float kMaxCooldown = 60.0f;
constexpr int kMaxBombs = 1000;
constexpr int kMaxGoalCount = 10'000;
// Used twice: as the limit of each single count in a spawn row and as the limit of the whole
// level's sum.
constexpr int kMaxCrowd = 200;
constexpr float kMinStreet = 30.0f;
constexpr float kMaxStreet = 2000.0f;
// Applied with both signs, so the base may lie from -50 to 50.
constexpr float kMaxSpawnY = 50.0f;
constexpr float kMaxSpawnYOffset = 10.0f;
constexpr float kMaxImpulse = 1000.0f;
}  // namespace

template <class Record>
std::optional<Record> RecordParser::Load(std::string_view path,
                                         Record (*parse)(const nlohmann::json&,
                                                         const std::string&)) {
    std::optional<nlohmann::json> json = engine::ResourceStore::Load(path);
    // Only an absent resource gives an empty result; problems with the content are left to the
    // parse function.
    if (!json) return std::nullopt;
    return parse(*json, engine::ResourceStore::NameOf(path));
}

// Every record kind, so that callers need no JSON header.
template std::optional<BirdData> RecordParser::Load(std::string_view,
                                                    BirdData (*)(const nlohmann::json&,
                                                                 const std::string&));
// Load's body is defined only in this file, so a new record kind needs its own instantiation here,
// or callers elsewhere fail to link.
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
    // The second argument of each read is the member's own initial value, so defaults are set in
    // the record structs and not here.
    d.lives = f.Int("lives", d.lives);
    // The lower bound is above zero so that the bird always moves.
    d.speed = f.Float("speed", d.speed, 0.1f, kMaxSpeed);
    d.boost = f.Float("boost", d.boost, 1.0f, kMaxBoost);
    d.bombCooldown = f.Float("bombCooldown", d.bombCooldown, kMinCooldown, kMaxCooldown);
    d.bombCount = f.Int("bombCount", d.bombCount, 1, kMaxBombs);
    d.price = f.Int("price", d.price, 0);
    // RejectUnknown is given no list of keys, so it has to come after all the reads; a new field
    // must be read above it.
    f.RejectUnknown();
    return d;
}

BombData RecordParser::ParseBombData(const nlohmann::json& json, const std::string& file) {
    JsonFields f(json, file);
    BombData d;
    d.impulse = f.Vector("impulse", d.impulse, kMaxImpulse);
    f.RejectUnknown();
    return d;
}

HumanData RecordParser::ParseHumanData(const nlohmann::json& json, const std::string& file) {
    JsonFields f(json, file);
    HumanData d;
    // RecordLoader::HumanRecord later compares this value with the kind it asked for, so a file
    // copied under another kind's name is caught there.
    d.type = f.Enum("type", d.type);
    d.gender = f.Enum("gender", d.gender);
    // Unlike the bird's speed, these four may be 0.
    d.zombieSpeed = f.Float("zombieSpeed", d.zombieSpeed, 0.0f, kMaxSpeed);
    d.walkSpeed = f.Float("walkSpeed", d.walkSpeed, 0.0f, kMaxSpeed);
    d.runSpeed = f.Float("runSpeed", d.runSpeed, 0.0f, kMaxSpeed);
    d.panicSpeed = f.Float("panicSpeed", d.panicSpeed, 0.0f, kMaxSpeed);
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
    d.goalCount = f.Int("goalCount", d.goalCount, 1, kMaxGoalCount);
    // With a null array the block is skipped and the level keeps its default people.
    if (const nlohmann::json* people = f.Array("people")) {
        int crowd = 0;
        for (std::size_t i = 0; i < people->size(); ++i) {
            // Each row gets its own reader, labelled with its zero-based index: an error in the
            // third row is reported under a name ending in [2].
            JsonFields row((*people)[i], file,
                           f.FieldName("people") + "[" + std::to_string(i) + "]");
            SpawnData s;
            s.type = row.Enum("type", s.type);
            s.standing = row.Int("standing", s.standing, 0, kMaxCrowd);
            s.walking = row.Int("walking", s.walking, 0, kMaxCrowd);
            s.running = row.Int("running", s.running, 0, kMaxCrowd);
            // Checked row by row, since the outer reader's check below is made on the level's own
            // reader.
            row.RejectUnknown();
            d.people.push_back(s);
            // Each count is at most 200, so one row adds at most 600.
            crowd += s.standing + s.walking + s.running;
        }
        // The limits on single counts can't catch this: rows of 150 and 60 each pass, but their
        // sum of 210 is over 200.
        if (crowd > kMaxCrowd)
            f.Fail("people", "places " + std::to_string(crowd) + " pedestrians; at most " +
                                 std::to_string(kMaxCrowd) + " fit a street");
    }
    f.RejectUnknown();
    return d;
}

LocationData RecordParser::ParseLocationData(const nlohmann::json& json, const std::string& file) {
    JsonFields f(json, file);
    LocationData d;
    d.length = f.Float("length", d.length, kMinStreet, kMaxStreet);
    d.spawnYBase = f.Float("spawnYBase", d.spawnYBase, -kMaxSpawnY, kMaxSpawnY);
    // Not negative, unlike the base: it is a size from 0 to 10.
    d.spawnYOffset = f.Float("spawnYOffset", d.spawnYOffset, 0.0f, kMaxSpawnYOffset);
    f.RejectUnknown();
    return d;
}

}  // namespace brimble::data
