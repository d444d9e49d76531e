#pragma once

#include <SDL.h>

#include <string>

namespace brimble::engine::sdl {

/// Picks and creates the window's renderer: the cheapest that draws correctly.
///   - By default: when the machine has no GPU device, or its OpenGL draws on the CPU
///     (llvmpipe, softpipe, SwiftShader), SDL's software renderer, which on X11 presents
///     through shared memory instead of through that OpenGL; otherwise the accelerated one.
///   - `requested` "software" forces the software renderer; any other name forces that SDL
///     render driver (`--renderer NAME`); an unknown or failing name is logged and the default
///     choice is made instead.
/// Call once per window, after SDL's video subsystem is up.
class RendererChooser {
  public:
    struct Choice {
        SDL_Renderer* renderer = nullptr;  // null: nothing could be made (SDL_GetError says)
        bool software = false;
        std::string reason;  // why, for the log
    };

    static Choice Create(SDL_Window* window, const std::string& requested);

    /// Whether an OpenGL renderer string names a renderer that draws on the CPU.
    static bool IsSoftwareOpenGl(const std::string& glRenderer);
    /// Whether the video driver gives a software renderer a window surface of its own (so it
    /// need not present through OpenGL): X11's shared-memory images.
    static bool HasOwnWindowSurface(const std::string& videoDriver);

  private:
    static Choice Software(SDL_Window* window, std::string reason);
    static Choice Accelerated(SDL_Window* window, int index, std::string reason);
};

}  // namespace brimble::engine::sdl
