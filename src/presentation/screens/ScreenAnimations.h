/*
 * Adapts clip playback to the screen tweener interface. The clip names decide whether the
 * component takes part in a show or an exit, and two flags decide whether that tween blocks.
 * Beginning a tween records its direction, and the running queries compare against it.
 */
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "presentation/screens/IScreenTweener.h"

class Animation;

/// Tweens a screen by playing named clips on the `Animation` beside it. An empty name takes no part.
class ScreenAnimations : public Component, public IScreenTweener {
public:
    static void Describe(TypeBuilder<ScreenAnimations>& type);

    // Says only that a clip is named, not that the `Animation` has it.
    bool _pIsAutoTweenIn() const override { return !_showScreenAnimID.empty(); }
    bool _pIsAutoTweenOut() const override { return !_exitScreenAnimID.empty(); }
    bool _pIsAutoTweenInBlocking() const override { return _isShowScreenAnimBlocking; }
    bool _pIsAutoTweenOutBlocking() const override { return _isExitScreenAnimBlocking; }
    bool _pIsTweeningIn() const override { return IsPlaying(EAnimState::SHOW); }
    bool _pIsTweeningOut() const override { return IsPlaying(EAnimState::EXIT); }
    void BeginAutoTweenIn() override { Play(EAnimState::SHOW, _showScreenAnimID); }
    void BeginAutoTweenOut() override { Play(EAnimState::EXIT, _exitScreenAnimID); }
    void ForceEndTween() override;

private:
    void OnCreate() override;
    bool IsPlaying(EAnimState state) const;
    void Play(EAnimState state, const std::string& clip);

    std::string _showScreenAnimID;
    std::string _exitScreenAnimID;
    bool _isShowScreenAnimBlocking = true;
    bool _isExitScreenAnimBlocking = true;
    Ref<Animation> _animation;
    // Stays set after a clip has run out; the running queries therefore ask the `Animation` as
    // well.
    EAnimState _animState = EAnimState::NULL_;
};
