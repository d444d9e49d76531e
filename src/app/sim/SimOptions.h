#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/PlayerKind.h"
#include "engine/services/LocalAdvertNetwork.h"

namespace brimble::sim {

enum class SimCommand { Help, Version, Play, Attempt, Balance };

/// How the bot answers the rate screen.
enum class RateAnswer { Rate, Close };

/// One launch of the game played by the bot (`play`, and the hidden `attempt`).
struct PlayOptions {
    /// Empty for `attempt` without --data-dir: a fresh folder is made and removed.
    std::filesystem::path dataDir;
    int levels = 1;
    std::uint64_t seed = 1;
    engine::AdvertPolicy ads = engine::AdvertPolicy::Finished;
    RateAnswer rate = RateAnswer::Close;
    /// Stored as "LevelNumber" before launch, so the game starts there.
    std::optional<int> startLevel;
    /// Stop after this many attempts (0: until `levels` are won).
    int maxAttempts = 0;
    PlayerKind player = PlayerKind::Perfect;
    /// (`attempt`) Continue a failed level through an advert up to this many times, restarting
    /// it when a continue is spent, and print {"continues":N} last; 0: one attempt, no adverts.
    int continues = 0;
};

struct BalanceOptions {
    int runs = 50;
    std::uint64_t seed = 1;
    std::filesystem::path outDir = ".";
    /// The players measured, each a table of the report; the first one's curve is the summary.
    std::vector<PlayerKind> players = {PlayerKind::Human, PlayerKind::Perfect};
    /// How many games run at once (0: one per core).
    int workers = 0;
    /// How many continue adverts a run may use after a failed first attempt (0: none).
    int continues = 2;
};

struct SimOptions {
    SimCommand command = SimCommand::Help;
    PlayOptions play;
    BalanceOptions balance;
};

/// The command line, parsed. A bad command line gives no options and a one-line reason.
struct ParseResult {
    std::optional<SimOptions> options;
    std::string error;
};

/// `args` without the program name.
ParseResult ParseSimOptions(std::span<const std::string_view> args);

/// The text of `--help`.
std::string_view UsageText();

}  // namespace brimble::sim
