/*
 * Turns the command line into a SimOptions, or into a one-line reason why it can't. The first
 * argument picks the command, and with it a table of option specs; each later option name is
 * looked up there and handed the argument after it, which the spec checks and stores. Parsing
 * stops at the first error. Rules that involve more than one option are checked after the loop, so
 * options may come in any order.
 */
#include "app/sim/SimOptions.h"

#include <charconv>
#include <functional>
#include <vector>

#include "data/ConfigProvider.h"

namespace brimble::sim {

namespace {

// Upper bounds, themselves allowed, that ParseInt also quotes in its messages. The help text
// states the limit on continues as 1-10 by hand, so the two must change together.
constexpr int kMaxLevels = 100000;
constexpr int kMaxRuns = 100000;
constexpr int kMaxContinues = 10;
constexpr int kMaxWorkers = 1024;

// Defaults and ranges are written out here as plain text; they have to be kept in step with the
// member initialisers in SimOptions.h and the limits above.
constexpr std::string_view kUsage =
    R"(Usage: brimble-sim play --data-dir DIR [OPTION]...
  or:  brimble-sim balance [--runs R] [--seed S] [--out DIR] [--player human|perfect|both]
                           [--workers N] [--continues C]
  or:  brimble-sim bench [--repetitions N] [--seed S] [--work-dir DIR] [--out FILE] [--no-window]
  or:  brimble-sim attempt --level L [--seed S] [--data-dir DIR] [--player P] [--continues N]
  or:  brimble-sim --help | --version
The game headless, played by a bot through the on-screen buttons, as fast as the CPU allows:
for tests, the level-balance report and the benchmarks. Log lines go to standard error.

Commands:
  play               One launch of the game with its files in DIR (prefs.sqlite,
                     remote-settings.json, analytics/). The bot plays until N levels are won,
                     then the game closes as when a player quits. One JSON line per level
                     attempt on standard output, as
                     {"level":1,"result":"won","reason":"None","hits":5,"reward":85,
                     "coins":185,"drops":7,"time":21.4}
  balance            Every level from a clean state R times (default 50) for each player, N
                     games at once; writes DIR/balance.md and DIR/balance.svg (default DIR:
                     the current folder).
  bench              The benchmark figures, each measured against its floor, as a Markdown
                     table. The window figures need the build's brimble-bench-window beside
                     the program; --no-window measures the headless ones only.
  attempt            (a balance worker) One attempt at level L from a clean state, without
                     adverts; prints its line. Without --data-dir a fresh folder is used and
                     removed. --player as for play; with --continues N (1-10) a failed level
                     is continued through an advert, and restarted when its continue is
                     spent, until it is won or N continues are used; then {"continues":N}
                     is printed last.

Options of play:
  --data-dir DIR     the folder of the game's files (required)
  --levels N         how many levels to win (default 1)
  --seed S           the game's random seed (default 1); the same seed plays the same game
  --player P         who plays: perfect (the bot, default) or human (the human-like model of
                     docs/balance.md)
  --ads P            how every advert ends: finished, skipped, failed or unavailable
                     (default finished)
  --rate A           the bot's answer on the rate screen: rate or close (default close)
  --start-level L    (for balance runs) store "LevelNumber" L (1-50) before the launch

Options of balance:
  --runs R           runs a level and player (default 50)
  --seed S           the first of the runs' seeds (default 1)
  --out DIR          where the report goes (default: the current folder)
  --player P         human, perfect or both (default both: the human-like player, whose
                     curve heads the report, and the perfect bot)
  --workers N        games at once (default one per core)
  --continues C      after a failed first attempt a run continues through adverts,
                     restarting when a continue is spent, until it wins or has used C
                     continues (default 2; 0: first attempts only)

Exit status:
  0 when it ran, 1 when the game failed (stuck, broken content), 2 for a bad command line.
)";

/// One option of a command: its name and what to do with its value.
struct OptionSpec {
    std::string_view name;
    // Checks the value and stores it in the options. An empty string means success; anything else
    // is the error shown to the user.
    std::function<std::string(std::string_view value, SimOptions& options)> apply;
};

// Succeeds only when the whole text is a number. from_chars skips no spaces and takes no plus
// sign, and reports a number too large for T as an error; the test against `end` refuses trailing
// characters, so "12x" fails instead of giving 12.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Both bounds are allowed. On failure `out` keeps its old value and the message names the range:
// for --runs 0 it reads "--runs wants a whole number from 1 to 100000, not '0'".
std::string ParseInt(std::string_view name, std::string_view text, int min, int max, int& out) {
    std::optional<int> value = ParseNumber<int>(text);
    if (!value || *value < min || *value > max)
        return std::string(name) + " wants a whole number from " + std::to_string(min) + " to " +
               std::to_string(max) + ", not '" + std::string(text) + "'";
    out = *value;
    return {};
}

// The whole 64-bit range is valid, so there is no range to check. A minus sign is refused because
// the type parsed is unsigned.
std::string ParseSeed(std::string_view text, std::uint64_t& out) {
    std::optional<std::uint64_t> value = ParseNumber<std::uint64_t>(text);
    if (!value) return "--seed wants a whole number from 0, not '" + std::string(text) + "'";
    out = *value;
    return {};
}

// Refuses an empty value because an empty path stands for "not given" in the options. Whether the
// folder exists is not looked at here.
std::string ParseDir(std::string_view name, std::string_view text, std::filesystem::path& out) {
    if (text.empty()) return std::string(name) + " wants a folder";
    out = std::filesystem::path(std::string(text));
    return {};
}

std::string ParsePlayer(std::string_view text, PlayerKind& out) {
    std::optional<PlayerKind> player = ParsePlayerKind(text);
    if (!player) return "--player wants human or perfect, not '" + std::string(text) + "'";
    out = *player;
    return {};
}

// Shared by play and attempt, which both keep the player in `play`. Balance needs a spec of its
// own, since it also takes "both" and stores a list.
OptionSpec PlayerSpec() {
    return {"--player",
            [](std::string_view v, SimOptions& o) { return ParsePlayer(v, o.play.player); }};
}

// The specs capture nothing: each callback works only on the value and the options it is handed,
// and the names are literals that outlive the table.
std::vector<OptionSpec> PlaySpecs() {
    return {
        PlayerSpec(),
        {"--data-dir", [](std::string_view v,
                          SimOptions& o) { return ParseDir("--data-dir", v, o.play.dataDir); }},
        {"--levels",
         [](std::string_view v, SimOptions& o) {
             return ParseInt("--levels", v, 1, kMaxLevels, o.play.levels);
         }},
        {"--seed", [](std::string_view v, SimOptions& o) { return ParseSeed(v, o.play.seed); }},
        {"--ads",
         [](std::string_view v, SimOptions& o) -> std::string {
             std::optional<engine::AdvertPolicy> policy =
                 engine::LocalAdvertNetwork::ParsePolicy(v);
             if (!policy)
                 return "--ads wants finished, skipped, failed or unavailable, not '" +
                        std::string(v) + "'";
             o.play.ads = *policy;
             return {};
         }},
        {"--rate",
         [](std::string_view v, SimOptions& o) -> std::string {
             if (v == "rate")
                 o.play.rate = RateAnswer::Rate;
             else if (v == "close")
                 o.play.rate = RateAnswer::Close;
             else
                 return "--rate wants rate or close, not '" + std::string(v) + "'";
             return {};
         }},
        {"--start-level",
         [](std::string_view v, SimOptions& o) {
             // ParseInt writes to a plain int while startLevel is an optional, so the number
             // passes through a local. It is stored only on success, so startLevel holds a value
             // only when a valid level was given.
             int level = 0;
             std::string error =
                 ParseInt("--start-level", v, data::ConfigProvider::DefaultLevelNumber,
                          data::ConfigProvider::MaxLevelNumber, level);
             if (error.empty()) o.play.startLevel = level;
             return error;
         }},
    };
}

// An attempt is parsed into the same PlayOptions as play, with --level filling startLevel. Options
// such as --ads and --rate are left out, so giving them to attempt is an unknown-option error.
std::vector<OptionSpec> AttemptSpecs() {
    return {
        {"--level",
         [](std::string_view v, SimOptions& o) {
             int level = 0;
             std::string error = ParseInt("--level", v, data::ConfigProvider::DefaultLevelNumber,
                                          data::ConfigProvider::MaxLevelNumber, level);
             if (error.empty()) o.play.startLevel = level;
             return error;
         }},
        {"--seed", [](std::string_view v, SimOptions& o) { return ParseSeed(v, o.play.seed); }},
        {"--data-dir", [](std::string_view v,
                          SimOptions& o) { return ParseDir("--data-dir", v, o.play.dataDir); }},
        PlayerSpec(),
        {"--continues",
         [](std::string_view v, SimOptions& o) {
             // Starts from 1, unlike the balance option of the same name: here no continues is the
             // default, had by leaving the option out.
             return ParseInt("--continues", v, 1, kMaxContinues, o.play.continues);
         }},
    };
}

std::vector<OptionSpec> BalanceSpecs() {
    return {
        {"--runs",
         [](std::string_view v, SimOptions& o) {
             return ParseInt("--runs", v, 1, kMaxRuns, o.balance.runs);
         }},
        {"--seed", [](std::string_view v, SimOptions& o) { return ParseSeed(v, o.balance.seed); }},
        {"--out",
         [](std::string_view v, SimOptions& o) { return ParseDir("--out", v, o.balance.outDir); }},
        {"--player",
         [](std::string_view v, SimOptions& o) -> std::string {
             if (v == "both") {
                 // The order matters: the first player's curve is the report's summary.
                 o.balance.players = {PlayerKind::Human, PlayerKind::Perfect};
                 return {};
             }
             std::optional<PlayerKind> player = ParsePlayerKind(v);
             if (!player)
                 return "--player wants human, perfect or both, not '" + std::string(v) + "'";
             // Replaces the default pair rather than adding to it, so a repeated --player leaves
             // just the last one.
             o.balance.players = {*player};
             return {};
         }},
        {"--workers",
         [](std::string_view v, SimOptions& o) {
             // Zero, the default meaning one game per core, is not accepted as a value; leaving
             // the option out selects it.
             return ParseInt("--workers", v, 1, kMaxWorkers, o.balance.workers);
         }},
        {"--continues",
         [](std::string_view v, SimOptions& o) {
             // Zero is allowed because the default is 2, so a run of first attempts only has to be
             // asked for.
             return ParseInt("--continues", v, 0, kMaxContinues, o.balance.continues);
         }},
    };
}

ParseResult Fail(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

std::string_view UsageText() {
    return kUsage;
}

// Expects the arguments without the program name. Success gives options and an empty error;
// failure gives no options and a message.
ParseResult ParseSimOptions(std::span<const std::string_view> args) {
    SimOptions options;
    if (args.empty()) return Fail("no command given (play, balance, bench)");
    const std::string_view command = args[0];
    // The options still hold their defaults, and the default command is Help, so nothing needs
    // setting. Further arguments are not looked at.
    if (command == "--help" || command == "-h" || command == "help") return {options, {}};
    if (command == "--version") {
        options.command = SimCommand::Version;
        return {options, {}};
    }

    std::vector<OptionSpec> specs;
    if (command == "play") {
        options.command = SimCommand::Play;
        specs = PlaySpecs();
    } else if (command == "attempt") {
        options.command = SimCommand::Attempt;
        specs = AttemptSpecs();
        // One attempt, nothing offered: the level's own difficulty, not the adverts'.
        options.play.maxAttempts = 1;
        // Set before the options are read; --continues replaces both this and maxAttempts once the
        // loop is done.
        options.play.ads = engine::AdvertPolicy::Unavailable;
    } else if (command == "balance") {
        options.command = SimCommand::Balance;
        specs = BalanceSpecs();
    } else {
        return Fail("unknown command '" + std::string(command) + "' (play, balance, bench)");
    }

    // Each turn uses up two arguments, the name here and its value through the `++i` below.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Returns fresh options, so whatever was parsed so far is dropped and the command is Help
        // again. This works only where an option name is due: in "--out --help" the second word is
        // taken as the folder.
        if (arg == "--help" || arg == "-h") return {SimOptions{}, {}};
        // Points into `specs`, which must stay unchanged while the loop runs.
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& s : specs)
            if (s.name == arg) spec = &s;
        if (spec == nullptr)
            return Fail("unknown option '" + std::string(arg) + "' for " + std::string(command));
        // Has to come before the `++i` below, which would otherwise read past the end when the
        // last argument is an option name.
        if (i + 1 >= args.size()) return Fail(std::string(arg) + " wants a value");
        // Applying a spec overwrites what was stored, so when an option is repeated the last value
        // wins.
        if (std::string error = spec->apply(args[++i], options); !error.empty())
            return Fail(std::move(error));
    }

    if (options.command == SimCommand::Play && options.play.dataDir.empty())
        return Fail("play wants --data-dir DIR");
    if (options.command == SimCommand::Attempt && !options.play.startLevel)
        return Fail("attempt wants --level L");
    // Only attempt's --continues sets this field; balance keeps its count in its own options, so
    // its command passes by here.
    if (options.play.continues > 0) {
        // Each continue spent leads to a restart, which may be continued again.
        options.play.ads = engine::AdvertPolicy::Finished;
        // With --continues 3 this allows 6 attempts; the limit of 10 continues keeps it to 20 at
        // most.
        options.play.maxAttempts = 2 * options.play.continues;
    }
    return {options, {}};
}

}  // namespace brimble::sim
