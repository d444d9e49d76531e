#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace brimble::engine {

/// A clip's samples in a WAV file of the game's own format: PCM, mono, 16-bit, little-endian,
/// `AudioClip::kSampleRate`, one "fmt " and one "data" chunk. The build writes the synthesised
/// clips this way (brimble-clips) and the window reads them back instead of synthesising them
/// while it starts.
class ClipFile {
  public:
    /// Where the samples start in a clip file.
    static constexpr std::size_t kHeaderBytes = 44;

    /// Writes `samples` to `file` (through a temporary file renamed into place, so a reader
    /// never sees half a clip). False when the file cannot be written.
    static bool Write(const std::filesystem::path& file, std::span<const std::int16_t> samples);
    /// The number of samples `file` holds, judged from its header and its length without
    /// reading its samples; 0 when it is not a clip of that format.
    static std::size_t SampleCount(const std::filesystem::path& file);
    /// The samples of `file`; nothing when it is missing, unreadable, cut short, empty or in
    /// any other format.
    static std::optional<std::vector<std::int16_t>> Read(const std::filesystem::path& file);
    /// The samples of a clip file's bytes (little-endian): `out.size()` samples from twice as
    /// many bytes.
    static void Decode(const unsigned char* bytes, std::span<std::int16_t> out);
};

}  // namespace brimble::engine
