#pragma once

#include <memory>

#include "engine/audio/SoundBank.h"

namespace brimble::ui::synth {

/// The main theme: a cheerful 32 s tune whose end runs seamlessly into its start, made a bar
/// a piece.
std::unique_ptr<engine::SoundMaker> MainThemeMaker();

}  // namespace brimble::ui::synth
