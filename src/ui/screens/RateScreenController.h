#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/ScreenController.h"

namespace brimble::engine {
class Button;
}

namespace brimble::ui {

/// Asks for a rating after some wins: rate (or any of its stars) opens the store page, close
/// postpones; either way the answer is kept and the win screen follows.
class RateScreenController : public ScreenController {
  public:
    struct Parts {
        engine::Button* closeButton = nullptr;
        engine::Button* rateButton = nullptr;
        /// The stars over the prompt: each one rates, as the rate button does.
        std::vector<engine::Button*> starButtons;
    };

    explicit RateScreenController(Parts parts);

    /// The store page of `googlePlayMarketAppBundleId`, escaped for the query; the first
    /// identifier plays no part.
    static std::string GetStoreUrl(std::string_view iTunesAppId,
                                   std::string_view googlePlayMarketAppBundleId);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HandleRateButtonClick();
    void HandleCloseButtonClick();
    static int WonLevelNumber();

    Parts _parts;
};

}  // namespace brimble::ui
