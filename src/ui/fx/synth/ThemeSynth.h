#pragma once

#include <memory>

#include "engine/audio/SoundBank.h"

namespace brimble::ui::synth {

/// The theme of play: a cheerful 32 s tune whose end runs seamlessly into its start.
std::unique_ptr<engine::SoundMaker> MainTheme();
/// The lobby's theme: a slower, lighter 38 s tune that loops as seamlessly.
std::unique_ptr<engine::SoundMaker> MenuTheme();

}  // namespace brimble::ui::synth
