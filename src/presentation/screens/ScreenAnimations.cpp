/*
 * Plays a show or an exit clip and remembers which of the two it began. The tween counts as
 * running only while that clip plays on an active component.
 */
#include "presentation/screens/ScreenAnimations.h"

#include "engine/animation/Animation.h"

void ScreenAnimations::Describe(TypeBuilder<ScreenAnimations>& type) {
    type.Field("_showScreenAnimID", &ScreenAnimations::_showScreenAnimID)
        .Field("_exitScreenAnimID", &ScreenAnimations::_exitScreenAnimID)
        .Field("_isShowScreenAnimBlocking", &ScreenAnimations::_isShowScreenAnimBlocking)
        .Field("_isExitScreenAnimBlocking", &ScreenAnimations::_isExitScreenAnimBlocking);
}

void ScreenAnimations::OnCreate() { _animation = Object().GetComponent<Animation>(); }

bool ScreenAnimations::IsPlaying(EAnimState state) const {
    // `IsPlaying` alone cannot tell a show from an exit, hence the test of the state.
    return _animState == state && _animation && _animation->IsActiveAndEnabled() && _animation->IsPlaying();
}

void ScreenAnimations::Play(EAnimState state, const std::string& clip) {
    _animState = state;
    // Sampled at once, so that no frame shows the pose that the last tween left.
    if (_animation && _animation->Play(clip)) _animation->Sample();
}

void ScreenAnimations::ForceEndTween() {
    _animState = EAnimState::NULL_;
    if (_animation) _animation->Stop();
}
