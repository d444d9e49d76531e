#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

namespace brimble::engine {

namespace {
Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}
// Accumulated 1/60 frames must yield exactly 50 fixed steps a second.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

Engine::Engine() {
    _previousCurrent = CurrentEngine();
    CurrentEngine() = this;
}

Engine::~Engine() {
    // Destroy the top objects in creation order; each takes its descendants with it.
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        SceneObject& o = *_objects[i];
        if (!o._destroyed && o._transform.Parent() == nullptr) DoDestroy(o);
    }
    _tasks.CancelAll();
    FreeDestroyed();
    _systems.clear();
    _systemTypes.clear();
    if (CurrentEngine() == this) CurrentEngine() = _previousCurrent;
}

Engine& Engine::Current() {
    assert(CurrentEngine() != nullptr && "no Engine exists");
    return *CurrentEngine();
}

Engine* Engine::CurrentOrNull() {
    return CurrentEngine();
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
    _objects.push_back(std::make_unique<SceneObject>(*this, std::move(name), _nextId++));
    SceneObject& o = *_objects.back();
    if (parent) o._transform.SetParent(parent, false);
    return o;
}

SceneObject& Engine::Instantiate(const ObjectTemplate& tmpl, Transform* parent) {
    BuildScope scope(*this);
    SceneObject& root = tmpl(*this);
    if (parent) root._transform.SetParent(parent, false);
    return root;
}

SceneObject& Engine::Instantiate(const ObjectTemplate& tmpl, Transform* parent,
                                 Vec3 worldPosition) {
    BuildScope scope(*this);
    SceneObject& root = tmpl(*this);
    if (parent) root._transform.SetParent(parent, false);
    root._transform.SetPosition(worldPosition);
    return root;
}

Engine::BuildScope::BuildScope(Engine& engine) : _engine(engine) {
    ++_engine._buildDepth;
}

Engine::BuildScope::~BuildScope() {
    if (--_engine._buildDepth == 0) _engine.EndBuild();
}

void Engine::EndBuild() {
    // Wake in creation order; waking may build more (which wakes at once: depth is 0 again).
    std::vector<Component*> pending;
    pending.swap(_deferred);
    for (Component* c : pending) {
        if (c->_destroyed) continue;
        if (c->_object->ActiveInHierarchy()) Wake(*c);
    }
}

void Engine::Register(Component& c) {
    c._order = _nextOrder++;
    _all.push_back(&c);
    if (_buildDepth > 0) {
        _deferred.push_back(&c);
        return;
    }
    if (c._object->ActiveInHierarchy()) Wake(c);
}

void Engine::Wake(Component& c) {
    if (c._destroyed) return;
    if (!c._awakened) {
        c._awakened = true;
        c.Awake();
    }
    if (c._enabled && !c._enabledCalled && !c._destroyed && c._object->ActiveInHierarchy()) {
        c._enabledCalled = true;
        c.OnEnable();
    }
    // A disabled component waits out of the queue: enabling it wakes it again.
    if (!c._started && !c._startQueued && !c._destroyed) {
        c._startQueued = true;
        _startQueue.push_back(&c);
    }
}

void Engine::Relist(Component& c) {
    const bool live = c._started && c.IsActiveAndEnabled();
    const auto apply = [&](HookList& list, std::uint8_t hook) {
        const bool want = live && !(c._idleHooks & hook);
        if (want && !(c._listed & hook))
            Join(list, c, hook);
        else if (!want && (c._listed & hook))
            Leave(list, c, hook);
    };
    apply(_updates, Component::kUpdateHook);
    apply(_fixedUpdates, Component::kFixedUpdateHook);
}

std::size_t Engine::PlaceIn(const HookList& list, const Component& c) {
    const auto at = std::lower_bound(
        list.items.begin(), list.items.end(), c._order,
        [](const Component* item, std::uint64_t order) { return item->_order < order; });
    return std::size_t(at - list.items.begin());
}

