#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "backends/sdl/LinkOpener.h"

namespace brimble::engine::desktop {

/// Opens web and store addresses with the system's opener ("xdg-open" on Linux, "open" on
/// macOS), started with an argument vector through posix_spawnp: never a shell, so the
/// address is one argument whatever characters it holds. Children are reaped as they end.
class UrlOpener : public sdl::LinkOpener {
  public:
    /// The opener program for this system, looked up on PATH.
    static const char* DefaultProgram();

    explicit UrlOpener(std::string program = DefaultProgram()) : _program(std::move(program)) {}
    ~UrlOpener() override;
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    void Open(const std::string& url) override { Spawn(url); }
    void EndFrame() override { Reap(); }
    /// Starts the opener with `url`; returns the child's pid, or -1 (one log line) when the
    /// address is refused or no opener is installed.
    pid_t Spawn(const std::string& url);
    /// Reaps children that have ended; returns how many are still running.
    int Reap();

  private:
    std::string _program;
    std::vector<pid_t> _children;
};

}  // namespace brimble::engine::desktop
