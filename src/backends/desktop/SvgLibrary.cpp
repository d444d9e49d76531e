/*
 * Opens the drawing libraries at run time and fills static tables with the addresses of their
 * functions. `LoadRsvg` needs the cairo table first, and both loaders pass lists of names and
 * slots to `Open`. Each result, null included, is kept in a function-local static, so loading is
 * tried once per process and concurrent first callers wait for it. The reason for a failure is
 * kept apart, under a mutex, for `Failure` to return.
 */
#include "backends/desktop/SvgLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

#include "engine/core/Log.h"

namespace brimble::engine::desktop {

namespace {

// The runtime names Debian's librsvg2-2 and libcairo2 install (their packages' dependencies
// bring gio, gobject and glib).
constexpr const char* kCairo = "libcairo.so.2";
constexpr const char* kRsvg = "librsvg-2.so.2";
constexpr const char* kGio = "libgio-2.0.so.0";
constexpr const char* kGobject = "libgobject-2.0.so.0";
constexpr const char* kGlib = "libglib-2.0.so.0";

// Static inside a function, as is the text below, so it exists by the time it is first used, even
// during the start-up of other static objects.
std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}
std::string& FailureText() {
    static std::string text;
    return text;
}
// Atomic because `RsvgLoaded` reads it without the mutex, possibly while another thread is
// loading.
std::atomic<bool> rsvgLoaded{false};

void Fail(const std::string& error) {
    std::lock_guard lock(Guard());
    FailureText() = error;
}

const SvgLibrary::Cairo* CairoOnce() {
    static const SvgLibrary::Cairo* loaded = [] {
        static SvgLibrary::Cairo c;
        using L = SvgLibrary;
        // The slots point into `c`, which is static too, so the filled table stays valid after
        // this lambda returns.
        const L::Symbol symbols[] = {
            L::Bind("cairo_image_surface_create_for_data", c.imageSurfaceCreateForData),
            L::Bind("cairo_create", c.create),
            L::Bind("cairo_translate", c.translate),
            L::Bind("cairo_scale", c.scale),
            L::Bind("cairo_destroy", c.destroy),
            L::Bind("cairo_surface_flush", c.surfaceFlush),
            L::Bind("cairo_surface_destroy", c.surfaceDestroy),
            L::Bind("cairo_surface_write_to_png", c.surfaceWriteToPng),
            L::Bind("cairo_status_to_string", c.statusToString),
        };
        std::string error;
        if (!L::Open(kCairo, symbols, error)) {
            Log::Warning("pictures: " + error + "; no picture is drawn from SVG nor written");
            Fail(error);
            // The casts give every return the same type, which a lambda without a declared return
            // type requires.
            return static_cast<const SvgLibrary::Cairo*>(nullptr);
        }
        return static_cast<const SvgLibrary::Cairo*>(&c);
    }();
    return loaded;
}

const SvgLibrary::Rsvg* RsvgOnce() {
    static const SvgLibrary::Rsvg* loaded = [] {
        static SvgLibrary::Rsvg r;
        using L = SvgLibrary;
        r.cairo = CairoOnce();
        // `CairoOnce` has already logged and recorded the reason, so nothing is added here.
        if (!r.cairo) return static_cast<const SvgLibrary::Rsvg*>(nullptr);
        const L::Symbol rsvg[] = {
            L::Bind("rsvg_handle_new_with_flags", r.handleNewWithFlags),
            L::Bind("rsvg_handle_set_base_gfile", r.handleSetBaseGfile),
            L::Bind("rsvg_handle_read_stream_sync", r.handleReadStreamSync),
            L::Bind("rsvg_handle_get_intrinsic_size_in_pixels", r.handleGetIntrinsicSizeInPixels),
            L::Bind("rsvg_handle_get_intrinsic_dimensions", r.handleGetIntrinsicDimensions),
            L::Bind("rsvg_handle_render_document", r.handleRenderDocument),
        };
        const L::Symbol gio[] = {
            L::Bind("g_file_new_for_path", r.fileNewForPath),
            L::Bind("g_memory_input_stream_new_from_data", r.memoryInputStreamNewFromData),
        };
        const L::Symbol gobject[] = {L::Bind("g_object_unref", r.objectUnref)};
        const L::Symbol glib[] = {L::Bind("g_error_free", r.errorFree)};
        std::string error;
        // Stops at the first library that fails, leaving its reason in `error`. Tables filled
        // before it keep their addresses, but null is returned, so no caller gets a half-filled
        // `Rsvg`.
        if (!L::Open(kRsvg, rsvg, error) || !L::Open(kGio, gio, error) ||
            !L::Open(kGobject, gobject, error) || !L::Open(kGlib, glib, error)) {
            Log::Warning("pictures: " + error +
                         "; pictures not already in the picture store are not drawn");
            Fail(error);
            return static_cast<const SvgLibrary::Rsvg*>(nullptr);
        }
        Log::Info(std::string("pictures: loaded ") + kRsvg +
                  " to draw pictures that are not in the picture store");
        // Set only after all four libraries have opened.
        rsvgLoaded = true;
        return static_cast<const SvgLibrary::Rsvg*>(&r);
    }();
    return loaded;
}

}  // namespace

const SvgLibrary::Cairo* SvgLibrary::LoadCairo() {
    return CairoOnce();
}

const SvgLibrary::Rsvg* SvgLibrary::LoadRsvg() {
    return RsvgOnce();
}

std::string SvgLibrary::Failure() {
    // The text is copied out under the lock, so the caller's string can't change beneath it.
    std::lock_guard lock(Guard());
    return FailureText();
}

bool SvgLibrary::RsvgLoaded() {
    return rsvgLoaded;
}

// With `RTLD_NOW` unresolved functions make the load itself fail instead of a later call, and
// `RTLD_LOCAL` keeps the library's symbols from being used to resolve those of libraries loaded
// later.
bool SvgLibrary::Open(const char* soname, std::span<const Symbol> symbols, std::string& error) {
    const auto clear = [&] {
        for (const Symbol& s : symbols) *s.slot = nullptr;
    };
    // Never closed: glib and its users do not support being unloaded.
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // Read once into a variable, because `dlerror` clears its message when called and a second
        // call would give null.
        const char* why = dlerror();
        error = std::string(soname) + " cannot be loaded (" + (why ? why : "not found") + ")";
        clear();
        return false;
    }
    for (const Symbol& s : symbols) {
        *s.slot = dlsym(library, s.name);
        if (!*s.slot) {
            error =
                std::string(soname) + " has no " + s.name + ": another version than the game needs";
            // Also resets the slots filled before the missing one: if the third name isn't found,
            // the first two go back to null.
            clear();
            return false;
        }
    }
    return true;
}

}  // namespace brimble::engine::desktop
