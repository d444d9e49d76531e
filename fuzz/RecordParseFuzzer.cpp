// Every authored record type parsed from arbitrary bytes, through the game's own path: the
// resource store reads the record from the content and the record parser turns it into a
// record. A content error naming the file is the expected answer to bad input; anything else
// escaping is a crash.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "data/RecordParser.h"
#include "engine/core/ContentError.h"
#include "engine/store/MemoryContent.h"
#include "engine/store/ResourceStore.h"

using namespace brimble;

namespace {

constexpr const char* kPath = "Config/Fuzzed";

template <class Record>
void Parse(Record (*parse)(const nlohmann::json&, const std::string&), const nlohmann::json& json,
           const std::string& file) {
    try {
        parse(json, file);
    } catch (const engine::ContentError& e) {
        if (e.File() != file) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In memory: the bytes reach the parser as a file's would, without a disk between.
    static engine::MemoryContent content;
    static const engine::ContentSource::Scope reading(content);
    content.Put(std::string(kPath) + ".json",
                std::string(reinterpret_cast<const char*>(data), size));
    const std::string file = engine::ResourceStore::NameOf(kPath);

    std::optional<nlohmann::json> json;
    try {
        json = engine::ResourceStore::Load(kPath);
    } catch (const engine::ContentError& e) {
        if (e.File() != file) __builtin_trap();
        return 0;
    }
    if (!json) __builtin_trap();  // the record is there
    Parse(&data::RecordParser::ParseBirdData, *json, file);
    Parse(&data::RecordParser::ParseBombData, *json, file);
    Parse(&data::RecordParser::ParseHumanData, *json, file);
    Parse(&data::RecordParser::ParseLevelData, *json, file);
    Parse(&data::RecordParser::ParseLocationData, *json, file);
    return 0;
}
