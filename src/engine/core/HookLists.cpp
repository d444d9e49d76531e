/*
 * Keeps the Update and FixedUpdate lists and walks them. Relist adds or removes components
 * according to their state, and both lists stay sorted by creation order, so a component can be
 * found by binary search and comes back to its old place. Items, clocks and batches are parallel
 * arrays that must change together. A list may change during a walk; Join and Leave then move the
 * cursor. Clocks that are never due are parked outside the list and replay the frame times they
 * missed from a ring of recent walks.
 */
#include "engine/core/HookLists.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"

namespace brimble::engine {

void HookLists::Relist(Component& c, bool live) {
    const auto apply = [&](List& list, std::uint8_t hook) {
        const bool want = live && !(c._idleHooks & hook);
        if (want && !(c._listed & hook))
            Join(list, c, hook);
        else if (!want && (c._listed & hook))
            Leave(list, c, hook);
    };
    apply(_updates, Component::kUpdateHook);
    apply(_fixedUpdates, Component::kFixedUpdateHook);
}

void HookLists::Forget(const Component& c) {
    if (!_batches.empty()) _batches.erase(&c);
}

// Gives the component's index if it is listed, otherwise where it would go: among orders 3, 7 and
// 9, order 7 gives 1 and order 8 gives 2.
std::size_t HookLists::PlaceIn(const List& list, const Component& c) {
    const auto at = std::lower_bound(
        list.items.begin(), list.items.end(), c._order,
        [](const Component* item, std::uint64_t order) { return item->_order < order; });
    return std::size_t(at - list.items.begin());
}

// Inserting at or before the cursor pushes the component being called one further, so the cursor
// follows; one inserted later still gets its turn in this walk.
void HookLists::Join(List& list, Component& c, std::uint8_t hook) {
    const std::size_t index = PlaceIn(list, c);
    list.items.insert(list.items.begin() + std::ptrdiff_t(index), &c);
    list.clocks.insert(list.clocks.begin() + std::ptrdiff_t(index),
                       hook == Component::kUpdateHook ? ClockOf(c) : nullptr);
    list.batches.insert(list.batches.begin() + std::ptrdiff_t(index),
                        hook == Component::kFixedUpdateHook ? BatchOf(c) : nullptr);
    c._listed |= hook;
    if (list.walking && index <= list.cursor) ++list.cursor;
}

void HookLists::Leave(List& list, Component& c, std::uint8_t hook) {
    if (hook == Component::kUpdateHook && !_parked.empty()) {
        if (const FrameClock* clock = ClockOf(c); clock && clock->parked) {
            // Its time runs no further while it is off.
            Unpark(c);
            c._listed &= std::uint8_t(~hook);
            return;
        }
    }
    // With the cursor at 2, removing index 1 moves the cursor to 1; the walk's ++ then reaches 2,
    // where the old item 3 now stands.
    const std::size_t index = PlaceIn(list, c);
    assert(index < list.items.size() && list.items[index] == &c);
    list.items.erase(list.items.begin() + std::ptrdiff_t(index));
    list.clocks.erase(list.clocks.begin() + std::ptrdiff_t(index));
    list.batches.erase(list.batches.begin() + std::ptrdiff_t(index));
    c._listed &= std::uint8_t(~hook);
    // Wraps below zero when the first one leaves during its own call; the walk's ++ undoes it.
    if (list.walking && index <= list.cursor) --list.cursor;
}

template <bool Batched, class Call>
void HookLists::Walk(List& list, std::uint8_t hook, float dt, Call call) {
    list.walking = true;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if constexpr (Batched) {
            // Batches A, A, B and null give one call with two components, one with a single
            // component, and a plain FixedUpdate.
            if (const FixedUpdateBatch batch = list.batches[i]) {
                std::size_t end = i + 1;
                while (end < list.items.size() && list.batches[end] == batch) ++end;
                [[maybe_unused]] const std::size_t size = list.items.size();
                batch(list.items.data() + i, end - i);
                assert(list.items.size() == size && "a batch changed its hook list");
                i = end - 1;
                continue;
            }
        }
        // A clock that is not due stands for its component: the component is not touched.
        if (FrameClock* clock = list.clocks[i]; clock && !clock->Advance(dt)) {
            // Parking removes the entry at i; stepping back lets ++ land on the one that took its
            // place, also from 0, where i wraps.
            if (!Batched && clock->NeverDue()) Park(i--);
            continue;
        }
        // Only calls can change the list: the cursor is kept for them.
        list.cursor = i;
        Component& c = *list.items[i];
        // Tells CatchUp which components have had their turn in this Update walk.
        if (!Batched) _walkingOrder = c._order;
        call(c);
        if ((c._idleHooks & hook) && (c._listed & hook)) Leave(list, c, hook);
        i = list.cursor;
    }
    list.walking = false;
    _walkingOrder = ~std::uint64_t(0);
}

void HookLists::WalkFixedUpdates() {
    Walk<true>(_fixedUpdates, Component::kFixedUpdateHook, 0.0f,
               [](Component& c) { c.FixedUpdate(); });
}

