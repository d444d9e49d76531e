#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Math.h"

namespace brimble::engine::desktop {

/// What a stored raster was drawn from and how: the SVG file's bytes (by hash), the picture's
/// pixel size, the area drawn of it, and the mirroring. A different key never finds it.
struct RasterKey {
    std::uint64_t source = 0;  // SvgSourceHash of the file's bytes
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool mirrored = false;
};

/// The hash that keys a picture's rasters: its file's bytes and the drawing library's version,
/// so that an edited file or another librsvg never finds an old raster.
std::uint64_t SvgSourceHash(std::string_view bytes);

/// Rasters drawn by librsvg kept on disk, so that a later launch copies them instead of parsing
/// and drawing the SVG again. Each is one file, checked on reading (its header names its key,
/// its pixels carry a checksum): a missing, truncated or damaged file is a miss, and is written
/// again. Writing is done on a thread of its own, so the frame that drew the picture never
/// waits for the disk; files are written whole and renamed into place. The folder is kept
/// under `byteBudget`, the least recently used files removed first.
class RasterStore {
  public:
    static constexpr std::uint64_t kDefaultByteBudget = 192ull << 20;
    /// Pixels waiting to be written are held in memory up to this; past it a raster is not
    /// stored this time (a later launch stores it), so a burst of drawing does not raise the peak.
    static constexpr std::uint64_t kMostPending = 16ull << 20;

    /// Keeps its files in `dir` (made when first written); an empty `dir` keeps nothing.
    explicit RasterStore(std::filesystem::path dir, std::uint64_t byteBudget = kDefaultByteBudget);
    /// Finishes the writes asked for.
    ~RasterStore();
    RasterStore(const RasterStore&) = delete;
    RasterStore& operator=(const RasterStore&) = delete;

    /// The store the desktop game draws through: $XDG_CACHE_HOME/brimble/pictures, else
    /// ~/.cache/brimble/pictures; keeps nothing when neither is known.
    static RasterStore& Shared();
    /// Makes `Shared` keep its files in `dir` from now on (empty: nowhere), once the writes
    /// asked for are done. For tests, which must not draw from a player's store.
    static void SetSharedDir(std::filesystem::path dir);

    /// Reads the raster of `key` into `pixels` (`key.w` x `key.h`, grown as needed). False,
    /// with `pixels` to be drawn afresh, when there is none or it fails its checks.
    bool Read(const RasterKey& key, std::vector<std::uint32_t>& pixels);
    /// Stores `pixels` (`key.w` x `key.h`) as the raster of `key`, later, on the writing thread
    /// (unless `kMostPending` bytes are already waiting).
    void Write(const RasterKey& key, std::span<const std::uint32_t> pixels);
    /// A picture's own size, stored beside its rasters so it is known without parsing the file.
    std::optional<Vec2> ReadSize(std::uint64_t source);
    void WriteSize(std::uint64_t source, Vec2 size);
    /// Waits until every write asked for so far is on disk (tests).
    void Flush();

  private:
    struct Job {
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes;
        bool raster = false;  // its header's checksum is filled in on the writing thread
    };
    void Queue(Job job);
    void WriteLoop();
    void FitBudget();

    std::filesystem::path _dir;
    std::uint64_t _byteBudget;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    std::uint64_t _pending = 0;  // bytes in `_jobs`
    bool _busy = false;
    bool _stopping = false;
    std::thread _writer;
};

}  // namespace brimble::engine::desktop
