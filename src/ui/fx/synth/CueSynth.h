#pragma once

#include <cstdint>
#include <vector>

// The small cues that answer the player: the win's stars and count, the drop button's reload,
// a drop on the pavement, the boost and the turn, a zombie, the last droppings.
namespace brimble::ui::synth {

/// The chime of the win's star `index` (0..2; others are clamped), each a step higher.
std::vector<std::int16_t> Star(int index);
/// A tiny bright tick, for a counter going up.
std::vector<std::int16_t> Tick();
/// A dull knock: the drop button was pressed while the bird reloads.
std::vector<std::int16_t> NotReady();
/// A small double click: the bird has reloaded.
std::vector<std::int16_t> Reloaded();
/// A soft wet splat: a drop landed on the pavement.
std::vector<std::int16_t> Splat();
/// A rush of air: the boost.
std::vector<std::int16_t> Whoosh();
/// A quick rising and falling glide: the bird turns.
std::vector<std::int16_t> Swoop();
/// A wobbling groan: someone turned into a zombie.
std::vector<std::int16_t> Zombie();
/// Two soft beeps: few droppings are left.
std::vector<std::int16_t> Warning();

}  // namespace brimble::ui::synth
