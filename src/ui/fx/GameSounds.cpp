#include "ui/fx/GameSounds.h"

#include <string>

#include "ui/fx/SoundIds.h"
#include "ui/fx/synth/CueSynth.h"
#include "ui/fx/synth/EffectSynth.h"
#include "ui/fx/synth/ThemeSynth.h"

namespace brimble::ui {

namespace {

engine::SoundBank MakeBank() {
    namespace id = sound_ids;
    engine::SoundBank bank;
    for (int i = 0; i < int(id::Shots.size()); ++i)
        bank.Add(std::string(id::Shots[std::size_t(i)]), [i] { return synth::Shot(i); });
    bank.AddInPieces(std::string(id::MainTheme), synth::MainThemeMaker);
    bank.AddInPieces(std::string(id::MenuTheme), synth::MenuThemeMaker);
    bank.Add(std::string(id::Click), synth::Click);
    bank.Add(std::string(id::Hit), synth::Hit);
    bank.Add(std::string(id::Coin), synth::Coin);
    for (int i = 0; i < int(id::Combos.size()); ++i)
        bank.Add(std::string(id::Combos[std::size_t(i)]), [i] { return synth::Combo(i); });
    bank.Add(std::string(id::Penalty), synth::Penalty);
    bank.Add(std::string(id::SwatHit), synth::SwatHit);
    bank.AddInPieces(std::string(id::WinSting), synth::WinStingMaker);
    bank.Add(std::string(id::LoseSting), synth::LoseSting);
    for (int i = 0; i < int(id::Stars.size()); ++i)
        bank.Add(std::string(id::Stars[std::size_t(i)]), [i] { return synth::Star(i); });
    bank.Add(std::string(id::Tick), synth::Tick);
    bank.Add(std::string(id::NotReady), synth::NotReady);
    bank.Add(std::string(id::Reloaded), synth::Reloaded);
    bank.Add(std::string(id::Splat), synth::Splat);
    bank.Add(std::string(id::Whoosh), synth::Whoosh);
    bank.Add(std::string(id::Swoop), synth::Swoop);
    bank.Add(std::string(id::Zombie), synth::Zombie);
    bank.Add(std::string(id::Warning), synth::Warning);
    return bank;
}

}  // namespace

const engine::SoundBank& GameSounds::Bank() {
    // Recipes only, built once: nothing in it changes or plays.
    static const engine::SoundBank bank = MakeBank();
    return bank;
}

}  // namespace brimble::ui
