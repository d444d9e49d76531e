#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backends/sdl/MakingBudget.h"
#include "backends/sdl/Picture.h"
#include "backends/sdl/TextureFormats.h"
#include "engine/core/Math.h"

namespace brimble::engine::sdl {

/// The game's pictures (from the backend's `PictureSource`) as textures, rasterised at the size
/// they are drawn, so that they are copied without scaling (which SDL's software renderer makes
/// slow). A picture drawn at the same size on two frames running (or drawn for the first time)
/// gets a raster of exactly that size; one whose size keeps changing (a pulse) is drawn from a
/// raster of its size bucket (about 25 % apart), so it is never rasterised every frame.
/// Rasters are cut into columns (tiles) at most `kTileWidth` pixels wide, and no taller than
/// the renderer's textures may be, and a tile is rasterised when it is first drawn, so the
/// parts of a wide street layer that are off screen cost nothing. Tiles not drawn for `kIdleFrames`
/// frames are freed, and the least recently drawn ones as soon as the textures exceed the byte
/// budget. A missing or unreadable picture draws nothing and is logged once. Owned by the window;
/// textures belong to its renderer and die with the cache.
///
/// With a frame budget (`SetFrameBudget`), a frame spends about that long at most opening and
/// rasterising pictures: past it, what is not made yet waits for the next frames (drawn
/// nothing, as a picture a browser is still decoding), so a screen opening with many new
/// pictures (a level's goal card, then its street and crowd) is spread over a few frames
/// instead of stalling one. What a frame makes first is always made, so every picture
/// arrives however slow it is; after that, a drawing pass starts only if it should fit in
/// what is left, going by the time per pixel of the passes before it, so one wide pass does
/// not run a frame far past its time.
class PictureCache {
  public:
    static constexpr int kMinBucket = 16;
    static constexpr int kMaxBucket = 4096;
    /// The widest tile: wider rasters are cut into tiles drawn side by side. Narrow enough that
    /// little of a layer is rasterised off screen, wide enough that librsvg, which walks the
    /// whole picture for every tile, is called few times.
    static constexpr int kTileWidth = 512;
    /// No raster is larger than this a side: a picture drawn larger is stretched from its bucket.
    static constexpr int kMaxRaster = 16384;
    /// Tiles not drawn for this many frames are freed at `EndFrame`.
    static constexpr std::uint64_t kIdleFrames = 300;
    /// The byte budget until `SetByteBudget` says otherwise.
    static constexpr std::uint64_t kDefaultByteBudget = 128ull << 20;
    using Clock = MakingBudget::Clock;

    /// One texture of a raster: `area` is where it sits in the raster's pixels.
    struct Tile {
        SDL_Rect area;
        SDL_Texture* texture = nullptr;  // null until first drawn, and again once freed
        bool opaque = false;             // every pixel fully opaque
        std::uint64_t lastUsed = 0;
        /// Left for a later frame as part of a pass that did not fit: not made alone before
        /// then, as the raster store keeps a pass's pixels by its area.
        std::uint64_t waitsUntil = 0;
    };
    /// A picture rasterised at one pixel size in one style.
    struct Raster {
        int width = 0;
        int height = 0;
        PictureStyle style;
        /// Made for the size it is drawn at: drawn one texture pixel per screen pixel.
        bool exact = false;
        std::vector<Tile> tiles;
        const Picture* picture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    /// `source` must outlive the cache.
    PictureCache(SDL_Renderer* renderer, const PictureSource& source);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// The longest texture side (pixels) used for a picture whose longest side is drawn at
    /// `pixels` while its size is changing: the smallest bucket at least that large, kept
    /// within [kMinBucket, kMaxBucket].
    static int SizeBucket(float pixels);
    /// Where the tiles of a `width` x `height` raster sit: a grid of near-equal tiles, none
    /// wider than `tileWidth` or taller than `tileHeight`, covering it without gaps or overlaps.
    static std::vector<SDL_Rect> TileAreas(int width, int height, int tileWidth, int tileHeight);

