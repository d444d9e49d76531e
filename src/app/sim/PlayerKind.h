#pragma once

#include <optional>
#include <string_view>

namespace brimble::sim {

/// Who plays: the human-like model (docs/balance.md) or the bot with exact eyes and hands.
enum class PlayerKind { Human, Perfect };

inline std::string_view ToString(PlayerKind player) {
    return player == PlayerKind::Human ? "human" : "perfect";
}

inline std::optional<PlayerKind> ParsePlayerKind(std::string_view text) {
    if (text == "human") return PlayerKind::Human;
    if (text == "perfect") return PlayerKind::Perfect;
    return std::nullopt;
}

}  // namespace brimble::sim