void Engine::Join(HookList& list, Component& c, std::uint8_t hook) {
    const std::size_t index = PlaceIn(list, c);
    list.items.insert(list.items.begin() + std::ptrdiff_t(index), &c);
    list.clocks.insert(list.clocks.begin() + std::ptrdiff_t(index),
                       hook == Component::kUpdateHook ? ClockOf(c) : nullptr);
    list.batches.insert(list.batches.begin() + std::ptrdiff_t(index),
                        hook == Component::kFixedUpdateHook ? BatchOf(c) : nullptr);
    c._listed |= hook;
    if (list.walking && index <= list.cursor) ++list.cursor;
}

void Engine::Leave(HookList& list, Component& c, std::uint8_t hook) {
    if (hook == Component::kUpdateHook && !_parked.empty()) {
        if (const FrameClock* clock = ClockOf(c); clock && clock->parked) {
            // Its time runs no further while it is off.
            Unpark(c);
            c._listed &= std::uint8_t(~hook);
            return;
        }
    }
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
void Engine::Walk(HookList& list, std::uint8_t hook, float dt, Call call) {
    list.walking = true;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if constexpr (Batched) {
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
            if (!Batched && clock->NeverDue()) Park(i--);
            continue;
        }
        // Only calls can change the list: the cursor is kept for them.
        list.cursor = i;
        Component& c = *list.items[i];
        if (!Batched) _walkingOrder = c._order;
        call(c);
        if ((c._idleHooks & hook) && (c._listed & hook)) Leave(list, c, hook);
        i = list.cursor;
    }
    list.walking = false;
    _walkingOrder = ~std::uint64_t(0);
}

void Engine::Park(std::size_t index) {
    FrameClock* clock = _updates.clocks[index];
    clock->parked = true;
    clock->walk = _walks;
    _parked.push_back({_updates.items[index], clock});
    // Still listed: leaving or a change of its clock takes it from the parked ones.
    _updates.items.erase(_updates.items.begin() + std::ptrdiff_t(index));
    _updates.clocks.erase(_updates.clocks.begin() + std::ptrdiff_t(index));
    _updates.batches.erase(_updates.batches.begin() + std::ptrdiff_t(index));
}

FrameClock& Engine::Unpark(const Component& c) {
    const auto at = std::find_if(_parked.begin(), _parked.end(),
                                 [&](const ParkedClock& p) { return p.owner == &c; });
    assert(at != _parked.end());
    FrameClock& clock = *at->clock;
    _parked.erase(at);
    CatchUp(c, clock);
    clock.parked = false;
    return clock;
}

void Engine::CatchUp(const Component& c, FrameClock& clock) {
    // Those after the one being called get this walk's time in their turn.
    const std::uint32_t upTo = _walks - (c._order > _walkingOrder ? 1u : 0u);
    for (std::uint32_t w = clock.walk + 1; w - 1 != upTo; ++w)
        clock.Add(_recentWalkDt[w % kRecentWalks]);
    clock.walk = upTo;
}

void Engine::CatchUpClock(const Component& c, FrameClock& clock) {
    assert(ClockOf(c) == &clock);
    if (clock.parked) CatchUp(c, clock);
}

void Engine::ResumeClock(Component& c) {
    const FrameClock* clock = ClockOf(c);
    if (!clock || !clock->parked) return;
    Unpark(c);
    // Listed all along: back in its place in the walk.
    c._listed &= std::uint8_t(~Component::kUpdateHook);
    Join(_updates, c, Component::kUpdateHook);
}

void Engine::SetFixedUpdateBatch(Component& c, FixedUpdateBatch batch) {
    _batches[&c] = batch;
    if (!(c._listed & Component::kFixedUpdateHook)) return;
    const std::size_t index = PlaceIn(_fixedUpdates, c);
    assert(index < _fixedUpdates.items.size() && _fixedUpdates.items[index] == &c);
    _fixedUpdates.batches[index] = batch;
}

FixedUpdateBatch Engine::BatchOf(const Component& c) const {
    if (_batches.empty()) return nullptr;
    const auto it = _batches.find(&c);
    return it == _batches.end() ? nullptr : it->second;
}

FrameClock& Engine::AttachClock(Component& c) {
    FrameClock*& clock = _clocks[&c];
    if (!clock) clock = &_clockPool.Acquire();
    SetListedClock(c, clock);
    return *clock;
}

