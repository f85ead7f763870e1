/*
 * Takes a screen through its show and its exit, with or without tweens. ShowScreen and ExitScreen
 * start the change and either complete it within the call or leave it to PollTweens, which has to
 * be called repeatedly while a tween runs. Each direction has two completions: the hard one fires
 * when the change is over, and the soft one, which holds back the second stage of a screen
 * transition, may fire earlier. `_tweenType` says which direction is under way.
 */
#include "engine/core/Log.h"
#include "presentation/screens/IScreenTweener.h"
#include "presentation/screens/ScreenBase.h"
#include "presentation/screens/ScreenFlow.h"

namespace {

/// A show or an exit seldom holds more than a caller's completion and a transition's.
constexpr size_t kCompletionRoom = 2;

}  // namespace

/// The room is made with the screen, at a load, so that its first show makes no heap allocation for it.
ScreenBase::Completion::Completion() {
    _actions.reserve(kCompletionRoom);
    _room.reserve(kCompletionRoom);
}

void ScreenBase::Completion::Add(Action action) {
    if (action) _actions.push_back(std::move(action));
}

bool ScreenBase::Completion::Fire() {
    if (_actions.empty()) return false;
    // The list is taken out before the calls, so an action may add a completion for the next show
    // or exit without disturbing this loop. The spare buffer stands in for it meanwhile.
    std::vector<Action> actions = std::exchange(_actions, std::move(_room));
    for (const Action& action : actions) action();
    actions.clear();
    // Both buffers keep their capacity. The emptied one goes back into use unless an action has
    // queued something, in which case it becomes the spare.
    if (_actions.empty()) _actions.swap(actions);
    _room = std::move(actions);
    return true;
}

void ScreenBase::Initialise() {
    // Inactive children are included because the first show gets here before the screen's object
    // is made active.
    _tweeners = Object().GetComponentsInChildren<IScreenTweener>(Inactive::Include);
    // Set ahead of the hook, so that a show started from within it does not initialise a second
    // time.
    _initialised = true;
    OnInitialise();
}

bool ScreenBase::CheckCanShowIn(const ScreenFlow* screenFlow) const {
    // A screen belongs to one flow from its show until its exit completes, which sets
    // `_screenFlow` back to null. Only then can another flow show it.
    if (!_screenFlow || _screenFlow == screenFlow) return true;
    Log::Error("ShowScreen: '{}' already has a different screen flow set, ie already shown in a different flow!",
               Name());
    return false;
}

bool ScreenBase::ShowScreen(ScreenFlow* screenFlow, bool isScreenTransition, Action onComplete) {
    if (!_initialised) Initialise();
    // Left to run, the old exit would hide the screen again.
    if (_tweenType == ScreenTweenType::TweenOut && _screenFlow == screenFlow) EndTweenOut();
    if (!CheckCanShowIn(screenFlow)) return false;

    _screenFlow = _screenFlowForNavigateEndFlow = screenFlow;
    Object().SetActive(true);
    const bool wasShowing = _isShowing;
    _isVisible = true;
    OnShowScreen();
    _isShowing = true;
    _onNextHardShowComplete.Add(std::move(onComplete));
    // Needs `_screenFlow`, so it has to come after the assignment above.
    HoldFirstStage(isScreenTransition, _onNextSoftShowComplete);

    // A screen that was already showing does not tween in again; its completions fire within this
    // call.
    if (!wasShowing && BeginTweens(&IScreenTweener::_pIsAutoTweenIn, &IScreenTweener::BeginAutoTweenIn)) {
        _tweenType = ScreenTweenType::TweenIn;
    } else {
        OnScreenShowComplete();
    }
    return true;
}

void ScreenBase::ExitScreen(bool isScreenTransition, bool isForceExitImmediate, Action onComplete) {
    OnExitScreen();
    _onNextHardExitComplete.Add(std::move(onComplete));
    HoldFirstStage(isScreenTransition, _onNextSoftExitComplete);

    // A hidden screen has no frames in which a tween could end.
    const bool mayTween = !isForceExitImmediate && _isVisible;
    if (mayTween && BeginTweens(&IScreenTweener::_pIsAutoTweenOut, &IScreenTweener::BeginAutoTweenOut)) {
        _tweenType = ScreenTweenType::TweenOut;
    } else {
        OnScreenExitComplete();
    }
}

void ScreenBase::CancelShowScreen() {
    if (!_isVisible) return;
    // The show's completions are dropped before the exit, so that they cannot fire for a show that
    // was called off.
    _onNextHardShowComplete.Drop();
    _onNextSoftShowComplete.Drop();
    ExitScreen(false, true);
}

void ScreenBase::HoldFirstStage(bool isScreenTransition, Completion& softCompletion) {
    if (!_screenFlow || !isScreenTransition) return;
    ScreenTransition& transition = _screenFlow->_pTransitionManager();
    // The action returned by HoldSecondStage releases the hold. Kept as a soft completion, it
    // makes the second stage wait until this screen has moved far enough.
    if (transition._pIsInFirstStage()) softCompletion.Add(transition.HoldSecondStage());
}

