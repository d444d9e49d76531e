#include "data/RecordLoader.h"

#include <array>
#include <optional>

#include "data/ConfigProvider.h"
#include "data/RecordParser.h"
#include "engine/core/ContentError.h"

namespace brimble::data {

namespace {

struct Cache {
    std::optional<LocationData> street;
    std::optional<BombData> bomb;
    std::array<std::optional<HumanData>, EnumCount<Human>()> humans;
    std::array<std::optional<BirdData>, EnumCount<Bird>()> birds;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

template <class Record>
const Record& Required(std::optional<Record>& slot, std::string_view path,
                       Record (*parse)(const nlohmann::json&, const std::string&)) {
    if (!slot) {
        slot = RecordParser::Load(path, parse);
        if (!slot)
            throw engine::ContentError(engine::ResourceStore::NameOf(path), "",
                                       "the record is missing");
    }
    return *slot;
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
    return Required(TheCache().street, StreetPath, &RecordParser::ParseLocationData);
}

const BombData& RecordLoader::Bomb() {
    return Required(TheCache().bomb, BombPath, &RecordParser::ParseBombData);
}

const HumanData& RecordLoader::HumanRecord(Human kind) {
    auto& slot = TheCache().humans.at(std::size_t(kind));
    const std::string path = HumanPath(kind);
    const HumanData& record = Required(slot, path, &RecordParser::ParseHumanData);
    if (record.type != kind) {
        const std::string found(ToString(record.type));
        slot.reset();
        throw engine::ContentError(
            engine::ResourceStore::NameOf(path), "type",
            "is " + found + " in the record of " + std::string(ToString(kind)));
    }
    return record;
}

const BirdData& RecordLoader::BirdRecord(Bird bird) {
    return Required(TheCache().birds.at(std::size_t(bird)), BirdPath(bird),
                    &RecordParser::ParseBirdData);
}

void RecordLoader::CheckAll() {
    Street();
    Bomb();
    for (Human kind : EnumValues<Human>()) HumanRecord(kind);
    for (Bird bird : EnumValues<Bird>()) BirdRecord(bird);
    for (int n = 1; n <= ConfigProvider::MaxLevelNumber; ++n)
        if (!ConfigProvider::LoadLevel(n))
            throw engine::ContentError(engine::ResourceStore::NameOf(ConfigProvider::LevelPath(n)),
                                       "", "the level record is missing");
}

void RecordLoader::ClearCache() {
    TheCache() = Cache{};
}

}  // namespace brimble::data
