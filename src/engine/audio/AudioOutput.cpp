/*
 * Keeps the process's one audio output as a plain pointer, with a throwing and a null-returning
 * way to get it.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/core/ServiceNotInstalledError.h"

namespace brimble::engine {

namespace {
// Not owned: nothing here deletes it.
AudioOutput* gInstalled = nullptr;
}  // namespace

AudioOutput& AudioOutput::Instance() {
    if (gInstalled == nullptr) throw ServiceNotInstalledError("audio output");
    return *gInstalled;
}

AudioOutput* AudioOutput::Installed() {
    return gInstalled;
}

void AudioOutput::SetInstance(AudioOutput* output) {
    gInstalled = output;
}

}  // namespace brimble::engine
