// brimble-floor-sdl: the minimal SDL2 program the window figures are measured against. It opens
// the window the game opens, with the renderer the game uses (and in lobby mode the sound
// device, exactly where the game opens one), and does nothing else.
//   brimble-floor-sdl startup [--size WxH]                         one frame; "ready" once shown
//   brimble-floor-sdl frame --draws FILE [--pixels FILE] [--size WxH] [--frames N]
//       the frame FILE lists, N times (its textures' content from the pixels file; opaque
//       without one)
//   brimble-floor-sdl memory --textures FILE [--size WxH]          holds FILE's textures
//   brimble-floor-sdl lobby [--size WxH] [--draws FILE --pixels FILE] [--save FILE --rows ROWS]
//       what brimble's lobby costs at least: the audio device open (where the game opens one),
//       the lobby's recorded frame (FILE, with its textures' content from the pixels file)
//       drawn at 60 frames a second (without FILE: four window-size layers and twelve sprites);
//       "ready" after the first frame, and it closes everything when standard input ends.
//       With --save, the SQLite file FILE is set up as brimble sets up its saved game before
//       its first frame, the rows of ROWS (floors/sdl/SavedRowsFile.h) committed to it then, as
//       a launch in a fresh folder saves the player's state, and on quit a save of no changed
//       row, as brimble's after idling in the lobby
// Options --software / --accelerated pick the renderer (software by default);
// --shared-memory makes the software renderer present without OpenGL, as brimble does on X11.
#include <SDL.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/AudioPresence.h"
#include "floors/BareSqliteSave.h"
#include "floors/sdl/DrawListFile.h"
#include "floors/sdl/SavedRowsFile.h"

namespace {

using brimble::bench::floors::DrawItem;

struct Options {
    std::string mode;
    int width = 960, height = 540;
    int frames = 300;
    bool software = true;
    bool sharedMemory = false;
    std::string file;
    std::string pixels;
    std::string save, rows;
};

bool Parse(int argc, char** argv, Options& o) {
    if (argc < 2) return false;
    o.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool value = i + 1 < argc;
        if (arg == "--software") {
            o.software = true;
        } else if (arg == "--accelerated") {
            o.software = false;
        } else if (arg == "--shared-memory") {
            o.sharedMemory = true;
        } else if (arg == "--size" && value) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return false;
        } else if (arg == "--frames" && value) {
            o.frames = std::max(1, std::atoi(argv[++i]));
        } else if ((arg == "--draws" || arg == "--textures") && value) {
            o.file = argv[++i];
        } else if (arg == "--pixels" && value) {
            o.pixels = argv[++i];
        } else if (arg == "--save" && value) {
            o.save = argv[++i];
        } else if (arg == "--rows" && value) {
            o.rows = argv[++i];
        } else {
            return false;
        }
    }
    if (o.save.empty() != o.rows.empty() || (!o.save.empty() && o.mode != "lobby")) return false;
    return o.mode == "startup" || o.mode == "lobby" ||
           ((o.mode == "frame" || o.mode == "memory") && !o.file.empty());
}

// A texture of the item's size and format with the item's blend and scale modes, holding
// `content` (the game's own pixels) or, without it, opaque pixels.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const DrawItem& d, std::vector<Uint32>& pixels,
                         const std::vector<Uint32>* content) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, d.format, SDL_TEXTUREACCESS_STATIC, d.texW, d.texH);
    if (!t) return nullptr;
    const std::size_t size = std::size_t(d.texW) * std::size_t(d.texH);
    if (!content || content->size() != size) {
        pixels.assign(size, 0xff6a8f3cu);
        content = &pixels;
    }
    SDL_UpdateTexture(t, nullptr, content->data(), d.texW * 4);
    SDL_SetTextureBlendMode(t, SDL_BlendMode(d.blend));
    SDL_SetTextureScaleMode(t, SDL_ScaleMode(d.scale));
    return t;
}

