#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/RecentList.h"

namespace brimble::engine {

/// The output without a sound card: it records what would play, with the game time, so tests
/// and the simulator can read it back. A source's own non-looping clip plays for the clip's
/// duration of game time (a clip without samples ends at once); a looping one until stopped.
class HeadlessAudioOutput : public AudioOutput {
  public:
    struct Played {
        std::string clipId;
        const AudioSource* source;
        bool oneShot;
        bool loop;
        float volume;
        double time;       // game time when it started
        float pan = 0.0f;  // one-shots: -1 left .. 1 right
    };

    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                     float pan) override;
    void Play(const AudioSource& source, const AudioClip& clip, bool loop, float volume) override;
    void Stop(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;

    /// What was started, in order (the most recent ones: see RecentList).
    const std::vector<Played>& History() const { return _history.Items(); }
    /// Number of times the clip `id` was started since the last Clear.
    int CountOf(const std::string& id) const;
    /// Number of Stop calls that stopped something.
    int StopCount() const { return _stops; }
    void Clear();

  private:
    void Record(Played played);
    struct Playing {
        const AudioSource* source;
        double endTime;  // infinity while looping
    };
    struct Count {
        std::string clipId;
        int count;
    };
    RecentList<Played> _history;
    std::vector<Count> _counts;  // one per clip id: a handful
    std::vector<Playing> _playing;
    int _stops = 0;
};

}  // namespace brimble::engine
