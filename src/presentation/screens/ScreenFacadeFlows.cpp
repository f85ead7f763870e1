/*
 * Runs the flows that screens are shown in: the main flow, made once, and a further one from the
 * pool for each popup overlay. A flow that changes its screen calls OnScreenChanged, which sorts
 * the active flows by depth and then works out the current screen and the location from that
 * order. Searches and walks over the active screens go from the lowest flow up.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "presentation/screens/ScreenFacade.h"

namespace {

constexpr int kDebugMargin = 25;
constexpr int kDebugColumnWidth = 180;
constexpr int kDebugLineHeight = 25;

/// A flow without a screen sorts after all that have one.
std::pair<bool, int> DepthOf(const ScreenFlow* flow) {
    const ScreenBase* screen = flow->_pCurrentScreen();
    // A screen at depth 5 gives {false, 5} and a missing one {true, 0}; false sorts before true,
    // whatever the depth.
    return {screen == nullptr, screen ? screen->_pDepth() : 0};
}

}  // namespace

void ScreenFacade::CreateFlows() {
    _activeScreenFlows.reserve(static_cast<size_t>(std::max(_screenFlowCountMax, 0)));
    _screenFlowPool.emplace(_screenFlowCountMax, [this] {
        auto flow = std::make_shared<ScreenFlow>();
        // Subscribed once, when the pool makes the flow. ScreenFlow::Reset leaves this event
        // alone, so the link lasts through reuse. The raw pointer is captured because a shared one
        // would make the flow own itself.
        flow->_pOnScreenChanged.Subscribe(this, [this, changed = flow.get()] { OnScreenChanged(changed); });
        return flow;
    });
    _mainScreenFlow = CreateScreenFlow(nullptr);
}

ScreenFlow* ScreenFacade::CreateScreenFlow(Action onFlowEnd) {
    ScreenFlow* flow = _screenFlowPool ? _screenFlowPool->Allocate().get() : nullptr;
    if (!flow) return nullptr;
    // A flow from the pool may still carry the history and end listeners of its last use, so it is
    // reset before the new listener is added.
    flow->Reset();
    flow->_pOnEnd.Subscribe(std::move(onFlowEnd));
    _activeScreenFlows.push_back(flow);
    return flow;
}

void ScreenFacade::DestroyScreenFlow(ScreenFlow* flow) {
    // The flow is freed only if it was still active, which makes a second call for the same flow
    // harmless.
    if (std::erase(_activeScreenFlows, flow) > 0) _screenFlowPool->Free(flow);
}

ScreenFlow* ScreenFacade::MainFlowFor(std::string_view operation) const {
    if (!_mainScreenFlow) Log::Error("ScreenFacade: {}: Null _mainScreenFlow", operation);
    return _mainScreenFlow;
}

void ScreenFacade::ShowScreen(std::string_view screenName, bool doClearHistory, bool doAddCurrentScreenToHistory,
                              Action onComplete) {
    if (screenName.empty()) return;
    ScreenBase* screen = FindScreen(screenName);
    if (!screen) return Log::Error("ScreenFacade: Failed to find screen: {}", screenName);
    ShowScreen(screen, doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
}

void ScreenFacade::ShowScreen(ScreenBase* screen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                              Action onComplete) {
    if (ScreenFlow* flow = MainFlowFor("ShowScreen")) {
        flow->ShowScreen(screen, doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
    }
}

void ScreenFacade::ShowPreviousScreen(Action onComplete) {
    if (ScreenFlow* flow = MainFlowFor("ShowPreviousScreen")) flow->ShowPreviousScreen(std::move(onComplete));
}

void ScreenFacade::ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Action onComplete) {
    if (ScreenFlow* flow = MainFlowFor("ShowNoScreen")) {
        flow->ShowNoScreen(doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
    }
}

void ScreenFacade::ShowPopupOverlay(ScreenBase* screen, Action onShowComplete, Action onFlowEnd) {
    ScreenFlow* flow = CreateScreenFlow(std::move(onFlowEnd));
    if (!flow) return Log::Error("ScreenFacade: ShowScreenInNewFlow: Failed to create new flow");
    flow->_pOnEnd.Subscribe(this, [this, flow] { DestroyScreenFlow(flow); });
    // A refused show starts no transition, so no end would ever be raised to return the flow. It
    // goes back here, and `onFlowEnd` is not called.
    if (!flow->ShowScreen(screen, false, true, std::move(onShowComplete))) DestroyScreenFlow(flow);
}

void ScreenFacade::OnScreenChanged(ScreenFlow*) {
    // The sort has to come first: both steps below read the flows from lowest to deepest.
    RefreshActiveScreenOrder();
    RefreshCurrentScreen();
    RefreshCurrentLocation();
}

/// An insertion sort, which is stable without the buffer that a library's stable sort takes from the heap, and is quick
/// for the few flows of the pool.
void ScreenFacade::RefreshActiveScreenOrder() {
    const auto shallower = [](const ScreenFlow* a, const ScreenFlow* b) { return DepthOf(a) < DepthOf(b); };
    const auto begin = _activeScreenFlows.begin();
    for (auto next = begin; next != _activeScreenFlows.end(); ++next) {
        // Moves each flow back to its place among those already sorted. Depths 3, 1, 2 become 1,
        // 3, 2 and then 1, 2, 3. The upper bound puts a flow after others of equal depth.
        std::rotate(std::upper_bound(begin, next, *next, shallower), next, next + 1);
    }
}

void ScreenFacade::RefreshCurrentScreen() {
    ScreenBase* current = nullptr;
    for (const ScreenFlow* flow : _activeScreenFlows) {
        ScreenBase* screen = flow->_pCurrentScreen();
        // The last match wins, which is the deepest one. Flows showing a layer are passed over.
        if (screen && !screen->_pIsLayer()) current = screen;
    }
    if (std::exchange(_currentScreen, current) != current) _pOnCurrentScreenChanged.Raise();
}

/// Room for a location of as many screens as there are flows, each with the longest name registered, so that a change
/// of location makes no heap allocation.
void ScreenFacade::KeepRoomForLocation(const ScreenBase& screen) {
    // The extra one is for the separator: a name of 9 characters with 4 flows needs (9 + 1) * 4 =
    // 40.
    const size_t room = (screen._pScreenName().size() + 1) * static_cast<size_t>(std::max(_screenFlowCountMax, 1));
    for (std::string* location : {&_currentLocationBuilder, &_currentLocation, &_previousLocation}) {
        if (location->capacity() < room) location->reserve(room);
    }
}

void ScreenFacade::RefreshCurrentLocation() {
    _currentLocationBuilder.clear();
    for (const ScreenFlow* flow : _activeScreenFlows) {
        const ScreenBase* screen = flow->_pCurrentScreen();
        if (!screen) continue;
        // Flows without a screen sort last, so if there is a name at all the front flow has one,
        // and no location starts with a dot.
        if (flow != _activeScreenFlows.front()) _currentLocationBuilder += '.';
        _currentLocationBuilder += screen->_pScreenName();
    }
    if (_currentLocationBuilder == _currentLocation) return;
    // Swapped rather than copied, so that each of the three keeps its room.
    std::swap(_previousLocation, _currentLocation);
    // With "A" current and "A.B" just built, the previous location becomes "A" and the current one
    // "A.B". The builder is left with old text, which the next call clears.
    std::swap(_currentLocation, _currentLocationBuilder);
    _pOnCurrentLocationChanged.Raise();
}

bool ScreenFacade::_pIsAnyScreenTweening() const {
    return std::ranges::any_of(_activeScreenFlows, &ScreenFlow::_pIsTransitioning);
}

bool ScreenFacade::IsScreenOnTop(const ScreenBase* screen) const {
    return screen && !_activeScreenFlows.empty() && screen->_pScreenFlow() == _activeScreenFlows.back();
}

ScreenBase* ScreenFacade::FindActiveScreen(const ScreenBase::Predicate& pred) const {
    // FindLayer would accept a null predicate and return the first screen, so it is turned away
    // here.
    if (!pred) return nullptr;
    // Copied, since the predicate is caller's code that may start or end a flow.
    for (const ScreenFlow* flow : std::vector(_activeScreenFlows)) {
        ScreenBase* screen = flow->_pCurrentScreen();
        if (ScreenBase* found = screen ? screen->FindLayer(true, pred) : nullptr) return found;
    }
    return nullptr;
}

void ScreenFacade::ForEachActiveScreen(const std::function<void(ScreenBase*)>& action) const {
    for (const ScreenFlow* flow : std::vector(_activeScreenFlows)) {
        if (ScreenBase* screen = flow->_pCurrentScreen()) screen->ForEachLayer(true, action);
    }
}

void ScreenFacade::DebugRender(const ScreenFlow::DrawBox& draw) const {
    int leftX = kDebugMargin;
    for (const ScreenFlow* flow : _activeScreenFlows) {
        flow->DebugRender(draw, leftX, kDebugMargin, kDebugColumnWidth, kDebugLineHeight);
        leftX += kDebugColumnWidth;
    }
}
