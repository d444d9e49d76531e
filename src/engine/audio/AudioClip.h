#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace brimble::engine {

/// A sound: an id (the sound's name, such as "shot_0" or "main_theme") and, once the window's
/// synthesiser has made it, its samples (mono, 16-bit, 44100 Hz). Copies share the samples.
/// Headless, clips usually carry only the id.
class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    explicit AudioClip(std::string id) : _id(std::move(id)) {}
    AudioClip(std::string id, std::vector<std::int16_t> samples);

    const std::string& Id() const { return _id; }
    /// The samples; empty when none were made.
    const std::vector<std::int16_t>& Samples() const;
    void SetSamples(std::vector<std::int16_t> samples);
    bool HasSamples() const { return _samples && !_samples->empty(); }
    /// Length in seconds (0 without samples).
    double Duration() const;

  private:
    std::string _id;
    std::shared_ptr<const std::vector<std::int16_t>> _samples;
};

}  // namespace brimble::engine
