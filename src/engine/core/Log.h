#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brimble::engine {

enum class LogLevel { Info, Warning, Error };

/// The debug log. Lines go to standard error unless a sink is installed (tests, the window's
/// console overlay). Single-threaded, like the rest of the engine.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    /// Replaces the sink; returns the previous one. A null sink restores standard error.
    static Sink SetSink(Sink sink);
    /// When false, lines are not echoed to standard error (the simulator keeps its stdout clean).
    static void SetEchoToStderr(bool echo);
};

/// Collects log lines while it lives; for tests.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    /// Number of lines that contain `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { _lines.clear(); }

  private:
    std::vector<std::string> _lines;
    Log::Sink _previous;
};

}  // namespace brimble::engine
