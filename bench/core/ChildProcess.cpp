/*
 * Runs a program to its end with its standard output on a pipe, collecting the numbers it prints
 * and, if asked, the time until it says it is ready. RunChild reads until the pipe closes and only
 * then reaps the child, so a child that keeps printing is never blocked on a full pipe.
 * ChildFailure turns the outcome into the error text, and an empty text is what makes the result
 * ok.
 */
#include "core/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace brimble::bench {

ChildResult RunChild(const std::vector<std::string>& argv, bool awaitReady) {
    ChildResult result;
    int out[2];
    if (pipe(out) != 0) {
        result.error = std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> args;
    // The pointers borrow from argv, which outlives the spawn; the list has to end in a null
    // pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or the read loop below would never see end of file.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        result.error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return result;
    }

    FILE* in = fdopen(out[0], "r");
    bool ready = !awaitReady;
    char line[512];
    while (in && std::fgets(line, sizeof line, in)) {
        if (!ready && std::strncmp(line, "ready", 5) == 0) {
            result.readySeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ready = true;
            continue;
        }
        std::istringstream words(line);
        std::string name;
        double value = 0;
        // "frames 60" stores 60 under "frames". A repeated name keeps its last value, and lines of
        // another shape are ignored.
        if (words >> name >> value) result.values[name] = value;
    }
    if (in) std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    result.error = ChildFailure(argv[0], ready, status);
    result.ok = result.error.empty();
    return result;
}

std::string ChildFailure(const std::string& program, bool ready, int status) {
    // RunChild passes ready as true when no handshake was awaited, so then the exit status alone
    // decides. Death by a signal is shown as status -1.
    if (ready && WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    return program + (ready ? " failed" : " never said it was ready") + " (status " +
           std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
}

}  // namespace brimble::bench
