#pragma once

#include <memory>

#include "engine/audio/SoundBank.h"

// The game's short sounds, each a maker that makes it a run of samples a piece.
namespace brimble::ui::synth {

/// A short wet splot, one per drop: `variant` 0..2 (others wrap).
std::unique_ptr<engine::SoundMaker> Shot(int variant);
/// A short pop for buttons.
std::unique_ptr<engine::SoundMaker> Click();
/// A rubbery bonk: a projectile struck someone.
std::unique_ptr<engine::SoundMaker> Hit();
/// A bright two-note ding.
std::unique_ptr<engine::SoundMaker> Coin();
/// The combo chime of `level` (0..3; others are clamped), each a step higher.
std::unique_ptr<engine::SoundMaker> Combo(int level);
/// A police whistle.
std::unique_ptr<engine::SoundMaker> Penalty();
/// A harsh alarm buzz.
std::unique_ptr<engine::SoundMaker> SwatHit();
/// A short fanfare.
std::unique_ptr<engine::SoundMaker> WinSting();
/// A falling sad-trombone phrase.
std::unique_ptr<engine::SoundMaker> LoseSting();

}  // namespace brimble::ui::synth
