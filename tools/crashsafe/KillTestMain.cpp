// brimble-killtest: proves that a save survives SIGKILL at any moment.
//
//   brimble-killtest [--kills N] [--seed S] [--max-delay-ms M] [--dir DIR]
//       kills a saving writer N times (default 200) and checks the store after each kill
//   brimble-killtest writer DIR
//       (started by the above) saves the player data in DIR over and over, reporting each
//       generation on file descriptor 3 once its save has returned

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KillRunner.h"
#include "SaveGeneration.h"
#include "data/PlayerData.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"

using namespace brimble;

namespace {

[[noreturn]] int RunWriter(const std::filesystem::path& dir) {
    // Nothing in here should ever log: any line is a failed save or a damaged file.
    engine::Log::SetSink([](engine::LogLevel, std::string_view line) {
        std::fprintf(stderr, "brimble-killtest writer: %.*s\n", int(line.size()), line.data());
        _exit(3);
    });
    engine::AppPaths::SetDataDir(dir);
    engine::SqlitePreferenceStore store(dir / "prefs.sqlite");
    engine::PreferenceStore::SetInstance(&store);
    data::PlayerData::Load();
    int generation = crashsafe::SaveGeneration::Loaded();
    for (const std::string& m : crashsafe::SaveGeneration::Mismatches(generation)) {
        std::fprintf(stderr, "brimble-killtest writer: at launch, %s\n", m.c_str());
        _exit(4);
    }
    for (;;) {
        crashsafe::SaveGeneration::Apply(++generation);
        data::PlayerData::Save();
        if (write(3, &generation, sizeof generation) != sizeof generation) _exit(5);
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: brimble-killtest [--kills N] [--seed S] [--max-delay-ms M] [--dir DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "writer") == 0) RunWriter(argv[2]);

    crashsafe::KillTestOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        if (arg == "--kills")
            options.kills = std::atoi(value);
        else if (arg == "--seed")
            options.seed = unsigned(std::strtoul(value, nullptr, 10));
        else if (arg == "--max-delay-ms")
            options.maxDelayMs = std::atoi(value);
        else if (arg == "--dir")
            options.dir = value;
        else
            return Usage();
    }
    if (options.kills < 1 || options.maxDelayMs < 0) return Usage();

    const bool ownDir = options.dir.empty();
    if (ownDir) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brimble-killtest-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return Usage();
        options.dir = pattern;
    }
    std::filesystem::create_directories(options.dir);
    const bool passed = crashsafe::KillRunner(options).Run();
    if (passed && ownDir) std::filesystem::remove_all(options.dir);
    return passed ? 0 : 1;
}
