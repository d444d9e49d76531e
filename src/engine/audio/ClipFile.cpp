/*
 * Writes and reads clips as a fixed 44-byte header followed by raw samples. Write builds the whole
 * file in memory before it touches the disk. SampleCount and Read share one route: OpenClip
 * fetches the header and the file's length, and DataBytes judges from both how many sample bytes
 * there are. The byte order is set by the Put and Get helpers, so it does not depend on the
 * machine.
 */
#include "engine/audio/ClipFile.h"

#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/audio/AudioClip.h"

namespace brimble::engine {

namespace {

constexpr std::size_t kHeaderBytes = ClipFile::kHeaderBytes;
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBits = 16;
// 1 channel x 16 bits / 8 = 2 bytes a sample, which makes the byte rate below 44100 x 2 = 88200.
constexpr std::uint32_t kBlockAlign = kChannels * kBits / 8;
constexpr std::uint32_t kByteRate = AudioClip::kSampleRate * kBlockAlign;

// Low byte first: 0x1234 is stored as 34 12.
void Put16(std::string& out, std::uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}
void Put32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((v >> shift) & 0xff));
}
std::uint16_t Get16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}
std::uint32_t Get32(const unsigned char* p) {
    // Each byte is widened before its shift, so a high top byte does not land in the sign bit of
    // an int.
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

// The bytes of samples a file of `fileBytes` with this header holds; 0 when it is not a clip.
std::uint32_t DataBytes(const unsigned char* h, std::streamoff fileBytes) {
    // Accepts exactly the layout Write produces; a WAV file with other chunks before "data" is
    // turned down even if its samples would fit.
    const bool ours = std::memcmp(h, "RIFF", 4) == 0 && std::memcmp(h + 8, "WAVEfmt ", 8) == 0 &&
                      Get32(h + 16) == 16 && Get16(h + 20) == kPcm && Get16(h + 22) == kChannels &&
                      Get32(h + 24) == AudioClip::kSampleRate && Get32(h + 28) == kByteRate &&
                      Get16(h + 32) == kBlockAlign && Get16(h + 34) == kBits &&
                      std::memcmp(h + 36, "data", 4) == 0;
    const std::uint32_t bytes = ours ? Get32(h + 40) : 0;
    // Half a sample, or more data than follows the header, counts as no clip: a 100-byte file can
    // hold at most 56. OpenClip has made sure of 44 bytes, so the subtraction can't go below zero.
    if (bytes % 2 != 0 || std::streamoff(bytes) > fileBytes - std::streamoff(kHeaderBytes))
        return 0;
    return bytes;
}

// Opens `file` and reads its header; the file's length, or -1 when it is too short or unread.
std::streamoff OpenClip(const std::filesystem::path& file, std::ifstream& stream,
                        unsigned char (&header)[kHeaderBytes]) {
    // Opened at the end so that tellg gives the length; the seek then returns to the header.
    stream.open(file, std::ios::binary | std::ios::ate);
    if (!stream) return -1;
    const std::streamoff size = stream.tellg();
    stream.seekg(0);
    if (size < std::streamoff(kHeaderBytes) ||
        !stream.read(reinterpret_cast<char*>(header), kHeaderBytes))
        return -1;
    return size;
}

}  // namespace

bool ClipFile::Write(const std::filesystem::path& file, std::span<const std::int16_t> samples) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * sizeof(std::int16_t));
    std::string out;
    out.reserve(kHeaderBytes + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes and a size
    // of 36 + 200 = 236.
    Put32(out, std::uint32_t(kHeaderBytes - 8) + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, kPcm);
    Put16(out, kChannels);
    Put32(out, AudioClip::kSampleRate);
    Put32(out, kByteRate);
    Put16(out, std::uint16_t(kBlockAlign));
    Put16(out, kBits);
    out += "data";
    Put32(out, dataBytes);
    for (std::int16_t s : samples) Put16(out, std::uint16_t(s));

    // The suffix is added to the full name, so the temporary file lies in the same directory as
    // its target.
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        if (!stream.write(out.data(), std::streamsize(out.size())) || !stream.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) std::filesystem::remove(temporary, ec);
    return !ec;
}

std::size_t ClipFile::SampleCount(const std::filesystem::path& file) {
    std::ifstream stream;
    unsigned char header[kHeaderBytes];
    const std::streamoff size = OpenClip(file, stream, header);
    return size >= 0 ? DataBytes(header, size) / 2 : 0;
}

void ClipFile::Decode(const unsigned char* bytes, std::span<std::int16_t> out) {
    // The cast brings back the sign: bytes ff ff become -1.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::int16_t(Get16(bytes + 2 * i));
}

std::optional<std::vector<std::int16_t>> ClipFile::Read(const std::filesystem::path& file) {
    std::ifstream stream;
    unsigned char header[kHeaderBytes];
    const std::streamoff size = OpenClip(file, stream, header);
    const std::uint32_t dataBytes = size >= 0 ? DataBytes(header, size) : 0;
    // Zero stands for an unread file, another format and a clip without samples alike.
    if (dataBytes == 0) return std::nullopt;
    std::string bytes(dataBytes, '\0');
    // OpenClip left the stream just behind the header, so this read starts at the first sample.
    if (!stream.read(bytes.data(), std::streamsize(dataBytes))) return std::nullopt;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::vector<std::int16_t> samples(dataBytes / 2);
    Decode(data, samples);
    return samples;
}

}  // namespace brimble::engine