void Draw(SDL_Renderer* renderer, const std::vector<DrawItem>& items,
          const std::vector<SDL_Texture*>& textures) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& d = items[i];
        const SDL_FRect rect{d.x, d.y, d.w, d.h};
        if (d.kind == DrawItem::Kind::Clear) {
            // Only where the game cleared: it leaves the clear out under an opaque sky.
            SDL_SetRenderDrawColor(renderer, 0x1b, 0x17, 0x26, 0xff);
            SDL_RenderClear(renderer);
        } else if (d.kind == DrawItem::Kind::Copy && textures[i]) {
            SDL_SetTextureAlphaMod(textures[i], Uint8(d.alpha));
            SDL_SetTextureColorMod(textures[i], Uint8(d.r), Uint8(d.g), Uint8(d.b));
            if (d.flip)
                SDL_RenderCopyExF(renderer, textures[i], nullptr, &rect, 0.0, nullptr,
                                  SDL_RendererFlip(d.flip));
            else
                SDL_RenderCopyF(renderer, textures[i], nullptr, &rect);
        } else if (d.kind == DrawItem::Kind::Fill) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BlendMode(d.blend));
            SDL_SetRenderDrawColor(renderer, 0x20, 0x20, 0x20, Uint8(d.alpha));
            SDL_RenderFillRectF(renderer, &rect);
        } else if (d.kind == DrawItem::Kind::Geometry && d.vertices >= 3) {
            std::vector<SDL_Vertex> v(std::size_t(d.vertices));
            for (std::size_t k = 0; k < v.size(); ++k)
                v[k] = {{float(k % 3) * 4.0f, float(k % 2) * 4.0f}, {255, 255, 255, 200}, {0, 0}};
            SDL_RenderGeometry(renderer, nullptr, v.data(), int(v.size()), nullptr, 0);
        }
    }
}

// The lobby's frame at its least: four opaque window-size layers (the sky and the street's
// layers), the back three blended, and twelve blended sprites of a tenth of the window.
std::vector<DrawItem> LobbyDrawList(int width, int height) {
    std::vector<DrawItem> items(1);
    items[0].kind = DrawItem::Kind::Clear;
    for (int layer = 0; layer < 4; ++layer) {
        DrawItem d;
        d.kind = DrawItem::Kind::Copy;
        d.format = SDL_PIXELFORMAT_ARGB8888;
        d.texW = width;
        d.texH = height;
        d.w = float(width);
        d.h = float(height);
        d.blend = layer == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        items.push_back(d);
    }
    for (int sprite = 0; sprite < 12; ++sprite) {
        DrawItem d;
        d.kind = DrawItem::Kind::Copy;
        d.format = SDL_PIXELFORMAT_ARGB8888;
        d.texW = width / 10;
        d.texH = height / 10;
        d.x = float(sprite * width / 12);
        d.y = float(height / 2);
        d.w = float(d.texW);
        d.h = float(d.texH);
        d.blend = SDL_BLENDMODE_BLEND;
        items.push_back(d);
    }
    return items;
}

