/*
 * Keeps the object names of the controls in one place, as constants for the single ones and as
 * small functions for those that are numbered or exist per bird. Each constant holds its own
 * identifier as text. All joins both kinds into one list: it copies the Fixed array, then calls
 * the name functions over their ranges. Fixed is kept by hand, so a new constant must be added
 * there too, or All will not return it.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "ui/screens/WinStars.h"

// The scene-object names of the screens' controls and labels. The bot, the key table, the
// screenshot tour and the tests find controls by them, and docs/controls.md lists them: a name
// spelled anywhere else as a literal is a lint failure.
namespace brimble::scene::controls {

// Bound to the Confirm key action in GameControls, together with WinNextButton and
// LoseRestartButton.
inline constexpr char LobbyStartButton[] = "LobbyStartButton";
inline constexpr char LobbySettingsButton[] = "LobbySettingsButton";
inline constexpr char LobbyShopButton[] = "LobbyShopButton";
inline constexpr char LobbyCoinsText[] = "LobbyCoinsText";
inline constexpr char LobbyLevelText[] = "LobbyLevelText";
inline constexpr char GoalImage[] = "GoalImage";
inline constexpr char GoalText[] = "GoalText";
inline constexpr char GoalLevelText[] = "GoalLevelText";
inline constexpr char GoalHintText[] = "GoalHintText";
inline constexpr char GoalPoliceFigure[] = "GoalPoliceFigure";
inline constexpr char GoalSwatFigure[] = "GoalSwatFigure";
inline constexpr char GameShootButton[] = "GameShootButton";
inline constexpr char GameShootCooldown[] = "GameShootCooldown";
// One control for both directions: GameControls binds TurnLeft, TurnRight and Turn to it.
inline constexpr char GameTurnButton[] = "GameTurnButton";
inline constexpr char GameBoostButton[] = "GameBoostButton";
// Also bound to Back, listed after the close buttons of the settings, rate, shop, win and lose
// screens.
inline constexpr char GameSettingsButton[] = "GameSettingsButton";
inline constexpr char GameGoalImage[] = "GameGoalImage";
inline constexpr char GameGoalText[] = "GameGoalText";
inline constexpr char GameDropNowText[] = "GameDropNowText";
inline constexpr char GameAmmoText[] = "GameAmmoText";
inline constexpr char TapHint[] = "TapHint";
inline constexpr char WinNextButton[] = "WinNextButton";
inline constexpr char WinDoubleRewardButton[] = "WinDoubleRewardButton";
inline constexpr char WinCloseButton[] = "WinCloseButton";
inline constexpr char WinShopButton[] = "WinShopButton";
inline constexpr char WinTitleText[] = "WinTitleText";
inline constexpr char WinRewardText[] = "WinRewardText";
inline constexpr char WinCoinsText[] = "WinCoinsText";
inline constexpr char LoseRestartButton[] = "LoseRestartButton";
inline constexpr char LoseContinueButton[] = "LoseContinueButton";
inline constexpr char LoseCloseButton[] = "LoseCloseButton";
inline constexpr char LoseShopButton[] = "LoseShopButton";
inline constexpr char LoseTitleText[] = "LoseTitleText";
inline constexpr char LoseSwatNotice[] = "LoseSwatNotice";
inline constexpr char LoseOutOfAmmoNotice[] = "LoseOutOfAmmoNotice";
inline constexpr char SettingsCloseButton[] = "SettingsCloseButton";
inline constexpr char SettingsShareButton[] = "SettingsShareButton";
inline constexpr char SettingsSoundToggle[] = "SettingsSoundToggle";
inline constexpr char SettingsMusicToggle[] = "SettingsMusicToggle";
inline constexpr char SettingsHapticsToggle[] = "SettingsHapticsToggle";
inline constexpr char SettingsVersionText[] = "SettingsVersionText";
inline constexpr char RateButton[] = "RateButton";
inline constexpr char RateCloseButton[] = "RateCloseButton";
inline constexpr char ShopCloseButton[] = "ShopCloseButton";
inline constexpr char ShopCoinsText[] = "ShopCoinsText";

// Bounds the RateStar loop in All: raising it to 6 would add "RateStar5" to the list.
inline constexpr int RateStars = 5;

/// The stars of the win screen, 0 .. ui::WinStars::MaxStars - 1, left to right.
inline std::string WinStar(int index) {
    // The index is not checked; one outside the range still gives a name, but one that All does
    // not list.
    return "WinStar" + std::to_string(index);
}
/// The stars over the rate prompt, 0 .. RateStars - 1.
inline std::string RateStar(int index) {
    // Counting starts at zero, so the first star is "RateStar0" and the last "RateStar4".
    return "RateStar" + std::to_string(index);
}
/// The bird shop's card of a bird and what it carries.
inline std::string ShopCard(data::Bird bird) {
    // The bird's ToString text is the suffix, so changing that text changes all four shop names of
    // the bird.
    return "ShopCard" + std::string(data::ToString(bird));
}
// Keeps the same signature as ShopCard, which lets All call the four shop functions in one loop.
inline std::string ShopBuyButton(data::Bird bird) {
    return "ShopBuyButton" + std::string(data::ToString(bird));
}
inline std::string ShopUseButton(data::Bird bird) {
    return "ShopUseButton" + std::string(data::ToString(bird));
}
inline std::string ShopPrice(data::Bird bird) {
    return "ShopPrice" + std::string(data::ToString(bird));
}

// Element type and length are deduced. The names are char arrays of different lengths, but
// std::array's deduction guide takes its arguments by value, so they decay to const char pointers
// and share one type.
inline constexpr std::array Fixed = {
    LobbyStartButton,
    LobbySettingsButton,
    LobbyShopButton,
    LobbyCoinsText,
    LobbyLevelText,
    GoalImage,
    GoalText,
    GoalLevelText,
    GoalHintText,
    GoalPoliceFigure,
    GoalSwatFigure,
    GameShootButton,
    GameShootCooldown,
    GameTurnButton,
    GameBoostButton,
    GameSettingsButton,
    GameGoalImage,
    GameGoalText,
    GameDropNowText,
    GameAmmoText,
    TapHint,
    WinNextButton,
    WinDoubleRewardButton,
    WinCloseButton,
    WinShopButton,
    WinTitleText,
    WinRewardText,
    WinCoinsText,
    LoseRestartButton,
    LoseContinueButton,
    LoseCloseButton,
    LoseShopButton,
    LoseTitleText,
    LoseSwatNotice,
    LoseOutOfAmmoNotice,
    SettingsCloseButton,
    SettingsShareButton,
    SettingsSoundToggle,
    SettingsMusicToggle,
    SettingsHapticsToggle,
    SettingsVersionText,
    RateButton,
    RateCloseButton,
    ShopCloseButton,
    ShopCoinsText,
};

/// Every name, the numbered and per-bird ones spelled out.
inline std::vector<std::string> All() {
    // Makes a std::string from each pointer, so the caller owns the list and may change it.
    std::vector<std::string> names(Fixed.begin(), Fixed.end());
    for (int i = 0; i < ui::WinStars::MaxStars; ++i) names.push_back(WinStar(i));
    for (int i = 0; i < RateStars; ++i) names.push_back(RateStar(i));
    // The braced list needs one common type: the four functions decay to the same pointer type,
    // and each bird adds four names. A function with other parameters would not compile here.
    for (data::Bird bird : data::EnumValues<data::Bird>())
        for (auto name : {ShopCard, ShopBuyButton, ShopUseButton, ShopPrice})
            names.push_back(name(bird));
    // The order is the fixed names, the win stars, the rate stars, then the shop names bird by
    // bird.
    return names;
}

}  // namespace brimble::scene::controls
