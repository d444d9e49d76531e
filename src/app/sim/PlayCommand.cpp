/*
 * Plays the game frame by frame with the bot and writes its attempts out as JSON lines. Within a
 * frame the order matters: the game steps, the recorder observes the result, finished attempts are
 * counted and printed, and only then does the bot act, for the next step to pick up. Reaching a
 * limit merely asks the bot to stop, so the loop runs on until the bot is ready to quit or the
 * game is stuck.
 */
#include "app/sim/PlayCommand.h"

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/sim/AttemptRecorder.h"
#include "app/sim/Bot.h"
#include "app/sim/HeadlessGame.h"
#include "engine/core/DataFolderLock.h"
#include "engine/core/Log.h"

namespace brimble::sim {

namespace {

/// A fresh data folder for one launch from a clean state, removed afterwards.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brimble-sim-XXXXXX").string();
        // mkdtemp fills in the X's in place, so the pattern names a real folder only on success.
        // On failure the path stays empty, which Run tests for.
        if (::mkdtemp(pattern.data()) != nullptr) _path = pattern;
    }
    ~ScratchDir() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }

  private:
    std::filesystem::path _path;
};

void Print(std::FILE* out, const AttemptReport& report) {
    const std::string line = report.ToJsonLine() + "\n";
    std::fputs(line.c_str(), out);
    std::fflush(out);
}

}  // namespace

int PlayCommand::Run(const PlayOptions& options, std::FILE* out) {
    // Declared before the lock and the game so that it is destroyed after both; the folder must
    // outlast them.
    std::optional<ScratchDir> scratch;
    std::filesystem::path dataDir = options.dataDir;
    if (dataDir.empty()) {
        scratch.emplace();
        dataDir = scratch->Path();
        if (dataDir.empty()) {
            engine::Log::Error("brimble-sim: cannot make a data folder under " +
                               std::filesystem::temp_directory_path().string());
            return 1;
        }
    }

    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    const engine::DataFolderLock lock(dataDir);
    if (!lock.Owned()) {
        engine::Log::Error("brimble-sim: " + lock.Problem());
        return 1;
    }

    HeadlessGame game({dataDir, options.seed, options.ads, options.startLevel});
    Bot bot(game, {options.ads, options.rate, options.seed, options.player});
    AttemptRecorder recorder;
    int wins = 0;
    int attempts = 0;
    int failsInARow = 0;
    int status = 0;
    for (;;) {
        game.Step();
        const gameplay::GameController& controller = *game.Scene().gameController;
        recorder.Observe(controller, *game.Scene().uiManager, bot.Drops(), game.GameTime());
        if (std::optional<AttemptReport> ended = recorder.TakeEnded()) {
            ++attempts;
            failsInARow = ended->won ? 0 : failsInARow + 1;
            wins += ended->won ? 1 : 0;
            // A maxAttempts of 0 sets no limit, leaving only the wins to end the run.
            if (wins >= options.levels ||
                (options.maxAttempts > 0 && attempts >= options.maxAttempts))
                bot.StopAtNextResult();
            if (failsInARow >= MaxFailsInARow) {
                engine::Log::Error("brimble-sim: level " + std::to_string(ended->level) +
                                   " failed " + std::to_string(failsInARow) +
                                   " times in a row; giving up");
                bot.StopAtNextResult();
                status = 1;
            }
        }
        if (std::optional<AttemptReport> done = recorder.TakeCompleted()) Print(out, *done);
        // A stuck game may never reach another result, so this leaves the loop at once instead of
        // asking the bot to stop.
        if (std::optional<AttemptReport> stuck = recorder.TakeStuck(controller, game.GameTime())) {
            engine::Log::Error("brimble-sim: the game made no progress for " +
                               std::to_string(int(AttemptRecorder::StuckSeconds)) +
                               " game seconds; closing it");
            Print(out, *stuck);
            status = 1;
            break;
        }
        if (bot.ReadyToQuit()) break;
        bot.Act();
    }
    if (std::optional<AttemptReport> last = recorder.Finish()) Print(out, *last);
    if (options.continues > 0) {
        std::fprintf(out, "{\"continues\":%d}\n", bot.Continues());
        std::fflush(out);
    }
    game.Close();
    return status;
}

}  // namespace brimble::sim
