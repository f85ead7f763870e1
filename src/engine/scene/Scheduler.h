#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// A started routine, and what it waits for.
struct RoutineState {
    void BeginWait(Routine::Frame from, Wait wait);
    void Stop();

    Ref<Component> owner;
    Routine routine;
    /// The innermost of the nested routines.
    Routine::Frame waiting;

    Wait::Kind kind = Wait::Kind::Frame;
    double until = 0;
    ConditionWait condition;
    int frame = 0;
    uint64_t pass = 0;

    bool isExecuting = false;
    bool isOver = false;
};

/// Resumes routines and makes timed calls.
class Scheduler {
public:
    enum class Pass { Frame, PhysicsStep, EndOfFrame };

    /// A fight of a hundred zombies runs some forty routines at its busiest, as their push-backs come and go.
    static constexpr size_t kRoutinesAhead = 128;

    Scheduler() { _routines.reserve(kRoutinesAhead); }

    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Resume(Pass pass);
    uint64_t PassCount() const { return _passCount; }

    void Schedule(Component& owner, std::string_view name, float delay, float interval, std::function<void()> callback);
    void Cancel(const Component& owner, std::string_view name);
    void RunTimedCalls();

private:
    struct TimedCall {
        bool Matches(const Component& component, std::string_view wanted) const;

        Ref<Component> owner;
        std::string name;
        double due;
        float interval;
        std::function<void()> callback;
    };

    bool IsDue(RoutineState& state, Pass pass) const;
    static void Step(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> _routines;
    std::vector<std::unique_ptr<TimedCall>> _calls;
    uint64_t _passCount = 0;
};
