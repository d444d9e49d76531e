/*
 * Starts this program again as a writer, kills it after a random delay and compares the SQLite
 * file it leaves with the generations it sent through a pipe. Run alternates KillOnce and Check,
 * which share the counter acked: KillOnce raises it to the last generation read from the pipe, and
 * Check moves it to the one the file holds. The data folder is kept between rounds, so each writer
 * goes on from what the one before it left. The first failure ends the run.
 */
#include "KillRunner.h"

#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <thread>
#include <vector>

#include "SaveGeneration.h"
#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"

extern char** environ;

namespace brimble::crashsafe {

namespace {

// Check fails on a stored key outside this set, so a key added to the save must be added here too.
// A listed key that is absent from the file passes that test.
const std::set<std::string> kKeys = {data::PlayerData::SegmentKey,
                                     data::PlayerData::CoinsKey,
                                     data::PlayerData::LevelNumberKey,
                                     data::PlayerData::ReplayLevelNumberKey,
                                     data::PlayerData::RewardedAdsWatchedKey,
                                     data::PlayerData::SoundKey,
                                     data::PlayerData::MusicKey,
                                     data::PlayerData::HapticsKey,
                                     data::PlayerData::SelectedBirdKey,
                                     data::PlayerData::BirdsKey,
                                     data::PlayerData::RateUsResultKey};

// The first column of every row of `sql`, read through a plain connection of our own.
std::vector<std::string> Column(const std::filesystem::path& file, const char* sql, int& rc) {
    std::vector<std::string> values;
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database. Write
    // access lets SQLite roll back or recover what a killed writer left unfinished.
    rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        values.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        // Set back to SQLITE_OK so that the loop condition takes another step; the end of the rows
        // or an error leaves the loop.
        rc = SQLITE_OK;
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    // The statement goes first, because sqlite3_close refuses while one is open. Both calls accept
    // null, and a handle from a failed open still has to be closed.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return values;
}

std::string SelfPath() {
    std::vector<char> path(4096);
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    // readlink adds no terminating zero, so the length comes from its result.
    return n > 0 ? std::string(path.data(), std::size_t(n)) : std::string("brimble-killtest");
}

}  // namespace

// _file is built from _options, not from the moved-from parameter, so _options must stay declared
// before it.
KillRunner::KillRunner(KillTestOptions options)
    : _options(std::move(options)), _file(_options.dir / "prefs.sqlite"), _random(_options.seed) {}

bool KillRunner::Run() {
    int acked = 0;
    for (int kill = 1; kill <= _options.kills; ++kill)
        if (!KillOnce(acked) || !Check(kill, acked)) return false;
    std::printf(
        "brimble-killtest: %d kills survived: each time the store opened, passed the integrity "
        "check and held one complete save; %ld saves reported, last generation %d, %d kills "
        "landed after a save was written but before it was reported, %d before the writer's "
        "first save (seed %u)\n",
        _options.kills, _saves, _stored, _midSave, _atLaunch, _options.seed);
    return true;
}

bool KillRunner::KillOnce(int& acked) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return Fail(0, "no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The read end first: it may be descriptor 3 itself.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // The writer reports on descriptor 3. With a pipe of 3 and 4, the child closes 3, copies 4
    // onto 3 and closes 4.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
    // If the write end already is 3, closing it would take away the child's only copy.
    if (pipeFds[1] != 3) posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    const std::string self = SelfPath(), dir = _options.dir.string();
    std::vector<char*> argv = {const_cast<char*>(self.c_str()), const_cast<char*>("writer"),
                               const_cast<char*>(dir.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held its own write end, the read loop below would never see the end of the
    // pipe and would hang.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return Fail(0, "cannot start the writer");
    }

    // Drawn in microseconds for a finer spread: the default of 40 ms gives 0 to 40000.
    std::uniform_int_distribution<int> delay(0, _options.maxDelayMs * 1000);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(_random)));
    kill(pid, SIGKILL);
    int status = 0;
    // Once the writer is reaped, its end of the pipe is closed too, so the loop below drains what
    // is left and then stops.
    waitpid(pid, &status, 0);

