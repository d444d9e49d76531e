/*
 * Tries the requested renderer first, then weighs the machine: no GPU device goes straight to
 * software, otherwise an accelerated renderer is made and its OpenGL questioned, since the
 * renderer string can only be read once a context exists. A failed request falls through to that
 * default path, with its explanation carried in note and put in front of the final reason. The
 * renderer in the returned Choice may be null, which the caller has to check.
 */
#include "backends/sdl/RendererChooser.h"

#include <filesystem>
#include <string_view>

namespace brimble::engine::sdl {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// Linux exposes every GPU as a render node (or, for NVIDIA's own driver, /dev/nvidia0); with
// neither, any OpenGL there is draws on the CPU. Other systems: assume a GPU, and ask OpenGL.
bool NoGpuDevice() {
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return false;
    // The error_code overload keeps a missing directory from throwing: without /dev/dri the loop
    // has nothing to walk and the answer is true.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return false;
    return true;
#else
    return false;
#endif
}

// The renderer string of the OpenGL context SDL just made current, or empty.
std::string CurrentGlRenderer() {
    if (!SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    // Copied into a std::string because OpenGL owns the characters, and Create may destroy the
    // renderer before it uses them.
    return name ? reinterpret_cast<const char*>(name) : std::string();
}

// known collects the names passed over, so it is the full list only when -1 is returned, the one
// case where Create prints it.
int DriverIndex(const std::string& name, std::string& known) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        if (name == info.name) return i;
        known += (known.empty() ? "" : ", ") + std::string(info.name);
    }
    return -1;
}

}  // namespace

bool RendererChooser::IsSoftwareOpenGl(const std::string& glRenderer) {
    for (std::string_view cpu : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (glRenderer.find(cpu) != std::string::npos) return true;
    return false;
}

bool RendererChooser::HasOwnWindowSurface(const std::string& videoDriver) {
    return videoDriver == "x11";
}

RendererChooser::Choice RendererChooser::Software(SDL_Window* window, std::string reason) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool ownSurface = driver && HasOwnWindowSurface(driver);
    // Else SDL copies the picture into an OpenGL texture and draws that, every frame.
    if (ownSurface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Choice c;
    c.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    c.software = true;
    c.reason = reason + (ownSurface ? "; presenting through X11 shared memory" : "");
    return c;
}

RendererChooser::Choice RendererChooser::Accelerated(SDL_Window* window, int index,
                                                     std::string reason) {
    Choice c;
    c.renderer =
        SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    c.reason = std::move(reason);
    return c;
}

RendererChooser::Choice RendererChooser::Create(SDL_Window* window, const std::string& requested) {
    std::string note;
    if (requested == "software") return Software(window, "asked for the software renderer");
    if (!requested.empty()) {
        std::string known;
        const int index = DriverIndex(requested, known);
        if (index >= 0) {
            // A renderer asked for by name is returned without the GPU and OpenGL checks below, so
            // an OpenGL that draws on the CPU can still be forced.
            Choice c = Accelerated(window, index, "asked for " + requested);
            if (c.renderer) return c;
            note = "the asked-for " + requested + " renderer failed (" + SDL_GetError() + "); ";
        } else {
            note = "no renderer named " + requested + " (there are: " + known + "); ";
        }
    }
    if (NoGpuDevice()) return Software(window, note + "no GPU device");
    Choice c = Accelerated(window, -1, "");
    if (!c.renderer)
        return Software(window, note + "no accelerated renderer (" + SDL_GetError() + ")");
    SDL_RendererInfo info;
    const bool gl = SDL_GetRendererInfo(c.renderer, &info) == 0 &&
                    std::string_view(info.name).starts_with("opengl");
    const std::string glRenderer = gl ? CurrentGlRenderer() : std::string();
    // The string is empty for Direct3D, Metal and the like, which matches no CPU name, so the
    // accelerated renderer stays.
    if (IsSoftwareOpenGl(glRenderer)) {
        // SDL allows one renderer per window, so this one must go before Software makes its own.
        SDL_DestroyRenderer(c.renderer);
        return Software(window, note + "OpenGL is " + glRenderer + ", which draws on the CPU");
    }
    c.reason = note + (glRenderer.empty() ? "a GPU" : "OpenGL on " + glRenderer);
    return c;
}

}  // namespace brimble::engine::sdl
