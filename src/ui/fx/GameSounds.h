#pragma once

#include "engine/audio/SoundBank.h"

namespace brimble::ui {

/// Every sound of the game by its id (`sound_ids`), with the recipe that synthesises it: what
/// the launch hands the audio output, and what the build writes into the clip folder.
class GameSounds {
  public:
    static const engine::SoundBank& Bank();
};

}  // namespace brimble::ui