void HookLists::WalkUpdates(float dt) {
    // Before the ring's oldest entry is overwritten, every parked clock takes its frames.
    if ((_walks + 1) % kRecentWalks == 0)
        for (const ParkedClock& p : _parked) CatchUp(*p.owner, *p.clock);
    // The ring is indexed by walk number. Were it 4 long, walks 4 to 7 would fill it, and parked
    // clocks take them just before walk 8 overwrites walk 4.
    ++_walks;
    _recentWalkDt[_walks % kRecentWalks] = dt;
    Walk<false>(_updates, Component::kUpdateHook, dt, [](Component& c) { c.Update(); });
}

void HookLists::Park(std::size_t index) {
    FrameClock* clock = _updates.clocks[index];
    clock->parked = true;
    clock->walk = _walks;
    _parked.push_back({_updates.items[index], clock});
    // Still listed: leaving or a change of its clock takes it from the parked ones.
    _updates.items.erase(_updates.items.begin() + std::ptrdiff_t(index));
    _updates.clocks.erase(_updates.clocks.begin() + std::ptrdiff_t(index));
    _updates.batches.erase(_updates.batches.begin() + std::ptrdiff_t(index));
}

FrameClock& HookLists::Unpark(const Component& c) {
    const auto at = std::find_if(_parked.begin(), _parked.end(),
                                 [&](const ParkedClock& p) { return p.owner == &c; });
    assert(at != _parked.end());
    FrameClock& clock = *at->clock;
    _parked.erase(at);
    CatchUp(c, clock);
    clock.parked = false;
    return clock;
}

// Say walk 10 is running and the clock stopped at walk 7. If the component being called comes
// later in the order, walks 8, 9 and 10 are added; if it comes earlier, only 8 and 9, since the
// clock's own turn is still ahead.
void HookLists::CatchUp(const Component& c, FrameClock& clock) {
    // Those after the one being called get this walk's time in their turn.
    const std::uint32_t upTo = _walks - (c._order > _walkingOrder ? 1u : 0u);
    // Frame by frame, as the clamp at 0 and float rounding in Add can make one summed step differ.
    // The != test also holds when the counter wraps.
    for (std::uint32_t w = clock.walk + 1; w - 1 != upTo; ++w)
        clock.Add(_recentWalkDt[w % kRecentWalks]);
    clock.walk = upTo;
}

void HookLists::CatchUpClock(const Component& c, FrameClock& clock) {
    assert(ClockOf(c) == &clock);
    if (clock.parked) CatchUp(c, clock);
}

void HookLists::ResumeClock(Component& c) {
    const FrameClock* clock = ClockOf(c);
    if (!clock || !clock->parked) return;
    Unpark(c);
    // Listed all along: back in its place in the walk.
    c._listed &= std::uint8_t(~Component::kUpdateHook);
    Join(_updates, c, Component::kUpdateHook);
}

void HookLists::SetFixedUpdateBatch(Component& c, FixedUpdateBatch batch) {
    _batches[&c] = batch;
    if (!(c._listed & Component::kFixedUpdateHook)) return;
    const std::size_t index = PlaceIn(_fixedUpdates, c);
    assert(index < _fixedUpdates.items.size() && _fixedUpdates.items[index] == &c);
    _fixedUpdates.batches[index] = batch;
}

FixedUpdateBatch HookLists::BatchOf(const Component& c) const {
    if (_batches.empty()) return nullptr;
    const auto it = _batches.find(&c);
    return it == _batches.end() ? nullptr : it->second;
}

FrameClock& HookLists::AttachClock(Component& c) {
    FrameClock*& clock = _clocks[&c];
    if (!clock) clock = &_clockPool.Acquire();
    SetListedClock(c, clock);
    return *clock;
}

void HookLists::ReleaseClock(Component& c) {
    const auto it = _clocks.find(&c);
    if (it == _clocks.end()) return;
    // A parked component must be back in the array first, as SetListedClock looks for it there.
    // Without a clock its Update runs every frame.
    ResumeClock(c);
    SetListedClock(c, nullptr);
    _clockPool.Release(*it->second);
    _clocks.erase(it);
}

// Sets the flag alone; the lists change at the next Relist, or in Walk when the component idles
// itself during its call.
void HookLists::SetFixedUpdateIdle(Component& c, bool idle) {
    if (idle)
        c._idleHooks |= Component::kFixedUpdateHook;
    else
        c._idleHooks &= std::uint8_t(~Component::kFixedUpdateHook);
}

FrameClock* HookLists::ClockOf(const Component& c) const {
    if (_clocks.empty()) return nullptr;
    const auto it = _clocks.find(&c);
    return it == _clocks.end() ? nullptr : it->second;
}

void HookLists::SetListedClock(Component& c, FrameClock* clock) {
    // An unlisted component gets its clock in Join, through ClockOf.
    if (!(c._listed & Component::kUpdateHook)) return;
    const std::size_t index = PlaceIn(_updates, c);
    assert(index < _updates.items.size() && _updates.items[index] == &c);
    _updates.clocks[index] = clock;
}

}  // namespace brimble::engine
