/*
 * Records playback requests instead of making sound, and works out from game time what would still
 * be playing. Every start goes into the history; a source's own sound also gets an end time, at
 * most one per source. One-shots have no end time, so they affect neither IsPlaying nor the stop
 * count.
 */
#include "platform/audio/HeadlessAudioOutput.h"

#include <algorithm>
#include <limits>

#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"

namespace brimble::platform {

namespace {
double Now() {
    const Engine* engine = Engine::CurrentOrNull();
    // Without an engine, time stands at 0.
    return engine ? engine->GameTime() : 0.0;
}
}  // namespace

void HeadlessAudioOutput::PlayOneShot(const AudioSource& source, const AudioClip& clip,
                                      float volume) {
    _history.push_back({clip.Id(), &source, true, false, volume, Now()});
}

void HeadlessAudioOutput::Play(const AudioSource& source, const AudioClip& clip, bool loop,
                               float volume) {
    const double now = Now();
    _history.push_back({clip.Id(), &source, false, loop, volume, now});
    std::erase_if(_playing, [&](const Playing& p) { return p.source == &source; });
    // A clip without samples ends the moment it starts, so IsPlaying is false at once unless it
    // loops.
    const double end = loop ? std::numeric_limits<double>::infinity() : now + clip.Duration();
    _playing.push_back({&source, end});
}

void HeadlessAudioOutput::Stop(const AudioSource& source) {
    // Asked before the entry is erased, so stopping a silent or already finished source is not
    // counted.
    const bool wasPlaying = IsPlaying(source);
    std::erase_if(_playing, [&](const Playing& p) { return p.source == &source; });
    if (wasPlaying) ++_stops;
}

bool HeadlessAudioOutput::IsPlaying(const AudioSource& source) const {
    const double now = Now();
    return std::any_of(_playing.begin(), _playing.end(),
                       [&](const Playing& p) { return p.source == &source && now < p.endTime; });
}

int HeadlessAudioOutput::CountOf(const std::string& id) const {
    return int(std::count_if(_history.begin(), _history.end(),
                             [&](const Played& p) { return p.clipId == id; }));
}

void HeadlessAudioOutput::Clear() {
    _history.clear();
    _playing.clear();
    _stops = 0;
}

}  // namespace brimble::platform
