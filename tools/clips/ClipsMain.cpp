// brimble-clips DIR: writes every synthesised sound of the game to DIR/<id>.wav. The build runs
// it so that the window loads its sounds instead of synthesising them while it starts.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/audio/ClipFile.h"
#include "engine/audio/SoundSynth.h"

int main(int argc, char** argv) {
    using namespace brimble::engine;
    if (argc != 2) {
        std::fputs("usage: brimble-clips DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (std::string_view id : SoundSynth::Ids()) {
        const std::filesystem::path file = dir / (std::string(id) + ".wav");
        if (!ClipFile::Write(file, SoundSynth::Make(id).Samples())) {
            std::fprintf(stderr, "brimble-clips: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
