/*
 * Turns pictures into tiled SDL textures, under a time budget for each frame and a byte budget for
 * the textures held. Find picks or adds a raster, exact for a settled size and otherwise from a
 * bucket, whose tiles start without pixels. Prepare and TileTexture fill the tiles a drawing
 * needs, and those the time does not allow wait for a later frame. EndFrame must follow the
 * frame's drawing: it frees textures by age and advances the frame counter by which use, waiting
 * and settling are judged.
 */
#include "backends/sdl/PictureCache.h"

#include "backends/sdl/PictureTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace brimble::engine::sdl {

namespace {

// Bucket sizes: each about 25 % above the one before, from kMinBucket up to kMaxBucket.
const std::vector<int>& Buckets() {
    static const std::vector<int> buckets = [] {
        std::vector<int> b{PictureCache::kMinBucket};
        // Rounding up makes each step grow, so the loop ends: 100 would be followed by 125 and
        // then 157. The cap makes the last bucket exactly kMaxBucket.
        while (b.back() < PictureCache::kMaxBucket)
            b.push_back(std::min(PictureCache::kMaxBucket, int(std::ceil(b.back() * 1.25))));
        return b;
    }();
    return buckets;
}

// Splits `length` into the fewest near-equal parts of at most `most`.
void Split(int length, int most, std::vector<std::pair<int, int>>& parts) {
    // The division rounds up, and a length of 0 still gives one empty part. A length of 1000 with
    // at most 512 gives two parts of 500, not 512 and 488.
    const int count = std::max(1, (length + most - 1) / most);
    for (int i = 0, at = 0; i < count; ++i) {
        // Ends are taken from the whole length, so rounding does not pile up: 10 in three parts
        // ends at 3, 6 and 10. The product is 64-bit so that it cannot overflow.
        const int end = int(std::int64_t(length) * (i + 1) / count);
        parts.emplace_back(at, end - at);
        at = end;
    }
}

// Reckons four bytes a pixel whatever the texture's format. Rasterise adds this figure and
// FreeTile takes it off, so the total stays balanced only while both use it.
std::uint64_t Bytes(const SDL_Rect& area) {
    return std::uint64_t(area.w) * std::uint64_t(area.h) * 4;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, const PictureSource& source)
    : _renderer(renderer), _formats(TextureFormats::Of(renderer)), _source(source) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        // A reported limit of 0 leaves the default alone. The width only ever shrinks to the limit
        // while the height takes it as it is, so a raster is cut into rows only where it is taller
        // than the renderer allows.
        if (info.max_texture_width > 0) _tileWidth = std::min(_tileWidth, info.max_texture_width);
        if (info.max_texture_height > 0) _tileHeight = info.max_texture_height;
    }
}

PictureCache::~PictureCache() {
    // The renderer must still exist here: destroying it frees its textures, and Clear would then
    // destroy them a second time.
    Clear();
}

int PictureCache::SizeBucket(float pixels) {
    const auto& buckets = Buckets();
    if (!(pixels > float(kMinBucket))) return kMinBucket;  // also NaN
    // Takes the first bucket at least as large as the size, so a raster is shrunk rather than
    // enlarged when drawn; beyond kMaxBucket it has to be enlarged.
    const auto it = std::lower_bound(buckets.begin(), buckets.end(), int(std::ceil(pixels)));
    return it == buckets.end() ? kMaxBucket : *it;
}

std::vector<SDL_Rect> PictureCache::TileAreas(int width, int height, int tileWidth,
                                              int tileHeight) {
    std::vector<std::pair<int, int>> columns;
    std::vector<std::pair<int, int>> rows;
    Split(width, tileWidth, columns);
    Split(height, tileHeight, rows);
    std::vector<SDL_Rect> areas;
    areas.reserve(columns.size() * rows.size());
    // Rows form the outer loop so that neighbours in a row have consecutive indices, which Prepare
    // relies on to join them into one pass.
    for (const auto& [y, h] : rows)
        for (const auto& [x, w] : columns) areas.push_back({x, y, w, h});
    return areas;
}

