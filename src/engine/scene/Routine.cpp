/*
 * Moves control between routines and the scheduler's waits. A nested routine borrows its parent's
 * state and hands control back at its end, so the chain counts as one routine.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

bool RoutineHandle::IsRunning() const { return _state && !_state->isOver; }

void RoutineHandle::Stop() {
    if (const auto state = std::exchange(_state, nullptr)) state->Stop();
}

Routine::Frame Routine::Nested::await_suspend(Frame parent) const {
    // Must be set before the child runs, as its own waits go through `state`.
    child.promise().state = parent.promise().state;
    child.promise().parent = parent;
    return child;
}

void Routine::Nested::await_resume() const {
    // An error in the child surfaces at the parent's `co_await`, where it can be caught.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) const noexcept {
    if (finished.promise().parent) return finished.promise().parent;
    return std::noop_coroutine();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    state->BeginWait(Frame::from_promise(*this), wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const ConditionWait& wait) {
    state->condition = wait;
    return await_transform(Wait{Wait::Kind::Condition});
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    // The handle is captured by copy, so the other routine's state outlives the wait.
    state->condition = WaitWhile([other] { return other.IsRunning(); });
    return await_transform(Wait{Wait::Kind::Condition});
}
