/*
 * Runs routines and timed calls on behalf of components. `Start` runs a routine up to its first
 * wait, `BeginWait` notes what would end a wait, and `Resume` lets `IsDue` choose the routines
 * that `Step` continues. Routines and callbacks may start, stop or cancel others, so stopping and
 * cancelling leave the entries in their lists until the end of a pass.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Log.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/Time.h"

namespace {

/// Keeps rounding from putting off by a frame what is exactly due.
constexpr double kTolerance = 1e-6;

double GameTime() { return FrameTimes::Current().gameTime; }

}  // namespace

void RoutineState::BeginWait(Routine::Frame from, Wait wait) {
    waiting = from;
    kind = wait.kind;
    // A wait of 0.5 seconds begun at game time 2 is over from 2.499999 on.
    until = wait.seconds - kTolerance + (kind == Wait::Kind::RealSeconds ? Time::RealNow() : GameTime());
    frame = Time::FrameCount();
    pass = Engine::Get<Scheduler>().PassCount();
}

void RoutineState::Stop() {
    isOver = true;
    // A routine cannot be freed from within its own code, nor a condition while it is tested;
    // `Step` or `IsDue` calls `Stop` again afterwards.
    if (isExecuting) return;
    routine = {};
    condition = {};
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine._frame) return {};
    const auto state = std::allocate_shared<RoutineState>(PoolAllocator<RoutineState>());
    state->owner = &owner;
    state->waiting = routine._frame;
    state->waiting.promise().state = state.get();
    state->routine = std::move(routine);
    // Listed before its first step, so that a `StopAll` made from within the routine finds it.
    _routines.push_back(state);
    Step(*state);
    return RoutineHandle(state);
}

void Scheduler::StopAll(const Component& owner) {
    for (size_t i = 0; i < _routines.size(); ++i) {
        if (_routines[i]->owner.Handle() == owner.Handle()) _routines[i]->Stop();
    }
}

void Scheduler::Resume(Pass pass) {
    // Counted first, so that a wait begun during this pass carries its number and is not due until
    // a later one.
    ++_passCount;
    for (size_t i = 0; i < _routines.size(); ++i) {
        RoutineState& state = *_routines[i];
        if (!state.isOver && IsDue(state, pass)) Step(state);
    }
    std::erase_if(_routines, [](const auto& state) { return state->isOver; });
}

bool Scheduler::IsDue(RoutineState& state, Pass pass) const {
    if (state.kind == Wait::Kind::EndOfFrame) return pass == Pass::EndOfFrame && state.pass != _passCount;
    if (state.kind == Wait::Kind::PhysicsStep) return pass == Pass::PhysicsStep && state.pass != _passCount;
    // Even a wait of 0 seconds lasts until a later frame than the one it began in.
    if (pass != Pass::Frame || state.frame == Time::FrameCount()) return false;
    if (state.kind == Wait::Kind::Seconds) return GameTime() >= state.until;
    if (state.kind == Wait::Kind::RealSeconds) return Time::RealNow() >= state.until;
    if (state.kind == Wait::Kind::Frame) return true;

    bool isMet = false;
    state.isExecuting = true;
    const bool wasTested =
        Log::Guard(state.owner, [&] { isMet = state.condition.condition() == state.condition.expected; });
    state.isExecuting = false;
    // A condition that throws ends the routine.
    if (!wasTested || state.isOver) state.Stop();
    return isMet && !state.isOver;
}

void Scheduler::Step(RoutineState& state) {
    const Component* owner = state.owner;
    state.isExecuting = true;
    state.waiting.resume();
    state.isExecuting = false;

    // A nested routine may have been resumed, but the outermost one tells whether all is over.
    const Routine::Frame root = state.routine._frame;
    if (const std::exception_ptr error = root.promise().error)
        Log::Guard(owner, [&] { std::rethrow_exception(error); });
    if (root.done() || state.isOver) state.Stop();
}

bool Scheduler::TimedCall::Matches(const Component& component, std::string_view wanted) const {
    return owner.Get() == &component && (wanted.empty() || name == wanted);
}

void Scheduler::Schedule(Component& owner, std::string_view name, float delay, float interval,
                         std::function<void()> callback) {
    const double due = GameTime() + delay - kTolerance;
    // Held by pointer, so that a running call stays in place when its callback schedules more.
    _calls.push_back(
        std::make_unique<TimedCall>(TimedCall{&owner, std::string(name), due, interval, std::move(callback)}));
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (const auto& call : _calls) {
        if (call->Matches(owner, name)) call->owner = nullptr;
    }
}

void Scheduler::RunTimedCalls() {
    // The count is fixed, so that calls scheduled by a callback wait for the next run.
    for (size_t i = 0, count = _calls.size(); i < count; ++i) {
        TimedCall& call = *_calls[i];
        const Component* owner = call.owner;
        if (!owner || GameTime() < call.due) continue;
        // Counted from the last due time, not from now: with an interval of 1, a call due at 5 but
        // made at 7.2 is next due at 6, and catches up by one call per run.
        call.due += call.interval;
        if (call.interval <= 0) call.owner = nullptr;
        Log::Guard(owner, call.callback);
    }
    std::erase_if(_calls, [](const auto& call) { return !call->owner; });
}
