#include "engine/audio/ClipStream.h"

#include <algorithm>

#include "engine/audio/ClipFile.h"

namespace brimble::engine {

std::unique_ptr<ClipStream> ClipStream::Open(const std::filesystem::path& file) {
    const std::size_t samples = ClipFile::SampleCount(file);
    if (samples == 0) return nullptr;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return nullptr;
    // Read in our own blocks: no buffer of the C library's to allocate on the audio thread.
    std::setvbuf(f, nullptr, _IONBF, 0);
    return std::unique_ptr<ClipStream>(new ClipStream(f, samples));
}

ClipStream::ClipStream(std::FILE* file, std::size_t samples)
    : _file(file), _samples(samples), _bytes(kBlockSamples * 2), _block(kBlockSamples) {}

ClipStream::~ClipStream() {
    std::fclose(_file);
}

void ClipStream::Rewind() {
    _next = 0;
    _blockAt = _blockSize = 0;
}

bool ClipStream::Refill() {
    if (_next >= _samples) _next = 0;
    const std::size_t wanted = std::min(kBlockSamples, _samples - _next);
    const long offset = long(ClipFile::kHeaderBytes + 2 * _next);
    const std::size_t got =
        std::fseek(_file, offset, SEEK_SET) == 0 ? std::fread(_bytes.data(), 2, wanted, _file) : 0;
    ClipFile::Decode(_bytes.data(), {_block.data(), got});
    _blockAt = 0;
    _blockSize = got;
    // A file cut short since it was opened ends where it now ends.
    _next = got == wanted ? _next + got : _samples;
    return got > 0;
}

std::size_t ClipStream::Read(std::span<std::int16_t> out) {
    std::size_t done = 0;
    bool emptyRefill = false;
    while (done < out.size()) {
        if (_blockAt == _blockSize) {
            if (!Refill()) {
                // Nothing at the start either: the file is gone.
                if (emptyRefill) break;
                emptyRefill = true;
                continue;
            }
            emptyRefill = false;
        }
        const std::size_t n = std::min(out.size() - done, _blockSize - _blockAt);
        std::copy_n(_block.begin() + std::ptrdiff_t(_blockAt), n,
                    out.begin() + std::ptrdiff_t(done));
        _blockAt += n;
        done += n;
    }
    return done;
}

}  // namespace brimble::engine