PictureCache::Entry& PictureCache::Load(std::string_view id) {
    auto found = _entries.find(std::string(id));
    if (found != _entries.end()) return found->second;
    // The entry is made before opening and stays when that fails, so a missing or unreadable
    // picture is neither opened nor logged again on later draws.
    Entry& entry = _entries[std::string(id)];
    std::string error;
    entry.picture = _source.Open(id, error);
    if (!entry.picture && error.empty())
        Log::Warning("picture not found: " + _source.NameOf(id));
    else if (!entry.picture)
        Log::Warning("picture unreadable: " + _source.NameOf(id) + ": " + error);
    return entry;
}

// Null means only that the frame's time is spent. A picture that failed to open gives an entry
// whose `picture` is null.
PictureCache::Entry* PictureCache::LoadInTime(std::string_view id) {
    // Opening costs too (a browser parses the file and starts decoding it).
    if (auto found = _entries.find(std::string(id)); found != _entries.end()) return &found->second;
    if (_budget.Spent()) return nullptr;
    const auto opening = _budget.Now();
    Entry& entry = Load(id);
    _budget.Spend(opening);
    return &entry;
}

std::optional<Vec2> PictureCache::NaturalSize(std::string_view id) {
    // Opens the picture whatever time is left and without charging the budget, unlike
    // NaturalSizeInTime, so the answer does not depend on the frame's load.
    const Entry& entry = Load(id);
    if (!entry.picture) return std::nullopt;
    return entry.picture->NaturalSize();
}

std::optional<Vec2> PictureCache::NaturalSizeInTime(std::string_view id) {
    const Entry* entry = LoadInTime(id);
    if (!entry || !entry->picture) return std::nullopt;
    return entry->picture->NaturalSize();
}

PictureCache::Raster* PictureCache::FindRaster(Entry& entry, int width, int height,
                                               PictureStyle style, bool exact) {
    // `exact` is part of the match because the painter places exact and bucket rasters
    // differently, even at equal sizes.
    for (auto& r : entry.rasters)
        if (r->width == width && r->height == height && r->style == style && r->exact == exact)
            return r.get();
    return nullptr;
}

// Decides whether a size deserves an exact raster, so that a picture being zoomed does not get a
// new one in each frame. Sizes 100, 101 and 102 in successive frames are not at rest; 102 asked
// for again in the next frame is.
bool PictureCache::Settled(Entry& entry, int width, int height, PictureStyle style) {
    // Drawn in this style for the first time: its size is all there is to go by.
    const bool first = std::none_of(entry.rasters.begin(), entry.rasters.end(),
                                    [&](const auto& r) { return r->style == style; });
    // The flash of a picture at rest comes at the size the picture settled at.
    const bool sameAsOther = std::any_of(entry.rasters.begin(), entry.rasters.end(), [&](auto& r) {
        return r->exact && r->width == width && r->height == height;
    });
    // Only requests from this frame and the one before are kept: in frame 10, those of frame 8 and
    // earlier go.
    std::erase_if(entry.asked, [this](const AskedSize& a) { return a.frame + 1 < _frame; });
    auto asked = std::find_if(entry.asked.begin(), entry.asked.end(), [&](const AskedSize& a) {
        return a.width == width && a.height == height && a.style == style;
    });
    // Read before the request is stamped with this frame below, or the previous frame's mark would
    // be lost. A second request within one frame does not count as rest.
    const bool atRest = asked != entry.asked.end() && asked->frame + 1 == _frame;
    if (asked == entry.asked.end())
        entry.asked.push_back({width, height, style, _frame});
    else
        asked->frame = _frame;
    return first || sameAsOther || atRest;
}

PictureCache::Raster& PictureCache::AddRaster(Entry& entry, int width, int height,
                                              PictureStyle style, bool exact) {
    auto raster = std::make_unique<Raster>();
    raster->width = width;
    raster->height = height;
    raster->style = style;
    raster->exact = exact;
    raster->picture = entry.picture.get();
    // The tiles get their areas but no texture. Stamping them with this frame keeps them from
    // looking long unused at the next clean-up.
    for (const SDL_Rect& area : TileAreas(width, height, _tileWidth, _tileHeight))
        raster->tiles.push_back({area, nullptr, false, _frame});
    // Rasters are held by pointer, so one already handed out stays where it is when the vector
    // grows; it lasts until FreeIdle or Clear removes it.
    entry.rasters.push_back(std::move(raster));
    return *entry.rasters.back();
}

