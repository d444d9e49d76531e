#pragma once

#include <cstdlib>
#include <filesystem>

namespace brimble::engine::sdl {

/// Whether this machine may have a sound card at all. Without one SDL's ALSA backend fills the
/// terminal with errors before giving up, so the game stays silent at once. An explicit
/// SDL_AUDIODRIVER always gets its try. Header-only: the minimal SDL2 program the benchmarks
/// measure against decides the same way.
inline bool MayHaveAudio() {
#if defined(__linux__)
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    std::error_code ec;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(runtime) / socket, ec)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec))
        if (entry.path().filename().string().starts_with("pcm")) return true;
    return false;
#else
    return true;
#endif
}

}  // namespace brimble::engine::sdl
