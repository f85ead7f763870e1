#pragma once

/// A component on or below a screen that animates its show and its exit. A blocking tween holds back the second stage
/// of a transition.
class IScreenTweener {
public:
    virtual ~IScreenTweener() = default;

    virtual bool _pIsAutoTweenIn() const = 0;
    virtual bool _pIsAutoTweenOut() const = 0;
    virtual bool _pIsAutoTweenInBlocking() const = 0;
    virtual bool _pIsAutoTweenOutBlocking() const = 0;
    virtual bool _pIsTweeningIn() const = 0;
    virtual bool _pIsTweeningOut() const = 0;
    virtual void BeginAutoTweenIn() = 0;
    virtual void BeginAutoTweenOut() = 0;
    virtual void ForceEndTween() = 0;

protected:
    enum class EAnimState { NULL_, SHOW, EXIT };
};
