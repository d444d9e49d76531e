/*
 * Playback is simulated by bookkeeping against the engine's game time. Both ways of starting a
 * clip go through Record, which feeds the history and the per-clip counts, but only Play also
 * notes an end time, so a one-shot never makes its source count as playing. Entries are not
 * removed as time passes: IsPlaying compares their end with the clock, and an ended one stays
 * until its source plays or stops again, or until Clear.
 */
#include "backends/headless/HeadlessAudioOutput.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace brimble::engine {

namespace {
// With no current engine the clock stands at 0.
double Now() {
    const Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GameTime() : 0.0;
}
}  // namespace

void HeadlessAudioOutput::PlayOneShot(const AudioSource& source, const AudioClip& clip,
                                      float volume, float pan) {
    Record({clip.Id(), &source, true, false, volume, Now(), pan});
}

void HeadlessAudioOutput::Play(const AudioSource& source, const AudioClip& clip, bool loop,
                               float volume) {
    const double now = Now();
    Record({clip.Id(), &source, false, loop, volume, now});
    // Dropping the source's earlier entry keeps one per source, so a replaced clip cannot answer
    // for the new one.
    std::erase_if(_playing, [&](const Playing& p) { return p.source == &source; });
    // A 1.5 s clip started at 2.0 ends at 3.5, and at exactly 3.5 it no longer plays.
    const double end = loop ? std::numeric_limits<double>::infinity() : now + clip.Duration();
    _playing.push_back({&source, end});
}

void HeadlessAudioOutput::Stop(const AudioSource& source) {
    // Asked before the erase, which would make the answer false; a clip that already ran out is
    // not counted as stopped.
    const bool wasPlaying = IsPlaying(source);
    std::erase_if(_playing, [&](const Playing& p) { return p.source == &source; });
    if (wasPlaying) ++_stops;
}

bool HeadlessAudioOutput::IsPlaying(const AudioSource& source) const {
    const double now = Now();
    return std::any_of(_playing.begin(), _playing.end(),
                       [&](const Playing& p) { return p.source == &source && now < p.endTime; });
}

void HeadlessAudioOutput::Record(Played played) {
    auto it = std::find_if(_counts.begin(), _counts.end(),
                           [&](const Count& c) { return c.clipId == played.clipId; });
    if (it == _counts.end())
        _counts.push_back({played.clipId, 1});
    else
        ++it->count;
    // Moved last, because the counting above still reads the clip id.
    _history.Push(std::move(played));
}

int HeadlessAudioOutput::CountOf(const std::string& id) const {
    auto it = std::find_if(_counts.begin(), _counts.end(),
                           [&](const Count& c) { return c.clipId == id; });
    return it == _counts.end() ? 0 : it->count;
}

void HeadlessAudioOutput::Clear() {
    _history.Clear();
    _counts.clear();
    _playing.clear();
    _stops = 0;
}

}  // namespace brimble::engine
