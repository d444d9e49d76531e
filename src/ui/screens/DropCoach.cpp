/*
 * Decides every frame whether the hint for the first drop is on. Update hands the answer of Moment
 * to Coach, which touches the label and the marker only when that answer changes, and disabling
 * the component goes through Coach too. Nothing resets `_learned`, so one hit seen in Count mode
 * ends the coaching for as long as this component lives.
 */
#include "ui/screens/DropCoach.h"

#include <cassert>
#include <cmath>

#include "actors/BirdController.h"
#include "actors/HumanController.h"
#include "actors/LandingMarker.h"
#include "data/PlayerData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "gameplay/GameController.h"

namespace brimble::ui {

namespace {

actors::LandingMarker* MarkerOf(const actors::BirdController& bird) {
    engine::Transform* marker = bird.GetTransform().Find("LandingMarker");
    return marker ? marker->Object().GetComponent<actors::LandingMarker>() : nullptr;
}

}  // namespace

DropCoach::DropCoach(engine::SceneObject* words) : _words(words) {
    assert(_words);
    _words->SetActive(false);
}

void DropCoach::OnDisable() {
    Coach(false);
}

void DropCoach::Update() {
    const gameplay::GameController* game = gameplay::GameController::Instance();
    if (game && game->GameMode() == data::GameMode::Count && game->HitCount() > 0) _learned = true;
    Coach(!_learned && Moment());
}

bool DropCoach::Moment() const {
    const gameplay::GameController* game = gameplay::GameController::Instance();
    if (!game || game->GameMode() != data::GameMode::Count || data::PlayerData::LevelNumber() != 1)
        return false;
    const actors::BirdController* bird = game->Bird();
    if (!bird || !bird->CanShoot()) return false;
    // Only x is compared, and strictly: with a landing point at 10, a marked human at 11.3 is near
    // and one at 11.5 is not.
    const float landing = bird->LandingPoint(bird->locationData.spawnYBase).x;
    for (const actors::HumanController* human : game->Crowd())
        if (human->Marked() && std::abs(human->GetTransform().Position().x - landing) < Near)
            return true;
    return false;
}

void DropCoach::Coach(bool coaching) {
    // Update calls this every frame; without the early return the pulse would be set again each
    // time.
    if (coaching == _coaching) return;
    _coaching = coaching;
    _words->SetActive(coaching);
    const gameplay::GameController* game = gameplay::GameController::Instance();
    if (const actors::BirdController* bird = game ? game->Bird() : nullptr)
        if (actors::LandingMarker* marker = MarkerOf(*bird)) marker->SetPulsing(coaching);
}

}  // namespace brimble::ui
