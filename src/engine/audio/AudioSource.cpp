/*
 * Forwards an object's sounds to the installed AudioOutput, passing itself as the key by which the
 * output tells sources apart.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"

namespace brimble::engine {

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale, float pan) {
    if (!IsActiveAndEnabled()) return;
    // The product is clamped, not the scale: volume 0.5 with scale 3 gives 1.5, played at 1.
    AudioOutput::Instance().PlayOneShot(*this, clip, std::clamp(_volume * volumeScale, 0.0f, 1.0f),
                                        std::clamp(pan, -1.0f, 1.0f));
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    AudioOutput::Instance().SetVolume(*this, _volume);
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    AudioOutput::Instance().Play(*this, *_clip, _loop, _volume);
}

void AudioSource::Stop() {
    // Uses Installed, not Instance, so that stopping without an output does nothing instead of
    // throwing.
    if (AudioOutput* output = AudioOutput::Installed()) output->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    const AudioOutput* output = AudioOutput::Installed();
    return output != nullptr && output->IsPlaying(*this);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace brimble::engine
