/*
 * Draws one shop card from its fields and turns clicks into events that carry the card's bird. The
 * setters in the header call Render on a change, and Render rewrites every part, so the order of
 * the setters doesn't affect the final look. A click changes no field here: the card only raises
 * the event, and its look follows when a setter is called.
 */
#include "ui/shop/BirdShopItemView.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace brimble::ui {

namespace {
constexpr engine::Color kAffordable{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kTooDear{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

BirdShopItemView::BirdShopItemView(data::Bird birdType, Parts parts)
    : _birdType(birdType), _parts(std::move(parts)) {
    assert(_parts.panelImage && _parts.selectedImage && _parts.availablePanel &&
           _parts.purchasedPanel && _parts.buyButton && _parts.useButton && _parts.birdImage &&
           _parts.cagedImage && _parts.priceText && _parts.hitPointsText && _parts.ammoText &&
           _parts.fanAttackText && _parts.reloadText && _parts.coinsMultiplierText &&
           "a shop card needs all of its parts");
}

void BirdShopItemView::OnEnable() {
    _parts.buyButton->OnClick().Add([this] { HandleBuyButtonClick(); }, this);
    _parts.useButton->OnClick().Add([this] { HandleUseButtonClick(); }, this);
}

void BirdShopItemView::OnDisable() {
    _parts.buyButton->OnClick().RemoveAll(this);
    _parts.useButton->OnClick().RemoveAll(this);
}

void BirdShopItemView::HandleBuyButtonClick() {
    _onBuy.Raise(_birdType);
}

void BirdShopItemView::HandleUseButtonClick() {
    _onSelect.Raise(_birdType);
}

void BirdShopItemView::Render() {
    ++_renderCount;
    // Selection counts only for an owned bird; an unowned one marked selected still draws as a
    // plain card with its buy button. An owned and selected bird shows neither button.
    const bool selected = _isPurchased && _isSelected;
    _parts.panelImage->SetPicture(selected ? _parts.selectedPanel : _parts.panel);
    _parts.selectedImage->Object().SetActive(selected);
    _parts.availablePanel->SetActive(!_isPurchased);
    _parts.purchasedPanel->SetActive(_isPurchased);
    _parts.buyButton->Object().SetActive(!_isPurchased);
    _parts.useButton->Object().SetActive(_isPurchased && !_isSelected);
    ShowSprite(*_parts.birdImage, _parts.birdSprites, _birdType);
    ShowSprite(*_parts.cagedImage, _parts.cagedBirdSprites, _birdType);
    _parts.priceText->SetText(std::to_string(_price));
    _parts.priceText->SetColor(_canBuy ? kAffordable : kTooDear);
    _parts.hitPointsText->SetText(std::to_string(_hitPoints));
    _parts.ammoText->SetText(std::to_string(_ammo));
    _parts.fanAttackText->SetText(std::to_string(_fanAttack));
    _parts.reloadText->SetText(FormatStat(_reload));
    _parts.coinsMultiplierText->SetText(FormatStat(_coinsMultiplier));
    _parts.buyButton->SetInteractable(_canBuy);
}

void BirdShopItemView::ShowSprite(engine::Image& image, const data::SpriteSource& sprites,
                                  data::Bird bird) {
    // A picture the source lacks stays empty rather than drawing a blank rectangle.
    const std::string* picture = sprites.GetSprite(data::ToString(bird));
    image.SetPicture(picture ? *picture : std::string());
    image.SetEnabled(picture != nullptr);
}

std::string BirdShopItemView::FormatStat(float value) {
    // "%G" would print NAN or INF here, so these values are spelled out before formatting.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // "%G" drops trailing zeros and switches to an exponent exactly where the invariant
    // general format does.
    char buffer[32];
    // Seven significant digits turn 0.75 into "0.75", 1234567.75 into "1234568" and 15000000 into
    // "1.5E+07". The longest results, such as "-1.234567E-38", take 13 characters and fit the
    // buffer.
    std::snprintf(buffer, sizeof buffer, "%.7G", double(value));
    return buffer;
}

}  // namespace brimble::ui
