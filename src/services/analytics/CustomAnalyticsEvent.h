/*
 * Holds the event names as compile-time constants, so that senders can share one spelling; editing
 * a value changes the name an event is sent under.
 */
#pragma once

#include <string_view>

namespace brimble::services {

/// Names of the analytics events.
class CustomAnalyticsEvent {
  public:
    CustomAnalyticsEvent() = delete;

    static constexpr std::string_view FirstStart = "first_start";
    static constexpr std::string_view StartGame = "start_game";
    static constexpr std::string_view UserProperty = "user_property";
    // The identifier and the text differ here, so a search for one does not find the other.
    static constexpr std::string_view AdVideo = "video_ads_watch";
    static constexpr std::string_view LevelStarted = "level_started";
    static constexpr std::string_view LevelCompleted = "level_completed";
    static constexpr std::string_view LevelFailed = "level_failed";
    static constexpr std::string_view RateDialogue = "rate_dialogue";
    static constexpr std::string_view ShareDialogue = "share_dialogue";
};

}  // namespace brimble::services
