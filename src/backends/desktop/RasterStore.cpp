/*
 * Keeps drawn rasters and picture sizes as small binary files, named by hash and checked on every
 * read. Reads go straight to disk on the calling thread, while writes are packed into jobs that
 * one background thread takes from a queue. The queue, its byte count and the busy and stopping
 * flags are shared under `_mutex`, and one condition variable wakes both the writer and `Flush`. A
 * raster still in the queue is therefore a miss until its file has been renamed into place.
 * Whenever the queue runs empty, the writer trims the folder to its budget.
 */
#include "backends/desktop/RasterStore.h"

#include <librsvg/rsvg.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace brimble::engine::desktop {

namespace fs = std::filesystem;

namespace {

// Raise whenever what a file holds, or how librsvg is called to draw it, changes.
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kRasterMagic = 0x58505242;  // "BRPX"
constexpr std::uint32_t kSizeMagic = 0x5A535242;    // "BRSZ"

// Hashed, compared and written as raw memory, so it must have no padding: `reserved` fills the
// four bytes before `checksum`, which puts it at offset 48 of 56.
struct RasterHeader {
    std::uint32_t magic;
    std::uint32_t version;
    std::uint64_t source;
    std::int32_t width, height, x, y, w, h;
    std::int32_t mirrored;
    std::uint32_t reserved;
    std::uint64_t checksum;  // of the pixels
};

// Also raw memory without padding: the checksum sits at offset 24 and covers the 24 bytes before
// it.
struct SizeRecord {
    std::uint32_t magic;
    std::uint32_t version;
    std::uint64_t source;
    float width, height;
    std::uint64_t checksum;  // of the fields above
};

// `s` must be 1 to 63; with 0 the right shift would be by 64, which is undefined.
std::uint64_t Rotl(std::uint64_t v, int s) {
    return (v << s) | (v >> (64 - s));
}

// Each step can be undone, so two different inputs never give the same output.
std::uint64_t Mix(std::uint64_t v) {
    v ^= v >> 30;
    v *= 0xBF58476D1CE4E5B9ull;
    v ^= v >> 27;
    v *= 0x94D049BB133111EBull;
    return v ^ (v >> 31);
}

// Four lanes a word at a time: quick enough to check megabytes of pixels on every launch, and
// any damage to a file changes it.
std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t seed) {
    constexpr std::uint64_t kPrime = 0x9E3779B185EBCA87ull;
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t lane[4] = {seed, seed ^ kPrime, seed + kPrime, ~seed};
    std::size_t at = 0;
    for (; at + 32 <= size; at += 32)
        for (int i = 0; i < 4; ++i) {
            std::uint64_t word;
            std::memcpy(&word, p + at + 8 * i, 8);
            lane[i] = Rotl((lane[i] ^ word) * kPrime, 31);
        }
    // Fewer than 32 bytes remain, so at most three words are read here and `i` stays inside
    // `lane`. For 45 bytes, one block of 32 is taken above, one word goes to lane 0, and five
    // bytes are left for `tail`.
    for (int i = 0; at + 8 <= size; at += 8, ++i) {
        std::uint64_t word;
        std::memcpy(&word, p + at, 8);
        lane[i] = Rotl((lane[i] ^ word) * kPrime, 31);
    }
    std::uint64_t tail = 0;
    for (std::size_t i = 0; at + i < size; ++i) tail |= std::uint64_t(p[at + i]) << (8 * i);
    // The size is mixed in because `tail` alone can't tell trailing zero bytes from no bytes.
    std::uint64_t h = Mix(size ^ tail);
    for (std::uint64_t l : lane) h = Mix(h ^ l);
    return h;
}

std::string Hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// The checksum stays 0 here: `RasterFile` hashes this header for the file name, and `Read`
// compares it with the stored one, so both need a value that depends on the key alone.
RasterHeader HeaderOf(const RasterKey& key) {
    return {kRasterMagic, kVersion, key.source,           key.width, key.height, key.x, key.y,
            key.w,        key.h,    key.mirrored ? 1 : 0, 0,         0};
}

std::uint64_t SizeChecksum(const SizeRecord& r) {
    return Hash(&r, offsetof(SizeRecord, checksum), kVersion);
}

fs::path RasterFile(const fs::path& dir, const RasterKey& key) {
    const RasterHeader header = HeaderOf(key);
    return dir / (Hex(Hash(&header, sizeof header, 0)) + ".px");
}

