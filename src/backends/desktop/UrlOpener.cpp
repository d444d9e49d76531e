/*
 * Each accepted address becomes a child process whose pid stays in one list until a non-blocking
 * wait collects it; spawning, the end of a frame and destruction all run that same sweep.
 */
#include "backends/desktop/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace brimble::engine::desktop {

const char* UrlOpener::DefaultProgram() {
#if defined(__APPLE__)
    return "open";
#else
    return "xdg-open";
#endif
}

UrlOpener::~UrlOpener() {
    Reap();
}

pid_t UrlOpener::Spawn(const std::string& url) {
    Reap();
    if (Refused(url)) return -1;
    std::string program = _program;
    std::string argument = url;
    // argv wants writable char pointers, hence the local copies, which outlive the call.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns its error number instead of setting errno.
    if (error != 0) {
        Log::Info("open url: no " + _program + " to open links with (" + std::strerror(error) +
                  ")");
        return -1;
    }
    _children.push_back(pid);
    return pid;
}

int UrlOpener::Reap() {
    std::erase_if(_children, [](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // waitpid gives 0 for a child still running, which keeps it listed; ECHILD means there is
        // nothing left to wait for.
        return done == pid || (done < 0 && errno == ECHILD);
    });
    return int(_children.size());
}

}  // namespace brimble::engine::desktop
