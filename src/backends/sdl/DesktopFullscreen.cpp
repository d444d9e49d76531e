/*
 * Switches a window between windowed and full screen in one of two ways, chosen at the moment of
 * switching on. `_byHand` remembers that the window was resized directly, and `_windowed` then
 * holds the place and size to return to; otherwise SDL's own window flag is the only state.
 */
#include "backends/sdl/DesktopFullscreen.h"

#include <SDL_syswm.h>

namespace brimble::engine::sdl {

bool DesktopFullscreen::WithoutWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // A running window manager names its check window on the root window (EWMH).
    Display* display = info.info.x11.display;
    // True means the atom is not created: None shows that nobody on this X server has ever used
    // the name.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return true;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &remaining, &data);
    if (data) XFree(data);
    // A missing property still returns Success, with type None and no items, so the status alone
    // would not tell.
    return status != Success || type != XA_WINDOW || count == 0;
#else
    (void)window;
    return false;
#endif
}

bool DesktopFullscreen::IsOn(SDL_Window* window) const {
    return _byHand || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopFullscreen::Toggle(SDL_Window* window) {
    // Checked before IsOn, which is true in this case too and would lead to SDL's way out, leaving
    // the window borderless and large.
    if (_byHand) {
        _byHand = false;
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, _windowed.w, _windowed.h);
        SDL_SetWindowPosition(window, _windowed.x, _windowed.y);
        return;
    }
    if (IsOn(window)) {
        SDL_SetWindowFullscreen(window, 0);
        return;
    }
    SDL_Rect display{};
    // The bounds are asked for only without a window manager; if that fails, SDL's full screen is
    // the fallback.
    if (!WithoutWindowManager(window) ||
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    _byHand = true;
    // Saved before the border and size change, or the next toggle would restore the full-screen
    // rectangle.
    SDL_GetWindowPosition(window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(window, &_windowed.w, &_windowed.h);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
}

}  // namespace brimble::engine::sdl