// Reads exactly `size` bytes and finds the file ends there.
bool ReadWhole(const fs::path& file, void* out, std::size_t size) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    // The extra read must hit the end, so a file that is too long is refused as well as one that
    // is too short.
    const bool ok = std::fread(out, 1, size, f) == size && std::fgetc(f) == EOF;
    std::fclose(f);
    return ok;
}

}  // namespace

std::uint64_t SvgSourceHash(std::string_view bytes) {
    // Major, minor and micro get separate bits: 2.54.7 becomes 0x0000000200360007. Together with
    // `kVersion` this seeds the hash.
    const std::uint64_t library = (std::uint64_t(LIBRSVG_MAJOR_VERSION) << 32) |
                                  (LIBRSVG_MINOR_VERSION << 16) | LIBRSVG_MICRO_VERSION;
    return Hash(bytes.data(), bytes.size(), Mix(library ^ kVersion));
}

RasterStore::RasterStore(fs::path dir, std::uint64_t byteBudget)
    : _dir(std::move(dir)), _byteBudget(byteBudget) {}

RasterStore::~RasterStore() {
    {
        // Set under the lock, so the writer can't test the flag, miss the change and then sleep
        // through the notification. `WriteLoop` leaves only once the queue is empty, so the join
        // also waits for the remaining jobs.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_writer.joinable()) _writer.join();
}

namespace {

// Relative values are passed over; the empty path returned at the end turns storing off.
fs::path DefaultDir() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return fs::path(cache) / "brimble" / "pictures";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return fs::path(home) / ".cache" / "brimble" / "pictures";
    return fs::path();
}

std::unique_ptr<RasterStore>& SharedStore() {
    static std::unique_ptr<RasterStore> store = std::make_unique<RasterStore>(DefaultDir());
    return store;
}

}  // namespace

RasterStore& RasterStore::Shared() {
    return *SharedStore();
}

void RasterStore::SetSharedDir(fs::path dir) {
    // The new store is built first; the assignment then destroys the old one, whose destructor
    // finishes its writes. References obtained earlier from `Shared` are dangling after this.
    SharedStore() = std::make_unique<RasterStore>(std::move(dir));
}

bool RasterStore::Read(const RasterKey& key, std::vector<std::uint32_t>& pixels) {
    if (_dir.empty() || key.w <= 0 || key.h <= 0) return false;
    const fs::path file = RasterFile(_dir, key);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    const std::size_t count = std::size_t(key.w) * std::size_t(key.h);
    RasterHeader header{};
    RasterHeader expected = HeaderOf(key);
    bool ok = std::fread(&header, sizeof header, 1, f) == 1;
    // The checksum can't be known from the key, so it is copied over and the comparison covers all
    // the other fields.
    expected.checksum = header.checksum;
    ok = ok && std::memcmp(&header, &expected, sizeof header) == 0;
    if (ok) {
        // Only ever grows, so a reused larger buffer keeps its size and just the first `count`
        // pixels are meaningful. A failure after this point can leave them partly overwritten.
        if (pixels.size() < count) pixels.resize(count);
        ok = std::fread(pixels.data(), 4, count, f) == count && std::fgetc(f) == EOF &&
             Hash(pixels.data(), count * 4, key.source) == header.checksum;
    }
    std::fclose(f);
    // Used again: the last to be removed when the folder is over its budget.
    std::error_code ec;
    if (ok) fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
    return ok;
}

void RasterStore::Write(const RasterKey& key, std::span<const std::uint32_t> pixels) {
    if (_dir.empty() || pixels.size() != std::size_t(key.w) * std::size_t(key.h)) return;
    {
        std::lock_guard lock(_mutex);
        // Rasters are dropped rather than waited for. At 1920 x 1080 one takes 8,294,400 bytes, so
        // two can wait within the 16,777,216 allowed and a third is not stored.
        if (_pending + pixels.size_bytes() > kMostPending) return;
    }
    // The checksum is still 0; hashing the pixels is left to `WriteLoop`, so the caller pays only
    // for the copy.
    const RasterHeader header = HeaderOf(key);
    std::vector<std::uint8_t> bytes(sizeof header + pixels.size_bytes());
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, pixels.data(), pixels.size_bytes());
    Queue({RasterFile(_dir, key), std::move(bytes), true});
}

