/*
 * Keeps suspended coroutines and plain callbacks in one list of entries, each due at a game time
 * or at a frame number. An awaiting task adds its own entry through the scheduler stored in its
 * promise, and RunDue later resumes it. Code run from here may add or cancel entries, so during
 * RunDue dead ones are only flagged, and they are erased when it ends.
 */
#include "engine/core/TaskScheduler.h"

#include <algorithm>

namespace brimble::engine {

namespace {
// Game time accumulates 1/60 steps in a double; a wait of exactly 2 s must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void WaitSeconds::await_suspend(Task::Handle h) const {
    auto* s = h.promise().scheduler;
    s->ScheduleAt(h, s->Now() + seconds);
}

void WaitNextFrame::await_suspend(Task::Handle h) const {
    auto* s = h.promise().scheduler;
    s->ScheduleFrame(h, s->Frame() + 1);
}

TaskScheduler::~TaskScheduler() {
    CancelAll();
}

void TaskScheduler::Start(const Component* owner, Task task) {
    Task::Handle h = task.Release();
    if (!h) return;
    // Both must be set before the first resume: the awaitables read the scheduler from the
    // promise, and the Schedule methods copy the owner from it.
    h.promise().scheduler = this;
    h.promise().owner = owner;
    Resume(h, owner);
}

void TaskScheduler::Resume(Task::Handle h, const Component* owner) {
    // Tasks may start tasks; remember the outer one.
    auto outer = _running;
    auto outerOwner = _runningOwner;
    bool outerCancel = _cancelRunning;
    _running = h;
    _runningOwner = owner;
    _cancelRunning = false;
    h.resume();
    // Read before the outer task's flag is put back; true when the body cancelled its own owner,
    // or everything, while running.
    const bool cancel = _cancelRunning;
    _running = outer;
    _runningOwner = outerOwner;
    _cancelRunning = outerCancel;
    if (h.done()) {
        h.destroy();
        return;
    }
    if (cancel) {
        // The cancelled body may have queued itself again before suspending; that entry must die
        // too, or a later pass would resume a destroyed frame.
        for (auto& e : _entries)
            if (e.live && e.handle == h) e.live = false, e.handle = {};
        h.destroy();
        Compact();
    }
}

void TaskScheduler::Invoke(const Component* owner, double delaySeconds, std::function<void()> fn) {
    Entry e;
    e.callback = std::move(fn);
    e.owner = owner;
    e.wakeTime = _now + delaySeconds;
    e.live = true;
    _entries.push_back(std::move(e));
}

void TaskScheduler::InvokeAfterFrames(const Component* owner, int frames,
                                      std::function<void()> fn) {
    Entry e;
    e.callback = std::move(fn);
    e.owner = owner;
    e.byFrame = true;
    // At least one frame ahead: with _frame at 10, a request for 0 or 1 gives 11, and 3 gives 13.
    e.wakeFrame = _frame + std::uint64_t(std::max(frames, 1));
    e.live = true;
    _entries.push_back(std::move(e));
}

void TaskScheduler::ScheduleAt(Task::Handle h, double wakeTime) {
    Entry e;
    e.handle = h;
    e.owner = h.promise().owner;
    e.wakeTime = wakeTime;
    e.live = true;
    _entries.push_back(std::move(e));
}

void TaskScheduler::ScheduleFrame(Task::Handle h, std::uint64_t wakeFrame) {
    Entry e;
    e.handle = h;
    e.owner = h.promise().owner;
    e.byFrame = true;
    e.wakeFrame = wakeFrame;
    e.live = true;
    _entries.push_back(std::move(e));
}

void TaskScheduler::CancelOwnedBy(const Component* owner) {
    if (owner == nullptr) return;
    for (auto& e : _entries) {
        if (!e.live || e.owner != owner) continue;
        e.live = false;
        if (e.handle) e.handle.destroy();
        e.handle = {};
        e.callback = nullptr;
    }
    // A coroutine must not be destroyed while it is executing, so Resume does it once the body
    // suspends.
    if (_running && _runningOwner == owner) _cancelRunning = true;
    Compact();
}

void TaskScheduler::CancelAll() {
    for (auto& e : _entries) {
        if (e.live && e.handle) e.handle.destroy();
        e.live = false;
        e.handle = {};
        e.callback = nullptr;
    }
    if (_running) _cancelRunning = true;
    Compact();
}

void TaskScheduler::RunDue(double now, std::uint64_t frame) {
    _now = now;
    _frame = frame;
    _inRunDue = true;
    // Entries added by what runs below lie past n and wait for the next call, so a zero delay
    // cannot loop forever.
    const std::size_t n = _entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = _entries[i];
        if (!e.live) continue;
        const bool due = e.byFrame ? e.wakeFrame <= frame : e.wakeTime <= now + kTimeEpsilon;
        if (!due) continue;
        e.live = false;
        if (e.handle) {
            auto h = Task::Handle::from_address(e.handle.address());
            e.handle = {};
            Resume(h, e.owner);
        } else {
            // Moved out first because the callback may grow _entries, which would relocate a
            // function still executing.
            auto fn = std::move(_entries[i].callback);
            _entries[i].callback = nullptr;
            if (fn) fn();
        }
    }
    _inRunDue = false;
    Compact();
}

void TaskScheduler::Compact() {
    // Erasing now would shift the indexes RunDue is walking.
    if (_inRunDue) return;
    std::erase_if(_entries, [](const Entry& e) { return !e.live; });
}

std::size_t TaskScheduler::PendingCount() const {
    return std::size_t(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.live; }));
}

}  // namespace brimble::engine
