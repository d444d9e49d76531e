#include "ui/fx/GameSounds.h"

#include <string>

#include "ui/fx/SoundIds.h"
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
    bank.Add(std::string(id::Click), synth::Click);
    bank.Add(std::string(id::Hit), synth::Hit);
    bank.Add(std::string(id::Coin), synth::Coin);
    for (int i = 0; i < int(id::Combos.size()); ++i)
        bank.Add(std::string(id::Combos[std::size_t(i)]), [i] { return synth::Combo(i); });
    bank.Add(std::string(id::Penalty), synth::Penalty);
    bank.Add(std::string(id::SwatHit), synth::SwatHit);
    bank.AddInPieces(std::string(id::WinSting), synth::WinStingMaker);
    bank.Add(std::string(id::LoseSting), synth::LoseSting);
    return bank;
}

}  // namespace

const engine::SoundBank& GameSounds::Bank() {
    // Recipes only, built once: nothing in it changes or plays.
    static const engine::SoundBank bank = MakeBank();
    return bank;
}

}  // namespace brimble::ui
