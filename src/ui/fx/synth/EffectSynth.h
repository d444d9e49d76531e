#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/SoundBank.h"

// The game's short sounds, each made at once but the win fanfare, made a note a piece.
namespace brimble::ui::synth {

/// A short wet splot, one per drop: `variant` 0..2 (others wrap).
std::vector<std::int16_t> Shot(int variant);
/// A short pop for buttons.
std::vector<std::int16_t> Click();
/// A rubbery bonk: a projectile struck someone.
std::vector<std::int16_t> Hit();
/// A bright two-note ding.
std::vector<std::int16_t> Coin();
/// The combo chime of `level` (0..3; others are clamped), each a step higher.
std::vector<std::int16_t> Combo(int level);
/// A police whistle.
std::vector<std::int16_t> Penalty();
/// A harsh alarm buzz.
std::vector<std::int16_t> SwatHit();
/// A short fanfare.
std::unique_ptr<engine::SoundMaker> WinStingMaker();
/// A falling sad-trombone phrase.
std::vector<std::int16_t> LoseSting();

}  // namespace brimble::ui::synth
