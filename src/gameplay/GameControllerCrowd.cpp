// Building each level's crowd: even spacing along the street, random depth and order, the
// state each row asks for, goal pointers, and layering by depth.
#include <algorithm>
#include <cassert>

#include "actors/HumanController.h"
#include "data/HumanTags.h"
#include "data/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Extensions.h"
#include "gameplay/GameController.h"

namespace brimble::gameplay {

using data::HumanState;

// Reads the spawn root's children afresh on each call and skips those without a HumanController,
// so there is no separate list to keep in step.
std::vector<actors::HumanController*> GameController::Crowd() const {
    std::vector<actors::HumanController*> people;
    for (const engine::Transform* child : _humanSpawnRoot->Children())
        if (auto* human = child->Object().GetComponent<actors::HumanController>())
            people.push_back(human);
    return people;
}

// Needs _gameMode and _currentLevel set beforehand, because they decide the counts and the goal
// pointers; StartDemo and StartGame both do this first.
std::vector<actors::HumanController*> GameController::SpawnPeople() {
    // Gone at the end of the frame; the new crowd stands beside them until then.
    const std::vector<engine::Transform*> previous = _humanSpawnRoot->Children();
    for (engine::Transform* child : previous) GetEngine().Destroy(child->Object());

    // Must cover the standing, walking and running counts of all rows together, since each person
    // below takes one position by unchecked index.
    const int count = GetTotalPeopleCount();
    const std::vector<engine::Vec2> positions = GetSpawnPositions(count);
    std::vector<actors::HumanController*> people;
    people.reserve(std::size_t(count));
    std::size_t k = 0;
    // The index k runs on across rows: if the first row has 2 standing and 1 walking, it uses
    // positions 0 to 2 and the next row starts at 3.
    for (const data::SpawnData& row : _currentLevel.people) {
        const engine::ObjectTemplate* objectTemplate = LoadTemplate(row.type);
        assert(objectTemplate != nullptr && "every kind in a spawn table has a template");
        const auto place = [&](int times, HumanState state) {
            for (int i = 0; i < times; ++i)
                people.push_back(SpawnWithState(*objectTemplate, state, positions[k++]));
        };
        place(row.standing, HumanState::Stand);
        place(row.walking, HumanState::Walk);
        place(row.running, HumanState::Run);
    }

    // The furthest up the screen is drawn first, behind everyone; the lowest last, in front.
    std::vector<actors::HumanController*> layered = people;
    // Sorts a copy, so the returned list stays in row order. Heights 3, 1 and 2 get sorting orders
    // 0, 2 and 1, and equal heights keep their spawn order.
    std::stable_sort(layered.begin(), layered.end(), [](const auto* a, const auto* b) {
        return a->GetTransform().LocalPosition().y > b->GetTransform().LocalPosition().y;
    });
    for (std::size_t order = 0; order < layered.size(); ++order) {
        if (auto* sprite = layered[order]->Object().GetComponent<engine::SpriteRenderer>())
            sprite->SetSortingOrder(int(order));
    }
    return people;
}

int GameController::GetTotalPeopleCount() const {
    return _currentLevel.Population();
}

std::vector<engine::Vec2> GameController::GetSpawnPositions(int count) const {
    const float width = data::Utils::GetScreenWidth();
    const float length = _locationData.length;
    // A negative count cast straight to an unsigned size would ask for an enormous vector. With
    // zero the loop never runs, so the division by count is never reached.
    std::vector<engine::Vec2> positions(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // Starts half a screen in and spaces people evenly. With width 10, length 50 and count 4
        // the step is 10, giving x of 5, 15, 25 and 35; the last stays one step short of 45.
        const float x = width / 2.0f + (length - width) / float(count) * float(i);
        const float y =
            _locationData.spawnYBase +
            engine::Random::Range(-_locationData.spawnYOffset, _locationData.spawnYOffset);
        positions[std::size_t(i)] = {x, y};
    }
    // SpawnPeople hands positions out in row order, so without the shuffle each kind and state
    // would stand bunched together along the street.
    Extensions::Shuffle(positions);
    return positions;
}

const engine::ObjectTemplate* GameController::LoadTemplate(data::Human type) const {
    return _humanTemplates.GetObject(data::ToString(type));
}

actors::HumanController* GameController::SpawnWithState(
    const engine::ObjectTemplate& objectTemplate, HumanState state, engine::Vec2 position) {
    engine::SceneObject& created =
        GetEngine().Instantiate(objectTemplate, _humanSpawnRoot, {position.x, position.y, 0.0f});
    auto* controller = created.GetComponent<actors::HumanController>();
    assert(controller != nullptr && "every pedestrian template carries a HumanController");
    controller->SetInitialState(state);

    // Marks the people who count towards the goal: those of the goal's type for hitCount, those
    // with the human tag for zombieCount. The demo and other goals show no pointers.
    bool pointer = false;
    if (_gameMode == data::GameMode::Demo)
        pointer = false;
    else if (_currentLevel.goal == data::LevelGoal::hitCount)
        pointer = _currentLevel.goalType == controller->Type();
    else if (_currentLevel.goal == data::LevelGoal::zombieCount)
        pointer = created.CompareTag(data::HumanTag);
    // Set in both cases, so the result doesn't depend on how the template was left.
    controller->EnablePointer(pointer);
    return controller;
}

}  // namespace brimble::gameplay
