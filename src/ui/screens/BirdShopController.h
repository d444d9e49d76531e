#pragma once

#include <map>

#include "data/BirdData.h"
#include "data/Enums.h"
#include "ui/ScreenController.h"

namespace brimble::engine {
class Button;
class Label;
}  // namespace brimble::engine

namespace brimble::ui {

class BirdShopItemView;

/// The bird shop: one card per bird to buy it with coins or to fly it. Opened from the
/// lobby, the win and the lose screen; its close returns there.
class BirdShopController : public ScreenController {
  public:
    struct Parts {
        engine::Label* coinsText = nullptr;
        engine::Button* closeButton = nullptr;
    };

    explicit BirdShopController(Parts parts);

    /// Finds the cards switched on under the screen; each bird has exactly one.
    void Init() override;
    /// Refreshes every card and the balance from the player and the bird records.
    void Show() override;

    /// The bird's record ("Config/Birds/<Bird>"); a missing one is a content defect.
    static const data::BirdData& GetBirdConfig(data::Bird bird);

    /// The card of `bird`, or null.
    BirdShopItemView* Card(data::Bird bird) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HandleBuyBirdButtonClick(data::Bird bird);
    void HandleSelectBirdButtonClick(data::Bird bird);
    void HandleCloseButtonClick();

    Parts _parts;
    std::map<data::Bird, BirdShopItemView*> _birdViews;
};

}  // namespace brimble::ui
