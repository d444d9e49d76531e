#pragma once

#include <memory>

#include "engine/audio/SoundBank.h"

// The small cues that answer the player: the win's stars and count, the drop button's reload,
// a drop on the pavement, the boost and the turn, a zombie, the last droppings.
namespace brimble::ui::synth {

/// The chime of the win's star `index` (0..2; others are clamped), each a step higher.
std::unique_ptr<engine::SoundMaker> Star(int index);
/// A tiny bright tick, for a counter going up.
std::unique_ptr<engine::SoundMaker> Tick();
/// A dull knock: the drop button was pressed while the bird reloads.
std::unique_ptr<engine::SoundMaker> NotReady();
/// A small double click: the bird has reloaded.
std::unique_ptr<engine::SoundMaker> Reloaded();
/// A soft wet splat: a drop landed on the pavement.
std::unique_ptr<engine::SoundMaker> Splat();
/// A rush of air: the boost.
std::unique_ptr<engine::SoundMaker> Whoosh();
/// A quick rising and falling glide: the bird turns.
std::unique_ptr<engine::SoundMaker> Swoop();
/// A wobbling groan: someone turned into a zombie.
std::unique_ptr<engine::SoundMaker> Zombie();
/// Two soft beeps: few droppings are left.
std::unique_ptr<engine::SoundMaker> Warning();

}  // namespace brimble::ui::synth
