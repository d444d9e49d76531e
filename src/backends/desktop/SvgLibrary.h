#pragma once

// The headers for the functions' types only: the programs do not link these libraries.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <span>
#include <string>

namespace brimble::engine::desktop {

/// librsvg, and what the picture code calls of cairo, gio, gobject and glib, opened with
/// dlopen on first need: a launch that finds every picture in the RasterStore never loads them
/// (they and their own dependencies cost a start-up several milliseconds). Loaded once, kept
/// for the life of the process; a library that cannot be loaded is said once in the log,
/// naming it, and its functions are then null: the caller draws or writes nothing.
class SvgLibrary {
  public:
    struct Cairo {
        decltype(&cairo_image_surface_create_for_data) imageSurfaceCreateForData = nullptr;
        decltype(&cairo_create) create = nullptr;
        decltype(&cairo_translate) translate = nullptr;
        decltype(&cairo_scale) scale = nullptr;
        decltype(&cairo_destroy) destroy = nullptr;
        decltype(&cairo_surface_flush) surfaceFlush = nullptr;
        decltype(&cairo_surface_destroy) surfaceDestroy = nullptr;
        decltype(&cairo_surface_write_to_png) surfaceWriteToPng = nullptr;
        decltype(&cairo_status_to_string) statusToString = nullptr;
    };
    struct Rsvg {
        const Cairo* cairo = nullptr;
        decltype(&rsvg_handle_new_with_flags) handleNewWithFlags = nullptr;
        decltype(&rsvg_handle_set_base_gfile) handleSetBaseGfile = nullptr;
        decltype(&rsvg_handle_read_stream_sync) handleReadStreamSync = nullptr;
        decltype(&rsvg_handle_get_intrinsic_size_in_pixels) handleGetIntrinsicSizeInPixels =
            nullptr;
        decltype(&rsvg_handle_get_intrinsic_dimensions) handleGetIntrinsicDimensions = nullptr;
        decltype(&rsvg_handle_render_document) handleRenderDocument = nullptr;
        decltype(&g_file_new_for_path) fileNewForPath = nullptr;
        decltype(&g_memory_input_stream_new_from_data) memoryInputStreamNewFromData = nullptr;
        decltype(&g_object_unref) objectUnref = nullptr;
        decltype(&g_error_free) errorFree = nullptr;
    };

    /// cairo's functions, loading libcairo the first time; null when it cannot be loaded.
    static const Cairo* LoadCairo();
    /// librsvg's functions and those of the libraries it is used with (cairo among them),
    /// loading them the first time; null when one cannot be loaded.
    static const Rsvg* LoadRsvg();
    /// Why LoadRsvg (else LoadCairo) gave null, naming the library; empty when both loaded or
    /// neither was asked for.
    static std::string Failure();
    /// True once librsvg has been loaded in this process.
    static bool RsvgLoaded();

    /// One function to look up, and where its address goes.
    struct Symbol {
        const char* name;
        void** slot;
    };
    template <class F>
    static Symbol Bind(const char* name, F*& slot) {
        return Symbol{name, reinterpret_cast<void**>(&slot)};
    }
    /// Opens the library `soname` and fills every slot of `symbols`; false, with the reason in
    /// `error` (naming the library, and the function when one is missing), and every slot null.
    static bool Open(const char* soname, std::span<const Symbol> symbols, std::string& error);
};

}  // namespace brimble::engine::desktop
