#pragma once

#include <string>

#include "data/Enums.h"
#include "data/SpriteSource.h"
#include "engine/core/Event.h"
#include "ui/shop/ViewBase.h"

namespace brimble::engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace brimble::engine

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
        engine::Image* panelImage = nullptr;
        engine::Image* selectedImage = nullptr;         // selection marker
        engine::SceneObject* availablePanel = nullptr;  // shown while not owned
        engine::SceneObject* purchasedPanel = nullptr;  // shown once owned
        engine::Button* buyButton = nullptr;
        engine::Button* useButton = nullptr;
        engine::Image* birdImage = nullptr;
        engine::Image* cagedImage = nullptr;
        engine::Label* priceText = nullptr;
        engine::Label* hitPointsText = nullptr;
        engine::Label* ammoText = nullptr;
        engine::Label* fanAttackText = nullptr;
        engine::Label* reloadText = nullptr;
        engine::Label* coinsMultiplierText = nullptr;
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
    engine::Event<data::Bird>& OnBuy() { return _onBuy; }
    engine::Event<data::Bird>& OnSelect() { return _onSelect; }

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
    static void ShowSprite(engine::Image& image, const data::SpriteSource& sprites,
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
    engine::Event<data::Bird> _onBuy;
    engine::Event<data::Bird> _onSelect;
    int _renderCount = 0;
};

}  // namespace brimble::ui
