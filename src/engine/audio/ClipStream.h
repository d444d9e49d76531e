#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace brimble::engine {

/// A clip file (see `ClipFile`) read as it plays, a small block at a time, and looped: after
/// its last sample comes its first. Opening reads only the header, so a long clip costs nothing
/// when the game starts. Reading allocates nothing, so it may run on the audio thread.
class ClipStream {
  public:
    /// Samples read from the file at a time (about 93 ms).
    static constexpr std::size_t kBlockSamples = 4096;

    /// The stream of `file`; null when it is not a clip of the game's format
    /// (`ClipFile::SampleCount`).
    static std::unique_ptr<ClipStream> Open(const std::filesystem::path& file);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    /// The clip's length in samples.
    std::size_t Samples() const { return _samples; }
    /// Back to the first sample.
    void Rewind();
    /// Fills `out` with the samples that come next, past the end from the start again; fewer
    /// (0 at worst) only when the file can no longer be read.
    std::size_t Read(std::span<std::int16_t> out);

  private:
    ClipStream(std::FILE* file, std::size_t samples);
    // Reads the next block from the file, wrapping at its end; false when nothing came.
    bool Refill();

    std::FILE* _file;
    std::size_t _samples;
    std::size_t _next = 0;  // the sample the next block starts at
    std::vector<unsigned char> _bytes;
    std::vector<std::int16_t> _block;
    std::size_t _blockAt = 0;
    std::size_t _blockSize = 0;
};

}  // namespace brimble::engine
