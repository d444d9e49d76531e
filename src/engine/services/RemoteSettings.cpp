/*
 * Reads a local JSON file as if it were a server's answer and keeps its integers as settings.
 * `Fetch` posts `ApplyAnswer` to the engine; that builds a fresh map, swaps it in and raises the
 * completed event. Until the first answer is applied, `GetInt` returns its fallback.
 */
#include "engine/services/RemoteSettings.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/AppPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/core/ServiceSlot.h"

namespace brimble::engine {

namespace {
// The response codes a real server would give for these answers.
constexpr int kResponseOk = 200;
// Reported when the file exists but cannot be read or is not a JSON object; a missing file reports
// 200.
constexpr int kResponseBroken = 500;
// An answer is a handful of settings; anything much larger is not one.
constexpr std::size_t kMaxAnswerBytes = 16 * 1024;

// Process-wide, so the override applies to whichever service instance reads next. Empty means no
// override.
std::filesystem::path& AnswerFile() {
    static std::filesystem::path file;
    return file;
}
}  // namespace

RemoteSettings& RemoteSettings::Instance() {
    return ServiceSlot<RemoteSettings>::Get("remote settings");
}

std::filesystem::path RemoteSettings::DefaultFile() {
    return AnswerFile().empty() ? AppPaths::DataDir() / "remote-settings.json" : AnswerFile();
}

void RemoteSettings::SetAnswerFile(std::filesystem::path file) {
    AnswerFile() = std::move(file);
}

// The task keeps a bare `this`, so the service must still exist when the engine runs it.
void RemoteSettings::Fetch(Engine& engine, double delaySeconds) {
    engine.Post([this] { ApplyAnswer(); }, delaySeconds);
}

int RemoteSettings::GetInt(std::string_view key, int fallback) const {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

void RemoteSettings::ApplyAnswer() {
    const std::filesystem::path file = DefaultFile();
    std::map<std::string, int, std::less<>> values;
    bool fromServer = true;
    std::error_code ec;
    // `symlink_status` does not follow links, so a dangling link is not mistaken for a missing
    // file. A failed status query also goes on to the read, which then reports the reason.
    if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found) {
        std::string why;
        const std::optional<std::string> text = RegularFile::ReadAtMost(file, kMaxAnswerBytes, why);
        const nlohmann::json answer =
            text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!text) {
            fromServer = false;
            Log::Warning("Remote settings: " + file.string() + " not read (" + why +
                         "); no overrides applied");
        } else if (answer.is_object()) {
            for (const auto& [key, value] : answer.items()) {
                // Strings, booleans and fractions are skipped without a log line; 3.0 counts as a
                // fraction here.
                if (!value.is_number_integer()) continue;
                // Unsigned first: a number above 2^63 read as signed would wrap negative.
                const bool inRange =
                    value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <=
                              std::uint64_t(std::numeric_limits<int>::max())
                        : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                              value.get<std::int64_t>() <= std::numeric_limits<int>::max();
                // 2147483647 is kept, while 2147483648 is logged and left out, so `GetInt` gives
                // the fallback for it.
                if (inRange)
                    values.emplace(key, value.get<int>());
                else
                    Log::Warning("Remote settings: \"" + key + "\" = " + value.dump() +
                                 " is outside the int range; ignored");
            }
        } else {
            fromServer = false;
            Log::Warning("Remote settings: " + file.string() +
                         " is not a JSON object of settings; no overrides applied");
        }
    }
    // Compared before the move replaces the old map. A setting that disappeared counts as a change
    // too.
    const bool changed = values != _values;
    _values = std::move(values);
    // Raised last, so handlers calling `GetInt` see the new values.
    _completed.Raise(fromServer, changed, fromServer ? kResponseOk : kResponseBroken);
}

}  // namespace brimble::engine