    /// The raster of `id` to draw at `drawnPixels` (width, height; the picture is stretched to
    /// it) in `style`; its tiles get their pixels from `TileTexture`. Null when the picture is
    /// missing or the size is empty. Valid until `Clear`/`EndFrame`.
    Raster* Find(std::string_view id, Vec2 drawnPixels, PictureStyle style = {});
    /// Rasterises those of `raster`'s tiles `indices` (in increasing order) that have no
    /// texture: neighbours in a row in one drawing pass, which costs much the same for a
    /// small area as for a larger one.
    void Prepare(Raster& raster, std::span<const std::size_t> indices);
    /// The texture of `raster`'s tile `index`, rasterised now if it has none, and counted as
    /// drawn this frame. Null when it cannot be made.
    SDL_Texture* TileTexture(Raster& raster, std::size_t index);
    /// The picture's own size (SVG units); nothing when it is missing.
    std::optional<Vec2> NaturalSize(std::string_view id);
    /// The same, opening the picture only if the frame still has time for pictures: nothing
    /// too when it must wait for a later frame (what a painter about to draw it asks).
    std::optional<Vec2> NaturalSizeInTime(std::string_view id);

    /// Frees every texture (the window was resized or the renderer lost its textures); each
    /// picture is rasterised again at its new size when next drawn.
    void Clear();
    /// Ends a frame: frees tiles not drawn for `kIdleFrames` frames, and the least recently
    /// drawn ones (never those of this frame) while the textures exceed the byte budget.
    void EndFrame();
    /// The texture bytes the cache tries to stay under.
    void SetByteBudget(std::uint64_t bytes) { _byteBudget = bytes; }
    std::uint64_t ByteBudget() const { return _byteBudget; }
    /// The time a frame may spend making pictures; zero (until set): no limit.
    void SetFrameBudget(std::chrono::microseconds budget) { _budget.SetLimit(budget); }
    std::chrono::microseconds FrameBudget() const { return _budget.Limit(); }
    /// That time, which the window's texts share.
    MakingBudget& Budget() { return _budget; }
    /// What times the frame's work (tests hand their own).
    void SetClock(Clock clock) { _budget.SetClock(std::move(clock)); }

    /// Live tile textures.
    int TextureCount() const { return _textureCount; }
    /// Bytes of pixels in the live tile textures.
    std::uint64_t TextureBytes() const { return _textureBytes; }
    /// Tiles rasterised so far (tests see that a raster is reused).
    int RasterCount() const { return _rasterCount; }

  private:
    struct AskedSize {
        int width;
        int height;
        PictureStyle style;
        std::uint64_t frame;
    };
    struct Entry {
        std::unique_ptr<Picture> picture;
        std::vector<std::unique_ptr<Raster>> rasters;
        std::vector<AskedSize> asked;  // sizes without an exact raster, from the last frames
    };
    Entry& Load(std::string_view id);
    /// `id`'s entry, opened now if the frame has time left; null when it has to wait.
    Entry* LoadInTime(std::string_view id);
    /// A pass over `pixels` would likely run past the frame's time for pictures.
    bool WouldOverrun(std::int64_t pixels) const;
    Raster* FindRaster(Entry& entry, int width, int height, PictureStyle style, bool exact);
    bool Settled(Entry& entry, int width, int height, PictureStyle style);
    Raster& AddRaster(Entry& entry, int width, int height, PictureStyle style, bool exact);
    void Rasterise(Raster& raster, std::size_t first, std::size_t count);
    void FreeTile(Tile& tile);
    void FreeIdle();
    void FitBudget();

    SDL_Renderer* _renderer;
    TextureFormats _formats;
    const PictureSource& _source;
    int _tileWidth = kTileWidth;
    int _tileHeight = kMaxRaster;
    std::unordered_map<std::string, Entry> _entries;
    std::vector<std::uint32_t> _scratch;
    std::uint64_t _frame = 0;
    std::uint64_t _byteBudget = kDefaultByteBudget;
    MakingBudget _budget;
    double _secondsPerPixel = 0.0;  // of the drawing passes so far; 0 until one is timed
    bool _passedThisFrame = false;
    std::uint64_t _textureBytes = 0;
    int _textureCount = 0;
    int _rasterCount = 0;
};

}  // namespace brimble::engine::sdl
