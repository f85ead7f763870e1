#pragma once

#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/scene/SceneObject.h"
#include "presentation/screens/IScreenTweener.h"

/// Tweens a screen through the bool "SHOW" of the `Animator` beside it. A tween runs while the animator is between
/// states, unless an animation event or a state behaviour ends it sooner.
class ScreenAnimator : public Component, public IScreenTweener {
public:
    static void Describe(TypeBuilder<ScreenAnimator>& type);

    bool _pIsAutoTweenIn() const override { return _isAutoTweenIn; }
    bool _pIsAutoTweenOut() const override { return _isAutoTweenOut; }
    bool _pIsAutoTweenInBlocking() const override { return _isAutoTweenInBlocking; }
    bool _pIsAutoTweenOutBlocking() const override { return _isAutoTweenOutBlocking; }
    bool _pIsTweeningIn() const override { return IsTweening(EAnimState::SHOW); }
    bool _pIsTweeningOut() const override { return IsTweening(EAnimState::EXIT); }
    void BeginAutoTweenIn() override { Begin(EAnimState::SHOW); }
    void BeginAutoTweenOut() override { Begin(EAnimState::EXIT); }
    void ForceEndTween() override { _animState = EAnimState::NULL_; }

    void ANIM_EVENT_EndTweenIn() { End(EAnimState::SHOW); }
    void ANIM_EVENT_EndTweenOut() { End(EAnimState::EXIT); }

private:
    void OnCreate() override;
    bool IsTweening(EAnimState state) const;
    void Begin(EAnimState state);
    void End(EAnimState state);

    bool _isAutoTweenIn = false;
    bool _isAutoTweenOut = false;
    bool _isAutoTweenInBlocking = false;
    bool _isAutoTweenOutBlocking = false;
    Ref<Animator> _animator;
    EAnimState _animState = EAnimState::NULL_;
};

/// Ends a `ScreenAnimator`'s tween when the animator leaves the state that carries it.
class ScreenAnimatorStateBehaviour : public AnimatorStateBehaviour {
public:
    enum class EAnimationType { NULL_, TWEEN_IN, TWEEN_OUT };

    static void Describe(TypeBuilder<ScreenAnimatorStateBehaviour>& type);

    void OnStateExit(Animator& animator) override;

private:
    EAnimationType _animationType = EAnimationType::NULL_;
};

void Describe(EnumBuilder<ScreenAnimatorStateBehaviour::EAnimationType>& type);
