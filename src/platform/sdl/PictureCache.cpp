/*
 * Turns SVG files into SDL textures on demand and keeps them for reuse. A request loads the
 * picture's entry, turns the drawn size into a bucket, and returns the stored raster for that
 * bucket and style or draws a new one with librsvg and cairo. Parsed documents stay for the life
 * of the cache, while textures come and go. A frame counter, moved on once a frame after drawing,
 * stamps each use and decides which textures have gone idle.
 */
#include "platform/sdl/PictureCache.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace brimble::platform::sdl {

namespace {

// Bucket sizes: each about 25 % above the one before, from kMinBucket up to kMaxBucket.
const std::vector<int>& Buckets() {
    // Built once, on first use. Rounding up gives 16, 20, 25, 32, 40, 50, 63 and so on, and the
    // last step is cut to kMaxBucket.
    static const std::vector<int> buckets = [] {
        std::vector<int> b{PictureCache::kMinBucket};
        while (b.back() < PictureCache::kMaxBucket)
            b.push_back(std::min(PictureCache::kMaxBucket, int(std::ceil(b.back() * 1.25))));
        return b;
    }();
    return buckets;
}

std::optional<Vec2> IntrinsicSize(RsvgHandle* handle) {
    double w = 0.0;
    double h = 0.0;
    // A size must be positive on both axes because later scaling divides by it. Without a usable
    // width and height, the view box gives the size and shape.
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

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path artDir)
    : _renderer(renderer), _artDir(std::move(artDir)) {}

PictureCache::~PictureCache() {
    // Destroying textures needs their renderer, so it must still exist when the cache goes.
    Clear();
    for (auto& [id, entry] : _entries)
        if (entry.handle) g_object_unref(entry.handle);
}

int PictureCache::SizeBucket(float pixels) {
    const auto& buckets = Buckets();
    if (!(pixels > float(kMinBucket))) return kMinBucket;  // also NaN
    // Rounding up first keeps the raster from being too small: 32.2 becomes 33 and gets bucket 40,
    // where cutting it to 32 would pick 32.
    const auto it = std::lower_bound(buckets.begin(), buckets.end(), int(std::ceil(pixels)));
    return it == buckets.end() ? kMaxBucket : *it;
}

PictureCache::Entry& PictureCache::Load(std::string_view id) {
    auto found = _entries.find(std::string(id));
    if (found != _entries.end()) return found->second;
    // The entry goes in before the file is checked, so a failure is remembered too and later calls
    // neither touch the disk nor log again. References to map entries stay valid when others are
    // added.
    Entry& entry = _entries[std::string(id)];
    const std::filesystem::path file = _artDir / (std::string(id) + ".svg");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        entry.missing = true;
        Log::Warning("picture not found: " + file.string());
        return entry;
    }
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    std::optional<Vec2> size;
    if (handle) size = IntrinsicSize(handle);
    if (!handle || !size) {
        entry.missing = true;
        Log::Warning("picture unreadable: " + file.string() + ": " +
                     (error ? error->message : "no size or view box"));
        if (error) g_error_free(error);
        if (handle) g_object_unref(handle);
        return entry;
    }
    entry.handle = handle;
    entry.natural = *size;
    return entry;
}

std::optional<Vec2> PictureCache::NaturalSize(std::string_view id) {
    const Entry& entry = Load(id);
    if (entry.missing) return std::nullopt;
    return entry.natural;
}

SDL_Texture* PictureCache::Get(std::string_view id, Vec2 drawnPixels, bool silhouette) {
    if (!(drawnPixels.x > 0.0f) || !(drawnPixels.y > 0.0f)) return nullptr;
    Entry& entry = Load(id);
    if (entry.missing) return nullptr;
    // Big enough in both directions even when the picture is stretched to another shape.
    const float scale = std::max(drawnPixels.x / entry.natural.x, drawnPixels.y / entry.natural.y);
    // A 100 by 50 picture drawn at 200 by 200 needs scale 4, so its longest side is 400 and the
    // bucket 475. The raster keeps the picture's own shape, 475 by 238, and the draw stretches it.
    const int bucket = SizeBucket(scale * std::max(entry.natural.x, entry.natural.y));
    for (Raster& r : entry.rasters)
        if (r.bucket == bucket && r.silhouette == silhouette) {
            r.lastUsed = _frame;
            return r.texture;
        }
    return Rasterise(entry, bucket, silhouette);
}

SDL_Texture* PictureCache::Rasterise(Entry& entry, int bucket, bool silhouette) {
    const float longest = std::max(entry.natural.x, entry.natural.y);
    // The longest side gets the bucket's size. A very thin picture could round to 0 on the other
    // side, so each side is at least 1.
    const int w = std::max(1, int(std::lround(bucket * entry.natural.x / longest)));
    const int h = std::max(1, int(std::lround(bucket * entry.natural.y / longest)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0.0, 0.0, double(w), double(h)};
    GError* error = nullptr;
    // A failed draw is logged but the surface is still made into a texture and stored, so it is
    // not tried again on each frame.
    if (!rsvg_handle_render_document(static_cast<RsvgHandle*>(entry.handle), cr, &viewport,
                                     &error)) {
        Log::Warning(std::string("picture failed to draw: ") + (error ? error->message : "?"));
        if (error) g_error_free(error);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    // Cairo keeps colours premultiplied by alpha; SDL blends straight colours.
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture) {
        const int stride = cairo_image_surface_get_stride(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        std::vector<std::uint32_t> pixels(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y) {
            // Rows are found by cairo's stride, which is in bytes. Both formats hold a pixel as
            // one 32-bit value with alpha on top, so no bytes are swapped.
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = row[x];
                const std::uint32_t a = p >> 24;
                std::uint32_t out = 0;
                if (silhouette) {
                    // Clear pixels are white too, so linear filtering does not darken the
                    // silhouette's edges.
                    out = (a << 24) | 0x00FFFFFFu;
                } else if (a != 0) {
                    // Divides by alpha, rounding to nearest: with a = 128, a stored 64 becomes
                    // (16320 + 64) / 128 = 128. Alpha 0 never gets here, which avoids dividing by
                    // zero.
                    const auto un = [a](std::uint32_t c) {
                        return std::min(255u, (c * 255 + a / 2) / a);
                    };
                    out = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) |
                          un(p & 255);
                }
                pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] = out;
            }
        }
        SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        entry.rasters.push_back({bucket, silhouette, texture, _frame});
        ++_rasterCount;
    } else {
        Log::Warning(std::string("picture texture failed: ") + SDL_GetError());
    }
    cairo_surface_destroy(surface);
    return texture;
}

// Keeps the parsed documents and sizes, so redrawing needs no file access.
void PictureCache::Clear() {
    for (auto& [id, entry] : _entries) {
        for (Raster& r : entry.rasters) SDL_DestroyTexture(r.texture);
        entry.rasters.clear();
    }
}

void PictureCache::EndFrame() {
    ++_frame;
    // Sweeps only every 60th frame, so a texture goes 300 to 359 frames after its last use: one
    // drawn at frame 10 survives the sweep at 300 and is freed at 360.
    if (_frame % 60 != 0) return;
    for (auto& [id, entry] : _entries)
        std::erase_if(entry.rasters, [this](const Raster& r) {
            if (_frame - r.lastUsed < kIdleFrames) return false;
            SDL_DestroyTexture(r.texture);
            return true;
        });
}

int PictureCache::TextureCount() const {
    int n = 0;
    for (const auto& [id, entry] : _entries) n += int(entry.rasters.size());
    return n;
}

}  // namespace brimble::platform::sdl
