#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/services/AdvertService.h"

namespace brimble::engine {

/// How the headless advert network answers a show request (`--ads` of brimble-sim).
enum class AdvertPolicy { Finished, Skipped, Failed, Unavailable };

/// What the advert network has on screen, for the window to draw.
struct AdvertShowing {
    std::string placement;
    /// Seconds of game time until the countdown ends (0 once it has).
    double secondsLeft = 0.0;
};

/// The local advert network: one per engine, created on first use (the launch creates it with
/// the engine to set its policy). It serves the placements
/// "rewardedVideo" and "video". Each placement's advert is loaded `kLoadSeconds` of game time
/// after the engine started, and again that long after each show. While one advert is on screen
/// the network shows no other. Outcomes arrive on the main loop through `Engine::Post`, so they
/// are dropped with the engine.
///
/// Headless (the default) the policy decides the outcome `kPolicyShowSeconds` after the show.
/// Interactive (the window) the advert stays up with a countdown of `kCountdownSeconds`: the
/// player's `Close` before its end is Skipped, the end of the countdown is Finished.
class LocalAdvertNetwork : public AdvertService, public EngineSystem {
  public:
    static constexpr std::string_view kPlacements[] = {"rewardedVideo", "video"};
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kPolicyShowSeconds = 0.5;
    static constexpr double kCountdownSeconds = 5.0;

    explicit LocalAdvertNetwork(Engine& engine);

    /// The current engine's network.
    static LocalAdvertNetwork& Instance();

    /// This network's settings, read at each request; the launch sets them as it starts the
    /// engine. A new network answers Finished and is not interactive.
    void SetPolicy(AdvertPolicy policy) { _policy = policy; }
    AdvertPolicy Policy() const { return _policy; }
    /// "finished", "skipped", "failed" or "unavailable"; nothing for any other text.
    static std::optional<AdvertPolicy> ParsePolicy(std::string_view text);
    /// True in the window: the player (or the countdown) decides instead of the policy.
    void SetInteractive(bool interactive) { _interactive = interactive; }
    bool Interactive() const { return _interactive; }

    bool IsReady(std::string_view placement) const override;
    /// A placement that is not ready (or unknown) reports Failed on the next task phase.
    void Show(std::string_view placement, OutcomeCallback onOutcome) override;

    /// The advert on screen, if any.
    std::optional<AdvertShowing> Showing() const;
    /// The player closes the advert on screen: Skipped while the countdown runs, else
    /// Finished. The outcome arrives on the next task phase; nothing is on screen: no-op.
    void Close();

  private:
    struct OnScreen {
        std::uint64_t id = 0;
        std::size_t placement = 0;
        double endsAt = 0.0;
        OutcomeCallback onOutcome;
    };
    std::optional<std::size_t> SlotOf(std::string_view placement) const;
    void End(std::uint64_t showId, AdvertOutcome outcome);

    Engine& _engine;
    std::array<double, std::size(kPlacements)> _readyAt{};
    std::optional<OnScreen> _show;
    std::uint64_t _lastShowId = 0;
    AdvertPolicy _policy = AdvertPolicy::Finished;
    bool _interactive = false;
};

}  // namespace brimble::engine
