#pragma once

#include "engine/Coroutine.h"

#include <exception>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
enum class RoutineWait { None, FixedStep, EndOfFrame };

/// A frame-stepped routine: a coroutine that a behaviour starts and the frame loop resumes.
/// Write it as a function returning Routine that uses `co_await nextFixedStep()` or
/// `co_await endOfFrame()`; the engine owns it once started.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

/// Awaitable: suspends the routine until a point of the frame loop.
struct RoutineAwait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

/// Suspends until the next fixed step (50 per second).
inline RoutineAwait nextFixedStep() {
    return {RoutineWait::FixedStep};
}
/// Suspends until the end of the current frame.
inline RoutineAwait endOfFrame() {
    return {RoutineWait::EndOfFrame};
}

} // namespace engine