void Engine::ReleaseClock(Component& c) {
    const auto it = _clocks.find(&c);
    if (it == _clocks.end()) return;
    ResumeClock(c);
    SetListedClock(c, nullptr);
    _clockPool.Release(*it->second);
    _clocks.erase(it);
}

void Engine::SetFixedUpdateIdle(Component& c, bool idle) {
    if (idle)
        c._idleHooks |= Component::kFixedUpdateHook;
    else
        c._idleHooks &= std::uint8_t(~Component::kFixedUpdateHook);
    Relist(c);
}

FrameClock* Engine::ClockOf(const Component& c) const {
    if (_clocks.empty()) return nullptr;
    const auto it = _clocks.find(&c);
    return it == _clocks.end() ? nullptr : it->second;
}

void Engine::SetListedClock(Component& c, FrameClock* clock) {
    if (!(c._listed & Component::kUpdateHook)) return;
    const std::size_t index = PlaceIn(_updates, c);
    assert(index < _updates.items.size() && _updates.items[index] == &c);
    _updates.clocks[index] = clock;
}

void Engine::ApplyActive(SceneObject& o, bool parentActive) {
    const bool now = o._activeSelf && parentActive && !o._destroyed;
    if (now != o._activeInHierarchy) {
        o._activeInHierarchy = now;
        // Index loops: callbacks may add components or children.
        for (std::size_t i = 0; i < o._components.size(); ++i) {
            Component& c = *o._components[i];
            if (c._destroyed) continue;
            if (now) {
                const bool deferred = _buildDepth > 0 && !c._awakened;
                if (!deferred) Wake(c);
            } else {
                _tasks.CancelOwnedBy(&c);
                if (c._enabledCalled) {
                    c._enabledCalled = false;
                    c.OnDisable();
                }
            }
            Relist(c);
        }
    }
    auto& children = o._transform._children;
    for (std::size_t i = 0; i < children.size(); ++i)
        ApplyActive(children[i]->Object(), o._activeInHierarchy);
}

void Engine::Destroy(SceneObject& object) {
    if (object._destroyed) return;
    _destroyQueue.push_back(&object);
}

void Engine::Destroy(SceneObject& object, double delaySeconds) {
    if (object._destroyed) return;
    _delayedDestroys.push_back({&object, _time + delaySeconds});
}

void Engine::DestroyImmediate(SceneObject& object) {
    DoDestroy(object);
}

void Engine::DestroyCallbacks(SceneObject& o) {
    for (auto& owned : o._components) {
        Component& c = *owned;
        if (c._destroyed) continue;
        _tasks.CancelOwnedBy(&c);
        if (c._enabledCalled) {
            c._enabledCalled = false;
            c.OnDisable();
        }
    }
    for (auto& owned : o._components) {
        Component& c = *owned;
        if (c._destroyed) continue;
        if (c._awakened) c.OnDestroy();
        _tasks.CancelOwnedBy(&c);
        c._destroyed = true;
        Relist(c);
        if (!_batches.empty()) _batches.erase(&c);
    }
    auto& children = o._transform._children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = children[i]->Object();
        if (child._destroyed) continue;
        child._destroyed = true;
        DestroyCallbacks(child);
    }
    for (auto& s : _systems) s->ObjectDestroyed(o);
    o._activeInHierarchy = false;
}

void Engine::DoDestroy(SceneObject& o) {
    if (o._destroyed) return;
    o._destroyed = true;
    _anyDestroyed = true;
    DestroyCallbacks(o);
    if (Transform* parent = o._transform._parent) {
        std::erase(parent->_children, &o._transform);
        o._transform._parent = nullptr;
    }
}

std::size_t Engine::ObjectCount() const {
    return std::size_t(std::count_if(_objects.begin(), _objects.end(),
                                     [](const auto& o) { return !o->_destroyed; }));
}

SceneObject* Engine::FindObject(std::string_view name) const {
    for (const auto& o : _objects)
        if (!o->_destroyed && o->_name == name) return o.get();
    return nullptr;
}