    // Every generation the writer reported before it died is in the pipe.
    int generation = 0, reported = 0;
    while (read(pipeFds[0], &generation, sizeof generation) == sizeof generation) {
        acked = generation;
        ++reported;
    }
    close(pipeFds[0]);
    _saves += reported;
    // If the first save had landed unreported, Check counts the same kill in _midSave as well.
    if (reported == 0) ++_atLaunch;
    // The writer loops until it is killed, so an ordinary exit means that it met a failure of its
    // own.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return Fail(0, "the writer stopped by itself (status " + std::to_string(status) +
                           "); its complaint is above");
    return true;
}

bool KillRunner::Check(int kill, int& acked) {
    if (!std::filesystem::exists(_file))
        return acked == 0 ||
               Fail(kill, "the file is gone after " + std::to_string(acked) + " reported saves");
    int rc = SQLITE_OK;
    // The plain queries come before the store opens the file, since the store may move an
    // unreadable one aside.
    const std::vector<std::string> integrity = Column(_file, "PRAGMA integrity_check", rc);
    if (rc != SQLITE_OK || integrity != std::vector<std::string>{"ok"})
        return Fail(kill, "integrity check: " + (integrity.empty() ? std::string(sqlite3_errstr(rc))
                                                                   : integrity.front()));
    for (const std::string& key : Column(_file, "SELECT key FROM prefs", rc))
        if (!kKeys.contains(key)) return Fail(kill, "a key no save writes: " + key);

    std::vector<std::string> lines;
    // The sink holds a reference to lines, so the previous one must be back in place before this
    // function returns.
    engine::Log::Sink previous = engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    std::vector<std::string> mismatches;
    bool movedAside = false;
    {
        engine::SqlitePreferenceStore store(_file);
        engine::PreferenceStore::SetInstance(&store);
        // PlayerData is static and outlives a round; clearing the replay level keeps an old value
        // from passing for one loaded from this file.
        data::PlayerData::SetReplayLevelNumber(std::nullopt);
        data::PlayerData::Load();
        // The generation is read from the coins alone, and the other properties are then held
        // against it. Coins of save 7 beside a level of save 6 give generation 7 and a mismatch
        // for the level.
        _stored = SaveGeneration::Loaded();
        mismatches = SaveGeneration::Mismatches(_stored);
        movedAside = !store.MovedAsideTo().empty();
        // Cleared while the store still exists, so that no pointer to a destroyed store remains.
        engine::PreferenceStore::SetInstance(nullptr);
    }
    engine::Log::SetSink(std::move(previous));

    if (movedAside) return Fail(kill, "the store found the file unreadable and moved it aside");
    // Returns on the first turn: a single logged line is enough to fail.
    for (const std::string& line : lines) return Fail(kill, "the store complained: " + line);
    if (!mismatches.empty()) {
        std::string all;
        for (const std::string& m : mismatches) all += "\n    " + m;
        return Fail(kill, "the store mixes saves; against generation " + std::to_string(_stored) +
                              ":" + all);
    }
    // The save being written when the kill came may or may not have landed; an earlier one
    // is a lost save.
    if (_stored == acked + 1) {
        // With 12 reported, a stored 13 was written but the kill came before its report.
        ++_midSave;
    } else if (_stored != acked) {
        // With 12 reported, a stored 11 lands here as a lost save, and so does 14, which is more
        // than one save ahead.
        return Fail(kill, "the store holds generation " + std::to_string(_stored) +
                              " but the writer had reported " + std::to_string(acked));
    }
    acked = _stored;  // the next writer goes on from what is stored
    return true;
}

// Returns false in every case, so that callers can report and leave in one statement. KillOnce
// passes 0, as it is not given the number of the kill.
bool KillRunner::Fail(int kill, const std::string& what) {
    std::fprintf(stderr, "brimble-killtest: kill %d: %s\n  (the data folder is kept: %s)\n", kill,
                 what.c_str(), _options.dir.c_str());
    return false;
}

}  // namespace brimble::crashsafe
