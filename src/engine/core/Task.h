#pragma once

#include <exception>
#include <utility>
#include "engine/core/Coroutine.h"

namespace brimble::engine {

class Component;
class TaskScheduler;

/// A delayed task written as a C++20 coroutine, owned by a component:
///
///     Task GoalScreen::Sequence() { Show(); co_await WaitSeconds(2); Play(); }
///     StartTask(Sequence());
///
/// The body runs at once, inside `StartTask`, up to its first `co_await`; it then resumes on
/// the main loop, in the frame's delayed-task phase. The task is dropped (its frame destroyed)
/// when its owner's object is destroyed or switched off.
class Task {
  public:
    struct promise_type {
        TaskScheduler* scheduler = nullptr;
        const Component* owner = nullptr;

        Task get_return_object() {
            return Task(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    /// Hands the coroutine over (to the scheduler); the Task is empty afterwards.
    Handle Release() { return std::exchange(_handle, {}); }

  private:
    explicit Task(Handle h) : _handle(h) {}
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

/// `co_await WaitSeconds(s)`: resumes in the first frame whose game time has reached now + s.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

/// `co_await WaitNextFrame()`: resumes in the next frame's delayed-task phase.
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace brimble::engine
