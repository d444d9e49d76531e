/*
 * Builds the table that pairs each sound id with the function that synthesises it. MakeBank
 * registers the functions without calling them, and Bank hands out the one shared result.
 */
#include "ui/fx/GameSounds.h"

#include <string>

#include "ui/fx/SoundIds.h"
#include "ui/fx/synth/CueSynth.h"
#include "ui/fx/synth/EffectSynth.h"
#include "ui/fx/synth/ThemeSynth.h"

namespace brimble::ui {

namespace {

// A new sound needs an entry here as well as its id. Numbered sounds are added in loops, where the
// position in the id array is also the number given to the synth function.
engine::SoundBank MakeBank() {
    namespace id = sound_ids;
    engine::SoundBank bank;
    // `i` is captured by copy, so each recipe keeps its own number after the loop ends: the id at
    // position 2 gets synth::Shot(2).
    for (int i = 0; i < int(id::Shots.size()); ++i)
        bank.AddInPieces(std::string(id::Shots[std::size_t(i)]), [i] { return synth::Shot(i); });
    bank.AddInPieces(std::string(id::MainTheme), synth::MainTheme);
    bank.AddInPieces(std::string(id::MenuTheme), synth::MenuTheme);
    bank.AddInPieces(std::string(id::Click), synth::Click);
    bank.AddInPieces(std::string(id::Hit), synth::Hit);
    bank.AddInPieces(std::string(id::Coin), synth::Coin);
    for (int i = 0; i < int(id::Combos.size()); ++i)
        bank.AddInPieces(std::string(id::Combos[std::size_t(i)]), [i] { return synth::Combo(i); });
    bank.AddInPieces(std::string(id::Penalty), synth::Penalty);
    bank.AddInPieces(std::string(id::SwatHit), synth::SwatHit);
    bank.AddInPieces(std::string(id::WinSting), synth::WinSting);
    bank.AddInPieces(std::string(id::LoseSting), synth::LoseSting);
    for (int i = 0; i < int(id::Stars.size()); ++i)
        bank.AddInPieces(std::string(id::Stars[std::size_t(i)]), [i] { return synth::Star(i); });
    bank.AddInPieces(std::string(id::Tick), synth::Tick);
    bank.AddInPieces(std::string(id::NotReady), synth::NotReady);
    bank.AddInPieces(std::string(id::Reloaded), synth::Reloaded);
    bank.AddInPieces(std::string(id::Splat), synth::Splat);
    bank.AddInPieces(std::string(id::Whoosh), synth::Whoosh);
    bank.AddInPieces(std::string(id::Swoop), synth::Swoop);
    bank.AddInPieces(std::string(id::Zombie), synth::Zombie);
    bank.AddInPieces(std::string(id::Warning), synth::Warning);
    return bank;
}

}  // namespace

// The bank is made on the first call, and the returned reference stays valid until the program
// shuts down.
const engine::SoundBank& GameSounds::Bank() {
    // Recipes only, built once: nothing in it changes or plays.
    static const engine::SoundBank bank = MakeBank();
    return bank;
}

}  // namespace brimble::ui
