#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "ui/fx/SoundIds.h"

namespace brimble::engine {
class AudioSource;
}

namespace brimble::ui {

/// The game's audio: a random drop sound per projectile, a sound for each thing that happens
/// in play (a hit, coins, a combo, a police penalty, a SWAT hit), the stings of a won or lost
/// level and the buttons' click, all only while the player's sound switch is on; and the
/// looping main theme while the music switch is on. The music sits well under the effects and
/// dips under the stings. Sounds of the street are panned by where they happen on screen.
class SoundManager : public engine::Component {
  public:
    /// The theme's volume: effects stand clearly above it.
    static constexpr float MusicVolume = 0.3f;
    /// The theme's share of its volume while a sting plays.
    static constexpr float DuckedMusic = 0.3f;
    /// How long the theme stays down for a sting, and how fast it goes down and comes back.
    static constexpr float DuckSeconds = 1.4f;
    static constexpr float DuckFallSeconds = 0.08f;
    static constexpr float DuckRiseSeconds = 0.6f;
    /// How far to the side a sound at the edge of the view goes (1 would be one speaker only).
    static constexpr float PanWidth = 0.7f;

    /// The clips of what happens; by default the game's own (`GameSounds`).
    struct Effects {
        engine::AudioClip hit = Clip(sound_ids::Hit);
        engine::AudioClip coin = Clip(sound_ids::Coin);
        /// One per combo level, from 0; a level past the last uses the last.
        std::vector<engine::AudioClip> combos = {Clip(sound_ids::Combo0), Clip(sound_ids::Combo1),
                                                 Clip(sound_ids::Combo2), Clip(sound_ids::Combo3)};
        engine::AudioClip penalty = Clip(sound_ids::Penalty);
        engine::AudioClip swatHit = Clip(sound_ids::SwatHit);
        engine::AudioClip winSting = Clip(sound_ids::WinSting);
        engine::AudioClip loseSting = Clip(sound_ids::LoseSting);
        engine::AudioClip click = Clip(sound_ids::Click);
        /// One per star of the win, from the first.
        std::vector<engine::AudioClip> stars = {Clip(sound_ids::Star0), Clip(sound_ids::Star1),
                                                Clip(sound_ids::Star2)};
        engine::AudioClip tick = Clip(sound_ids::Tick);
        engine::AudioClip notReady = Clip(sound_ids::NotReady);
        engine::AudioClip reloaded = Clip(sound_ids::Reloaded);
        engine::AudioClip splat = Clip(sound_ids::Splat);
        engine::AudioClip whoosh = Clip(sound_ids::Whoosh);
        engine::AudioClip swoop = Clip(sound_ids::Swoop);
        engine::AudioClip zombie = Clip(sound_ids::Zombie);
        engine::AudioClip warning = Clip(sound_ids::Warning);
    };
    /// The clip of the game's sound `id`, by id (the output loads or makes its samples).
    static engine::AudioClip Clip(std::string_view id) {
        return engine::AudioClip(std::string(id));
    }

    /// Which tune the music plays: the lobby's, or the one of play.
    enum class Theme { Menu, Play };

    /// `fxAudioSource` plays the drop sounds (`shots`, at least one) and `effects`;
    /// `musicAudioSource` the music (`mainTheme` in play, `menuTheme` in the lobby).
    SoundManager(engine::AudioSource* fxAudioSource, std::vector<engine::AudioClip> shots,
                 engine::AudioSource* musicAudioSource, engine::AudioClip mainTheme,
                 Effects effects, engine::AudioClip menuTheme = Clip(sound_ids::MenuTheme));

    static SoundManager* Instance() { return _instance; }

    /// A drop sound, in the middle.
    void PlayShotFx();
    /// A drop sound, panned by where `at` (a world position) is on screen.
    void PlayShotFx(engine::Vec3 at);
    void PlayHitFx(engine::Vec3 at);
    void PlayCoinFx(engine::Vec3 at);
    /// Coins, in the middle (the interface's own).
    void PlayCoinFx();
    /// The chime of `comboLevel` (from 0): higher for each level.
    void PlayComboFx(engine::Vec3 at, int comboLevel);
    void PlayPenaltyFx(engine::Vec3 at);
    void PlaySwatFx(engine::Vec3 at);
    /// The stings of a won and a lost level; the music dips under them.
    void PlayWinFx();
    void PlayLoseFx();
    void PlayClickFx();
    /// The chime of the win's star `index` (from 0): higher for each star.
    void PlayStarFx(int index);
    /// A counter went up by a step.
    void PlayTickFx();
    /// The drop button was pressed while the bird reloads.
    void PlayNotReadyFx();
    /// The bird can drop again.
    void PlayReloadedFx();
    /// A drop landed on the pavement, at `at`.
    void PlaySplatFx(engine::Vec3 at);
    void PlayWhooshFx();
    void PlaySwoopFx();
    /// Someone turned into a zombie, at `at`.
    void PlayZombieFx(engine::Vec3 at);
    /// Few droppings are left.
    void PlayWarningFx();
    /// Plays the current theme from its start, under the music switch.
    void PlayMusic();
    void StopMusic();
    /// From now on `theme`; music playing changes to it at once.
    void UseTheme(Theme theme);
    Theme CurrentTheme() const { return _theme; }
    /// Silences the music while `held` (an advert plays) without stopping it.
    void HoldMusic(bool held);
    void StopAllSounds();

    /// -1 (left edge of the view) .. 1 (right edge), scaled by `PanWidth`, for a world position.
    static float PanAt(engine::Vec3 at);
    /// The theme's share of `MusicVolume` right now (1, or less under a sting).
    float MusicLevel() const { return _musicLevel; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void PlayShot(float pan);
    void PlayEffect(const engine::AudioClip& clip, float volume, float pan);
    void PlaySting(const engine::AudioClip& clip);
    void ApplyMusicVolume();

    static inline SoundManager* _instance = nullptr;
    engine::AudioSource* _fxAudioSource;
    std::vector<engine::AudioClip> _shots;
    engine::AudioSource* _musicAudioSource;
    engine::AudioClip _mainTheme;
    Effects _effects;
    engine::AudioClip _menuTheme;
    // The game starts in the lobby.
    Theme _theme = Theme::Menu;
    bool _musicHeld = false;
    float _duckLeft = 0.0f;
    float _musicLevel = 1.0f;
};

}  // namespace brimble::ui
