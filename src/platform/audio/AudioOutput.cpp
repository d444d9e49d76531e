#include "platform/audio/AudioOutput.h"

#include "platform/audio/HeadlessAudioOutput.h"

namespace brimble::platform {

namespace {
AudioOutput*& Installed() {
    static AudioOutput* installed = nullptr;
    return installed;
}
}  // namespace

AudioOutput& AudioOutput::Instance() {
    static HeadlessAudioOutput headless;
    AudioOutput* installed = Installed();
    return installed ? *installed : headless;
}

void AudioOutput::SetInstance(AudioOutput* output) {
    Installed() = output;
}

}  // namespace brimble::platform
