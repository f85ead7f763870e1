/*
 * Multiplies an object's recorded base scale in each frame by a factor that eases from 1 up to the
 * peak and back. Pop adds a component for one such run, and TriggerPop restarts the clock and
 * queues an end callback. Advance moves the clock and decides when the run is over, and OnFrame
 * then empties the queue.
 */
#include "foundation/misc/ScalePopper.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

void ScalePopper::Describe(TypeBuilder<ScalePopper>& type) {
    type.Field("_popScale", &ScalePopper::_popScale)
        .Field("_popTime", &ScalePopper::_popTime)
        .Field("_unpopTime", &ScalePopper::_unpopTime)
        .Field("_popEasing", &ScalePopper::_popEasing)
        .Field("_unpopEasing", &ScalePopper::_unpopEasing);
}

void ScalePopper::Pop(SceneObject& obj, float popScale, float popTime, float unpopTime, Easing::EaseType popEasing,
                      Easing::EaseType unpopEasing, std::function<void()> onEndPop) {
    auto& popper = obj.AddComponent<ScalePopper>();
    popper._popScale = popScale;
    popper._popTime = popTime;
    popper._unpopTime = unpopTime;
    popper._popEasing = popEasing;
    popper._unpopEasing = unpopEasing;
    popper.TriggerPop([self = Ref(&popper), onEndPop = std::move(onEndPop)] {
        Destroy(self);
        if (onEndPop) onEndPop();
    });
}

void ScalePopper::TriggerPop(std::function<void()> onEnd) {
    _popClock = 0;
    _isPopping = true;
    if (onEnd) _onNextPopEnd.push_back(std::move(onEnd));
}

void ScalePopper::OnCreate() { _baseScale = Object().LocalScale(); }

void ScalePopper::OnFrame() {
    if (_isPopping) Advance(Time::Delta());
    Object().SetLocalScale(_baseScale * _currentScale);
    if (_isPopping) return;
    // The list is emptied before the calls, so a callback that triggers another pop queues its own
    // callback for that pop's end and does not alter the list being walked.
    for (const auto& onEnd : std::exchange(_onNextPopEnd, {})) onEnd();
}

void ScalePopper::Advance(float dt) {
    _popClock += dt;
    float eased = 1;
    if (_popClock < _popTime) {
        eased = Easing::Ease(_popEasing, _popClock, _popTime, 1.f, _popScale);
    } else {
        // Past its duration a curve may rise again, or have no value.
        const float shrinking = _popClock - _popTime;
        if (shrinking < _unpopTime) eased = Easing::Ease(_unpopEasing, shrinking, _unpopTime, _popScale, 1.f);
        // With a peak of 2, a pop time of 0 and an unpop time of 0.2, a clock of 0.25 skips the
        // easing, leaves 1 here and ends the pop; a NaN compares false and ends it too.
        _isPopping = eased > 1;
    }
    _currentScale = _isPopping ? std::fmin(std::fmax(eased, 1.f), _popScale) : 1;
}
