#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/BlockPool.h"

struct RoutineState;

/// A wait for a point in time. It holds nothing, so it may be awaited directly: `co_await NextFrame();`.
struct Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };
    Kind kind = Kind::Frame;
    float seconds = 0;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
/// After this frame's drawing; from there, after the next frame's.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait WaitSeconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait WaitRealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// A wait for a condition, tested once a frame from the next frame on.
struct ConditionWait {
    std::function<bool()> condition;
    bool expected;
};

inline ConditionWait WaitUntil(std::function<bool()> condition) { return {std::move(condition), true}; }
inline ConditionWait WaitWhile(std::function<bool()> condition) { return {std::move(condition), false}; }

/// Names a started routine. Empty when nothing was started; awaiting it waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    explicit operator bool() const { return _state != nullptr; }
    bool IsRunning() const;

    /// Stops the routine, if it still runs, and empties the handle. One that is stopped from inside goes on to its next
    /// wait.
    void Stop();

private:
    std::shared_ptr<RoutineState> _state;
};

/// A coroutine that a component starts and the engine resumes. It may await a wait, a handle or another `Routine`,
/// which then runs as part of it.
///
/// g++ 12 miscompiles temporaries inside a `co_await` expression, so whatever owns memory must be named first:
/// `auto shown = WaitUntil(...); co_await shown;`. Take parameters by value, and never write a capturing coroutine
/// lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Nested {
        Frame child;

        bool await_ready() const { return !child || child.done(); }
        Frame await_suspend(Frame parent) const;
        void await_resume() const;
    };

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        /// Frames come and go with every routine, so they are kept for the next of their size.
        static void* operator new(size_t bytes) { return BlockPool::Take(bytes); }
        static void operator delete(void* frame, size_t bytes) noexcept { BlockPool::Give(frame, bytes); }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(const ConditionWait& wait);
        std::suspend_always await_transform(const RoutineHandle& other);
        Nested await_transform(Routine& child) { return {child._frame}; }
        void await_transform(ConditionWait&&) = delete;
        void await_transform(RoutineHandle&&) = delete;
        void await_transform(Routine&&) = delete;

        RoutineState* state = nullptr;
        Frame parent;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};
