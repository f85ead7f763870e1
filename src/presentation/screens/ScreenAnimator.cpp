/*
 * Drives a screen's tween by setting one bool on its animator, and reports it as running while
 * that animator is in transition. An animation event, or a state behaviour on leaving its state,
 * can end the tween earlier by clearing the recorded direction.
 */
#include "presentation/screens/ScreenAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace {

constexpr int kShowParameter = Animator::ParameterId("SHOW");

}  // namespace

void ScreenAnimator::Describe(TypeBuilder<ScreenAnimator>& type) {
    type.Field("_isAutoTweenIn", &ScreenAnimator::_isAutoTweenIn)
        .Field("_isAutoTweenOut", &ScreenAnimator::_isAutoTweenOut)
        .Field("_isAutoTweenInBlocking", &ScreenAnimator::_isAutoTweenInBlocking)
        .Field("_isAutoTweenOutBlocking", &ScreenAnimator::_isAutoTweenOutBlocking)
        .Method("ANIM_EVENT_EndTweenIn", &ScreenAnimator::ANIM_EVENT_EndTweenIn)
        .Method("ANIM_EVENT_EndTweenOut", &ScreenAnimator::ANIM_EVENT_EndTweenOut);
}

void ScreenAnimator::OnCreate() { _animator = Object().GetComponent<Animator>(); }

bool ScreenAnimator::IsTweening(EAnimState state) const {
    // Only layer 0 is asked, so transitions on other layers do not hold a screen back.
    return _animState == state && _animator && _animator->IsInTransition(0);
}

void ScreenAnimator::Begin(EAnimState state) {
    _animState = state;
    if (_animator) _animator->SetBool(kShowParameter, state == EAnimState::SHOW);
}

void ScreenAnimator::End(EAnimState state) {
    // Ignores a late signal: if the exit has begun when the show's end event arrives, the state is
    // EXIT and the exit goes on.
    if (_animState == state) ForceEndTween();
}

void Describe(EnumBuilder<ScreenAnimatorStateBehaviour::EAnimationType>& type) {
    // Listed in the order of the enumerators, which has to be kept when one is added.
    type.Values({"NULL", "TWEEN_IN", "TWEEN_OUT"});
}

void ScreenAnimatorStateBehaviour::Describe(TypeBuilder<ScreenAnimatorStateBehaviour>& type) {
    type.Base<AnimatorStateBehaviour>().Field("_animationType", &ScreenAnimatorStateBehaviour::_animationType);
}

void ScreenAnimatorStateBehaviour::OnStateExit(Animator& animator) {
    auto* tweener = animator.Object().GetComponent<ScreenAnimator>();
    if (!tweener) return Log::Error("[ScreenAnimatorStateBehaviour] Expected ScreenAnimator component");
    // A state left at `NULL_` matches neither line and ends nothing.
    if (_animationType == EAnimationType::TWEEN_IN) tweener->ANIM_EVENT_EndTweenIn();
    if (_animationType == EAnimationType::TWEEN_OUT) tweener->ANIM_EVENT_EndTweenOut();
}
