#pragma once

#include <stdexcept>
#include <string>

namespace brimble::engine {

/// Thrown when game code reaches a process-wide service that the launch never installed. The
/// engine never substitutes a stand-in: a game silently playing on a memory store would lose
/// every coin, so a launch that forgets one stops with this message instead.
class ServiceNotInstalledError : public std::logic_error {
  public:
    explicit ServiceNotInstalledError(const std::string& service)
        : std::logic_error("no " + service +
                           " installed: the launch must install one before the game uses it") {}
};

}  // namespace brimble::engine
