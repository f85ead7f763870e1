/*
 * Turns the component's frame, pause, quit and destroy messages into the open and close events,
 * and keeps the running total of open time. All the data sits in one shared State that the static
 * accessors read, so they work before any component exists. Two flags in it let through only the
 * first of several opens or closes in a row. Open time is a stored part plus the seconds counted
 * since the last save, and each save folds the second into the first.
 */
#include "app/lifecycle/AppOpenCloseEvents.h"

#include <utility>

#include "app/lifecycle/NetworkTime.h"
#include "app/lifecycle/SoleInstance.h"
#include "engine/core/Time.h"
#include "savedata/PlayerPrefsValue.h"
#include "savedata/SaveDataFacade.h"

namespace {

// Stands for "never closed": it is the default of the stored close time, and _pHasAppClosedTime
// compares against it.
constexpr DateTime INVALID_APP_CLOSED_TIME = DateTime::Min();

/// The game has neither adverts nor purchases.
constexpr bool _pIsShowingFullScreenAd = false;
constexpr bool _pIsMakingPurchase = false;

// Both handled flags start false, so whichever of open and close comes first is let through.
struct State {
    bool hasHandledAppOpen = false;
    bool hasHandledAppClose = false;
    bool isClosedForPopup = false;
    bool wasJustResumed = false;
    float appOpenLengthSinceSave = 0;
    PlayerPrefsValue<DateTime> appClosedTime{"AOCE_ACT", PlayerPrefsUtils::GetDateTime, PlayerPrefsUtils::SetDateTime,
                                             INVALID_APP_CLOSED_TIME};
    PlayerPrefsValue<float> savedAppOpenLength{"AOCE_SAOL", PlayerPrefsUtils::GetFloat, PlayerPrefsUtils::SetFloat,
                                               0.0f, true};
    Event<> onAppOpen;
    Event<> onAppClose;
};

// The state is built on the first call, so code that subscribes during static initialisation still
// finds its events and stored values ready.
State& GetState() {
    static State state;
    return state;
}

float AppOpenLength() { return GetState().savedAppOpenLength._pValue() + GetState().appOpenLengthSinceSave; }

bool CheckClosingForPopup() { return _pIsShowingFullScreenAd || _pIsMakingPurchase; }

void OnAppOpened(bool checkPopup) {
    State& state = GetState();
    if (state.hasHandledAppOpen) return;
    state.wasJustResumed = true;
    // Settled before the raise, because subscribers read it through _pClosedForPopup, and cleared
    // after it. An open with checkPopup false drops the mark at once.
    state.isClosedForPopup = state.isClosedForPopup && checkPopup;
    // A subscriber that throws must not leave the app "closed", or the next close would save nothing.
    Log::Guard(nullptr, [&] { state.onAppOpen.Raise(); });
    state.hasHandledAppOpen = true;
    state.hasHandledAppClose = false;
    state.isClosedForPopup = false;
}

// Pause, quit and destroy can follow one another, and only the first counts. Paused at 10:00 and
// quit at 10:05, the app keeps 10:00 as its close time.
void OnAppClosed(bool checkPopup) {
    State& state = GetState();
    if (state.hasHandledAppClose) return;
    state.isClosedForPopup = checkPopup && CheckClosingForPopup();
    state.appClosedTime._pValue(NetworkTime::NowLocal());
    Log::Guard(nullptr, [&] { state.onAppClose.Raise(); });
    state.hasHandledAppOpen = false;
    state.hasHandledAppClose = true;
}

// The exchange clears the mark as it reads it, so exactly one frame is left out after each open,
// the very first open included.
void UpdateAppOpenLength(float dt) {
    // The first frame after an open spans the time in the background.
    if (!std::exchange(GetState().wasJustResumed, false)) GetState().appOpenLengthSinceSave += dt;
}

void OnSave() {
    // The sum must be stored before the counter is zeroed, or the unsaved seconds would be lost:
    // 100 stored and 20 counted become 120 and 0, and AppOpenLength gives 120 both before and
    // after.
    GetState().savedAppOpenLength._pValue(AppOpenLength());
    GetState().appOpenLengthSinceSave = 0;
}

}  // namespace

LazyServiceEvent<> AppOpenCloseEvents::_pOnAppOpen() { return {GetState().onAppOpen, EnsureInstance}; }
LazyServiceEvent<> AppOpenCloseEvents::_pOnAppClose() { return {GetState().onAppClose, EnsureInstance}; }
bool AppOpenCloseEvents::_pHasHandledAppOpen() { return GetState().hasHandledAppOpen; }
bool AppOpenCloseEvents::_pHasHandledAppClose() { return GetState().hasHandledAppClose; }
bool AppOpenCloseEvents::_pClosedForPopup() { return GetState().isClosedForPopup; }
bool AppOpenCloseEvents::_pHasAppClosedTime() { return GetState().appClosedTime._pValue() != INVALID_APP_CLOSED_TIME; }
TimeSpan AppOpenCloseEvents::_pAppClosedTimeSpan() {
    return NetworkTime::NowLocal() - GetState().appClosedTime._pValue();
}
TimeSpan AppOpenCloseEvents::_pAppOpenTimeSpan() { return TimeSpan::FromSeconds(AppOpenLength()); }

void AppOpenCloseEvents::EnsureInstance() {
    if (!_pInstance) SceneObject::Create("AppOpenCloseEvents").AddComponent<AppOpenCloseEvents>();
}

void AppOpenCloseEvents::OnCreate() {
    if (ClaimSoleInstance(_pInstance, *this, LOG_TAG)) SaveDataFacade::_pOnSave().Subscribe(this, OnSave);
}

void AppOpenCloseEvents::OnFirstFrame() {
    if (IsInstance()) OnAppOpened(false);
}

void AppOpenCloseEvents::OnFrame() {
    if (IsInstance()) UpdateAppOpenLength(Time::UnscaledDelta());
}

void AppOpenCloseEvents::OnPause(bool isPaused) {
    if (IsInstance()) isPaused ? OnAppClosed(true) : OnAppOpened(true);
}

void AppOpenCloseEvents::OnQuit() {
    if (IsInstance()) OnAppClosed(false);
}

// Closes the app if neither a pause nor a quit has done so. A rejected duplicate leaves early, so
// its end does not close the app for the real instance.
void AppOpenCloseEvents::OnDestroy() {
    if (!IsInstance()) return;
    _pInstance = nullptr;
    OnAppClosed(false);
}
