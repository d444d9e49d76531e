#include "platform/sdl/SvgPicture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/core/Log.h"

namespace brimble::platform::sdl {

namespace {

std::optional<Vec2> IntrinsicSize(RsvgHandle* handle) {
    double w = 0.0;
    double h = 0.0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0.0 && h > 0.0)
        return Vec2{float(w), float(h)};
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength width;
    RsvgLength height;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height,
                                         &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0.0 && viewBox.height > 0.0)
        return Vec2{float(viewBox.width), float(viewBox.height)};
    return std::nullopt;
}

}  // namespace

std::unique_ptr<SvgPicture> SvgPicture::Open(const std::filesystem::path& file,
                                             std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &gerror);
    std::optional<Vec2> size;
    if (handle) size = IntrinsicSize(handle);
    if (handle && size) return std::unique_ptr<SvgPicture>(new SvgPicture(handle, *size));
    error = gerror ? gerror->message : "no size or view box";
    if (gerror) g_error_free(gerror);
    if (handle) g_object_unref(handle);
    return nullptr;
}

SvgPicture::~SvgPicture() {
    g_object_unref(_handle);
}

bool SvgPicture::Paint(int width, int height, const SDL_Rect& area, bool mirrored,
                       std::vector<std::uint32_t>& pixels) const {
    // ARGB32 rows are exactly four bytes a pixel, so the rows need no padding.
    const std::size_t count = std::size_t(area.w) * std::size_t(area.h);
    if (pixels.size() < count) pixels.resize(count);
    std::fill_n(pixels.begin(), count, 0u);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                            CAIRO_FORMAT_ARGB32, area.w, area.h, area.w * 4);
    cairo_t* cr = cairo_create(surface);
    // A mirrored area is the unmirrored picture's area on the other side, turned round after:
    // librsvg loses see-through parts drawn through a mirroring transform.
    const int left = mirrored ? width - area.x - area.w : area.x;
    cairo_translate(cr, -left, -area.y);
    cairo_scale(cr, width / double(_natural.x), height / double(_natural.y));
    const RsvgRectangle viewport{0.0, 0.0, double(_natural.x), double(_natural.y)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(static_cast<RsvgHandle*>(_handle), cr, &viewport, &error)) {
        Log::Warning(std::string("picture failed to draw: ") + (error ? error->message : "?"));
        if (error) g_error_free(error);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    if (mirrored)
        for (int y = 0; y < area.h; ++y) {
            auto row = pixels.begin() + std::ptrdiff_t(y) * area.w;
            std::reverse(row, row + area.w);
        }
    return true;
}

}  // namespace brimble::platform::sdl