PictureCache::Raster* PictureCache::Find(std::string_view id, Vec2 drawnPixels,
                                         PictureStyle style) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // sizes.
    if (!(drawnPixels.x > 0.0f) || !(drawnPixels.y > 0.0f)) return nullptr;
    Entry* found = LoadInTime(id);
    if (!found || !found->picture) return nullptr;
    Entry& entry = *found;
    Raster* raster = nullptr;
    const float w = std::max(1.0f, std::round(drawnPixels.x));
    const float h = std::max(1.0f, std::round(drawnPixels.y));
    if (w <= float(kMaxRaster) && h <= float(kMaxRaster)) {
        raster = FindRaster(entry, int(w), int(h), style, true);
        if (!raster && Settled(entry, int(w), int(h), style))
            raster = &AddRaster(entry, int(w), int(h), style, true);
    }
    if (!raster) {
        // Big enough in both directions even when the picture is stretched to another shape.
        const Vec2 natural = entry.picture->NaturalSize();
        // The larger ratio wins: a 100 x 50 picture drawn 200 x 200 needs max(2, 4) = 4, so a
        // longest side of 400 is looked up in the buckets.
        const float scale = std::max(drawnPixels.x / natural.x, drawnPixels.y / natural.y);
        const float longest = std::max(natural.x, natural.y);
        const int bucket = SizeBucket(scale * longest);
        // The bucket sets the longest side and the other follows the picture's own shape, at least
        // one pixel for very thin pictures.
        const int bw = std::max(1, int(std::lround(float(bucket) * natural.x / longest)));
        const int bh = std::max(1, int(std::lround(float(bucket) * natural.y / longest)));
        raster = FindRaster(entry, bw, bh, style, false);
        if (!raster) raster = &AddRaster(entry, bw, bh, style, false);
    }
    raster->lastUsed = _frame;
    return raster;
}

// The `count` tiles from `first` must be neighbours in one row: the painted area runs from the
// first one's left edge to the last one's right edge, at the first one's height.
void PictureCache::Rasterise(Raster& raster, std::size_t first, std::size_t count) {
    const SDL_Rect& a = raster.tiles[first].area;
    const SDL_Rect& b = raster.tiles[first + count - 1].area;
    const SDL_Rect area{a.x, a.y, b.x + b.w - a.x, a.h};
    const std::int64_t pixels = std::int64_t(area.w) * area.h;
    if (_budget.Spent() || WouldOverrun(pixels)) {
        // Marking the tiles keeps TileTexture, called later in the same frame, from trying them
        // again one by one.
        for (std::size_t i = first; i < first + count; ++i) raster.tiles[i].waitsUntil = _frame + 1;
        return;  // asked for again next frame
    }
    const auto start = _budget.Now();
    // Not ready yet (a browser decoding it): the tiles stay empty and are asked for again.
    if (!raster.picture->Paint(raster.width, raster.height, area, raster.style.mirrored,
                               _scratch)) {
        _budget.Spend(start);
        return;
    }
    for (std::size_t i = first; i < first + count; ++i) {
        Tile& tile = raster.tiles[i];
        // Places the tile within the scratch pixels, which start at the pass's left edge: a tile
        // at 1024 in a pass starting at 512 begins at column 512.
        const SDL_Rect part{tile.area.x - area.x, 0, tile.area.w, tile.area.h};
        const PictureTexture made =
            PictureTexture::Make(_renderer, _formats, raster.picture->Layout(), _scratch.data(),
                                 area.w, part, raster.style.silhouette);
        tile.texture = made.texture;
        tile.opaque = made.opaque;
        // A tile whose texture could not be made is left out of the counts, which FreeTile would
        // not take back for it, and is tried again when next needed.
        if (!tile.texture) continue;
        ++_rasterCount;
        ++_textureCount;
        _textureBytes += Bytes(tile.area);
    }
    _passedThisFrame = true;
    const std::chrono::duration<double> took = _budget.Spend(start);
    const double perPixel = took.count() / double(std::max<std::int64_t>(1, pixels));
    // A running average that leans on the past, so one slow pass does not upset the estimate: 4 ns
    // a pixel followed by 8 gives 5. The first measurement is taken as it is.
    _secondsPerPixel =
        _secondsPerPixel > 0.0 ? 0.75 * _secondsPerPixel + 0.25 * perPixel : perPixel;
}

