/*
 * Holds a clip's samples behind a shared pointer to constant data.
 */
#include "engine/audio/AudioClip.h"

namespace brimble::engine {

AudioClip::AudioClip(std::string id, std::vector<std::int16_t> samples) : _id(std::move(id)) {
    SetSamples(std::move(samples));
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    // Gives clips without samples a lasting empty vector to refer to.
    static const std::vector<std::int16_t> none;
    return _samples ? *_samples : none;
}

void AudioClip::SetSamples(std::vector<std::int16_t> samples) {
    // Replaces the pointer, so earlier copies keep their old samples.
    _samples = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
}

double AudioClip::Duration() const {
    return double(Samples().size()) / kSampleRate;
}

}  // namespace brimble::engine
