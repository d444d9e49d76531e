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

// Cairo keeps colours premultiplied by alpha; SDL blends straight colours. Done in place, and
// quick for the opaque and empty pixels that make up most of a picture. True when every pixel
// is opaque.
bool Straighten(std::uint32_t* pixels, int stride, const SDL_Rect& part, bool silhouette) {
    std::uint32_t all = 0xFFu;
    for (int y = part.y; y < part.y + part.h; ++y) {
        std::uint32_t* row = pixels + std::ptrdiff_t(y) * stride;
        for (int x = part.x; x < part.x + part.w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            all &= a;
            if (silhouette) {
                row[x] = (a << 24) | 0x00FFFFFFu;
            } else if (a == 0) {
                row[x] = 0;
            } else if (a != 255) {
                const auto un = [a](std::uint32_t c) {
                    return std::min(255u, (c * 255 + a / 2) / a);
                };
                row[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) |
                         un(p & 255);
            }
        }
    }
    return all == 0xFFu;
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

void SvgPicture::Paint(int width, int height, const SDL_Rect& area, bool mirrored,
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
}

SvgPicture::Texture SvgPicture::MakeTexture(SDL_Renderer* renderer, std::uint32_t* pixels,
                                            int stride, const SDL_Rect& part, bool silhouette) {
    Texture out;
    out.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    part.w, part.h);
    if (!out.texture) {
        Log::Warning(std::string("picture texture failed: ") + SDL_GetError());
        return out;
    }
    out.opaque = Straighten(pixels, stride, part, silhouette);
    SDL_UpdateTexture(out.texture, nullptr, pixels + std::ptrdiff_t(part.y) * stride + part.x,
                      stride * 4);
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    return out;
}

}  // namespace brimble::platform::sdl