std::optional<Vec2> RasterStore::ReadSize(std::uint64_t source) {
    if (_dir.empty()) return std::nullopt;
    SizeRecord r{};
    if (!ReadWhole(_dir / (Hex(source) + ".size"), &r, sizeof r)) return std::nullopt;
    // Written as `!(x > 0)` so that a NaN is refused too.
    if (r.magic != kSizeMagic || r.version != kVersion || r.source != source ||
        r.checksum != SizeChecksum(r) || !(r.width > 0.0f) || !(r.height > 0.0f))
        return std::nullopt;
    return Vec2{r.width, r.height};
}

void RasterStore::WriteSize(std::uint64_t source, Vec2 size) {
    if (_dir.empty()) return;
    SizeRecord r{kSizeMagic, kVersion, source, size.x, size.y, 0};
    r.checksum = SizeChecksum(r);
    std::vector<std::uint8_t> bytes(sizeof r);
    std::memcpy(bytes.data(), &r, sizeof r);
    Queue({_dir / (Hex(source) + ".size"), std::move(bytes), false});
}

void RasterStore::Queue(Job job) {
    {
        std::lock_guard lock(_mutex);
        // Counted before the move, which takes the bytes out of `job`.
        _pending += job.bytes.size();
        _jobs.push_back(std::move(job));
        // The thread starts with the first job, so a run that stores nothing has none. The lock
        // keeps two callers from both starting it.
        if (!_writer.joinable()) _writer = std::thread([this] { WriteLoop(); });
    }
    _changed.notify_all();
}

void RasterStore::Flush() {
    std::unique_lock lock(_mutex);
    // An empty queue isn't enough: the last job may have been taken out but not yet written, which
    // `_busy` shows.
    _changed.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

void RasterStore::WriteLoop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // Waking with no jobs means stopping; while jobs remain they are written first, even when
        // stopping.
        if (_jobs.empty()) return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _pending -= job.bytes.size();
        // Set before the lock is released, or `Flush` could see an empty queue and return too
        // early. The disk work then runs unlocked, so callers can go on queueing.
        _busy = true;
        lock.unlock();
        if (job.raster) {
            RasterHeader header;
            std::memcpy(&header, job.bytes.data(), sizeof header);
            header.checksum = Hash(job.bytes.data() + sizeof header,
                                   job.bytes.size() - sizeof header, header.source);
            std::memcpy(job.bytes.data(), &header, sizeof header);
        }
        std::error_code ec;
        // Done for each job, so a folder deleted while the game runs is made again.
        fs::create_directories(_dir, ec);
        // Whole or not at all: a reader never meets a file still being written.
        fs::path part = job.file;
        // The process id keeps two running games from writing into the same partial file.
        part += ".part" + std::to_string(::getpid());
        bool written = false;
        if (std::FILE* f = std::fopen(part.c_str(), "wb")) {
            written = std::fwrite(job.bytes.data(), 1, job.bytes.size(), f) == job.bytes.size();
            // `fclose` comes first so that the file is closed even after a short write; its result
            // counts because buffered bytes may fail only then.
            written = std::fclose(f) == 0 && written;
        }
        if (written) fs::rename(part, job.file, ec);
        if (!written || ec) fs::remove(part, ec);
        job.bytes = {};
        lock.lock();
        // Scanning the folder once per burst is enough. `_busy` is still true, so `Flush` waits
        // for the trimming too, and jobs queued meanwhile are picked up on the next turn.
        if (_jobs.empty()) {
            lock.unlock();
            FitBudget();
            lock.lock();
        }
        _busy = false;
        _changed.notify_all();
    }
}

void RasterStore::FitBudget() {
    struct Found {
        fs::path file;
        fs::file_time_type used;
        std::uint64_t bytes;
    };
    std::vector<Found> files;
    std::uint64_t total = 0;
    std::error_code ec;
    for (fs::directory_iterator it(_dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        const std::uint64_t bytes = it->file_size(fileEc);
        const fs::file_time_type used = it->last_write_time(fileEc);
        // A file that vanished or can't be queried is skipped without ending the scan.
        if (fileEc) continue;
        files.push_back({it->path(), used, bytes});
        total += bytes;
    }
    if (total <= _byteBudget) return;
    std::sort(files.begin(), files.end(),
              [](const Found& a, const Found& b) { return a.used < b.used; });
    // Oldest first, stopping as soon as the total fits: with a budget of 192 MiB and 200 MiB
    // found, removing files of 5 and 4 MiB leaves 191 and ends the loop.
    for (const Found& f : files) {
        if (total <= _byteBudget) break;
        if (fs::remove(f.file, ec)) total -= f.bytes;
    }
}

}  // namespace brimble::engine::desktop
