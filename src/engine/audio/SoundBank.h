#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace brimble::engine {

/// Makes one sound's samples (mono 16-bit at `AudioClip::kSampleRate`) a piece at a time, so
/// that a dear sound can be spread over several frames.
class SoundMaker {
  public:
    virtual ~SoundMaker() = default;
    /// Makes the next piece; true once the sound is complete (and from then on).
    virtual bool Step() = 0;
    /// The complete samples (Step has returned true); the maker is spent.
    virtual std::vector<std::int16_t> Take() = 0;
};

/// The sounds a game has, by id, each with what makes it. The game fills one and hands it to
/// the audio output, which loads a sound's clip file or makes it when it is first played: the
/// output knows no sound of its own. An id is a file name in the clip folder, never a path.
class SoundBank {
  public:
    using Recipe = std::function<std::vector<std::int16_t>()>;
    using PieceRecipe = std::function<std::unique_ptr<SoundMaker>()>;

    /// A sound made at once. A second sound with the same id replaces the first.
    void Add(std::string id, Recipe make);
    /// A sound made a piece at a time.
    void AddInPieces(std::string id, PieceRecipe make);

    bool Knows(std::string_view id) const;
    /// Every id, in the order they were added.
    const std::vector<std::string>& Ids() const { return _ids; }
    /// A maker of the sound `id`; null for an unknown id.
    std::unique_ptr<SoundMaker> Maker(std::string_view id) const;
    /// The clip `id` made whole; an unknown id gives a clip with the id and no samples.
    AudioClip Make(std::string_view id) const;

  private:
    std::vector<std::string> _ids;
    std::vector<PieceRecipe> _recipes;
};

}  // namespace brimble::engine
