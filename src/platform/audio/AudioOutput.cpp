/*
 * Keeps the one process-wide output pointer, which callers reach either through a throwing
 * accessor or through one that may return null.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/core/NotInstalled.h"

namespace brimble::platform {

namespace {
AudioOutput* gInstalled = nullptr;
}  // namespace

AudioOutput& AudioOutput::Instance() {
    if (gInstalled == nullptr) throw NotInstalled("audio output");
    return *gInstalled;
}

AudioOutput* AudioOutput::Installed() {
    return gInstalled;
}

void AudioOutput::SetInstance(AudioOutput* output) {
    gInstalled = output;
}

}  // namespace brimble::platform
