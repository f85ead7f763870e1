/*
 * Starts routines on a component that wait and then call a function once. DoWithDelay and
 * DoOnNextFrame give DoAfter a single wait and return a handle for StopCoroutine, while the
 * Invoke_ functions check a clock or frame counter once a frame and return no handle.
 */
#include "foundation/extensions/InvokeExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Extensions {
namespace {

// Takes both parameters by value, so the suspended routine owns them after its starter has
// returned.
Routine DoAfter(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

RoutineHandle DoWithDelay(Component& targ, float delay, std::function<void()> action) {
    if (!action) return {};
    if (!targ.Object().IsActiveInHierarchy()) {
        Log::Error("DoWithDelay() - target was not active in hierarchy - not performing action");
        return {};
    }
    return targ.StartRoutine(DoAfter(WaitRealSeconds(delay), std::move(action)));
}

RoutineHandle DoOnNextFrame(Component& targ, std::function<void()> action) {
    if (!action || !targ.Object().IsActiveInHierarchy()) return {};
    return targ.StartRoutine(DoAfter(NextFrame(), std::move(action)));
}

void StopCoroutine(const Component* targ, RoutineHandle& routine) {
    if (targ) routine.Stop();
    routine = {};
}

void Invoke_TimeScaleIndependent(Component& mb, DInvokedFunction method, float time) {
    mb.StartRoutine(_Invoke_TimeScaleIndependent(std::move(method), time));
}

void Invoke_AfterFrames(Component& mb, DInvokedFunction method, int frames) {
    mb.StartRoutine(_Invoke_AfterFrames(std::move(method), frames));
}

Routine _Invoke_TimeScaleIndependent(DInvokedFunction method, float time) {
    // The clock is checked once a frame, so `method` runs in the first frame at or past the end
    // time, not exactly on it.
    const double startTime = Time::RealNow();
    while (Time::RealNow() < startTime + time) co_await NextFrame();
    method();
}

Routine _Invoke_AfterFrames(DInvokedFunction method, int frames) {
    // Started in frame 100 with `frames` at 3, `method` runs in frame 103.
    const int startFrame = Time::FrameCount();
    while (Time::FrameCount() - startFrame < frames) co_await NextFrame();
    method();
}

}  // namespace Extensions
