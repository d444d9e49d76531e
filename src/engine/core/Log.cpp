/*
 * Sends every line through `Write`, which hands it to the installed sink or, with none, prints it
 * to standard error while echo is on. The sink and the echo flag are shared by the whole process.
 * `LogCapture` swaps itself in as the sink and puts the former one back when destroyed, so nested
 * captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace brimble::engine {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "[info] ";
    }
}
}  // namespace

void Log::Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Log::Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Log::Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

void Log::Write(LogLevel level, std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    // The explicit length is needed because a `string_view` need not end in a null character.
    if (Echo()) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetEchoToStderr(bool echo) {
    Echo() = echo;
}

LogCapture::LogCapture() {
    // The sink keeps `this`, so the capture must stay at one address while installed.
    _previous =
        Log::SetSink([this](LogLevel, std::string_view line) { _lines.emplace_back(line); });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(_previous));
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : _lines) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace brimble::engine
