/*
 * Moves a flow from one screen to the next and keeps the history that leads back. The public calls
 * meet in DoScreenTransition, which hands the work to the ScreenTransition and notes what is
 * expected at its end. Arrive then makes the new screen current and tells the listeners. From the
 * start of a change until Arrive, `_currentScreen` is null, and the transition answers for it.
 */
#include "presentation/screens/ScreenFlow.h"

#include "engine/core/Log.h"
#include "presentation/screens/ScreenBase.h"

namespace {

constexpr char kLogTag[] = "[ScreenFlow] ";
/// Room that the history keeps from the start, so that a change seldom grows it.
constexpr size_t kHistoryRoom = 8;
/// A popup's end and the facade's return of the flow to its pool.
constexpr size_t kEndRoom = 2;

ScreenTransition::EOrder OrderFor(const ScreenBase& screen) {
    using enum ScreenTransition::EOrder;
    // IN_OUT brings the new screen in while the old one is still there; OUT_IN takes the old one
    // out first.
    return screen._pIsShowPreviousScreenWhileTweeningIn() ? IN_OUT : OUT_IN;
}

}  // namespace

ScreenFlow::ScreenFlow() {
    _screenHistory.reserve(kHistoryRoom);
    _pOnEnd.Reserve(kEndRoom);
}

ScreenBase* ScreenFlow::_pCurrentScreen() const {
    return _currentScreen ? _currentScreen.Get() : _screenTransition._pCurrentScreen();
}

bool ScreenFlow::ShowScreen(ScreenBase* nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                            Action onComplete) {
    if (!nextScreen) Log::Error("{}Null nextScreen", kLogTag);
    // Checked before anything changes, so a refused screen leaves the history and any running
    // transition as they were.
    if (!nextScreen || !nextScreen->CheckCanShowIn(this)) return false;
    DoScreenTransition(doClearHistory, doAddCurrentScreenToHistory, nextScreen, OrderFor(*nextScreen),
                       std::move(onComplete));
    return true;
}

void ScreenFlow::ShowPreviousScreen(Action onComplete) {
    // With nowhere to go back to, the completion is called at once and the screen stays.
    if (!_currentScreen || _screenHistory.empty()) {
        if (onComplete) onComplete();
        return;
    }
    ScreenBase* previous = _screenHistory.back();
    _screenHistory.pop_back();
    if (!previous) return Log::Error("{}Null prevScreen", kLogTag);
    if (!previous->CheckCanShowIn(this)) return;
    // The order is chosen by the screen being left, not by the one returned to. The left screen
    // does not enter the history, or going back twice would lead forward again.
    DoScreenTransition(false, false, previous, OrderFor(*_currentScreen), std::move(onComplete));
}

void ScreenFlow::ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Action onComplete) {
    DoScreenTransition(doClearHistory, doAddCurrentScreenToHistory, nullptr, EOrder::OUT_IN, std::move(onComplete));
}

void ScreenFlow::End(Action onComplete) {
    DoScreenTransition(false, true, nullptr, EOrder::OUT_IN, std::move(onComplete), true);
}

void ScreenFlow::DoScreenTransition(bool doClearHistory, bool doAddCurrScreenToHistory, ScreenBase* nextScreen,
                                    EOrder transitionOrder, Action onComplete, bool isEnd) {
    if (doClearHistory) _screenHistory.clear();
    // Set only once nothing that this change sets off can come between, as a change that it starts would win.
    const auto expect = [&] {
        // Moves `onComplete` away, so each path below calls this just once.
        _arrivingScreen = nextScreen;
        _onArrive = std::move(onComplete);
        _isArrivingAtEnd = isEnd;
        return [this] { Arrive(); };
    };

    if (_pIsTransitioningOut() && _screenTransition._pIsInFirstStage()) {
        // The old screen is still on its way out, so only the destination is replaced. The earlier
        // change's completion is overwritten without being called, and the history already has
        // what it needs.
        return _screenTransition.Modify(nextScreen, expect());
    }
    if (_pIsTransitioning()) _screenTransition.Cancel(nextScreen);

    ScreenBase* leaving = std::exchange(_currentScreen, nullptr);
    if (!leaving) return _screenTransition.Init(this, nextScreen, expect());
    // Clearing the history takes precedence over adding to it.
    if (doAddCurrScreenToHistory && !doClearHistory) _screenHistory.emplace_back(leaving);
    _screenTransition.Init(leaving, nextScreen, transitionOrder, expect());
}

/// Takes the change's part first, since whoever hears of it may start the next change.
void ScreenFlow::Arrive() {
    const Action onComplete = std::exchange(_onArrive, nullptr);
    const bool isEnd = std::exchange(_isArrivingAtEnd, false);
    _currentScreen = std::exchange(_arrivingScreen, nullptr);
    _pOnScreenChanged.Raise();
    // Raised after the screen change, so the flow has already been sorted and counted without a
    // screen when a listener returns it to the pool. From here on only the locals are used.
    if (isEnd) _pOnEnd.Raise();
    if (onComplete) onComplete();
}

void ScreenFlow::Reset() {
    _arrivingScreen = nullptr;
    _onArrive = nullptr;
    _isArrivingAtEnd = false;
    _currentScreen = nullptr;
    // Only the end listeners are cleared. `_pOnScreenChanged` keeps its subscribers, as the facade
    // adds its own just once.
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
    // The history starts below the rows for the screens, latest entry first: at a line height of
    // 25, its rows are at 75, 100 and so on.
    int row = 3;
    for (auto entry = _screenHistory.rbegin(); entry != _screenHistory.rend(); ++entry)
        line(row++ * lineHeight, *entry, "null");
}
