/*
 * Poses, restarts and plays clips by driving the Animation component directly. The two pose
 * helpers set a clip's time and then let ShowPose apply it, while PlayUnscaledTime sets the time
 * itself each frame from the real clock.
 */
#include "foundation/extensions/AnimationExtensions.h"

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/math/Curve.h"

namespace Extensions {
namespace {

AnimationState& StateOf(Animation& anim, std::string_view animName = {}) {
    AnimationState* state = anim.State(animName);
    if (!state) ThrowNullReference();
    return *state;
}

void ShowPose(Animation& anim, std::string_view animName) {
    anim.Play(animName);
    // Sampling applies the pose at once, so the clip can be stopped without waiting for a frame.
    anim.Sample();
    anim.Stop();
}

}  // namespace

float StartTime(const Curve* curve) { return curve && !curve->keys.empty() ? curve->keys.front().time : 0; }

float EndTime(const Curve* curve) { return curve ? curve->EndTime() : 0; }

void SetToFirstFrameOfAnim(Animation& anim, std::string_view animName) {
    anim.Rewind(animName);
    ShowPose(anim, animName);
    anim.Rewind(animName);
}

void SetToLastFrameOfAnim(Animation& anim, std::string_view animName) {
    StateOf(anim, animName).SetNormalizedTime(1);
    ShowPose(anim, animName);
}

void RewindAndPlay(Animation& anim, std::string_view animName) {
    anim.Stop();
    anim.Rewind(animName);
    anim.Play(animName);
}

Routine PlayUnscaledTime(Ref<Animation> animation, std::function<void()> onComplete) {
    animation->Play();
    double startTime = Time::RealNow();
    for (bool isPlaying = true; isPlaying;) {
        // Looked up again each frame, so no reference to a state is held while the routine is
        // suspended.
        AnimationState& state = StateOf(*animation);
        const double now = Time::RealNow();
        const auto progress = static_cast<float>(now - startTime);
        state.SetTime(progress);
        animation->Sample();
        if (progress >= state.Length()) {
            // A looping clip counts from zero again; any other leaves the loop once this frame,
            // its last pose, has ended.
            startTime = now;
            isPlaying = state.IsLooping();
        }
        co_await EndOfFrame();
    }
    co_await NextFrame();
    if (onComplete) onComplete();
}

}  // namespace Extensions
