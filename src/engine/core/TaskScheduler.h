#pragma once

#include <cstdint>
#include <functional>
#include <vector>
#include "engine/core/Coroutine.h"

#include "engine/core/Task.h"

namespace brimble::engine {

/// Runs delayed tasks (coroutines and plain callbacks) on the main loop. Owned by the Engine;
/// game code reaches it through `Component::StartTask` / `Component::Invoke` and
/// `Engine::Post`. Steady state allocates nothing: entries live in a reused vector.
class TaskScheduler {
  public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    /// Starts `task` owned by `owner` (may be null: then only engine shutdown drops it).
    /// The body runs at once up to its first suspension.
    void Start(const Component* owner, Task task);
    /// Calls `fn` once `delaySeconds` of game time have passed (0: in this frame's task phase,
    /// or the next one when called from inside it).
    void Invoke(const Component* owner, double delaySeconds, std::function<void()> fn);
    /// Calls `fn` at the task phase of the frame `frames` frames from now (1 = next frame).
    void InvokeAfterFrames(const Component* owner, int frames, std::function<void()> fn);
    /// Drops every task and callback owned by `owner`.
    void CancelOwnedBy(const Component* owner);
    /// Drops everything (engine shutdown).
    void CancelAll();
    /// Runs what is due at game time `now` in frame `frame`. Called by the Engine once a frame.
    void RunDue(double now, std::uint64_t frame);
    std::size_t PendingCount() const;

    // Used by the awaitables.
    void ScheduleAt(Task::Handle h, double wakeTime);
    void ScheduleFrame(Task::Handle h, std::uint64_t wakeFrame);
    double Now() const { return _now; }
    std::uint64_t Frame() const { return _frame; }

  private:
    struct Entry {
        coro::coroutine_handle<> handle;
        std::function<void()> callback;
        const Component* owner = nullptr;
        double wakeTime = 0.0;
        std::uint64_t wakeFrame = 0;
        bool byFrame = false;
        bool live = false;
    };
    void Resume(Task::Handle h, const Component* owner);
    void Compact();

    std::vector<Entry> _entries;
    double _now = 0.0;
    std::uint64_t _frame = 0;
    bool _inRunDue = false;
    Task::Handle _running;
    const Component* _runningOwner = nullptr;
    bool _cancelRunning = false;
};

}  // namespace brimble::engine
