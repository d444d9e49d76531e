/*
 * Sells birds for coins and switches the one being flown, with the stored player data deciding
 * what the cards show. Init builds the map from bird to card that the later steps walk, so it has
 * to run before the screen is enabled or shown. Show copies records, ownership and balance onto
 * the cards. Buying and selecting change the player data first, then patch the cards they affect,
 * and save last.
 */
#include "ui/screens/BirdShopController.h"

#include <cassert>
#include <cstdint>
#include <vector>

#include "data/PlayerData.h"
#include "data/RecordLoader.h"
#include "data/Utils.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "ui/UIManager.h"
#include "ui/shop/BirdShopItemView.h"

namespace brimble::ui {

using data::PlayerData;

BirdShopController::BirdShopController(Parts parts)
    : ScreenController(data::GameScreen::BirdShop), _parts(parts) {
    assert(_parts.coinsText && _parts.closeButton);
}

void BirdShopController::Init() {
    std::vector<BirdShopItemView*> cards;
    Object().GetComponentsInChildren(cards);
    for (BirdShopItemView* card : cards) {
        // emplace keeps the first card when a bird turns up twice and returns false in `second`,
        // which trips the assert; with asserts compiled out the later card is just not mapped.
        const bool added = _birdViews.emplace(card->BirdType(), card).second;
        assert(added && "each bird has exactly one card");
        (void)added;
    }
}

const data::BirdData& BirdShopController::GetBirdConfig(data::Bird bird) {
    return data::RecordLoader::BirdRecord(bird);
}

BirdShopItemView* BirdShopController::Card(data::Bird bird) const {
    // Looked up with find because operator[] would insert a null card on a miss, and the loops
    // over the map dereference every entry.
    auto it = _birdViews.find(bird);
    return it == _birdViews.end() ? nullptr : it->second;
}

void BirdShopController::Show() {
    _parts.coinsText->SetText(data::Utils::FormatNumber(PlayerData::Coins()));
    for (auto& [bird, card] : _birdViews) {
        const data::BirdData& config = GetBirdConfig(bird);
        // Hit points, fan attack and the multiplier are the same for every bird.
        card->SetHintPoints(1);
        card->SetAmmo(config.bombCount);
        card->SetFanAttack(0);
        card->SetReload(config.bombCooldown);
        card->SetCoinsMultiplier(1.0f);
        card->SetPrice(config.price);
        card->SetIsPurchased(PlayerData::Birds().Contains(bird));
        card->SetIsSelected(PlayerData::SelectedBird() == bird);
        // A balance equal to the price is enough, matching the test made on buying: at a price of
        // 50, 50 coins pass and 49 do not.
        card->SetCanBuy(PlayerData::Coins() >= config.price);
    }
    ScreenController::Show();
}

void BirdShopController::OnEnable() {
    // The second argument tags the handler with its owner, which is what RemoveAll(this) goes by
    // in OnDisable.
    _parts.closeButton->OnClick().Add([this] { HandleCloseButtonClick(); }, this);
    for (auto& [bird, card] : _birdViews) {
        card->OnBuy().Add([this](data::Bird b) { HandleBuyBirdButtonClick(b); }, this);
        card->OnSelect().Add([this](data::Bird b) { HandleSelectBirdButtonClick(b); }, this);
    }
}

void BirdShopController::OnDisable() {
    _parts.closeButton->OnClick().RemoveAll(this);
    for (auto& [bird, card] : _birdViews) {
        card->OnBuy().RemoveAll(this);
        card->OnSelect().RemoveAll(this);
    }
}

void BirdShopController::HandleBuyBirdButtonClick(data::Bird bird) {
    const data::BirdData& config = GetBirdConfig(bird);
    if (PlayerData::Coins() < config.price) return;
    // The price is widened to 64 bits before it is negated, then added: 120 coins at a price of 50
    // become 70. The check above has already ruled out a price beyond the balance.
    PlayerData::SetCoins(
        data::Utils::SaturatingAdd(PlayerData::Coins(), -std::int64_t(config.price)));
    _parts.coinsText->SetText(data::Utils::FormatNumber(PlayerData::Coins()));
    if (!PlayerData::Birds().Contains(bird)) PlayerData::Birds().Add({bird, 1});
    Card(bird)->SetIsPurchased(true);
    // Saved at once: paid coins and an owned bird must survive a crash together.
    PlayerData::Save();
}

void BirdShopController::HandleSelectBirdButtonClick(data::Bird bird) {
    PlayerData::SetSelectedBird(bird);
    // Clearing every card first means the previous choice need not be remembered.
    for (auto& [b, card] : _birdViews) card->SetIsSelected(false);
    Card(bird)->SetIsSelected(true);
    // SpawnBird is given no bird, so the new choice is stored before this call.
    gameplay::GameController::Instance()->SpawnBird();
    // Saved at once: the chosen bird flies again after a crash.
    PlayerData::Save();
}

void BirdShopController::HandleCloseButtonClick() {
    UIManager::Instance()->Show(UIManager::Instance()->PreviousScreen());
}

}  // namespace brimble::ui
