#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/HookLists.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TaskScheduler.h"

namespace brimble::engine {

class Engine;

/// An object template: a factory that builds an object tree (at the top of the scene) and
/// returns its root. Instantiate it with `Engine::Instantiate`.
using ObjectTemplate = std::function<SceneObject&(Engine&)>;

/// A part of the engine that runs with the frame (physics, rendering registries, input).
/// Created on first use by `Engine::GetSystem<S>()`, which needs a constructor taking Engine&.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    /// After every component's FixedUpdate, once per fixed step (`dt` = 0.02 s).
    virtual void FixedStep(float /*dt*/) {}
    /// After every component's Update, before the delayed tasks.
    virtual void AfterUpdate() {}
    /// An object is being destroyed (its components already had OnDisable / OnDestroy).
    virtual void ObjectDestroyed(SceneObject& /*object*/) {}
};

/// What a backend hands the engine as the player's input (`Engine::SetInputSource`): the
/// engine has it dispatched as the first phase of each frame, before anything else moves.
class InputSource {
  public:
    virtual ~InputSource() = default;
    /// Delivers the input gathered since the last frame (to `UIInput` and the like).
    virtual void DispatchInput() = 0;
};

/// The main loop and the owner of every scene object. One thread; one Engine at a time is
/// `Current()` (the most recently created). Each hook (Update, FixedUpdate) walks a list of
/// the started, active and enabled components that implement it, kept in the order they were
/// added as they are enabled, disabled and destroyed; nothing else is visited (`HookLists`). A
/// component with a clock (`AttachClock`) costs the Update walk only its clock until the clock
/// is due. The frame
/// (`Step`) runs, in order:
///   0. the input source's input, still at the last frame's time (a tool that presses controls
///      between frames, as the simulator's bot does, presses them at this same moment);
///   1. Start of components that have not started;
///   2. the fixed steps due (each: every FixedUpdate, then each system's FixedStep, which is
///      where physics steps and delivers trigger callbacks), at most `kMaxFixedStepsPerFrame`;
///   3. every Update, then each system's AfterUpdate;
///   4. delayed tasks that are due;
///   5. objects destroyed in the frame (and delayed destroys that are due) go.
/// Rendering is the backend's business, after Step.
class Engine {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;
    /// The most fixed steps one frame runs; a longer stall drops the backlog.
    static constexpr int kMaxFixedStepsPerFrame = 5;

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Shuts down: every object is destroyed (OnDisable, OnDestroy), every task dropped.
    ~Engine();

    static Engine& Current();
    static Engine* CurrentOrNull();

    // --- objects -------------------------------------------------------------------------
    /// A new, active object under `parent` (null: the top), at local position 0.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Builds `tmpl` and puts its root under `parent`, keeping the template's local placement.
    SceneObject& Instantiate(const ObjectTemplate& tmpl, Transform* parent = nullptr);
    /// Builds `tmpl` under `parent` (null: the top) at `worldPosition`.
    SceneObject& Instantiate(const ObjectTemplate& tmpl, Transform* parent, Vec3 worldPosition);
    /// Destroys `object` and its descendants at the end of the frame.
    void Destroy(SceneObject& object);
    /// Destroys `object` after `delaySeconds` of game time.
    void Destroy(SceneObject& object, double delaySeconds);
    /// Destroys `object` now (callbacks run at once; memory goes at the end of the frame).
    void DestroyImmediate(SceneObject& object);

    /// While one lives, new components are not awakened; they all wake, in creation order,
    /// when the outermost scope ends. Instantiate uses one; so does the scene builder.
    class BuildScope {
      public:
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        Engine& _engine;
    };

