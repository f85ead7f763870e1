#include "presentation/screens/ScreenFlow.h"

#include "engine/core/Log.h"
#include "presentation/screens/ScreenBase.h"

namespace {

constexpr char kLogTag[] = "[ScreenFlow] ";

ScreenTransition::EOrder OrderFor(const ScreenBase& screen) {
    using enum ScreenTransition::EOrder;
    return screen._pIsShowPreviousScreenWhileTweeningIn() ? IN_OUT : OUT_IN;
}

}  // namespace

ScreenBase* ScreenFlow::_pCurrentScreen() const {
    return _currentScreen ? _currentScreen.Get() : _screenTransition._pCurrentScreen();
}

bool ScreenFlow::ShowScreen(ScreenBase* nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                            Action onComplete) {
    if (!nextScreen) Log::Error("{}Null nextScreen", kLogTag);
    if (!nextScreen || !nextScreen->CheckCanShowIn(this)) return false;
    DoScreenTransition(doClearHistory, doAddCurrentScreenToHistory, nextScreen, OrderFor(*nextScreen),
                       std::move(onComplete));
    return true;
}

void ScreenFlow::ShowPreviousScreen(Action onComplete) {
    if (!_currentScreen || _screenHistory.empty()) {
        if (onComplete) onComplete();
        return;
    }
    ScreenBase* previous = _screenHistory.back();
    _screenHistory.pop_back();
    if (!previous) return Log::Error("{}Null prevScreen", kLogTag);
    if (!previous->CheckCanShowIn(this)) return;
    DoScreenTransition(false, false, previous, OrderFor(*_currentScreen), std::move(onComplete));
}

void ScreenFlow::ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Action onComplete) {
    DoScreenTransition(doClearHistory, doAddCurrentScreenToHistory, nullptr, EOrder::OUT_IN, std::move(onComplete));
}

void ScreenFlow::End(Action onComplete) {
    ShowNoScreen(false, true, [this, onComplete = std::move(onComplete)] {
        _pOnEnd.Raise();
        if (onComplete) onComplete();
    });
}

void ScreenFlow::DoScreenTransition(bool doClearHistory, bool doAddCurrScreenToHistory, ScreenBase* nextScreen,
                                    EOrder transitionOrder, Action onComplete) {
    if (doClearHistory) _screenHistory.clear();
    Action arrive = [this, next = Ref(nextScreen), onComplete = std::move(onComplete)] {
        _currentScreen = next;
        _pOnScreenChanged.Raise();
        if (onComplete) onComplete();
    };

    if (_pIsTransitioningOut() && _screenTransition._pIsInFirstStage()) {
        return _screenTransition.Modify(nextScreen, std::move(arrive));
    }
    if (_pIsTransitioning()) _screenTransition.Cancel(nextScreen);

    ScreenBase* leaving = std::exchange(_currentScreen, nullptr);
    if (!leaving) return _screenTransition.Init(this, nextScreen, std::move(arrive));
    if (doAddCurrScreenToHistory && !doClearHistory) _screenHistory.emplace_back(leaving);
    _screenTransition.Init(leaving, nextScreen, transitionOrder, std::move(arrive));
}

void ScreenFlow::Reset() {
    _currentScreen = nullptr;
    _pOnEnd.Clear();
    _screenHistory.clear();
    _screenTransition.Reset();
}

void ScreenFlow::DebugRender(const DrawBox& draw, int leftX, int /*topY*/, int columnWidth, int lineHeight) const {
    const auto line = [&](int y, const ScreenBase* screen, std::string_view missing = "") {
        draw({float(leftX), float(y), float(columnWidth), float(lineHeight)},
             screen ? screen->_pScreenName() : missing);
    };
    if (_pIsTransitioning()) {
        line(lineHeight / 2, _screenTransition._pScreenIn());
        line(lineHeight / 2 + lineHeight, _screenTransition._pScreenOut());
    } else {
        line(lineHeight, _currentScreen);
    }
    int row = 3;
    for (auto entry = _screenHistory.rbegin(); entry != _screenHistory.rend(); ++entry)
        line(row++ * lineHeight, *entry, "null");
}