bool InputArrived() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    return poll(&in, 1, 0) > 0 && (in.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

void PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fputs(
            "usage: brimble-floor-sdl startup|frame --draws FILE [--pixels FILE]|memory --textures "
            "FILE|"
            "lobby [--draws FILE --pixels FILE] [--save FILE --rows ROWS] [--size WxH] [--frames "
            "N] "
            "[--software|--accelerated] [--shared-memory]\n",
            stderr);
        return 2;
    }
    const bool lobby = o.mode == "lobby";
    if (SDL_Init(SDL_INIT_VIDEO | (lobby ? SDL_INIT_EVENTS : 0)) != 0) {
        std::fprintf(stderr, "brimble-floor-sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Brimble", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                         o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (o.software && o.sharedMemory) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1,
                                 o.software ? SDL_RENDERER_SOFTWARE
                                            : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "brimble-floor-sdl: %s\n", SDL_GetError());
        return 1;
    }

    // The game plays sound where it may have a device, opened after its renderer as the game
    // opens it: an open device, fed silence.
    SDL_AudioDeviceID audio = 0;
    const bool withSound =
        lobby && brimble::engine::sdl::MayHaveAudio() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (withSound) {
        SDL_AudioSpec want{};
        want.freq = 44100;  // as the game opens it: its clips' rate, float stereo, 1024 frames
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (audio) SDL_PauseAudioDevice(audio, 0);
    }

    // The saved game, set up before the first frame as brimble's is.
    std::unique_ptr<brimble::bench::floors::BareSqliteSave> save;
    std::vector<brimble::bench::floors::PrefRow> rows;
    if (!o.save.empty()) {
        std::optional<std::vector<brimble::bench::floors::PrefRow>> read =
            brimble::bench::floors::ReadSavedRows(o.rows);
        if (!read) {
            std::fprintf(stderr, "brimble-floor-sdl: %s is not a list of rows\n", o.rows.c_str());
            return 1;
        }
        rows = std::move(*read);
        try {
            save = std::make_unique<brimble::bench::floors::BareSqliteSave>(o.save);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "brimble-floor-sdl: %s\n", e.what());
            return 1;
        }
        // A launch in a fresh folder writes the player's state before its first frame.
        if (!save->Write(rows)) {
            std::fprintf(stderr, "brimble-floor-sdl: the first save failed\n");
            return 1;
        }
    }

    std::vector<DrawItem> items;
    std::vector<SDL_Texture*> textures;  // what each item draws
    std::vector<SDL_Texture*> made;      // each texture once
    if (o.mode != "startup") {
        items = lobby && o.file.empty() ? LobbyDrawList(o.width, o.height)
                                        : brimble::bench::floors::ReadDrawList(o.file);
        const std::vector<std::vector<Uint32>> content =
            o.pixels.empty() ? std::vector<std::vector<Uint32>>{}
                             : brimble::bench::floors::ReadPixels(o.pixels, items);
        std::vector<Uint32> pixels;  // one upload buffer, reused
        // One texture per picture, as the game keeps one, however often it is drawn.
        std::vector<SDL_Texture*> byBlock(content.size(), nullptr);
        for (const DrawItem& d : items) {
            const bool own = d.pixels >= 0 && std::size_t(d.pixels) < content.size();
            SDL_Texture* t = nullptr;
            if (own && byBlock[std::size_t(d.pixels)]) {
                t = byBlock[std::size_t(d.pixels)];
            } else if (d.kind == DrawItem::Kind::Copy || d.kind == DrawItem::Kind::Texture) {
                t = MakeTexture(renderer, d, pixels,
                                own ? &content[std::size_t(d.pixels)] : nullptr);
                if (t) made.push_back(t);
                if (own) byBlock[std::size_t(d.pixels)] = t;
            }
            textures.push_back(t);
        }
    }

    if (o.mode == "startup") {
        PumpEvents();
        Draw(renderer, items, textures);
        SDL_RenderPresent(renderer);
        std::puts("ready");
        std::fflush(stdout);
    } else if (lobby) {
        // 60 frames a second, sleeping out the rest of each frame, until told to stop.
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        Uint64 next = SDL_GetPerformanceCounter();
        bool first = true;
        for (;;) {
            PumpEvents();
            Draw(renderer, items, textures);
            SDL_RenderPresent(renderer);
            if (std::exchange(first, false)) {
                std::puts("ready");
                std::fflush(stdout);
            }
            // Checked after each present, as brimble checks it.
            if (InputArrived()) break;
            next += frequency / 60;
            const Uint64 now = SDL_GetPerformanceCounter();
            if (next > now)
                SDL_Delay(Uint32((next - now) * 1000 / frequency));
            else
                next = now;
        }
    } else if (o.mode == "frame") {
        std::vector<double> micros;
        for (int f = 0; f < o.frames; ++f) {
            const auto start = std::chrono::steady_clock::now();
            PumpEvents();
            Draw(renderer, items, textures);
            SDL_RenderPresent(renderer);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        std::sort(micros.begin(), micros.end());
        std::printf("frame_us %.1f\n", micros[micros.size() / 2]);
    } else {
        PumpEvents();
        Draw(renderer, items, textures);
        SDL_RenderPresent(renderer);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak_kb %ld\n", usage.ru_maxrss);
    }
    // brimble saves the player's state first, then closes its window and devices; idling in
    // the lobby changed nothing, so its save writes no row but still commits and checkpoints.
    if (save && !save->Write({})) {
        std::fprintf(stderr, "brimble-floor-sdl: the save on quit failed\n");
        return 1;
    }
    save.reset();
    for (SDL_Texture* t : made) SDL_DestroyTexture(t);
    if (audio) SDL_CloseAudioDevice(audio);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