    /// First live object with this name, in creation order.
    SceneObject* FindObject(std::string_view name) const;
    /// The live object with this id, or null once it is destroyed.
    SceneObject* FindObjectById(std::uint64_t id) const;
    /// Every live object with this name, in creation order, appended to `out`.
    void FindObjects(std::string_view name, std::vector<SceneObject*>& out) const;
    /// First live component of type T (creation order), on an active object unless asked.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (Component* c : _all)
            if (auto* t = dynamic_cast<T*>(c);
                t && !c->IsDestroyed() && (includeInactive || c->Object().ActiveInHierarchy()))
                return t;
        return nullptr;
    }
    template <class T>
    void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (Component* c : _all)
            if (auto* t = dynamic_cast<T*>(c);
                t && !c->IsDestroyed() && (includeInactive || c->Object().ActiveInHierarchy()))
                out.push_back(t);
    }
    /// The live component `id` names, in whichever engine, or null once it or its engine is
    /// destroyed (see ComponentRef).
    static Component* Resolve(ComponentId id);
    std::size_t ObjectCount() const;
    /// Live components, and how many of them the Update and FixedUpdate walks visit now.
    std::size_t ComponentCount() const { return _all.size(); }
    std::size_t UpdateWalkSize() const { return _hooks.UpdateWalkSize(); }
    std::size_t FixedUpdateWalkSize() const { return _hooks.FixedUpdateWalkSize(); }

    /// Gives `c` a clock that the Update walk advances in `c`'s turn, calling `c`'s Update only
    /// on the frames the clock is due (see FrameClock). It lasts until `ReleaseClock(c)`, which
    /// `c` must call before it goes; `c` must belong to this engine.
    /// A clock that is never due (see FrameClock::NeverDue) leaves the walk and is parked: its
    /// owner must call `CatchUpClock` before it reads the time and `ResumeClock` before it
    /// changes the clock (time, speed, marks), whenever `parked` is set.
    FrameClock& AttachClock(Component& c) { return _hooks.AttachClock(c); }
    void ReleaseClock(Component& c) { _hooks.ReleaseClock(c); }
    /// Brings `clock`, the one `c` was given, up to now if it is parked, as if the walk had
    /// advanced it every frame (the owner passes its clock: this is on the drawing path).
    void CatchUpClock(const Component& c, FrameClock& clock) { _hooks.CatchUpClock(c, clock); }
    /// Brings the parked clock of `c` up to now and puts it back in the walk.
    void ResumeClock(Component& c) { _hooks.ResumeClock(c); }
    /// Takes `c` off the FixedUpdate walk while `idle` (for a component whose FixedUpdate has
    /// nothing to do for a while) and puts it back in its place in the frame order when not.
    void SetFixedUpdateIdle(Component& c, bool idle) {
        _hooks.SetFixedUpdateIdle(c, idle);
        Relist(c);
    }
    /// From now on `c`'s turns in the FixedUpdate walk are taken by `batch`: each run of
    /// components next to each other in the frame order with the same batch is handed to it in
    /// one call, in that order, instead of calling their FixedUpdate. The batch must not change
    /// who is listed (no enabling, idling, creating or destroying). Lasts while `c` lives.
    void SetFixedUpdateBatch(Component& c, FixedUpdateBatch batch) {
        _hooks.SetFixedUpdateBatch(c, batch);
    }

    // --- the frame -----------------------------------------------------------------------
    /// Runs one frame of `dt` seconds (headless: exactly 1/60).
    void Step(double dt);
    /// Where the frame's input comes from (not owned; null: none). The backend sets it when it
    /// attaches and clears it when it detaches.
    void SetInputSource(InputSource* source) { _input = source; }
    /// Tells every active component that the application is paused (true) or resumed.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return _paused; }

    double GameTime() const { return _time; }
    /// The frame's duration; inside FixedUpdate the fixed step.
    float DeltaTime() const { return _inFixedStep ? kFixedDeltaTime : float(_deltaTime); }
    std::uint64_t FrameCount() const { return _frame; }
    std::uint64_t FixedStepCount() const { return _fixedSteps; }

    /// Application settings the game asks for; the window backend honours them.
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetScreenNeverSleeps(bool never) { _screenNeverSleeps = never; }
    bool ScreenNeverSleeps() const { return _screenNeverSleeps; }

    // --- delayed work --------------------------------------------------------------------
    TaskScheduler& Tasks() { return _tasks; }
    /// Runs `fn` on the main loop after `delaySeconds` (outside services deliver callbacks so).
    void Post(std::function<void()> fn, double delaySeconds = 0.0);
    /// Runs `fn` on the main loop `frames` frames from now.
    void PostAfterFrames(std::function<void()> fn, int frames);

    // --- systems -------------------------------------------------------------------------
    template <class S>
    S& GetSystem() {
        if (S* found = FindSystem<S>()) return *found;
        auto owned = std::make_unique<S>(*this);
        S& ref = *owned;
        _systems.push_back(std::move(owned));
        _systemTypes.push_back(TypeKey<S>());
        return ref;
    }
    template <class S>
    S* FindSystem() const {
        // Asked every frame by some: the type made first, without a cast.
        for (std::size_t i = 0; i < _systems.size(); ++i)
            if (_systemTypes[i] == TypeKey<S>()) return static_cast<S*>(_systems[i].get());
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<S*>(s.get())) return t;
        return nullptr;
    }

  private:
    template <class S>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }

    friend class SceneObject;
    friend class Component;
    friend class Transform;

    void Register(Component& c);
    /// `c` is destroyed: its slot takes a new generation and is free for another.
    void Retire(Component& c);
    void Wake(Component& c);
    /// Puts `c` in or takes it out of the hook lists, after any change of its state.
    void Relist(Component& c) { _hooks.Relist(c, c._started && c.IsActiveAndEnabled()); }
    void ApplyActive(SceneObject& o, bool parentActive);
    void DoDestroy(SceneObject& o);
    void DestroyCallbacks(SceneObject& o);
    void RunStarts();
    void FreeDestroyed();
    void EndBuild();

    // Before the objects: their clocks go back to the pool as they go.
    HookLists _hooks;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Component*> _all;
    // Every live component's slot, for ids.
    SlotTable<Component> _componentSlots;
    SlotId _self;  // among the engines
    std::uint64_t _nextOrder = 1;
    std::vector<Component*> _startQueue;
    std::vector<Component*> _deferred;
    std::vector<SceneObject*> _destroyQueue;
    struct DelayedDestroy {
        SceneObject* object;
        double time;
    };
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::vector<const void*> _systemTypes;  // the type each system was made as
    TaskScheduler _tasks;

    std::uint64_t _nextId = 1;
    int _buildDepth = 0;
    bool _anyDestroyed = false;
    bool _paused = false;
    bool _inFixedStep = false;
    double _time = 0.0;
    double _deltaTime = 0.0;
    double _fixedAccumulator = 0.0;
    std::uint64_t _frame = 0;
    std::uint64_t _fixedSteps = 0;
    int _targetFrameRate = -1;
    bool _screenNeverSleeps = false;
    Engine* _previousCurrent = nullptr;
    InputSource* _input = nullptr;
};

template <class T>
ComponentRef<T>::ComponentRef(const T& component) : _id(component.Id()) {}

template <class T>
T* ComponentRef<T>::Get() const {
    // A static cast: the id was taken from a T, and a slot's new generation never matches it.
    return static_cast<T*>(Engine::Resolve(_id));
}

template <class T>
bool ComponentRef<T>::Is(const T& component) const {
    return _id == component.Id();
}

/// Static access to the current engine's clock, as the game's components read it.
class Time {
  public:
    static float DeltaTime() { return Engine::Current().DeltaTime(); }
    static float FixedDeltaTime() { return Engine::kFixedDeltaTime; }
    static double GameTime() { return Engine::Current().GameTime(); }
    static std::uint64_t FrameCount() { return Engine::Current().FrameCount(); }
};

}  // namespace brimble::engine
