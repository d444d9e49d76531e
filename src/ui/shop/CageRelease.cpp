/*
 * Animates a shop card when its bird goes from not owned to owned. Update watches the view for
 * that change, Begin resets the clock and dresses the falling cage, Pose places both pictures from
 * the elapsed time, and Finish puts them back. Awake must come first, since it records the resting
 * layout the others rely on.
 */
#include "ui/shop/CageRelease.h"

#include <cassert>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "ui/fx/Easing.h"
#include "ui/fx/SoundManager.h"
#include "ui/shop/BirdShopItemView.h"

namespace brimble::ui {

namespace {
constexpr float kCageSeconds = 0.5f;
constexpr float kCageDrop = 90.0f;     // canvas pixels it falls as it opens
constexpr float kFlightRise = 110.0f;  // how high the bird flies out before it settles
constexpr float kFlightSway = 28.0f;
}  // namespace

CageRelease::CageRelease(Parts parts) : _parts(parts) {
    assert(_parts.view && _parts.cagedImage && _parts.birdImage && _parts.cage);
}

void CageRelease::Awake() {
    _birdRect = _parts.birdImage->Object().GetComponent<engine::UIRect>();
    _cageRect = _parts.cage->Object().GetComponent<engine::UIRect>();
    assert(_birdRect && _cageRect);
    _birdAt = _birdRect->AnchoredPosition();
    _birdSize = _birdRect->SizeDelta();
    _cageAt = _cageRect->AnchoredPosition();
    _parts.cage->SetEnabled(false);
}

void CageRelease::OnEnable() {
    // Starting from the present state keeps a bird that is already owned from being released again
    // each time the card appears.
    _wasPurchased = _parts.view->IsPurchased();
}

void CageRelease::OnDisable() {
    Finish();
}

void CageRelease::Update() {
    const bool purchased = _parts.view->IsPurchased();
    if (purchased && !_wasPurchased) Begin();
    _wasPurchased = purchased;
    if (!Playing()) return;
    _elapsed += engine::Time::DeltaTime();
    // Asked again because the time just added may have passed the end.
    if (Playing())
        Pose();
    else
        Finish();
}

void CageRelease::Begin() {
    _elapsed = 0.0f;
    _parts.cage->SetPicture(_parts.cagedImage->Picture());
    _parts.cage->SetEnabled(!_parts.cage->Picture().empty());
    SoundManager::Instance()->PlayCoinFx();
    Pose();
}

void CageRelease::Pose() {
    const float open = easing::Progress(_elapsed, 0.0f, kCageSeconds);
    // Squaring makes the fall start slowly: at open 0.5 the cage is down 22.5 of its 90 pixels but
    // already half faded.
    _cageRect->SetAnchoredPosition(_cageAt - engine::Vec2{0.0f, kCageDrop * open * open});
    engine::Color cage = _parts.cage->GetColor();
    cage.a = 1.0f - open;
    _parts.cage->SetColor(cage);

    const float flight = easing::Progress(_elapsed, 0.1f, Seconds - 0.1f);
    // The shrinking factor brings the sway to zero at the end; without it the bird would stop
    // about 11.5 pixels off its place.
    const float sway = kFlightSway * (1.0f - flight) * std::sin(9.0f * flight);
    _birdRect->SetAnchoredPosition(_birdAt +
                                   engine::Vec2{sway, kFlightRise * easing::Bump(flight)});
    _birdRect->SetSizeDelta(_birdSize * (0.6f + 0.4f * easing::OutBack(flight)));
}

void CageRelease::Finish() {
    // Also reached from OnDisable, so this ends an animation cut short and keeps it from resuming
    // later.
    _elapsed = Seconds;
    _parts.cage->SetEnabled(false);
    _cageRect->SetAnchoredPosition(_cageAt);
    _birdRect->SetAnchoredPosition(_birdAt);
    _birdRect->SetSizeDelta(_birdSize);
}

}  // namespace brimble::ui
