#include "backends/desktop/SvgPicture.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "backends/desktop/RasterStore.h"
#include "backends/desktop/SvgLibrary.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"

namespace brimble::engine::desktop {

namespace {

std::optional<Vec2> IntrinsicSize(const SvgLibrary::Rsvg& rsvg, RsvgHandle* handle) {
    double w = 0.0;
    double h = 0.0;
    if (rsvg.handleGetIntrinsicSizeInPixels(handle, &w, &h) && w > 0.0 && h > 0.0)
        return Vec2{float(w), float(h)};
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength width;
    RsvgLength height;
    RsvgRectangle viewBox;
    rsvg.handleGetIntrinsicDimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                      &viewBox);
    if (hasViewBox && viewBox.width > 0.0 && viewBox.height > 0.0)
        return Vec2{float(viewBox.width), float(viewBox.height)};
    return std::nullopt;
}

}  // namespace

// A picture parsed by librsvg only when a raster of it is not in the store; until then only
// the hash of its bytes is kept.
struct SvgPicture::Document {
    std::filesystem::path file;
    Reader readAgain;
    std::uint64_t source = 0;
    RsvgHandle* handle = nullptr;
    bool broken = false;  // failed to parse once: said once, drawn as nothing
};

namespace {

using Document = SvgPicture::Document;

bool ReadFile(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

// Parses `bytes` as librsvg would the file itself (relative references included), loading
// librsvg the first time.
bool Parse(Document& doc, const std::string& bytes, std::string& error) {
    const SvgLibrary::Rsvg* rsvg = SvgLibrary::LoadRsvg();
    if (!rsvg) {
        error = SvgLibrary::Failure();
        return false;
    }
    RsvgHandle* handle = rsvg->handleNewWithFlags(RSVG_HANDLE_FLAGS_NONE);
    GFile* base = rsvg->fileNewForPath(doc.file.c_str());
    rsvg->handleSetBaseGfile(handle, base);
    rsvg->objectUnref(base);
    GInputStream* stream =
        rsvg->memoryInputStreamNewFromData(bytes.data(), gssize(bytes.size()), nullptr);
    GError* gerror = nullptr;
    const bool ok = rsvg->handleReadStreamSync(handle, stream, nullptr, &gerror);
    rsvg->objectUnref(stream);
    if (!ok) {
        error = gerror ? gerror->message : "cannot be parsed";
        if (gerror) rsvg->errorFree(gerror);
        rsvg->objectUnref(handle);
        return false;
    }
    doc.handle = handle;
    return true;
}

// Parses the file again when first drawn; what is drawn is keyed by the bytes read now.
bool ParseLate(Document& doc, std::string& error) {
    const std::optional<std::string> bytes = doc.readAgain();
    if (!bytes) {
        error = "cannot be read";
        return false;
    }
    doc.source = SvgSourceHash(*bytes);
    return Parse(doc, *bytes, error);
}

}  // namespace

std::unique_ptr<SvgPicture> SvgPicture::Open(const std::filesystem::path& file,
                                             std::string& error) {
    std::string bytes;
    if (!ReadFile(file, bytes)) {
        error = "cannot be read";
        return nullptr;
    }
    const auto readAgain = [file]() -> std::optional<std::string> {
        std::string again;
        if (!ReadFile(file, again)) return std::nullopt;
        return again;
    };
    return Open(bytes, readAgain, file, error);
}

std::unique_ptr<SvgPicture> SvgPicture::Open(const std::string& bytes, Reader readAgain,
                                             std::filesystem::path file, std::string& error) {
    auto doc = std::make_unique<Document>();
    doc->file = std::move(file);
    doc->readAgain = std::move(readAgain);
    doc->source = SvgSourceHash(bytes);
    RasterStore& store = RasterStore::Shared();
    std::optional<Vec2> size = store.ReadSize(doc->source);
    if (!size) {
        if (!Parse(*doc, bytes, error)) return nullptr;
        const SvgLibrary::Rsvg& rsvg = *SvgLibrary::LoadRsvg();
        size = IntrinsicSize(rsvg, doc->handle);
        if (!size) {
            error = "no size or view box";
            rsvg.objectUnref(doc->handle);
            return nullptr;
        }
        store.WriteSize(doc->source, *size);
    }
    return std::unique_ptr<SvgPicture>(new SvgPicture(std::move(doc), *size));
}

SvgPicture::SvgPicture(std::unique_ptr<Document> doc, Vec2 natural)
    : _doc(std::move(doc)), _natural(natural) {}

SvgPicture::~SvgPicture() {
    // A handle exists only once librsvg has been loaded.
    if (_doc->handle) SvgLibrary::LoadRsvg()->objectUnref(_doc->handle);
}

bool SvgPicture::Paint(int width, int height, const SDL_Rect& area, bool mirrored,
                       std::vector<std::uint32_t>& pixels) const {
    // ARGB32 rows are exactly four bytes a pixel, so the rows need no padding.
    const std::size_t count = std::size_t(area.w) * std::size_t(area.h);
    Document* doc = _doc.get();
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
    const SvgLibrary::Rsvg& rsvg = *SvgLibrary::LoadRsvg();
    const SvgLibrary::Cairo& cairo = *rsvg.cairo;
    cairo_surface_t* surface =
        cairo.imageSurfaceCreateForData(reinterpret_cast<unsigned char*>(pixels.data()),
                                        CAIRO_FORMAT_ARGB32, area.w, area.h, area.w * 4);
    cairo_t* cr = cairo.create(surface);
    // A mirrored area is the unmirrored picture's area on the other side, turned round after:
    // librsvg loses see-through parts drawn through a mirroring transform.
    const int left = mirrored ? width - area.x - area.w : area.x;
    cairo.translate(cr, -left, -area.y);
    cairo.scale(cr, width / double(_natural.x), height / double(_natural.y));
    const RsvgRectangle viewport{0.0, 0.0, double(_natural.x), double(_natural.y)};
    GError* error = nullptr;
    if (!rsvg.handleRenderDocument(doc->handle, cr, &viewport, &error)) {
        Log::Warning(std::string("picture failed to draw: ") + (error ? error->message : "?"));
        if (error) rsvg.errorFree(error);
    }
    cairo.destroy(cr);
    cairo.surfaceFlush(surface);
    cairo.surfaceDestroy(surface);
    if (mirrored)
        for (int y = 0; y < area.h; ++y) {
            auto row = pixels.begin() + std::ptrdiff_t(y) * area.w;
            std::reverse(row, row + area.w);
        }
    key.source = doc->source;
    store.Write(key, std::span<const std::uint32_t>(pixels.data(), count));
    return true;
}

std::unique_ptr<sdl::Picture> SvgPictureSource::FromBytes(const std::string& file,
                                                          std::string bytes,
                                                          std::string& error) const {
    // The picture may outlive this source in the cache: it keeps the content it reads.
    const auto readAgain = [content = Content(), file]() -> std::optional<std::string> {
        try {
            return content->Read(file);
        } catch (const ContentError&) {
            return std::nullopt;
        }
    };
    return SvgPicture::Open(bytes, readAgain, Content()->NameOf(file), error);
}

}  // namespace brimble::engine::desktop
