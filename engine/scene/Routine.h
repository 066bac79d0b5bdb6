#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/base/Errors.h"

namespace vantoro {

/// What a routine waits for: `co_await NextFrame();`. Every wait lasts at least until the next frame.
struct Wait {
    int frames = 1;
    float seconds = 0;
    bool realTime = false;
};
constexpr Wait NextFrame() { return {}; }
constexpr Wait Frames(int count) { return {.frames = count}; }
constexpr Wait Seconds(float seconds) { return {.seconds = seconds}; }
constexpr Wait RealSeconds(float seconds) { return {.seconds = seconds, .realTime = true}; }

/// A timed sequence, written as a coroutine and run by Component::StartRoutine.
/// Take arguments by value: a reference, like a lambda's capture, is gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        /// Frames come from a pool, so starting a routine in the middle of play allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { LogCurrentException(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

/// Names a started routine. Safe to keep and use after the routine has ended.
struct RoutineId {
    std::uint64_t number = 0;

    bool Running() const;
    void Stop() const;
};

}  // namespace vantoro
