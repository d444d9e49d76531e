#include "engine/services/RemoteSettings.h"

#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/AppPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace brimble::engine {

namespace {
// The response codes a real server would give for these answers.
constexpr int kResponseOk = 200;
constexpr int kResponseBroken = 500;

std::filesystem::path& AnswerFile() {
    static std::filesystem::path file;
    return file;
}
}  // namespace

RemoteSettings& RemoteSettings::Instance() {
    static RemoteSettings instance;
    return instance;
}

std::filesystem::path RemoteSettings::DefaultFile() {
    return AnswerFile().empty() ? AppPaths::DataDir() / "remote-settings.json" : AnswerFile();
}

void RemoteSettings::SetAnswerFile(std::filesystem::path file) {
    AnswerFile() = std::move(file);
}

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
    if (std::filesystem::exists(file, ec)) {
        const auto size = std::filesystem::file_size(file, ec);
        const bool tooBig = !ec && size > kMaxAnswerBytes;
        nlohmann::json answer;
        if (!ec && !tooBig) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            answer = nlohmann::json::parse(text.str(), nullptr, false);
        }
        if (answer.is_object()) {
            for (const auto& [key, value] : answer.items()) {
                if (!value.is_number_integer()) continue;
                // Unsigned first: a number above 2^63 read as signed would wrap negative.
                const bool inRange =
                    value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <=
                              std::uint64_t(std::numeric_limits<int>::max())
                        : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                              value.get<std::int64_t>() <= std::numeric_limits<int>::max();
                if (inRange)
                    values.emplace(key, value.get<int>());
                else
                    Log::Warning("Remote settings: \"" + key + "\" = " + value.dump() +
                                 " is outside the int range; ignored");
            }
        } else {
            fromServer = false;
            Log::Warning("Remote settings: " + file.string() +
                         (tooBig ? " is larger than " + std::to_string(kMaxAnswerBytes) + " bytes"
                                 : std::string(" is not a JSON object of settings")) +
                         "; no overrides applied");
        }
    }
    const bool changed = values != _values;
    _values = std::move(values);
    _completed.Raise(fromServer, changed, fromServer ? kResponseOk : kResponseBroken);
}

}  // namespace brimble::engine
