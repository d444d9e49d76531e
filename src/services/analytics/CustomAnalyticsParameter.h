/*
 * Fixes the text under which event values are filed. The strings go out as they stand, so changing
 * one here changes the parameter's name in what is reported.
 */
#pragma once

#include <string_view>

namespace brimble::services {

/// Keys of the analytics event parameters.
class CustomAnalyticsParameter {
  public:
    // A holder of constants: deleting the constructor keeps anyone from making an object of it.
    CustomAnalyticsParameter() = delete;

    static constexpr std::string_view Level = "level";
    static constexpr std::string_view Source = "source";
    static constexpr std::string_view Placement = "placement";
    static constexpr std::string_view Result = "result";
    /// Misspelt, but the dashboards already read it so.
    static constexpr std::string_view Network = "netowork";
    static constexpr std::string_view AdType = "ad_type";
    // MetricsAnalyticsProvider sends this with the value true for a replay and leaves it out
    // otherwise.
    static constexpr std::string_view RandomLevel = "random_level";
    static constexpr std::string_view Time = "time";
    static constexpr std::string_view LogoId = "logo_id";
    static constexpr std::string_view LevelTime = "level_time";
    static constexpr std::string_view ClueNumber = "clue_number";
    static constexpr std::string_view UserLocale = "user_locale";
    static constexpr std::string_view GameLocale = "game_locale";
};

}  // namespace brimble::services
