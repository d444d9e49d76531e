#pragma once

#include <string>

#include "data/Enums.h"
#include "data/SpriteSource.h"
#include "platform/core/Event.h"
#include "ui/shop/ViewBase.h"

namespace brimble::platform {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace brimble::platform

namespace brimble::ui {

/// One card of the bird shop: the bird's pictures, its price and stats, and a buy or use
/// button. Every property redraws the card when, and only when, its value changes.
class BirdShopItemView : public ViewBase {
  public:
    /// The card's scene content, wired by the scene builder; every pointer must be set.
    struct Parts {
        data::SpriteSource birdSprites;       // free birds, by Bird name
        data::SpriteSource cagedBirdSprites;  // caged birds, by Bird name
        std::string panel;                    // picture of the card's background
        std::string selectedPanel;            // background of the selected bird's card
        platform::Image* panelImage = nullptr;
        platform::Image* selectedImage = nullptr;         // selection marker
        platform::SceneObject* availablePanel = nullptr;  // shown while not owned
        platform::SceneObject* purchasedPanel = nullptr;  // shown once owned
        platform::Button* buyButton = nullptr;
        platform::Button* useButton = nullptr;
        platform::Image* birdImage = nullptr;
        platform::Image* cagedImage = nullptr;
        platform::Label* priceText = nullptr;
        platform::Label* hitPointsText = nullptr;
        platform::Label* ammoText = nullptr;
        platform::Label* fanAttackText = nullptr;
        platform::Label* reloadText = nullptr;
        platform::Label* coinsMultiplierText = nullptr;
    };

    BirdShopItemView(data::Bird birdType, Parts parts);

    data::Bird BirdType() const { return _birdType; }
    void SetBirdType(data::Bird value) { RenderOnStructChange(_birdType, value); }
    bool IsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool value) { RenderOnStructChange(_isPurchased, value); }
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool value) { RenderOnStructChange(_isSelected, value); }
    int Price() const { return _price; }
    void SetPrice(int value) { RenderOnStructChange(_price, value); }
    int HintPoints() const { return _hitPoints; }
    void SetHintPoints(int value) { RenderOnStructChange(_hitPoints, value); }
    int Ammo() const { return _ammo; }
    void SetAmmo(int value) { RenderOnStructChange(_ammo, value); }
    int FanAttack() const { return _fanAttack; }
    void SetFanAttack(int value) { RenderOnStructChange(_fanAttack, value); }
    float Reload() const { return _reload; }
    void SetReload(float value) { RenderOnStructChange(_reload, value); }
    float CoinsMultiplier() const { return _coinsMultiplier; }
    void SetCoinsMultiplier(float value) { RenderOnStructChange(_coinsMultiplier, value); }
    bool CanBuy() const { return _canBuy; }
    void SetCanBuy(bool value) { RenderOnStructChange(_canBuy, value); }

    /// Raised with the card's bird by the buy button and by the use button.
    platform::Event<data::Bird>& OnBuy() { return _onBuy; }
    platform::Event<data::Bird>& OnSelect() { return _onSelect; }

    /// Times the card has been redrawn (the shop redraws only what changed).
    int RenderCount() const { return _renderCount; }

    void Render() override;

    /// A float the way the stats read: up to seven significant digits, a point, no trailing
    /// zeros (0.75, 1, 1.5E+07).
    static std::string FormatStat(float value);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HandleBuyButtonClick();
    void HandleUseButtonClick();
    static void ShowSprite(platform::Image& image, const data::SpriteSource& sprites,
                           data::Bird bird);

    data::Bird _birdType;
    bool _isPurchased = false;
    bool _isSelected = false;
    int _price = 0;
    int _hitPoints = 0;
    int _ammo = 0;
    int _fanAttack = 0;
    float _reload = 0.0f;
    float _coinsMultiplier = 0.0f;
    Parts _parts;
    bool _canBuy = false;
    platform::Event<data::Bird> _onBuy;
    platform::Event<data::Bird> _onSelect;
    int _renderCount = 0;
};

}  // namespace brimble::ui
