#pragma once

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace brimble::engine::sdl::testing {

// SDL without a display or a sound card: the offscreen video driver and the dummy audio one.
inline void StartHeadlessSdl() {
    static const bool started = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }();
    ASSERT_TRUE(started) << SDL_GetError();
}

// A left mouse button going down or up (`type`) at `at`, in window pixels.
inline SDL_Event Click(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(at.x);
    e.button.y = int(at.y);
    return e;
}

// A folder of its own under the system's temp folder, removed at the end.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        _path = std::filesystem::temp_directory_path() /
                ("brimble-window-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& Path() const { return _path; }
    /// Writes `text` to `name` below the folder, making the folders it names.
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name) << text;
    }

  private:
    std::filesystem::path _path;
};

// Runs `args` (no shell) in the environment `env`, its standard error into the file `log` and
// its output dropped, and waits for it: its exit status, or -1 when it did not start or exit.
inline int RunLogged(std::vector<std::string> args, const std::string& log, char** env = environ) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// All that `file` holds; empty when it cannot be read.
inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A square picture of one colour, `opacity` 0..1, with a 100 x 100 view box.
inline std::string SquareSvg(const std::string& fill, double opacity = 1.0) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' width='100' "
           "height='100'><rect width='100' height='100' fill='" +
           fill + "' fill-opacity='" + std::to_string(opacity) + "'/></svg>";
}

// 0xAARRGGBB of a surface pixel.
inline std::uint32_t PixelAt(SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

inline int Red(std::uint32_t p) {
    return int((p >> 16) & 255);
}
inline int Green(std::uint32_t p) {
    return int((p >> 8) & 255);
}
inline int Blue(std::uint32_t p) {
    return int(p & 255);
}

// A renderer drawing into memory, needing no window: pixels in `format`, 0xAARRGGBB unless
// said otherwise.
class SoftwareTarget {
  public:
    SoftwareTarget(int w, int h, Uint32 format = SDL_PIXELFORMAT_ARGB8888)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        SDL_SetRenderDrawColor(renderer, r, g, b, 255);
        SDL_RenderClear(renderer);
    }
    std::uint32_t At(int x, int y) {
        SDL_RenderFlush(renderer);
        return PixelAt(surface, x, y);
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

}  // namespace brimble::engine::sdl::testing