bool PictureCache::WouldOverrun(std::int64_t pixels) const {
    // The frame's first pass always runs, so that every picture arrives.
    if (_budget.Limit().count() == 0 || !_passedThisFrame) return false;
    // At 10 ns a pixel, a pass of a million pixels is expected to take 10 ms and is put off when
    // only 6 ms are left.
    return _secondsPerPixel * double(pixels) > _budget.SecondsLeft();
}

void PictureCache::Prepare(Raster& raster, std::span<const std::size_t> indices) {
    // No pass wider than a few tiles, so the scratch stays small while a frame rasterises.
    const std::size_t most = std::size_t(std::clamp(raster.picture->MostTilesPerPass(), 1, 4));
    std::size_t first = 0;
    std::size_t count = 0;
    for (std::size_t index : indices) {
        if (raster.tiles[index].texture) continue;
        // A pass grows only by the next index in the same row: missing tiles 0, 1, 2 and 5 give
        // one pass for 0 to 2 and another for 5. Indices should therefore come in rising order.
        const bool joins = count > 0 && index == first + count && count < most &&
                           raster.tiles[index].area.y == raster.tiles[first].area.y;
        if (!joins) {
            if (count > 0) Rasterise(raster, first, count);
            first = index;
            count = 0;
        }
        ++count;
    }
    // The last run is still open when the loop ends.
    if (count > 0) Rasterise(raster, first, count);
}

SDL_Texture* PictureCache::TileTexture(Raster& raster, std::size_t index) {
    Tile& tile = raster.tiles[index];
    // Stamped even if no texture results; the stamp also keeps FitBudget from freeing the tile in
    // this frame.
    tile.lastUsed = _frame;
    if (!tile.texture && tile.waitsUntil <= _frame) Rasterise(raster, index, 1);
    return tile.texture;
}

void PictureCache::FreeTile(Tile& tile) {
    // Returning early for an empty tile keeps the count and the bytes from being taken off twice.
    // The tile keeps its area, so it can be rasterised again.
    if (!tile.texture) return;
    SDL_DestroyTexture(tile.texture);
    tile.texture = nullptr;
    --_textureCount;
    _textureBytes -= Bytes(tile.area);
}

// Drops rasters and textures but keeps the opened pictures, so later draws rasterise again without
// reading files. Raster pointers obtained from Find are invalid afterwards.
void PictureCache::Clear() {
    for (auto& [id, entry] : _entries) {
        for (auto& raster : entry.rasters)
            for (Tile& tile : raster->tiles) FreeTile(tile);
        entry.rasters.clear();
        entry.asked.clear();
    }
}

void PictureCache::FreeIdle() {
    for (auto& [id, entry] : _entries)
        std::erase_if(entry.rasters, [this](std::unique_ptr<Raster>& raster) {
            bool empty = true;
            for (Tile& tile : raster->tiles) {
                // Tiles age one by one, so the part of a large picture that has long been off
                // screen is freed while the rest is still being drawn.
                if (_frame - tile.lastUsed >= kIdleFrames) FreeTile(tile);
                empty = empty && !tile.texture;
            }
            return empty && _frame - raster->lastUsed >= kIdleFrames;
        });
}

void PictureCache::FitBudget() {
    std::vector<Tile*> spare;
    for (auto& [id, entry] : _entries)
        for (auto& raster : entry.rasters)
            for (Tile& tile : raster->tiles)
                if (tile.texture && tile.lastUsed < _frame) spare.push_back(&tile);
    // The longest unused go first. Tiles drawn in this frame are not candidates, so the total can
    // stay above the budget when one frame needs that much.
    std::sort(spare.begin(), spare.end(),
              [](const Tile* a, const Tile* b) { return a->lastUsed < b->lastUsed; });
    for (Tile* tile : spare) {
        if (_textureBytes <= _byteBudget) break;
        FreeTile(*tile);
    }
}

void PictureCache::EndFrame() {
    // New pictures come in bursts (a screen opening), each pass needing up to ~10 MB of
    // scratch; holding it through the frames that rasterise nothing would only raise the peak.
    if (!_scratch.empty()) std::vector<std::uint32_t>().swap(_scratch);
    if (_textureBytes > _byteBudget) FitBudget();
    _budget.EndFrame();
    _passedThisFrame = false;
    // The counter moves on only after FitBudget, which must still see the tiles just drawn as
    // belonging to the current frame.
    ++_frame;
    if (_frame % 60 == 0) FreeIdle();
}

}  // namespace brimble::engine::sdl
