/*
 * Defines the game's enumerations and the conversions between their values, integers and names.
 * Each enumeration has an EnumNames table whose position is the value, and the templates below
 * work from that table alone: its size is the count and the upper bound, its index the integer. An
 * enumeration and its table must therefore change together. The integers matter outside too, since
 * saved birds are written as numbers and the coin rewards are indexed by HumanState.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace brimble::data {

// The names are ids (templates, pictures, resource paths, animation states, stored values):
// keep them spelled exactly as they are.

enum class Bird : std::int32_t { Pigeon = 0, Crow = 1, Seagull = 2, Toucan = 3, Pelican = 4 };

// The value names are matched as text against the authored records, which is why they are in lower
// case, unlike those of the other enumerations of things in the street.
enum class Human : std::int32_t {
    man1 = 0,
    man2 = 1,
    man3 = 2,
    man4 = 3,
    policeman = 4,
    policewoman = 5,
    swat = 6,
    woman1 = 7,
    woman2 = 8,
    woman3 = 9,
    woman4 = 10,
};

// ConfigProvider::CoinsPerHit uses these integers as row numbers, so a reordering here would
// silently change the rewards.
enum class HumanState : std::int32_t {
    Stand = 0,
    Walk = 1,
    Run = 2,
    Angry = 3,
    PanicRun = 4,
    Zombie = 5,
};

enum class Gender : std::int32_t { man = 0, woman = 1 };

enum class LevelGoal : std::int32_t { hitCount = 0, zombieCount = 1 };

enum class GameMode : std::int32_t { Demo = 0, Count = 1 };

enum class FailReason : std::int32_t { None = 0, HitSwat = 1, OutOfAmmo = 2 };

enum class GameScreen : std::int32_t {
    Lobby = 0,
    Game = 1,
    Goal = 2,
    Win = 3,
    Lose = 4,
    Settings = 5,
    BirdShop = 6,
    Rate = 7,
};

enum class RateUsResult : std::int32_t { NotOffered = 0, Rated = 1, Postponed = 2, Rejected = 3 };

/// The names of an enumeration, indexed by value (every enumeration runs from 0 without gaps).
template <class E>
struct EnumNames;

// The array size is written by hand. Too many names fail to compile, but too few leave empty ones
// at the end, which would count as values and match an empty text in TryParse.
template <>
struct EnumNames<Bird> {
    static constexpr std::array<std::string_view, 5> names = {"Pigeon", "Crow", "Seagull", "Toucan",
                                                              "Pelican"};
};
template <>
struct EnumNames<Human> {
    static constexpr std::array<std::string_view, 11> names = {
        "man1", "man2",   "man3",   "man4",   "policeman", "policewoman",
        "swat", "woman1", "woman2", "woman3", "woman4"};
};
template <>
struct EnumNames<HumanState> {
    static constexpr std::array<std::string_view, 6> names = {"Stand", "Walk",     "Run",
                                                              "Angry", "PanicRun", "Zombie"};
};
template <>
struct EnumNames<Gender> {
    static constexpr std::array<std::string_view, 2> names = {"man", "woman"};
};
template <>
struct EnumNames<LevelGoal> {
    static constexpr std::array<std::string_view, 2> names = {"hitCount", "zombieCount"};
};
template <>
struct EnumNames<GameMode> {
    static constexpr std::array<std::string_view, 2> names = {"Demo", "Count"};
};
template <>
struct EnumNames<FailReason> {
    static constexpr std::array<std::string_view, 3> names = {"None", "HitSwat", "OutOfAmmo"};
};
template <>
struct EnumNames<GameScreen> {
    static constexpr std::array<std::string_view, 8> names = {
        "Lobby", "Game", "Goal", "Win", "Lose", "Settings", "BirdShop", "Rate"};
};
template <>
struct EnumNames<RateUsResult> {
    static constexpr std::array<std::string_view, 4> names = {"NotOffered", "Rated", "Postponed",
                                                              "Rejected"};
};

template <class E>
concept NamedEnum = requires {
    EnumNames<E>::names;
};

/// Number of values of `E`.
template <NamedEnum E>
constexpr int EnumCount() {
    // The size of the name table stands for the number of values, so a value added without its
    // name is not counted.
    return int(EnumNames<E>::names.size());
}

/// Every value of `E`, in value order.
template <NamedEnum E>
constexpr std::array<E, EnumNames<E>::names.size()> EnumValues() {
    std::array<E, EnumNames<E>::names.size()> values{};
    // The index is cast straight to the enumeration, which is right only while the values run from
    // 0 without gaps.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = E(i);
    return values;
}

/// The exact name of `value`; empty for a value outside the enumeration.
template <NamedEnum E>
constexpr std::string_view ToString(E value) {
    // A negative value turns into a very large unsigned number, so the single upper bound below
    // rejects it as well.
    const auto i = std::size_t(value);
    return i < EnumNames<E>::names.size() ? EnumNames<E>::names[i] : std::string_view();
}

/// The value named exactly `name` (case-sensitive, no trimming), or nothing.
template <NamedEnum E>
constexpr std::optional<E> TryParse(std::string_view name) {
    // The position of the match is the value: "Seagull" is found at index 2 and gives
    // Bird::Seagull, while "seagull" matches nothing.
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i)
        if (EnumNames<E>::names[i] == name) return E(i);
    return std::nullopt;
}

/// The value whose integer is `value`, or nothing when no value has it.
template <NamedEnum E>
constexpr std::optional<E> FromValue(std::int64_t value) {
    // The range is checked on the 64-bit number before the cast, so a large integer cannot wrap
    // onto a valid value. For Bird, 0 to 4 pass and 5 gives nothing.
    if (value < 0 || value >= std::int64_t(EnumNames<E>::names.size())) return std::nullopt;
    return E(value);
}

constexpr std::optional<Bird> TryParseBird(std::string_view n) {
    return TryParse<Bird>(n);
}
constexpr std::optional<Human> TryParseHuman(std::string_view n) {
    return TryParse<Human>(n);
}
constexpr std::optional<HumanState> TryParseHumanState(std::string_view n) {
    return TryParse<HumanState>(n);
}
constexpr std::optional<RateUsResult> TryParseRateUsResult(std::string_view n) {
    return TryParse<RateUsResult>(n);
}

}  // namespace brimble::data
