#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace brimble::engine {

/// The game's sounds, made in code (no audio files to ship): mono 16-bit samples at
/// `AudioClip::kSampleRate`. Deterministic: the same id always yields the same samples, and the
/// game's Random is never drawn from.
///   "shot_0" .. "shot_2"  short wet splots, one per drop;
///   "main_theme"          a cheerful 32 s tune whose end runs seamlessly into its start;
///   "ui_click"            a short pop for buttons;
///   "hit"                 a rubbery bonk: a projectile struck someone;
///   "coin"                a bright two-note ding;
///   "combo_0" .. "combo_3" a rising chime, each level higher than the last;
///   "penalty"             a police whistle;
///   "swat_hit"            a harsh alarm buzz;
///   "win_sting"           a short fanfare;
///   "lose_sting"          a falling sad-trombone phrase.
class SoundSynth {
  public:
    /// Every id `Make` knows, in a fixed order.
    static std::span<const std::string_view> Ids();
    /// True when `Make(id)` yields samples.
    static bool Knows(std::string_view id);
    /// The clip `id` with its samples; an unknown id gives a clip with the id and no samples.
    static AudioClip Make(std::string_view id);

    /// Makes the clip `id` a piece at a time (the theme a bar at a time, the win fanfare a
    /// note at a time, the others at once), so that its making can be spread over several
    /// frames: the same samples as `Make`.
    class Maker {
      public:
        struct Pieces;
        explicit Maker(std::string_view id);
        ~Maker();
        Maker(Maker&&) noexcept;
        Maker& operator=(Maker&&) noexcept;
        const std::string& Id() const { return _id; }
        /// Makes the next piece; true once the clip is complete.
        bool Step();
        /// The complete clip (Step has returned true); the maker is spent.
        AudioClip Take();

      private:
        std::string _id;
        std::unique_ptr<Pieces> _pieces;
        AudioClip _done;
        bool _complete = false;
    };

    /// The drop sound `variant` (0..2; others wrap).
    static std::vector<std::int16_t> Shot(int variant);
    static std::vector<std::int16_t> MainTheme();
    static std::vector<std::int16_t> Click();
    static std::vector<std::int16_t> Hit();
    static std::vector<std::int16_t> Coin();
    /// The combo chime of `level` (0..3; others are clamped), each a step higher.
    static std::vector<std::int16_t> Combo(int level);
    static std::vector<std::int16_t> Penalty();
    static std::vector<std::int16_t> SwatHit();
    static std::vector<std::int16_t> WinSting();
    static std::vector<std::int16_t> LoseSting();
};

}  // namespace brimble::engine
