#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace brimble::engine {

class Engine;

/// The remote-settings service, served locally: the file `<data dir>/remote-settings.json`, an
/// object of settings, stands for the server's answer. No file means the server answered with
/// no overrides; a broken file, one that is not a regular file or one over 16 KiB is logged
/// once and also means no overrides. Only integer settings are read.
class RemoteSettings {
  public:
    /// (updatedFromServer, settingsChanged, serverResponse): raised on the main loop after each
    /// fetch, once the answer has been applied.
    using CompletedEvent = Event<bool, bool, int>;

    /// The launch's service (the service context owns it); throws `ServiceNotInstalledError`
    /// outside one.
    static RemoteSettings& Instance();
    /// The answer file: `AppPaths::DataDir() / "remote-settings.json"`, unless `SetAnswerFile`
    /// named another.
    static std::filesystem::path DefaultFile();
    /// Reads the answer from `file` instead (the browser page writes what its host serves
    /// there); an empty path goes back to the data folder's file.
    static void SetAnswerFile(std::filesystem::path file);

    /// The launch's fetch: the same as `Fetch`. The application calls it once at start-up.
    void Start(Engine& engine) { Fetch(engine); }
    /// Asks the server again: `delaySeconds` of game time later, on `engine`'s main loop, the
    /// answer file is read and `Completed` raised. Every call delivers one report.
    void Fetch(Engine& engine, double delaySeconds = 0.5);

    /// The integer setting `key`, or `fallback` when the last answer had none (or not an int).
    int GetInt(std::string_view key, int fallback) const;
    bool HasKey(std::string_view key) const { return _values.contains(key); }
    CompletedEvent& Completed() { return _completed; }

  private:
    void ApplyAnswer();

    std::map<std::string, int, std::less<>> _values;
    CompletedEvent _completed;
};

}  // namespace brimble::engine