SceneObject* Engine::FindObjectById(std::uint64_t id) const {
    // Objects are kept in creation order, and ids are handed out in that order.
    const auto it = std::lower_bound(_objects.begin(), _objects.end(), id,
                                     [](const std::unique_ptr<SceneObject>& o,
                                        std::uint64_t wanted) { return o->_id < wanted; });
    if (it == _objects.end() || (*it)->_id != id || (*it)->_destroyed) return nullptr;
    return it->get();
}

void Engine::FindObjects(std::string_view name, std::vector<SceneObject*>& out) const {
    for (const auto& o : _objects)
        if (!o->_destroyed && o->_name == name) out.push_back(o.get());
}

void Engine::RunStarts() {
    if (_startQueue.empty()) return;
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        if (c->_destroyed) continue;
        if (!c->IsActiveAndEnabled()) {
            // Switched off since it was queued: switching it on again queues it again.
            c->_startQueued = false;
            continue;
        }
        c->_started = true;
        c->_startQueued = false;
        c->Start();
        Relist(*c);
    }
    _startQueue.clear();
}

void Engine::Step(double dt) {
    ++_frame;
    _deltaTime = dt;
    _time += dt;

    RunStarts();

    _fixedAccumulator += dt;
    int steps = 0;
    while (_fixedAccumulator + kStepEpsilon >= kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        _fixedAccumulator -= kFixedDeltaTime;
        ++steps;
        ++_fixedSteps;
        _inFixedStep = true;
        Walk<true>(_fixedUpdates, Component::kFixedUpdateHook, kFixedDeltaTime,
                   [](Component& c) { c.FixedUpdate(); });
        for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->FixedStep(kFixedDeltaTime);
        _inFixedStep = false;
    }
    // A long stall drops the backlog rather than spiralling.
    if (steps == kMaxFixedStepsPerFrame)
        _fixedAccumulator = std::min(_fixedAccumulator, double(kFixedDeltaTime));

    // Before the ring's oldest entry is overwritten, every parked clock takes its frames.
    if ((_walks + 1) % kRecentWalks == 0)
        for (const ParkedClock& p : _parked) CatchUp(*p.owner, *p.clock);
    ++_walks;
    _recentWalkDt[_walks % kRecentWalks] = float(_deltaTime);
    Walk<false>(_updates, Component::kUpdateHook, float(_deltaTime),
                [](Component& c) { c.Update(); });
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->AfterUpdate();

    _tasks.RunDue(_time, _frame);

    if (!_delayedDestroys.empty()) {
        for (std::size_t i = 0; i < _delayedDestroys.size(); ++i) {
            auto& d = _delayedDestroys[i];
            if (d.object && d.time <= _time + 1e-6) {
                SceneObject* o = d.object;
                d.object = nullptr;
                DoDestroy(*o);
            }
        }
        std::erase_if(_delayedDestroys,
                      [](const DelayedDestroy& d) { return d.object == nullptr; });
    }
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) DoDestroy(*_destroyQueue[i]);
    _destroyQueue.clear();
    FreeDestroyed();
}

void Engine::FreeDestroyed() {
    if (!_anyDestroyed) return;
    _anyDestroyed = false;
    std::erase_if(_all, [](Component* c) { return c->_destroyed; });
    std::erase_if(_startQueue, [](Component* c) { return c->_destroyed; });
    std::erase_if(_deferred, [](Component* c) { return c->_destroyed; });
    for (auto& d : _delayedDestroys)
        if (d.object && d.object->_destroyed) d.object = nullptr;
    std::erase_if(_delayedDestroys, [](const DelayedDestroy& d) { return d.object == nullptr; });
    std::erase_if(_destroyQueue, [](SceneObject* o) { return o->_destroyed; });
    std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& o) { return o->_destroyed; });
}

void Engine::SetApplicationPaused(bool paused) {
    _paused = paused;
    for (std::size_t i = 0; i < _all.size(); ++i) {
        Component* c = _all[i];
        if (c->_awakened && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

void Engine::Post(std::function<void()> fn, double delaySeconds) {
    _tasks.Invoke(nullptr, delaySeconds, std::move(fn));
}

void Engine::PostAfterFrames(std::function<void()> fn, int frames) {
    _tasks.InvokeAfterFrames(nullptr, frames, std::move(fn));
}

}  // namespace brimble::engine
