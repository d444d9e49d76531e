#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/TempDir.h"

namespace brimble::testing {

/// What a run of the built brimble-sim left behind.
struct SimRun {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;

    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

/// The binary CTest points BRIMBLE_SIM at.
inline std::string SimPath() {
    const char* path = std::getenv("BRIMBLE_SIM");
    return path != nullptr ? path : "";
}

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs brimble-sim with `args` (no shell), its output captured in files under `scratch`;
/// `env` ("NAME=value") is added to this process's environment.
inline SimRun RunSim(const std::vector<std::string>& args, const TempDir& scratch,
                     const std::vector<std::string>& env = {}) {
    static int runs = 0;
    const std::string tag = std::to_string(++runs);
    const std::filesystem::path outFile = scratch / ("sim-out-" + tag);
    const std::filesystem::path errFile = scratch / ("sim-err-" + tag);
    const std::string program = SimPath();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
    envp.push_back(nullptr);

    SimRun run;
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start brimble-sim at '" << program << "'";
        return run;
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.out = ReadAll(outFile);
    run.err = ReadAll(errFile);
    return run;
}

/// A test of the built program, with a scratch folder of its own.
class SimTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(SimPath().empty()) << "BRIMBLE_SIM is not set"; }
    TempDir _scratch;
};

}  // namespace brimble::testing
