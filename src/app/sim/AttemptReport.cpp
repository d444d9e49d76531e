/*
 * Turns one attempt's report into a line of JSON and back, written by hand on the way out and
 * parsed with nlohmann::json on the way in; the reader accepts any member order and ignores extra
 * members.
 */
#include "app/sim/AttemptReport.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace brimble::sim {

std::string AttemptReport::ToJsonLine() const {
    // Written by hand: the member order and the one-decimal clock are the format.
    nlohmann::json text = reason;
    char clock[32];
    // Rounding first sends halves away from zero: 21.25 becomes 213 tenths and prints as 21.3,
    // where printf alone may give 21.2.
    std::snprintf(clock, sizeof clock, "%.1f", std::round(time * 10.0) / 10.0);
    return "{\"level\":" + std::to_string(level) + ",\"result\":\"" + (won ? "won" : "failed") +
           "\",\"reason\":" + text.dump() + ",\"hits\":" + std::to_string(hits) +
           ",\"reward\":" + std::to_string(reward) + ",\"coins\":" + std::to_string(coins) +
           ",\"drops\":" + std::to_string(drops) + ",\"time\":" + clock + "}";
}

std::optional<AttemptReport> AttemptReport::FromJsonLine(std::string_view line) {
    // With exceptions off, bad text gives a discarded value, which is not an object and so fails
    // the next check.
    const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    // A missing member or a string where a number belongs throws in here and also ends as nothing.
    try {
        AttemptReport report;
        report.level = json.at("level").get<int>();
        const std::string result = json.at("result").get<std::string>();
        if (result != "won" && result != "failed") return std::nullopt;
        report.won = result == "won";
        report.reason = json.at("reason").get<std::string>();
        report.hits = json.at("hits").get<int>();
        report.reward = json.at("reward").get<int>();
        report.coins = json.at("coins").get<int>();
        report.drops = json.at("drops").get<int>();
        report.time = json.at("time").get<double>();
        return report;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace brimble::sim
