/*
 * Runs the frame and the life cycle of scene objects and their components. A new component is
 * registered, woken at once or when the outermost build scope ends, and queued for Start; once
 * started it enters the hook lists that Step walks. Activation changes and destruction pass down
 * the transform tree and relist the components they touch. Destruction has two stages: DoDestroy
 * runs the callbacks and sets flags, and FreeDestroyed releases memory at the end of Step, so raw
 * pointers in the queues stay readable in between.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

namespace brimble::engine {

namespace {
Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}
// Every live engine, so that a component's id also knows when its engine is gone.
SlotTable<Engine>& Engines() {
    static SlotTable<Engine> engines;
    return engines;
}
// Accumulated 1/60 frames must yield exactly 50 fixed steps a second.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

Engine::Engine() : _self(Engines().Add(*this)) {
    _previousCurrent = CurrentEngine();
    CurrentEngine() = this;
}

Engine::~Engine() {
    // Destroy the top objects in creation order; each takes its descendants with it.
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        SceneObject& o = *_objects[i];
        if (!o._destroyed && o._transform.Parent() == nullptr) DoDestroy(o);
    }
    // After the callbacks, which may have posted more tasks. The objects are freed while the
    // systems still stand, and the engine leaves the table last, so ids can be looked up all
    // through the shutdown.
    _tasks.CancelAll();
    FreeDestroyed();
    _systems.clear();
    _systemTypes.clear();
    Engines().Remove(_self);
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
    // The scope outlives the parenting below, so Awake and OnEnable already see the object in its
    // final place.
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
    // Taking the list leaves _deferred empty for builds made inside an Awake; their own EndBuild
    // then handles only their components.
    pending.swap(_deferred);
    for (Component* c : pending) {
        if (c->_destroyed) continue;
        if (c->_object->ActiveInHierarchy()) Wake(*c);
    }
}

void Engine::Register(Component& c) {
    c._id = {_self, _componentSlots.Add(c)};
    c._order = _nextOrder++;
    _all.push_back(&c);
    if (_buildDepth > 0) {
        _deferred.push_back(&c);
        return;
    }
    if (c._object->ActiveInHierarchy()) Wake(c);
}

// Can be called repeatedly: each flag is set before its callback, so a nested call does not run it
// twice. The state is checked again after each callback because that callback may disable or
// destroy the component. Start is only queued, for RunStarts.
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

// Recurses even where nothing changed here. A child with its own switch off stays inactive when
// the parent comes on: _activeSelf false makes `now` false, which equals its old state, so no
// callback runs.
void Engine::ApplyActive(SceneObject& o, bool parentActive) {
    const bool now = o._activeSelf && parentActive && !o._destroyed;
    if (now != o._activeInHierarchy) {
        o._activeInHierarchy = now;
        // Index loops: callbacks may add components or children.
        for (std::size_t i = 0; i < o._components.size(); ++i) {
            Component& c = *o._components[i];
            if (c._destroyed) continue;
            if (now) {
                // During a build a component that never woke is left to EndBuild; one already
                // awake gets its OnEnable now.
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
    // The same object may be queued twice: the second DoDestroy returns at once, and memory goes
    // only after the whole queue has run.
    _destroyQueue.push_back(&object);
}

void Engine::Destroy(SceneObject& object, double delaySeconds) {
    if (object._destroyed) return;
    _delayedDestroys.push_back({&object, _time + delaySeconds});
}

void Engine::DestroyImmediate(SceneObject& object) {
    DoDestroy(object);
}

// Every OnDisable of the object comes before its first OnDestroy. Children follow, and systems
// hear of an object after its descendants.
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
        // A component that never woke gets no OnDestroy. Its id still resolves during the call, as
        // Retire comes later.
        if (c._awakened) c.OnDestroy();
        _tasks.CancelOwnedBy(&c);
        c._destroyed = true;
        Retire(c);
        Relist(c);
        // Batches are keyed by address, which a later component may be given.
        _hooks.Forget(c);
    }
    auto& children = o._transform._children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = children[i]->Object();
        if (child._destroyed) continue;
        // Marked before its callbacks, so a destroy of the child from within them does nothing.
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

void Engine::Retire(Component& c) {
    _componentSlots.Remove(c._id.component);
}

Component* Engine::Resolve(ComponentId id) {
    const Engine* engine = Engines().Find(id.engine);
    return engine ? engine->_componentSlots.Find(id.component) : nullptr;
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
    // Freed objects leave gaps: with ids 1, 2 and 5 left, a search for 3 lands on 5 and gives
    // null.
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
        // Now that _started is set the component enters the hook lists, in time for this frame's
        // walks.
        Relist(*c);
    }
    _startQueue.clear();
}

void Engine::Step(double dt) {
    if (_input) _input->DispatchInput();
    ++_frame;
    _deltaTime = dt;
    _time += dt;

    RunStarts();

    _fixedAccumulator += dt;
    // At 1/60 s a frame, six frames add up to 0.1 s: the first runs no step, each of the next five
    // runs one. A 0.5 s frame runs five steps and leaves about 0.4, cut below to 0.02.
    int steps = 0;
    while (_fixedAccumulator + kStepEpsilon >= kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        _fixedAccumulator -= kFixedDeltaTime;
        ++steps;
        ++_fixedSteps;
        _inFixedStep = true;
        _hooks.WalkFixedUpdates();
        for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->FixedStep(kFixedDeltaTime);
        _inFixedStep = false;
    }
    // A long stall drops the backlog rather than spiralling.
    if (steps == kMaxFixedStepsPerFrame)
        _fixedAccumulator = std::min(_fixedAccumulator, double(kFixedDeltaTime));

    _hooks.WalkUpdates(float(_deltaTime));
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->AfterUpdate();

    _tasks.RunDue(_time, _frame);

    if (!_delayedDestroys.empty()) {
        for (std::size_t i = 0; i < _delayedDestroys.size(); ++i) {
            auto& d = _delayedDestroys[i];
            // The margin absorbs rounding in the summed time: a 0.5 s delay at 1/60 s a frame ends
            // on the 30th frame, not the 31st.
            if (d.object && d.time <= _time + 1e-6) {
                SceneObject* o = d.object;
                // Cleared first, and d is not used afterwards: callbacks may ask for another
                // delayed destroy and so move the vector's entries.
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
    // The raw pointers go before _objects is trimmed, since these tests read flags inside the
    // components and objects that it frees.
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
    // No owner, so switching off or destroying a component does not cancel it.
    _tasks.Invoke(nullptr, delaySeconds, std::move(fn));
}

void Engine::PostAfterFrames(std::function<void()> fn, int frames) {
    _tasks.InvokeAfterFrames(nullptr, frames, std::move(fn));
}

}  // namespace brimble::engine
