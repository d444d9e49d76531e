#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace brimble::crashsafe {

struct KillTestOptions {
    int kills = 200;
    unsigned seed = 1;
    /// Each writer is killed after a delay drawn from 0 to this many milliseconds.
    int maxDelayMs = 40;
    /// The data folder; a fresh temp folder (removed after a pass) when empty.
    std::filesystem::path dir;
};

/// The parent of the kill test: starts a writer (this program, "writer" mode) that saves the
/// player data in a loop, SIGKILLs it at a random moment, and checks the store after each
/// kill: it opens, passes SQLite's integrity check, and holds exactly one complete save, the
/// last one the writer reported or the one it was making.
class KillRunner {
  public:
    explicit KillRunner(KillTestOptions options);
    /// Runs every kill; prints each failure and a summary. True when every kill was survived.
    bool Run();

  private:
    /// Starts a writer and kills it; `acked` becomes the last generation it reported.
    bool KillOnce(int& acked);
    /// Checks the store after kill number `kill`; `acked` becomes the stored generation.
    bool Check(int kill, int& acked);
    bool Fail(int kill, const std::string& what);

    KillTestOptions _options;
    std::filesystem::path _file;
    std::mt19937 _random;
    int _stored = 0;
    long _saves = 0;
    int _midSave = 0;
    int _atLaunch = 0;
};

}  // namespace brimble::crashsafe
