#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"

namespace brimble::platform::sdl {

/// The game's pictures (`<art dir>/<id>.svg`) as textures, rasterised with librsvg at the size
/// they are drawn. Sizes are grouped in buckets (about 25 % apart) so that a picture that pulses
/// or is drawn at slightly different sizes is rasterised once per bucket, never per frame.
/// A missing or unreadable picture draws nothing and is logged once.
/// Owned by the window; textures belong to its renderer and die with the cache.
class PictureCache {
  public:
    static constexpr int kMinBucket = 16;
    static constexpr int kMaxBucket = 4096;
    /// Textures not drawn for this many frames are freed at `EndFrame`.
    static constexpr std::uint64_t kIdleFrames = 300;

    PictureCache(SDL_Renderer* renderer, std::filesystem::path artDir);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// The longest texture side (pixels) used for a picture whose longest side is drawn at
    /// `pixels`: the smallest bucket at least that large, kept within [kMinBucket, kMaxBucket].
    static int SizeBucket(float pixels);

    /// A texture of `id` good for drawing at `drawnPixels` (width, height; the picture may be
    /// stretched to it). `silhouette` gives the same shape in plain white, for the hit flash.
    /// Null when the picture is missing or the size is empty. Valid until `Clear`/`EndFrame`.
    SDL_Texture* Get(std::string_view id, Vec2 drawnPixels, bool silhouette = false);
    /// The picture's own size (SVG units); nothing when it is missing.
    std::optional<Vec2> NaturalSize(std::string_view id);

    /// Frees every texture (the window was resized or the renderer lost its textures); each
    /// picture is rasterised again at its new size when next drawn.
    void Clear();
    /// Ends a frame: frees textures that have not been drawn for `kIdleFrames` frames.
    void EndFrame();

    int TextureCount() const;
    /// Rasterisations so far (tests see that a bucket is reused).
    int RasterCount() const { return _rasterCount; }

  private:
    struct Raster {
        int bucket;
        bool silhouette;
        SDL_Texture* texture;
        std::uint64_t lastUsed;
    };
    struct Entry {
        void* handle = nullptr;  // RsvgHandle
        Vec2 natural;
        bool missing = false;
        std::vector<Raster> rasters;
    };
    Entry& Load(std::string_view id);
    SDL_Texture* Rasterise(Entry& entry, int bucket, bool silhouette);

    SDL_Renderer* _renderer;
    std::filesystem::path _artDir;
    std::unordered_map<std::string, Entry> _entries;
    std::uint64_t _frame = 0;
    int _rasterCount = 0;
};

}  // namespace brimble::platform::sdl
