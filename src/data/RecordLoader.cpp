/*
 * Hands out the authored records by turning an enum value or a fixed path into a resource path and
 * looking it up in the shared RecordCache. On a miss the record is read through RecordParser,
 * checked and then kept, so the references returned point into that cache. LoadBird goes past the
 * cache and returns its own copy. CheckAll runs the same accessors, so the records it loads are
 * already kept when play asks for them.
 */
#include "data/RecordLoader.h"

#include <optional>

#include "data/ConfigProvider.h"
#include "data/RecordParser.h"
#include "engine/core/ContentError.h"
#include "engine/store/RecordCache.h"

namespace brimble::data {

namespace {

template <class Record, class Check>
const Record& Required(std::string_view path,
                       Record (*parse)(const nlohmann::json&, const std::string&), Check check) {
    engine::RecordCache& cache = engine::RecordCache::Instance();
    // A hit skips both the parse and the check, because a record is kept only after its check has
    // passed.
    if (const Record* kept = cache.Find<Record>(path)) return *kept;
    std::optional<Record> record = RecordParser::Load(path, parse);
    if (!record)
        throw engine::ContentError(engine::ResourceStore::NameOf(path), "",
                                   "the record is missing");
    check(*record);  // a record that fails is not kept: the next call reads it again
    return cache.Keep(path, std::move(*record));
}

// For records that need no check beyond what their parser does: the check passed on accepts
// everything.
template <class Record>
const Record& Required(std::string_view path,
                       Record (*parse)(const nlohmann::json&, const std::string&)) {
    return Required(path, parse, [](const Record&) {});
}

}  // namespace

std::string RecordLoader::BirdPath(Bird bird) {
    return "Config/Birds/" + std::string(ToString(bird));
}

std::string RecordLoader::HumanPath(Human kind) {
    return "Config/Humans/" + std::string(ToString(kind));
}

std::optional<BirdData> RecordLoader::LoadBird(Bird bird) {
    return RecordParser::Load(BirdPath(bird), &RecordParser::ParseBirdData);
}

const LocationData& RecordLoader::Street() {
    return Required(StreetPath, &RecordParser::ParseLocationData);
}

const BombData& RecordLoader::Bomb() {
    return Required(BombPath, &RecordParser::ParseBombData);
}

const HumanData& RecordLoader::HumanRecord(Human kind) {
    // The path is a named local because the lambda refers to it for its error message while
    // Required is running.
    const std::string path = HumanPath(kind);
    return Required(path, &RecordParser::ParseHumanData, [&](const HumanData& record) {
        if (record.type != kind)
            throw engine::ContentError(engine::ResourceStore::NameOf(path), "type",
                                       "is " + std::string(ToString(record.type)) +
                                           " in the record of " + std::string(ToString(kind)));
    });
}

const BirdData& RecordLoader::BirdRecord(Bird bird) {
    // The temporary path string lives until the whole return expression is done, which covers the
    // call that views it.
    return Required(BirdPath(bird), &RecordParser::ParseBirdData);
}

void RecordLoader::CheckAll() {
    Street();
    Bomb();
    for (Human kind : EnumValues<Human>()) HumanRecord(kind);
    for (Bird bird : EnumValues<Bird>()) BirdRecord(bird);
    // Levels count from 1 with the last included; only their presence is tested here and the
    // loaded level is dropped.
    for (int n = 1; n <= ConfigProvider::MaxLevelNumber; ++n)
        if (!ConfigProvider::LoadLevel(n))
            throw engine::ContentError(engine::ResourceStore::NameOf(ConfigProvider::LevelPath(n)),
                                       "", "the level record is missing");
}

}  // namespace brimble::data
