// Every authored record type parsed from arbitrary bytes, through the game's own path: the
// resource store reads the file and the record parser turns it into a record. A content error
// naming the file is the expected answer to bad input; anything else escaping is a crash.

#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/RecordParser.h"
#include "engine/core/AppPaths.h"
#include "engine/core/ContentError.h"
#include "engine/store/ResourceStore.h"

using namespace brimble;

namespace {

constexpr const char* kPath = "Config/Fuzzed";

// In memory where possible: ext4 flushes a file rewritten in place, which costs 1 ms a run.
std::filesystem::path ContentFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "brimble-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::filesystem::create_directories(std::filesystem::path(pattern) / "Config");
    engine::AppPaths::SetContentDir(pattern);
    std::atexit([] { std::filesystem::remove_all(engine::AppPaths::ContentDir()); });
    return pattern;
}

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
    static const std::filesystem::path folder = ContentFolder();
    const std::string file = engine::ResourceStore::FileOf(kPath).string();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    std::optional<nlohmann::json> json;
    try {
        json = engine::ResourceStore::Load(kPath);
    } catch (const engine::ContentError& e) {
        if (e.File() != file) __builtin_trap();
        return 0;
    }
    if (!json) __builtin_trap();  // the file is there
    Parse(&data::RecordParser::ParseBirdData, *json, file);
    Parse(&data::RecordParser::ParseBombData, *json, file);
    Parse(&data::RecordParser::ParseHumanData, *json, file);
    Parse(&data::RecordParser::ParseLevelData, *json, file);
    Parse(&data::RecordParser::ParseLocationData, *json, file);
    return 0;
}