bool ScreenBase::BeginTweens(bool (IScreenTweener::*takesPart)() const, void (IScreenTweener::*begin)()) {
    bool hasBegun = false;
    for (IScreenTweener* tweener : _tweeners) {
        if (!tweener || !(tweener->*takesPart)()) continue;
        (tweener->*begin)();
        hasBegun = true;
    }
    return hasBegun;
}

void ScreenBase::OnShowScreen() {
    _pOnShowScreen.Raise();
    if (_screenSafeRect) RefeshScreenSafe();
}

void ScreenBase::OnScreenShowComplete() {
    ForceEndTransitionWidgetsAutoTweenIn();
    _onNextHardShowComplete.Fire();
    // Does nothing if PollTweens has already fired the soft completion; otherwise the transition's
    // hold is released here at the latest.
    CheckScreenSoftShowComplete();
    _pOnShowComplete.Raise();
}

void ScreenBase::OnScreenExitComplete() {
    ForceEndTransitionWidgetsAutoTweenOut();
    // The state is reset before the completions run, so that one of them may show this screen
    // again, even in a different flow.
    _isVisible = _isShowing = _isManualShow = false;
    _tweenType = ScreenTweenType::Idle;
    _screenFlow = nullptr;
    Object().SetActive(false);
    _pOnExitComplete.Raise();
    _onNextHardExitComplete.Fire();
    CheckScreenSoftExitComplete();
}

void ScreenBase::CheckScreenSoftShowComplete() {
    if (_onNextSoftShowComplete.Fire()) OnScreenSoftShowComplete();
}

void ScreenBase::CheckScreenSoftExitComplete() {
    if (_onNextSoftExitComplete.Fire()) OnScreenSoftExitComplete();
}

void ScreenBase::PollTweens() {
    if (!_pIsTweening()) return;
    int in, out, blockingIn, blockingOut;
    const int running = CountActiveTweeners(in, out, blockingIn, blockingOut);
    using enum ScreenTransition::EOrder;
    const ScreenTransition::EOrder order = _screenFlow ? _screenFlow->_pTransitionManager()._pOrder() : NULL_;

    if (_tweenType == ScreenTweenType::TweenOut) {
        if (running == 0) return EndTweenOut();
        // The incoming screen need not wait for tweens that do not block. With three tweeners
        // running out, one of them blocking, the second stage is released once that one ends,
        // though `running` is still 2. The exit itself completes when `running` reaches 0.
        if (order == OUT_IN && blockingOut == 0) CheckScreenSoftExitComplete();
    } else {
        if (running == 0) return EndTweenIn();
        if (order == IN_OUT && blockingIn == 0) CheckScreenSoftShowComplete();
    }
}

int ScreenBase::CountActiveTweeners(int& autoTweenInCount, int& autoTweenOutCount, int& autoTweenInBlockingCount,
                                    int& autoTweenOutBlockingCount) const {
    // Only the counts for the current direction can rise; the other pair stays at 0.
    autoTweenInCount = autoTweenOutCount = autoTweenInBlockingCount = autoTweenOutBlockingCount = 0;
    for (const IScreenTweener* tweener : _tweeners) {
        if (!tweener) continue;
        if (_tweenType == ScreenTweenType::TweenIn && tweener->_pIsAutoTweenIn() && tweener->_pIsTweeningIn()) {
            ++autoTweenInCount;
            autoTweenInBlockingCount += tweener->_pIsAutoTweenInBlocking();
        }
        if (_tweenType == ScreenTweenType::TweenOut && tweener->_pIsAutoTweenOut() && tweener->_pIsTweeningOut()) {
            ++autoTweenOutCount;
            autoTweenOutBlockingCount += tweener->_pIsAutoTweenOutBlocking();
        }
    }
    return autoTweenInCount + autoTweenOutCount;
}

bool ScreenBase::CheckTweenIs(ScreenTweenType expected, std::string_view operation) const {
    if (_tweenType != expected) Log::Error("[ScreenBase] {} - Tween state = {}", operation, EnumName(_tweenType));
    return _tweenType == expected;
}

void ScreenBase::EndTweenIn() {
    if (!CheckTweenIs(ScreenTweenType::TweenIn, "EndTweenIn")) return;
    // Back to idle before completing, since a completion may start a new tween whose state must
    // not be overwritten.
    _tweenType = ScreenTweenType::Idle;
    OnScreenShowComplete();
}

void ScreenBase::EndTweenOut() {
    if (!CheckTweenIs(ScreenTweenType::TweenOut, "EndTweenOut")) return;
    _tweenType = ScreenTweenType::Idle;
    OnScreenExitComplete();
}

void ScreenBase::ForceEndTransitionWidgetsAutoTweenIn() {
    for (IScreenTweener* tweener : _tweeners) {
        // Tweeners still moving are ended, as a show can complete without waiting for them.
        if (tweener && tweener->_pIsAutoTweenIn() && tweener->_pIsTweeningIn()) tweener->ForceEndTween();
    }
}

void ScreenBase::ForceEndTransitionWidgetsAutoTweenOut() {
    for (IScreenTweener* tweener : _tweeners) {
        if (tweener && tweener->_pIsAutoTweenOut() && tweener->_pIsTweeningOut()) tweener->ForceEndTween();
    }
}
