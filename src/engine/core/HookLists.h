#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/StablePool.h"

namespace brimble::engine {

class Component;

/// Moves `count` components of one kind in one call, in place of their FixedUpdate calls (see
/// `HookLists::SetFixedUpdateBatch`).
using FixedUpdateBatch = void (*)(Component* const* components, std::size_t count);

/// The engine's two per-frame walks: the started, active and enabled components that have an
/// Update or a FixedUpdate, in the frame order (the order they were added), kept up to date as
/// they come, go and switch on and off (`Relist`). Beside that, the clocks that let the Update
/// walk skip a component until its time is due, the parked clocks that are never due, and the
/// fixed-update batches. Changes from inside a walk keep to the frame order: nobody runs twice
/// and nobody is skipped.
class HookLists {
  public:
    /// Puts `c` in the walks whose hook it has while `live` (started, active and enabled), or
    /// takes it out of them; after any change of its state.
    void Relist(Component& c, bool live);
    /// `c` is destroyed (and already relisted): drops what it had set.
    void Forget(const Component& c);

    /// Every FixedUpdate (or batch) in frame order.
    void WalkFixedUpdates();
    /// Every Update in frame order, each clock advanced by `dt` in its turn.
    void WalkUpdates(float dt);

    std::size_t UpdateWalkSize() const { return _updates.items.size(); }
    std::size_t FixedUpdateWalkSize() const { return _fixedUpdates.items.size(); }

    /// See the same names on `Engine`.
    FrameClock& AttachClock(Component& c);
    void ReleaseClock(Component& c);
    void CatchUpClock(const Component& c, FrameClock& clock);
    void ResumeClock(Component& c);
    void SetFixedUpdateBatch(Component& c, FixedUpdateBatch batch);
    /// Marks `c` idle in the fixed steps or not; the next `Relist` applies it.
    void SetFixedUpdateIdle(Component& c, bool idle);

    /// The parked clocks catch up from a ring of the recent walks' times; every this many walks
    /// they are all brought up to date, before the ring is overwritten.
    static constexpr std::uint32_t kRecentWalks = 64;

  private:
    // The components one hook visits, in frame order, and beside each its clock (if any: only
    // on the Update list) and its batch (only on the FixedUpdate list). While it is walked,
    // `cursor` is the one being called; joining or leaving before it moves it, so nobody is
    // called twice.
    struct List {
        std::vector<Component*> items;
        std::vector<FrameClock*> clocks;
        std::vector<FixedUpdateBatch> batches;
        std::size_t cursor = 0;
        bool walking = false;
    };
    struct ParkedClock {
        const Component* owner;
        FrameClock* clock;
    };

    /// Where `c` is or would be in `list`, by its place in the frame order.
    static std::size_t PlaceIn(const List& list, const Component& c);
    void Join(List& list, Component& c, std::uint8_t hook);
    void Leave(List& list, Component& c, std::uint8_t hook);
    template <bool Batched, class Call>
    void Walk(List& list, std::uint8_t hook, float dt, Call call);
    FrameClock* ClockOf(const Component& c) const;
    FixedUpdateBatch BatchOf(const Component& c) const;
    void SetListedClock(Component& c, FrameClock* clock);
    /// Takes entry `index` of the Update list out of the walk: its clock is never due.
    void Park(std::size_t index);
    /// Removes `c` from the parked clocks, its time brought up to now.
    FrameClock& Unpark(const Component& c);
    void CatchUp(const Component& c, FrameClock& clock);

    StablePool<FrameClock> _clockPool;
    std::unordered_map<const Component*, FrameClock*> _clocks;
    std::unordered_map<const Component*, FixedUpdateBatch> _batches;
    std::vector<ParkedClock> _parked;
    std::array<float, kRecentWalks> _recentWalkDt{};
    std::uint32_t _walks = 0;
    // In the Update walk, the place of the one being called: those after it have not yet had
    // this walk's time.
    std::uint64_t _walkingOrder = ~std::uint64_t(0);
    List _updates;
    List _fixedUpdates;
};

}  // namespace brimble::engine
