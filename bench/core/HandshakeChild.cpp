/*
 * Times a program's start and exit and measures how much CPU it uses while left idle, by way of
 * pipes on its standard input and output. RunHandshake waits for a "ready" line, samples the
 * process's CPU time around a sleep, then closes the child's input, which is its cue to quit. The
 * order matters: the CPU figures must be read while the process is alive, and the exit clock
 * starts just before the close.
 */
#include "core/HandshakeChild.h"

#include "core/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace brimble::bench {

namespace {

using Clock = std::chrono::steady_clock;

// User plus system time of `pid` so far, in seconds (fields 14 and 15 of /proc/PID/stat).
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searching from the end also copes with a name that itself holds a closing bracket.
    const auto close = stat.rfind(')');  // the name may hold spaces
    if (close == std::string::npos) return 0.0;
    // Skipping the bracket and the space after it makes field 3 the first one read, which is why
    // the loop counts from 3.
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    double user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stod(field);
        if (i == 15) system = std::stod(field);
    }
    // The fields are in clock ticks: at 100 ticks a second, 150 user and 50 system make 2.0
    // seconds.
    return (user + system) / double(sysconf(_SC_CLK_TCK));
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

HandshakeResult RunHandshake(const std::vector<std::string>& argv, double idleSeconds) {
    HandshakeResult result;
    int out[2], in[2];
    if (pipe(out) != 0 || pipe(in) != 0) {
        result.error = std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    // Its log is not the benchmark's.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Runs after the copies onto standard input and output. The child must not keep in[1], or it
    // would hold its own input open and never see it end.
    for (int fd : {out[0], out[1], in[0], in[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const auto start = Clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end gone, a child that dies before "ready" ends the read
    // loop instead of hanging it.
    close(out[1]);
    close(in[0]);
    if (rc != 0) {
        close(out[0]);
        close(in[1]);
        result.error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return result;
    }
    FILE* from = fdopen(out[0], "r");
    char line[512];
    bool ready = false;
    while (!ready && from && std::fgets(line, sizeof line, from))
        ready = std::strncmp(line, "ready", 5) == 0;
    result.readySeconds = Since(start);
    if (ready) {
        const double cpuBefore = CpuSeconds(pid);
        const auto idleStart = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
        // Divided by the time that really passed, as a sleep may overrun: 0.05 s of CPU over 2.0 s
        // is 0.025. Several busy threads can take it above 1.
        result.cpuShare = (CpuSeconds(pid) - cpuBefore) / Since(idleStart);
    }
    const auto quit = Clock::now();
    // Done even when "ready" never came, so that a child waiting on its input can still end and
    // waitpid can return.
    close(in[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitSeconds = Since(quit);
    // Closed only after the child has gone, so that a late line of output does not hit a broken
    // pipe and kill it.
    if (from) std::fclose(from);
    result.error = ChildFailure(argv[0], ready, status);
    result.ok = result.error.empty();
    return result;
}

}  // namespace brimble::bench
