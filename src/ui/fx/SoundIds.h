/*
 * Holds the one spelling of each sound id, shared by the code that registers a sound and the code
 * that plays it. The single names serve direct use, and the arrays group the numbered ones for
 * choosing by index. Changing a text here also changes the clip file name it stands for.
 */
#pragma once

#include <array>
#include <string_view>

namespace brimble::ui::sound_ids {

// The game's sounds by id: the names of their clip files, and what the audio output is asked
// to play. GameSounds says what makes each one.
inline constexpr std::string_view Shot0 = "shot_0";
inline constexpr std::string_view Shot1 = "shot_1";
inline constexpr std::string_view Shot2 = "shot_2";
inline constexpr std::string_view MainTheme = "main_theme";
inline constexpr std::string_view MenuTheme = "menu_theme";
inline constexpr std::string_view Click = "ui_click";
inline constexpr std::string_view Hit = "hit";
inline constexpr std::string_view Coin = "coin";
inline constexpr std::string_view Combo0 = "combo_0";
inline constexpr std::string_view Combo1 = "combo_1";
inline constexpr std::string_view Combo2 = "combo_2";
inline constexpr std::string_view Combo3 = "combo_3";
inline constexpr std::string_view Penalty = "penalty";
inline constexpr std::string_view SwatHit = "swat_hit";
inline constexpr std::string_view WinSting = "win_sting";
inline constexpr std::string_view LoseSting = "lose_sting";
inline constexpr std::string_view Star0 = "star_0";
inline constexpr std::string_view Star1 = "star_1";
inline constexpr std::string_view Star2 = "star_2";
inline constexpr std::string_view Tick = "tick";
inline constexpr std::string_view NotReady = "not_ready";
inline constexpr std::string_view Reloaded = "reloaded";
inline constexpr std::string_view Splat = "splat";
inline constexpr std::string_view Whoosh = "whoosh";
inline constexpr std::string_view Swoop = "swoop";
inline constexpr std::string_view Zombie = "zombie";
inline constexpr std::string_view Warning = "warning";

// Order matters: GameSounds passes each position to synth::Shot, so swapping two entries would
// give both ids the other's sound.
inline constexpr std::array<std::string_view, 3> Shots = {Shot0, Shot1, Shot2};
// Indexed from 0 like the shots: position 3 is "combo_3", made by synth::Combo(3).
inline constexpr std::array<std::string_view, 4> Combos = {Combo0, Combo1, Combo2, Combo3};
// The same pairing with synth::Star; a longer array is picked up by the loop in GameSounds by
// itself.
inline constexpr std::array<std::string_view, 3> Stars = {Star0, Star1, Star2};

}  // namespace brimble::ui::sound_ids
