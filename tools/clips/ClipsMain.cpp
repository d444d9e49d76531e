// brimble-clips DIR: writes every sound of the game to DIR/<id>.wav. The build runs it so that
// the window loads its sounds instead of synthesising them while it starts.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/audio/ClipFile.h"
#include "ui/fx/GameSounds.h"

int main(int argc, char** argv) {
    using namespace brimble;
    if (argc != 2) {
        std::fputs("usage: brimble-clips DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const engine::SoundBank& sounds = ui::GameSounds::Bank();
    for (const std::string& id : sounds.Ids()) {
        const std::filesystem::path file = dir / (id + ".wav");
        if (!engine::ClipFile::Write(file, sounds.Make(id).Samples())) {
            std::fprintf(stderr, "brimble-clips: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
