#include "platform/sdl/SvgPicture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "platform/core/Log.h"
#include "platform/sdl/RasterStore.h"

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

// A picture parsed by librsvg only when a raster of it is not in the store; until then only
// the hash of its bytes is kept.
struct Document {
    std::filesystem::path file;
    std::uint64_t source = 0;
    RsvgHandle* handle = nullptr;
    bool broken = false;  // failed to parse once: said once, drawn as nothing
};

bool ReadFile(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

// Parses `bytes` as librsvg would the file itself (relative references included).
bool Parse(Document& doc, const std::string& bytes, std::string& error) {
    RsvgHandle* handle = rsvg_handle_new_with_flags(RSVG_HANDLE_FLAGS_NONE);
    GFile* base = g_file_new_for_path(doc.file.c_str());
    rsvg_handle_set_base_gfile(handle, base);
    g_object_unref(base);
    GInputStream* stream =
        g_memory_input_stream_new_from_data(bytes.data(), gssize(bytes.size()), nullptr);
    GError* gerror = nullptr;
    const bool ok = rsvg_handle_read_stream_sync(handle, stream, nullptr, &gerror);
    g_object_unref(stream);
    if (!ok) {
        error = gerror ? gerror->message : "cannot be parsed";
        if (gerror) g_error_free(gerror);
        g_object_unref(handle);
        return false;
    }
    doc.handle = handle;
    return true;
}

// Parses the file again when first drawn; what is drawn is keyed by the bytes read now.
bool ParseLate(Document& doc, std::string& error) {
    std::string bytes;
    if (!ReadFile(doc.file, bytes)) {
        error = "cannot be read";
        return false;
    }
    doc.source = SvgSourceHash(bytes);
    return Parse(doc, bytes, error);
}

}  // namespace

std::unique_ptr<SvgPicture> SvgPicture::Open(const std::filesystem::path& file,
                                             std::string& error) {
    auto doc = std::make_unique<Document>();
    doc->file = file;
    std::string bytes;
    if (!ReadFile(file, bytes)) {
        error = "cannot be read";
        return nullptr;
    }
    doc->source = SvgSourceHash(bytes);
    RasterStore& store = RasterStore::Shared();
    std::optional<Vec2> size = store.ReadSize(doc->source);
    if (!size) {
        if (!Parse(*doc, bytes, error)) return nullptr;
        size = IntrinsicSize(doc->handle);
        if (!size) {
            error = "no size or view box";
            g_object_unref(doc->handle);
            return nullptr;
        }
        store.WriteSize(doc->source, *size);
    }
    return std::unique_ptr<SvgPicture>(new SvgPicture(doc.release(), *size));
}

SvgPicture::~SvgPicture() {
    auto* doc = static_cast<Document*>(_handle);
    if (doc->handle) g_object_unref(doc->handle);
    delete doc;
}

bool SvgPicture::Paint(int width, int height, const SDL_Rect& area, bool mirrored,
                       std::vector<std::uint32_t>& pixels) const {
    // ARGB32 rows are exactly four bytes a pixel, so the rows need no padding.
    const std::size_t count = std::size_t(area.w) * std::size_t(area.h);
    auto* doc = static_cast<Document*>(_handle);
    RasterKey key{doc->source, width, height, area.x, area.y, area.w, area.h, mirrored};
    RasterStore& store = RasterStore::Shared();
    if (store.Read(key, pixels)) return true;
    if (pixels.size() < count) pixels.resize(count);
    std::fill_n(pixels.begin(), count, 0u);
    std::string parseError;
    if (!doc->handle && (doc->broken || !ParseLate(*doc, parseError))) {
        // Its size came from the store, but librsvg fails on it now: it draws nothing.
        if (!std::exchange(doc->broken, true))
            Log::Warning("picture unreadable: " + doc->file.string() + ": " + parseError);
        return true;
    }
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
    if (!rsvg_handle_render_document(doc->handle, cr, &viewport, &error)) {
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
    key.source = doc->source;
    store.Write(key, std::span<const std::uint32_t>(pixels.data(), count));
    return true;
}

}  // namespace brimble::platform::sdl
